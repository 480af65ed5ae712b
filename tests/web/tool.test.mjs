// The page as a colour tool: the state in words, the link to the view, drag
// to turn, the colour under the pointer, where a colour lies, the picture
// saved, restart, the phone layouts and the text beside the picture.
//
// Expected pictures come from the native renderer after the equivalent keys
// (checkPicture); expected places and colours are worked out here by hand
// from the projection and the solid's colours.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { KEYLIST, WIDTH, counted, expected, launch, pageDir, project, serve } from './harness.mjs';

let b;
before(async () => {
    b = await launch();
    await b.watchPolicy();
});
after(() => b && b.close());

const text = (selector) => b.page.$eval(selector, (e) => e.textContent);
const view = () => b.page.evaluate(() => {
    const x = window.hslview.exports;
    return { tilt: x.web_view(5), azimuth: x.web_view(6) };
});

const openLink = (link) => b.reopen(link);

// The focus where the viewer takes keys: on the picture where it can have
// the focus, else on nothing.
function toViewer() {
    return b.page.evaluate(() => {
        const c = document.getElementById('view');
        c.focus();
        if (document.activeElement !== c && document.activeElement)
            document.activeElement.blur();
    });
}

// The start view's words.
const START = 'Pyramid, Solid, Surface, axes off, gamma curve off, tilt 75°, azimuth 0°.';

test('the status line says the state after every change, and the mode buttons whether their mode is on', async () => {
    await b.open();
    assert.equal(await text('#status'), START);
    const pressed = () => b.page.$$eval('#keys button[aria-pressed]', (all) => all.map((e) =>
        e.getAttribute('aria-keyshortcuts') + (e.getAttribute('aria-pressed') === 'true' ? '+' : '-')).join(' '));
    assert.equal(await pressed(), 'W- S+ P- T- A- 1- 0+');
    assert.equal(await b.page.$eval('#status', (e) => e.getAttribute('aria-live')), 'polite');
    const cases = [
        [['P'], 'Prism, Solid, Surface, axes off, gamma curve off, tilt 75°, azimuth 0°.', 'W- S+ P+ T- A- 1- 0+'],
        [['T', 'W'], 'Prism, Tree, Wireframe, axes off, gamma curve off, tilt 75°, azimuth 0°.', 'W+ S- P+ T+ A- 1- 0+'],
        [['A', '1', 'right'], 'Prism, Tree, Wireframe, axes on, gamma curve on, tilt 75°, azimuth 359°.',
         'W+ S- P+ T+ A+ 1+ 0-'],
        [['down*75', 'down'], 'Prism, Tree, Wireframe, axes on, gamma curve on, tilt 0°, azimuth 359°.',
         'W+ S- P+ T+ A+ 1+ 0-'],
        [['up*180', 'left', 'p', 's', '0', 't', 'a'], 'Pyramid, Solid, Surface, axes off, gamma curve off, tilt 180°, azimuth 0°.',
         'W- S+ P- T- A- 1- 0+'],
    ];
    let keys = 0;
    for (const [press, words, buttons] of cases) {
        await b.press(press);
        keys += counted(press);
        await b.settle(keys);
        assert.equal(await text('#status'), words, press.join(' '));
        assert.equal(await pressed(), buttons, press.join(' '));
    }
});

// Links with every mode, each with the keys that give its view.
const LINKS = [
    ['#tilt=120&azimuth=200&prism&tree&wireframe&axes&gamma', ['p', 't', 'w', 'a', '1', 'left*200', 'up*45'],
     'Prism, Tree, Wireframe, axes on, gamma curve on, tilt 120°, azimuth 200°.'],
    ['#azimuth=359&tilt=0&wireframe', ['w', 'right', 'down*75'],
     'Pyramid, Solid, Wireframe, axes off, gamma curve off, tilt 0°, azimuth 359°.'],
    ['#tilt=180&azimuth=90&prism&gamma', ['p', '1', 'left*90', 'up*105'],
     'Prism, Solid, Surface, axes off, gamma curve on, tilt 180°, azimuth 90°.'],
    ['#tree&axes', ['t', 'a'], 'Pyramid, Tree, Surface, axes on, gamma curve off, tilt 75°, azimuth 0°.'],
];

test('a link opens its view with one frame, the picture of its keys', async () => {
    for (const [link, keys, words] of LINKS) {
        const s = await openLink(link);
        await b.nextFrames(3);
        assert.equal((await b.state()).frames, 1, link);
        assert.equal(s.frames, 1, link);
        assert.equal(await text('#status'), words, link);
        await b.checkPicture(keys, 'link');
    }
});

// Waits for the address's fragment to be link.
const linkIs = (link) => b.page.waitForFunction((link) => location.hash === link, { timeout: 5000 }, link);

