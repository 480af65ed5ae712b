// Finding a colour: the marker where it lies, dashed where hidden, the words
// of the found line, and what a colour that cannot be read leaves.
//
// Expected places are worked out here by hand from the projection and the
// solid's colours.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { counted, launch, project } from './harness.mjs';

let b;
before(async () => {
    b = await launch();
    await b.watchPolicy();
});
after(() => b && b.close());

const marker = () => b.page.$eval('#marker', (e) => ({ x: Number(e.dataset.x), y: Number(e.dataset.y),
                                                      hidden: e.dataset.hidden === 'true', shown: !e.hidden }));

async function findColour(colour) {
    await b.page.$eval('#find', (e) => { e.value = ''; });
    await b.page.type('#find', colour);
    await b.page.keyboard.press('Enter');
}

// Colours whose place is worked out by hand: pure red at mid height on the
// shell's red corner; a grey on the lightness axis, inside the solid;
// yellow, at the back at the start view; orange (hue 60 * 128/255) between
// two pages in Tree mode.
const PLACES = [
    ['#ff0000', [], project(0.5, 0.5, 0), false, 'hsl(0 100% 50%): in view'],
    ['red', ['t'], project(0.5, 0.5, 0), false, 'hsl(0 100% 50%): in view'],
    ['#808080', [], project(0, 128 / 255, 0), true, 'hsl(0 0% 50%): hidden inside the solid'],
    // In Wireframe on the lightness axis, in view where no grid line is in
    // front (at azimuth 0 one of face 5 runs along the axis).
    ['rgb(128 128 128)', ['w'], project(0, 128 / 255, 0), true, 'hsl(0 0% 50%): hidden behind the solid'],
    ['rgb(128 128 128)', ['w', 'left*15'], project(0, 128 / 255, 0, 15), false, 'hsl(0 0% 50%): in view'],
    ['hsl(60 100% 50%)', [], project(0.25, 0.5, -0.433), true, 'hsl(60 100% 50%): hidden behind the solid'],
    ['yellow', ['left*180'], project(0.25, 0.5, -0.433, 180), false, 'hsl(60 100% 50%): in view'],
    ['#ff8000', ['t'], project(0.5 * (1 - 128 / 255) + 0.25 * 128 / 255, 0.5, -0.433 * 128 / 255), true,
     'hidden inside the solid'],
];

// Colours that were once found wrong, each with the words the finder must
// say and, where it is worked out by hand, the marker's pixel.
const FOUND = [
    // Saturation past 100% is held at 100%: red, on the shell's red corner.
    ['hsl(0 150% 50%)', [], 'hsl(0 100% 50%): in view', project(0.5, 0.5, 0), 'held to 0..100%'],
    // A hue below 0 is named as the hue it is, halfway from magenta to red.
    ['hsl(-30 100% 50%)', [], 'hsl(330 100% 50%): in view', project(0.375, 0.5, Math.sqrt(3) / 8)],
    // In Tree the six pages meet on the lightness axis: a grey lies on
    // their inner edge, and at the start view no page stands in front of it.
    ['#808080', ['t'], 'hsl(0 0% 50%): in view', project(0, 128 / 255, 0)],
    // The same with a hue between the pages: a grey is on the axis whatever
    // its hue.
    ['hsl(90 0% 50%)', ['t'], 'hsl(90 0% 50%): in view', project(0, 0.5, 0)],
    // Alpha is set aside: the same opaque colour, however it is written.
    ['rgba(255,0,0,0)', [], 'hsl(0 100% 50%): in view', project(0.5, 0.5, 0), 'Its alpha 0 is set aside'],
    ['#ff000000', [], 'hsl(0 100% 50%): in view', project(0.5, 0.5, 0), 'Its alpha 0 is set aside'],
    ['hsl(0 100% 50% / 0)', [], 'hsl(0 100% 50%): in view', project(0.5, 0.5, 0), 'Its alpha 0 is set aside'],
    // (200, 100, 50): lightness (200 + 50) / 2 / 255, saturation 150 / 250,
    // hue 60 * 50 / 150.
    ['rgba(200,100,50,0.02)', [], 'hsl(20 60% 49%)', null, 'Its alpha 0.02 is set aside'],
    ['RGB(255 0 0)', [], 'hsl(0 100% 50%): in view', project(0.5, 0.5, 0)],
    ['hsl(0.5turn, 100%, 50%)', [], 'hsl(180 100% 50%)', null],
];

test('the marker shows where a colour lies, and whether it is hidden', async () => {
    for (const [colour, keys, [x, y], hidden, words] of PLACES) {
        await b.open();
        await b.press(keys);
        await b.settle(counted(keys));
        await findColour(colour);
        const found = await b.text('#found');
        assert.ok(found.startsWith(colour + ' is ') && found.includes(words), `${colour}: ${found}`);
        const m = await marker();
        assert.deepEqual([m.x, m.y], [x, y], colour);
        assert.deepEqual([m.shown, m.hidden], [true, hidden], colour);
        // Dashed where it is hidden, as the eye sees it.
        assert.equal(await b.page.$eval('#marker', (e) => getComputedStyle(e).borderTopStyle),
                     hidden ? 'dashed' : 'solid', colour);
        // Over its pixel on the screen.
        const centre = await b.page.$eval('#marker', (e) => {
            const r = e.getBoundingClientRect();
            return { x: (r.left + r.right) / 2, y: (r.top + r.bottom) / 2 };
        });
        const want = await b.screenOf(m.x, m.y);
        assert.ok(Math.abs(centre.x - want.x) <= 1.5 && Math.abs(centre.y - want.y) <= 1.5,
                  `${colour}: marker at ${JSON.stringify(centre)}, pixel at ${JSON.stringify(want)}`);
    }
});