test('the link follows every change without a history entry each, and a new link on the open page', async () => {
    const { keys } = await openLink('#tilt=120&azimuth=200&prism');
    assert.equal(await b.page.evaluate(() => location.hash), '#tilt=120&azimuth=200&prism');
    const entries = await b.page.evaluate(() => history.length);
    const more = ['left', 'left', 'T', 'down', 'a', 'w', '1'];
    await b.press(more);
    await b.settle(keys + more.length);
    await linkIs('#tilt=119&azimuth=202&prism&tree&wireframe&axes&gamma');
    assert.equal(await b.page.evaluate(() => history.length), entries);
    const back = ['p', 's', 't', 'a', '0', 'right*202', 'down*119'];
    await b.press(back);
    await b.settle(keys + more.length + counted(back));
    await linkIs('#tilt=0&azimuth=0');
    // A frame for each of many keys in a row: the browser takes every
    // change of the fragment, without a warning.
    b.console();
    const many = ['left*250'];
    const { keys: sofar } = await b.state();
    await b.press(many);
    await b.settle(sofar + 250);
    await linkIs('#tilt=0&azimuth=250');
    assert.deepEqual(b.console(), []);
    assert.equal(await b.page.evaluate(() => history.length), entries);
    // Another link opened on the page: its view with one frame more, from
    // where the view was.
    const { frames } = await b.state();
    await b.page.evaluate(() => { location.hash = '#tilt=10&azimuth=350&tree&gamma'; });
    await b.wait((s) => s.frames === frames + 1 && !s.pending, 'the new link drew no frame');
    await b.nextFrames(3);
    assert.equal((await b.state()).frames, frames + 1);
    await b.checkPicture(['t', '1', 'right*10', 'down*65'], 'link-on-page');
    await linkIs('#tilt=10&azimuth=350&tree&gamma');
});

test('a link\'s bad parts are ignored, the status says which, the rest holds', async () => {
    const link = '#tilt=200&azimuth=x&foo&prism=1&axes&tilt=-3&azimuth=1.5&azimuth=360&gamma&constructor&toString=1';
    const { keys } = await openLink(link);
    const status = await text('#status');
    assert.ok(status.startsWith('Pyramid, Solid, Surface, axes on, gamma curve on, tilt 75°, azimuth 0°.'), status);
    // The first five named, and how many more there were.
    for (const part of ['tilt=200', 'azimuth=x', 'foo', 'prism=1', 'tilt=-3'])
        assert.ok(status.includes(part), `${part} not named in: ${status}`);
    for (const part of ['azimuth=1.5', 'azimuth=360', 'constructor', 'toString=1'])
        assert.ok(!status.includes(part), `${part} named in: ${status}`);
    assert.ok(status.endsWith('; and 4 more.'), status);
    assert.equal((await b.state()).frames, 1);
    await b.checkPicture(['a', '1'], 'link-bad');
    // The note goes with the next change.
    await b.press(['left']);
    await b.settle(keys + 1);
    assert.equal(await text('#status'), 'Pyramid, Solid, Surface, axes on, gamma curve on, tilt 75°, azimuth 1°.');
});

// Where a canvas pixel is on the screen: its centre.
async function screenOf(x, y) {
    return b.page.$eval('#view', (e, x, y) => {
        const r = e.getBoundingClientRect();
        return { x: r.left + (x + 0.5) * r.width / 800, y: r.top + (y + 0.5) * r.height / 600 };
    }, x, y);
}

// Where the pointer goes to point at a canvas pixel, with the canvas 1:1:
// the first whole CSS pixel inside it, since Firefox rounds the pointer's
// place to whole CSS pixels.
async function pointAt(x, y) {
    return b.page.$eval('#view', (e, x, y) => {
        const r = e.getBoundingClientRect();
        return { x: Math.ceil(r.left + x), y: Math.ceil(r.top + y) };
    }, x, y);
}

test('dragging turns the view as the arrow keys do', async () => {
    // 1:1 in this window: a full turn across the picture's 800 pixels, so
    // 100 pixels to the left are 45 degrees, 50 up 22.5 degrees.
    await b.open();
    const from = await screenOf(400, 300);
    await b.page.mouse.move(from.x, from.y);
    await b.page.mouse.down();
    await b.page.mouse.move(from.x - 100, from.y - 50, { steps: 10 });
    await b.page.mouse.up();
    await b.wait((s) => !s.pending && s.keys === 45 + 22, 'the drag gave no keys');
    assert.deepEqual(await view(), { tilt: 97, azimuth: 45 });
    await b.checkPicture(['left*45', 'up*22'], 'drag');

    // Right and down, past the tilt's limit: the keys' wrap and clamp.
    await b.open();
    await b.page.mouse.move(from.x, from.y);
    await b.page.mouse.down();
    await b.page.mouse.move(from.x + 20, from.y + 300, { steps: 6 });
    await b.page.mouse.up();
    await b.wait((s) => !s.pending && s.keys === 9 + 135, 'the drag gave no keys');
    assert.deepEqual(await view(), { tilt: 0, azimuth: 351 });
    await b.checkPicture(['right*9', 'down*75'], 'drag-clamped');

    // A click without movement turns nothing.
    const before = await b.state();
    await b.page.mouse.click(from.x, from.y);
    await b.nextFrames(3);
    const after = await b.state();
    assert.deepEqual([after.frames, after.keys], [before.frames, before.keys]);
});

test('a drag of many steps between two animation frames draws one frame', async () => {
    await b.open();
    const frames = (await b.state()).frames;
    // Pointer events in one task, so that no animation frame comes between:
    // 300 pixels to the left in 30 steps, 135 degrees.
    await b.page.evaluate(() => {
        const c = document.getElementById('view'), r = c.getBoundingClientRect();
        const at = (type, x, buttons) => c.dispatchEvent(new PointerEvent(type, {
            bubbles: true, pointerId: 7, pointerType: 'touch', isPrimary: true, button: type === 'pointermove' ? -1 : 0,
            buttons, clientX: r.left + x, clientY: r.top + 300 }));
        at('pointerdown', 600, 1);
        for (let x = 590; x >= 300; x -= 10)
            at('pointermove', x, 1);
        at('pointerup', 300, 0);
    });
    const s = await b.wait((s) => !s.pending && s.keys === 135, 'the drag gave no keys');
    assert.equal(s.frames, frames + 1);
    await b.checkPicture(['left*135'], 'drag-one-frame');
    // Only the picture takes drags; the page scrolls by touch elsewhere.
    assert.deepEqual(await b.page.evaluate(() => [getComputedStyle(document.getElementById('view')).touchAction,
                                                  getComputedStyle(document.body).touchAction]), ['none', 'auto']);
});

// The display value of an HSL colour in linear mode, worked out by hand:
// each channel of the HSL model times 255, truncated.
function displayOf(h, s, l) {
    const c = (1 - Math.abs(2 * l - 1)) * s, hp = (h % 360) / 60, x = c * (1 - Math.abs(hp % 2 - 1));
    const [r, g, bl] = hp < 1 ? [c, x, 0] : hp < 2 ? [x, c, 0] : hp < 3 ? [0, c, x]
        : hp < 4 ? [0, x, c] : hp < 5 ? [x, 0, c] : [c, 0, x];
    const m = l - c / 2;
    return [r, g, bl].map((v) => Math.trunc((v + m) * 255));
}

async function readoutAt(x, y) {
    const p = await pointAt(x, y);
    await b.page.mouse.move(p.x, p.y);
    await b.page.waitForFunction((x, y) => document.getElementById('readout').textContent.endsWith(`at (${x}, ${y})`),
                                 {}, x, y);
    return text('#readout');
}

function canvasHex(rgb, x, y) {
    const i = 3 * (y * WIDTH + x);
    return '#' + [rgb[i], rgb[i + 1], rgb[i + 2]].map((v) => v.toString(16).padStart(2, '0')).join('');
}

// Samples whose pixel is worked out by hand at the start view, each with
// its HSL colour and the extent of one pixel in its parameters (so the
// winning sample's colour lies within that of the point's).
const SAMPLES = [
    // Face 6 (magenta to red), upper half, s = t = 0.5: the point
    // 0.5 * (0.375, 0.2165) at b = 0.75, in front at the start view.
    ['magenta-red face', [], [0.1875, 0.75, 0.10825], [330, 1, 0.75], [1.2, 0, 0.006]],
    // The red page, upper half, s = t = 0.5, on the pyramid and the prism.
    ['red page', ['t'], [0.125, 0.75, 0], [0, 0.5, 0.75], [0, 0.015, 0.006]],
];