test('the marker follows the view; a colour that cannot be read clears it and draws nothing', async () => {
    await b.open();
    await findColour('#ffff00');
    await b.toViewer();
    assert.deepEqual(await marker(), { ...(([x, y]) => ({ x, y }))(project(0.25, 0.5, -0.433)), hidden: true, shown: true });
    await b.press(['left*180']);
    await b.settle(180);
    const [x, y] = project(0.25, 0.5, -0.433, 180);
    assert.deepEqual(await marker(), { x, y, hidden: false, shown: true });
    const picture = await b.canvas();
    const frames = (await b.state()).frames;
    // Typed into the field, the viewer's letters stay there. Each clears
    // the colour found before: no marker, now or after the next frame.
    for (const bad of ['nonsense', '#12345', 'rgb(1, 2)', 'hsl(red)', 'wpta1']) {
        await findColour('#ffff00');
        assert.equal((await marker()).shown, true, bad);
        await findColour(bad);
        assert.match(await b.text('#found'), /is not a colour/, bad);
        assert.equal(await b.page.$eval('#found', (e) => e.className), 'error');
        assert.equal((await marker()).shown, false, bad);
    }
    assert.equal((await b.state()).frames, frames);
    assert.ok(picture.equals(await b.canvas()));
    // The colour picker.
    await b.page.$eval('#pick', (e) => {
        e.value = '#ff00ff';
        e.dispatchEvent(new Event('input', { bubbles: true }));
    });
    assert.equal(await b.page.$eval('#find', (e) => e.value), '#ff00ff');
    // Magenta, in front at the start, now at the back.
    const [rx, ry] = project(0.25, 0.5, 0.433, 180);
    assert.deepEqual(await marker(), { x: rx, y: ry, hidden: true, shown: true });
});

test('colours with alpha, past their range or in Tree are found where they lie, named as they are', async () => {
    for (const [colour, keys, words, place, more] of FOUND) {
        await b.open();
        await b.press(keys);
        await b.settle(counted(keys));
        await findColour(colour);
        const found = await b.text('#found');
        assert.ok(found.startsWith(colour + ' is ' + words), `${colour}: ${found}`);
        if (more)
            assert.ok(found.includes(more), `${colour}: ${found}`);
        else
            assert.ok(!/alpha/.test(found), `${colour}: ${found}`);
        const m = await marker();
        assert.equal(m.shown, true, colour);
        if (place)
            assert.deepEqual([m.x, m.y], place, colour);
    }
});

test('a colour that cannot be read leaves nothing found, through keys, ESC and Restart', async () => {
    await b.open();
    await findColour('red');
    assert.equal((await marker()).shown, true);
    // What cannot be read, and why.
    const cases = [
        ['grean', /“grean” is not a colour name/],
        ['transparent', /“transparent” is no colour to find: it lets what is behind show through/],
        ['currentColor', /“currentColor” is the colour of the text around it/],
        ['hsl(1 1% 1% x)', /could not read “x”/],
        ['foo(1, 2, 3)', /“foo\(\)” is not a form the finder reads/],
        // The paste that once held the page for minutes, refused by its
        // length: 5 + 3400 + 2 + 3400 + 2 + 3400 + 1 characters.
        ['hsl(1' + ' '.repeat(3400) + '1%' + ' '.repeat(3400) + '1%' + ' '.repeat(3400) + 'x',
         /at most 200 characters; this has 10210\./],
    ];
    for (const [bad, why] of cases) {
        await findColour('red');
        await b.page.$eval('#find', (e, bad) => {
            e.value = bad;
            e.dispatchEvent(new Event('change', { bubbles: true }));
        }, bad);
        await b.page.$eval('#finder', (e) => e.requestSubmit());
        assert.match(await b.text('#found'), why, bad.slice(0, 40));
        assert.equal(await b.page.$eval('#found', (e) => e.className), 'error');
        assert.equal((await marker()).shown, false, bad.slice(0, 40));
    }
    // Nothing comes back with the next frame, nor after ESC and Restart.
    await findColour('grean');
    const said = await b.text('#found');
    await b.toViewer();
    await b.press(['left']);
    await b.settle(1);
    assert.equal(await b.text('#found'), said);
    assert.equal((await marker()).shown, false);
    await b.press(['x1b']);
    await b.wait((s) => s.stopped, 'the viewer did not stop');
    await b.click('#restart');
    await b.wait((s) => s && !s.stopped && s.frames === 1 && !s.pending, 'no viewer after Restart');
    assert.equal(await b.text('#found'), said);
    assert.equal((await marker()).shown, false);
});

test('the found line in whole numbers, the exact colour in its title; the picker shows the colour found', async () => {
    await b.open();
    // #808080: lightness 128 / 255 = 50.196%; (200, 100, 50): saturation
    // 150 / 250, lightness 250 / 510 = 49.02%, hue 60 * 50 / 150.
    for (const [colour, words, exact, picked] of [['#808080', 'hsl(0 0% 50%)', 'hsl(0 0% 50.196%)', '#808080'],
                                                  ['rgb(200 100 50)', 'hsl(20 60% 49%)', 'hsl(20 60% 49.02%)', '#c86432'],
                                                  ['c86432', 'hsl(20 60% 49%)', 'hsl(20 60% 49.02%)', '#c86432']]) {
        await findColour(colour);
        const got = await b.page.evaluate(() => [document.getElementById('found').textContent,
                                                 document.getElementById('found').title,
                                                 document.getElementById('pick').value]);
        assert.ok(got[0].startsWith(colour + ' is ' + words + ': '), `${colour}: ${got[0]}`);
        assert.deepEqual(got.slice(1), [exact, picked], colour);
    }
});