test('the readout names the winning sample\'s HSL colour and the pixel\'s colour', async () => {
    for (const [name, keys, point, hsl, tolerance] of SAMPLES) {
        await b.open();
        await b.press(keys);
        await b.settle(counted(keys));
        const [x, y] = project(...point);
        const said = await readoutAt(x, y);
        const m = /^hsl\(([\d.]+) ([\d.]+)% ([\d.]+)%\) shown as (#[0-9a-f]{6}) /.exec(said);
        assert.ok(m, `${name}: ${said}`);
        const got = [Number(m[1]), Number(m[2]) / 100, Number(m[3]) / 100];
        got.forEach((v, i) => assert.ok(Math.abs(v - hsl[i]) <= tolerance[i] + 1e-9,
                                        `${name}: ${said}, want near hsl(${hsl[0]} ${hsl[1] * 100}% ${hsl[2] * 100}%)`));
        assert.equal(m[4], canvasHex(await b.canvas(), x, y), `${name}: not the pixel's colour`);
        const want = displayOf(...got), shown = [1, 3, 5].map((i) => parseInt(m[4].slice(i, i + 2), 16));
        shown.forEach((v, i) => assert.ok(Math.abs(v - want[i]) <= 1, `${name}: ${m[4]} for ${want}`));
    }
});

test('the readout of the background, the text, the axes, the lightness axis and the caps', async () => {
    // Axes on, Wireframe, Prism in Surface for the caps.
    const cases = [
        [[], 700, 550, /^background, (#[0-9a-f]{6}) at/],
        [['a'], 640, 440, /^hue spoke toward red, (#[0-9a-f]{6}) at/],
        // The label's stem: column 500 - 3 from row 136 - 4 to 136 + 4.
        [['a'], 497, 134, /^axis label L, (#[0-9a-f]{6}) at/],
        // The top cap's centre, (0, 1, 0).
        [['p'], ...project(0, 1, 0), /^hsl\(0 0% 100%\) shown as (#ffffff) \(white top cap\) at/],
        // In the text: the first lit pixel of its second line.
        [[], 'text', 30, /^text, (#cccccc) at/],
    ];
    for (const [keys, x0, y0, pattern] of cases) {
        await b.open();
        await b.press(keys);
        await b.settle(counted(keys));
        const rgb = await b.canvas();
        let x = x0, y = y0;
        if (x === 'text') {
            x = 0;
            for (let yy = y - 10; x === 0; --yy)
                for (let xx = 0; xx < 40 && x === 0; ++xx)
                    if (canvasHex(rgb, xx, yy) === '#cccccc') {
                        x = xx;
                        y = yy;
                    }
        }
        const said = await readoutAt(x, y);
        const m = pattern.exec(said);
        assert.ok(m, `${keys} (${x}, ${y}): ${said}`);
        assert.equal(m[1], canvasHex(rgb, x, y));
    }
    // The lightness axis in Wireframe: at row y the last of its points
    // (0, w * 0.0025, 0) that lands there, the one drawn over the others.
    // At azimuth 15, no grid line runs in front of it.
    await b.open();
    await b.press(['w', 'left*15']);
    await b.settle(16);
    const y = 420;
    let w = 400;
    while (project(0, w * 0.0025, 0)[1] !== y)
        --w;
    const said = await readoutAt(500, y);
    assert.match(said, new RegExp(`^lightness axis, hsl\\(0 0% ${w * 0.25}%\\) shown as #`), said);
    const grey = Math.trunc(w * 0.0025 * 254 + 1).toString(16).padStart(2, '0');
    assert.ok(said.includes('#' + grey.repeat(3)), said);
});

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
    ['#808080', [], project(0, 128 / 255, 0), true, 'hsl(0 0% 50.196%): hidden inside the solid'],
    // In Wireframe on the lightness axis, in view where no grid line is in
    // front (at azimuth 0 one of face 5 runs along the axis).
    ['rgb(128 128 128)', ['w'], project(0, 128 / 255, 0), true, 'hsl(0 0% 50.196%): hidden behind the solid'],
    ['rgb(128 128 128)', ['w', 'left*15'], project(0, 128 / 255, 0, 15), false, 'hsl(0 0% 50.196%): in view'],
    ['hsl(60 100% 50%)', [], project(0.25, 0.5, -0.433), true, 'hsl(60 100% 50%): hidden behind the solid'],
    ['yellow', ['left*180'], project(0.25, 0.5, -0.433, 180), false, 'hsl(60 100% 50%): in view'],
    ['#ff8000', ['t'], project(0.5 * (1 - 128 / 255) + 0.25 * 128 / 255, 0.5, -0.433 * 128 / 255), true,
     'hidden inside the solid'],
];

test('the marker shows where a colour lies, and whether it is hidden', async () => {
    for (const [colour, keys, [x, y], hidden, words] of PLACES) {
        await b.open();
        await b.press(keys);
        await b.settle(counted(keys));
        await findColour(colour);
        const found = await text('#found');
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
        const want = await screenOf(m.x, m.y);
        assert.ok(Math.abs(centre.x - want.x) <= 1.5 && Math.abs(centre.y - want.y) <= 1.5,
                  `${colour}: marker at ${JSON.stringify(centre)}, pixel at ${JSON.stringify(want)}`);
    }
});

test('the marker follows the view; a colour that cannot be read clears it and draws nothing', async () => {
    await b.open();
    await findColour('#ffff00');
    await toViewer();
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
        assert.match(await text('#found'), /is not a colour/, bad);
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

test('Save PNG saves exactly the canvas, named after the view', async () => {
    await b.open();
    await b.press(['p', 'a', 'left*3']);
    await b.settle(5);
    const saved = await b.saved('save');
    assert.equal(saved.name, 'hslview-tilt75-azimuth3-prism-axes-800x600.png');
    assert.deepEqual([saved.width, saved.height], [800, 600]);
    assert.ok(saved.rgb.equals(await b.canvas()), 'the saved picture is not the canvas');
    await b.checkPicture(['p', 'a', 'left*3'], 'saved');
});

test('after ESC or q the page offers Restart, and Default view, which starts the viewer anew', async () => {
    for (const key of ['q', 'x1b']) {
        const { keys } = await openLink('#tilt=100&prism');
        await b.press(['left']);
        await b.settle(keys + 1);
        b.console();
        await b.press([key]);
        await b.wait((s) => s.stopped, 'the viewer did not stop');
        assert.match(await text('#status'), /stopped/);
        assert.equal(await b.page.evaluate(() => document.activeElement.id), 'restart');
        assert.equal(await b.page.$eval('#restart', (e) => e.hidden), false);
        assert.equal(await b.page.$eval('#restart-default', (e) => e.hidden), false);
        // Enter on a focused button would do; Firefox's remote control
        // does not activate buttons by keys, so a click.
        await b.click('#restart-default');
        const s = await b.wait((s) => s && !s.stopped && s.frames === 1 && !s.pending, 'no viewer after Restart');
        assert.equal(s.keys, 0);
        assert.deepEqual(b.console(), [['log', KEYLIST.replace(/\n$/, '')]]);
        assert.equal(await b.page.$eval('#restart', (e) => e.hidden), true);
        assert.equal(await b.page.$eval('#restart-default', (e) => e.hidden), true);
        assert.equal(await text('#status'), START);
        await b.checkPicture([], 'restart');
        await toViewer();
        await b.press(['left']);
        await b.settle(1);
        await b.checkPicture(['left'], 'restart-key');
        await linkIs('#tilt=75&azimuth=1');
    }
});

// Colours that were once found wrong, each with the words the finder must
// say and, where it is worked out by hand, the marker's pixel.
const FOUND = [
    // Saturation past 100% is held at 100%: red, on the shell's red corner.
    ['hsl(0 150% 50%)', [], 'hsl(0 100% 50%): in view', project(0.5, 0.5, 0), 'held to 0..100%'],
    // A hue below 0 is named as the hue it is, halfway from magenta to red.
    ['hsl(-30 100% 50%)', [], 'hsl(330 100% 50%): in view', project(0.375, 0.5, Math.sqrt(3) / 8)],
    // In Tree the six pages meet on the lightness axis: a grey lies on
    // their inner edge, and at the start view no page stands in front of it.
    ['#808080', ['t'], 'hsl(0 0% 50.196%): in view', project(0, 128 / 255, 0)],
    // The same with a hue between the pages: a grey is on the axis whatever
    // its hue.
    ['hsl(90 0% 50%)', ['t'], 'hsl(90 0% 50%): in view', project(0, 0.5, 0)],
    // Alpha is set aside: the same opaque colour, however it is written.
    ['rgba(255,0,0,0)', [], 'hsl(0 100% 50%): in view', project(0.5, 0.5, 0), 'Its alpha 0 is set aside'],
    ['#ff000000', [], 'hsl(0 100% 50%): in view', project(0.5, 0.5, 0), 'Its alpha 0 is set aside'],
    ['hsl(0 100% 50% / 0)', [], 'hsl(0 100% 50%): in view', project(0.5, 0.5, 0), 'Its alpha 0 is set aside'],
    // (200, 100, 50): lightness (200 + 50) / 2 / 255, saturation 150 / 250,
    // hue 60 * 50 / 150.
    ['rgba(200,100,50,0.02)', [], 'hsl(20 60% 49.02%)', null, 'Its alpha 0.02 is set aside'],
    ['RGB(255 0 0)', [], 'hsl(0 100% 50%): in view', project(0.5, 0.5, 0)],
    ['hsl(0.5turn, 100%, 50%)', [], 'hsl(180 100% 50%)', null],
];

test('colours with alpha, past their range or in Tree are found where they lie, named as they are', async () => {
    for (const [colour, keys, words, place, more] of FOUND) {
        await b.open();
        await b.press(keys);
        await b.settle(counted(keys));
        await findColour(colour);
        const found = await text('#found');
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
        assert.match(await text('#found'), why, bad.slice(0, 40));
        assert.equal(await b.page.$eval('#found', (e) => e.className), 'error');
        assert.equal((await marker()).shown, false, bad.slice(0, 40));
    }
    // Nothing comes back with the next frame, nor after ESC and Restart.
    await findColour('grean');
    const said = await text('#found');
    await toViewer();
    await b.press(['left']);
    await b.settle(1);
    assert.equal(await text('#found'), said);
    assert.equal((await marker()).shown, false);
    await b.press(['x1b']);
    await b.wait((s) => s.stopped, 'the viewer did not stop');
    await b.click('#restart');
    await b.wait((s) => s && !s.stopped && s.frames === 1 && !s.pending, 'no viewer after Restart');
    assert.equal(await text('#found'), said);
    assert.equal((await marker()).shown, false);
});

test('the readout names a spoke or the label drawn in front of the solid, not the sample under it', async () => {
    // Where the native frame with axes differs from the one without, over
    // the solid (not the background): the axes drawn in front. The spokes
    // from below (tilt above 90), the label from above (tilt 0, at the
    // black point's pixel, over the white top).
    for (const [keys, said] of [[['a', 'up*45'], /^hue spoke toward (red|yellow|green|cyan|blue|magenta), /],
                                [['a', 'down*75'], /^axis label L, /]]) {
        const withAxes = expected(keys, b.tmp), without = expected(keys.slice(1), b.tmp);
        const at = (rgb, i) => rgb.subarray(3 * i, 3 * i + 3).toString('hex');
        const background = at(without, WIDTH * 600 - 1);
        const front = [];
        for (let i = 0; i < WIDTH * 600; ++i)
            if (at(withAxes, i) !== at(without, i) && at(without, i) !== background)
                front.push([i % WIDTH, Math.floor(i / WIDTH)]);
        assert.ok(front.length >= 5, `${keys}: ${front.length} pixels of the axes in front`);
        await b.open();
        await b.press(keys);
        await b.settle(counted(keys));
        const rgb = await b.canvas();
        for (const k of [0, Math.floor(front.length / 2), front.length - 1]) {
            const [x, y] = front[k];
            const words = await readoutAt(x, y);
            assert.match(words, said, `${keys} (${x}, ${y})`);
            assert.ok(words.includes(canvasHex(rgb, x, y)), words);
        }
    }
});

test('a link changed on the open page is noted at once, frame or not; a part given twice is named', async () => {
    await b.open();
    const { frames } = await b.state();
    // Nothing to move: no frame, and the note at once.
    await b.page.evaluate(() => { location.hash = '#tilt=75&azimuth=0&bogus'; });
    await b.page.waitForFunction(() => /bogus/.test(document.getElementById('status').textContent), { timeout: 5000 });
    assert.equal(await text('#status'), START + ' Ignored in the link: bogus (unknown).');
    await b.nextFrames(3);
    assert.equal((await b.state()).frames, frames);
    // With the next change it goes.
    await toViewer();
    await b.press(['left']);
    await b.settle(1);
    assert.equal(await text('#status'), START.replace('azimuth 0°', 'azimuth 1°'));
    // A part given twice: the last one holds, and the note says so with
    // the link's frame.
    await b.page.evaluate(() => { location.hash = '#tilt=1&tilt=2&azimuth=1&axes&axes'; });
    await b.wait((s) => s.frames === frames + 2 && !s.pending, 'the new link drew no frame');
    assert.equal((await view()).tilt, 2);
    assert.equal(await text('#status'), 'Pyramid, Solid, Surface, axes on, gamma curve off, tilt 2°, azimuth 1°. ' +
                                        'tilt given twice; the last one holds. axes given twice.');
});

test('a link of almost a megabyte: the note names five parts, each cut short, and how many more', async () => {
    await b.open();
    const before = await b.page.$eval('#save', (e) => e.getBoundingClientRect().top);
    const parts = ['x'.repeat(5000), ...Array.from({ length: 20000 }, (_, i) => `bad${i}=${'y'.repeat(36)}`)];
    const link = '#tilt=100&' + parts.join('&');
    assert.ok(link.length > 900000, link.length);
    await b.page.evaluate((link) => { location.hash = link; }, link);
    await b.page.waitForFunction(() => /Ignored/.test(document.getElementById('status').textContent), { timeout: 20000 });
    await b.wait((s) => !s.pending, 'no frame');
    const status = await text('#status');
    assert.equal(status, 'Pyramid, Solid, Surface, axes off, gamma curve off, tilt 100°, azimuth 0°. Ignored in the ' +
                         `link: ${'x'.repeat(32)}… (unknown); bad0=${'y'.repeat(27)}… (unknown); ` +
                         `bad1=${'y'.repeat(27)}… (unknown); bad2=${'y'.repeat(27)}… (unknown); ` +
                         `bad3=${'y'.repeat(27)}… (unknown); and 19996 more.`);
    // The tools stay where they were, but for the few lines of the note.
    const top = await b.page.$eval('#save', (e) => e.getBoundingClientRect().top);
    assert.ok(top - before < 100, `Save PNG moved from ${before} to ${top}`);
});

test('a drag turns whole degrees from its whole distance: the full width is 360 degrees in any steps', async () => {
    // 1:1 in this window, 800 pixels a full turn; pointer events in one
    // task, in steps of the given size.
    const drags = [[800, 0, 1, 360], [400, 0, 1, 180], [-400, 0, 1, 180], [800, 0, 7, 360], [0, 200, 1, 90]];
    for (const [dx, dy, step, keys] of drags) {
        await b.open();
        await b.page.evaluate((dx, dy, step) => {
            const c = document.getElementById('view'), r = c.getBoundingClientRect();
            const x0 = dx < 0 ? 799 : 0;
            const at = (type, x, y, buttons) => c.dispatchEvent(new PointerEvent(type, {
                bubbles: true, pointerId: 9, pointerType: 'mouse', isPrimary: true,
                button: type === 'pointermove' ? -1 : 0, buttons, clientX: r.left + x, clientY: r.top + y }));
            at('pointerdown', x0, 0, 1);
            const n = Math.max(Math.abs(dx), Math.abs(dy));
            for (let d = step; d < n + step; d += step) {
                const k = Math.min(d, n) / n;
                at('pointermove', x0 + k * dx, k * dy, 1);
            }
            at('pointerup', x0 + dx, dy, 0);
        }, dx, dy, step);
        const s = await b.wait((s) => !s.pending && s.keys > 0, 'the drag gave no keys');
        assert.equal(s.keys, keys, `${dx}, ${dy} in steps of ${step}`);
    }
});

test('the fragment is written at most twice a second, however many frames', async () => {
    await b.open();
    // Every write of the fragment, counted with its time.
    await b.page.evaluate(() => {
        window.writes = [];
        const replace = history.replaceState.bind(history);
        history.replaceState = (...args) => {
            window.writes.push(performance.now());
            return replace(...args);
        };
    });
    // A key in each of 90 animation frames.
    const frames = await b.page.evaluate(() => new Promise((done) => {
        const c = document.getElementById('view'), before = window.hslview.frames;
        let i = 0;
        const step = () => {
            if (i++ === 90)
                return done(window.hslview.frames - before);
            c.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowLeft', bubbles: true }));
            requestAnimationFrame(step);
        };
        step();
    }));
    await linkIs('#tilt=75&azimuth=90');
    const writes = await b.page.evaluate(() => window.writes);
    assert.ok(frames >= 45, `${frames} frames`);
    assert.ok(writes.length >= 2 && writes.length < frames, `${writes.length} writes for ${frames} frames`);
    for (let k = 1; k < writes.length; ++k)
        assert.ok(writes[k] - writes[k - 1] >= 499, `writes ${k - 1} and ${k} ${writes[k] - writes[k - 1]} ms apart`);
});

test('a change not yet in the fragment goes in when the viewer stops', async () => {
    await b.open();
    // A key a frame, until a frame's change waits to be written (it came
    // within the half second after the last write): then ESC, and the
    // fragment read at once. Each key turns the azimuth one degree.
    const got = await b.page.evaluate(() => new Promise((done) => {
        const c = document.getElementById('view');
        const key = (k) => c.dispatchEvent(new KeyboardEvent('keydown', { key: k, bubbles: true }));
        let keys = 1;
        window.hslview.on('frame', () => {
            const want = '#tilt=75&azimuth=' + keys;
            if (location.hash !== want) {
                key('Escape');
                done({ waited: keys, want, hash: location.hash });
            } else if (keys < 50) {
                keys += 1;
                key('ArrowLeft');
            } else {
                done({ waited: 0 });
            }
        });
        key('ArrowLeft');
    }));
    assert.ok(got.waited > 0, 'no change waited to be written in 50 frames');
    assert.equal(got.hash, got.want);
});

test('Save and Copy say when the browser refuses them, and the focus stays where it was', async () => {
    // Copy where the clipboard may not be used (a page that is not a secure
    // context): through a selected field, and the focus back on Copy.
    await b.open();
    await b.page.evaluate(() => {
        Object.defineProperty(window, 'isSecureContext', { configurable: true, get: () => false });
        const copy = document.getElementById('copy');
        copy.focus();
        copy.click();
    });
    await b.page.waitForFunction(() => /link/i.test(document.getElementById('status').textContent));
    assert.match(await text('#status'), /^(Link copied: |The browser refused to copy; the link is )file:/);
    assert.equal(await b.page.evaluate(() => document.activeElement.id), 'copy');
    // Save in a sandboxed frame without downloads: said, nothing tried.
    const dir = fs.mkdtempSync(path.join(b.tmp, 'frame-'));
    for (const f of fs.readdirSync(pageDir))
        fs.copyFileSync(path.join(pageDir, f), path.join(dir, f));
    fs.writeFileSync(path.join(dir, 'frame.html'), '<!DOCTYPE html><title>frame</title>' +
        '<iframe sandbox="allow-scripts allow-same-origin" src="index.html" width="1000" height="900"></iframe>');
    const server = await serve(dir);
    try {
        await b.page.goto(server.url + 'frame.html', { waitUntil: 'load' });
        const frame = b.page.frames().find((f) => f.url().endsWith('index.html'));
        await frame.waitForFunction(() => window.hslview && window.hslview.frames >= 1);
        const { clicked, focused, said } = await frame.evaluate(() => {
            let clicked = 0;
            HTMLAnchorElement.prototype.click = () => { clicked += 1; };
            const save = document.getElementById('save');
            save.focus();
            save.click();
            return new Promise((done) => setTimeout(() => done({ clicked, focused: document.activeElement.id,
                said: document.getElementById('status').textContent }), 300));
        });
        assert.match(said, /^The browser does not let this page save files here/);
        assert.deepEqual([clicked, focused], [0, 'save']);
    } finally {
        await server.close();
    }
});

test('on a phone held sideways the picture and every button are on the screen; held upright, as wide as it', async () => {
    for (const [width, height] of [[844, 390], [390, 844]]) {
        await b.page.setViewport({ width, height, deviceScaleFactor: 1 });
        await b.open();
        const boxes = await b.page.$$eval('#view, #keys button, #tools button:not([hidden]), #find, #pick', (all) =>
            all.map((e) => {
                const r = e.getBoundingClientRect();
                return [e.id || e.textContent.trim(), r.left, r.top, r.right, r.bottom];
            }));
        assert.equal(boxes.length, 1 + 11 + 2 + 2);
        for (const [name, left, top, right, bottom] of boxes) {
            assert.ok(left >= 0 && right <= width, `${width}x${height}: ${name} from ${left} to ${right}`);
            if (width > height)
                assert.ok(top >= 0 && bottom <= height, `${width}x${height}: ${name} from ${top} to ${bottom}`);
        }
        assert.ok(await b.page.evaluate(() => document.documentElement.scrollWidth <= innerWidth));
        // Stopped, with Restart offered and a colour found and read out.
        await b.page.type('#find', 'red');
        await b.page.keyboard.press('Enter');
        await toViewer();
        await b.press(['q']);
        await b.wait((s) => s.stopped, 'the viewer did not stop');
        const more = await b.page.$$eval('#restart, #copy, #save, #pick, #found', (all) => all.map((e) => {
            const r = e.getBoundingClientRect();
            return [e.id, r.left, r.top, r.right, r.bottom];
        }));
        for (const [name, left, top, right, bottom] of more) {
            assert.ok(left >= 0 && right <= width, `${width}x${height} stopped: ${name} from ${left} to ${right}`);
            if (width > height)
                assert.ok(top >= 0 && bottom <= height, `${width}x${height} stopped: ${name} from ${top} to ${bottom}`);
        }
        await b.open();
        // Across the picture's width is a full turn, also when it is scaled.
        const [w] = await b.page.$eval('#view', (e) => [e.getBoundingClientRect().width]);
        const from = await screenOf(600, 300);
        await b.page.mouse.move(from.x, from.y);
        await b.page.mouse.down();
        await b.page.mouse.move(from.x - w / 2, from.y, { steps: 5 });
        await b.page.mouse.up();
        await b.wait((s) => !s.pending && s.keys >= 179, 'the drag gave no keys');
        const { azimuth } = await view();
        assert.ok(azimuth >= 179 && azimuth <= 180, `half the width: azimuth ${azimuth}`);
    }
    await b.page.setViewport({ width: 1000, height: 900, deviceScaleFactor: 1 });
});

test('the text beside the picture says what it shows', async () => {
    await b.open();
    const about = await text('#about');
    for (const word of ['Lightness', 'hue', 'saturation', 'red (0°)', 'Tilt', 'Azimuth', 'Pyramid', 'Prism',
                        'Solid', 'Tree', 'Surface', 'Wireframe', 'Axes', 'Gamma'])
        assert.ok(about.includes(word), word);
});

test('under the strict policy the tools run without a violation', async () => {
    const server = await serve(pageDir, { 'Content-Security-Policy':
                                          "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'" });
    try {
        await b.open(server.url + 'index.html#tilt=80&axes');
        await findColour('hsl(200 100% 50%)');
        assert.equal(await b.page.$eval('#marker', (e) => getComputedStyle(e).position), 'absolute');
        // The readout at work: the pixel it names is pinned elsewhere; here the
        // page has scrolled to the colour field, by a fraction of a pixel too,
        // and Firefox rounds the pointer's place to a pixel of its own.
        const p = await pointAt(556, 231);
        await b.page.mouse.move(p.x, p.y);
        await b.page.waitForFunction(() => /^hsl\(.* at \(55[5-7], 2(29|3[0-3])\)$/.test(
            document.getElementById('readout').textContent));
        const from = await screenOf(400, 300);
        await b.page.mouse.move(from.x, from.y);
        await b.page.mouse.down();
        await b.page.mouse.move(from.x - 40, from.y, { steps: 4 });
        await b.page.mouse.up();
        await b.wait((s) => !s.pending && s.azimuth !== 0 && s.keys >= 5 + 18, 'the drag gave no keys');
        const name = await b.page.evaluate(() => new Promise((done) => {
            HTMLAnchorElement.prototype.click = function () { done(this.download); };
            document.getElementById('save').click();
        }));
        assert.equal(name, 'hslview-tilt80-azimuth18-axes-800x600.png');
        await b.click('#copy');
        await b.page.waitForFunction(() => /link/i.test(document.getElementById('status').textContent));
        assert.ok((await text('#status')).includes(server.url + 'index.html#tilt=80&azimuth=18&axes'));
        await toViewer();
        await b.press(['q']);
        await b.wait((s) => s.stopped, 'the viewer did not stop');
        await b.click('#restart');
        await b.wait((s) => s && !s.stopped && s.frames === 1 && !s.pending, 'no viewer after Restart');
        assert.deepEqual(await b.page.evaluate(() => window.violations), []);
        assert.deepEqual(b.errors, []);
    } finally {
        await server.close();
    }
});
