// The page's tools at their limits, through the page's own controls and
// words: a link's parts at the ends of their ranges, the embedded page's
// address and embed code, the hex forms the browser takes, the hue names
// on either side of each name, the 64 marks and the 50 000 dots, the cloud
// in the picture saved with marks, the printed caption, the cuts following
// the colour, and Page Up and Page Down at the ends of every slider.
//
// Expectations come from the README (the limits, the link's parts), the
// browser (what a colour is), the hue circle (its twelve names every 30
// degrees), the fixtures made here (their colours and counts) and the
// projection worked by hand (worked.mjs).
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { GREEN, launch, pageUrl, project, writePng } from './harness.mjs';

let b;
before(async () => { b = await launch(); });
after(() => b && b.close());

const text = (selector) => b.page.$eval(selector, (e) => e.textContent);
const value = (selector) => b.page.$eval(selector, (e) => e.value);
const count = (selector) => b.page.$$eval(selector, (all) => all.length);
const click = async (selector) => (await b.page.$(selector)).click();

// Waits until the element's text passes test (a RegExp).
const textMatches = (selector, pattern, timeout = 10000) => b.page.waitForFunction(
    (selector, source) => new RegExp(source).test(document.querySelector(selector).textContent),
    { timeout, polling: 20 }, selector, pattern.source);

// Types text into a field, replacing what it held.
async function typeInto(selector, typed) {
    await b.page.$eval(selector, (e) => { e.value = ''; });
    await b.page.type(selector, typed);
}

// Types a colour (or a list) into the colour field and presses Enter.
async function enter(colour) {
    await typeInto('#find', colour);
    await b.page.keyboard.press('Enter');
}

// Real keys to the picture, and the frame they ask for.
async function pressOnPicture(keys) {
    await b.page.focus('#view');
    const before = (await b.state()).keys;
    await b.press(keys);
    await b.settle(before + keys.length);
}

// A file dropped onto the picture, as the browser hands it over; waits
// until the page has answered it.
async function drop(bytes, name) {
    await b.page.evaluate(async (data, name) => {
        const raw = atob(data), bytes = new Uint8Array(raw.length);
        for (let i = 0; i < raw.length; ++i)
            bytes[i] = raw.charCodeAt(i);
        const note = document.getElementById('image-note');
        note.textContent = '';
        const answered = new Promise((done) => new MutationObserver((_, o) => {
            if (note.textContent && !/^Reading/.test(note.textContent)) {
                o.disconnect();
                done();
            }
        }).observe(note, { childList: true, characterData: true, subtree: true }));
        const dt = new DataTransfer();
        dt.items.add(new File([bytes], name, { type: 'image/png' }));
        const stage = document.getElementById('stage');
        stage.dispatchEvent(new DragEvent('dragover', { dataTransfer: dt, bubbles: true, cancelable: true }));
        stage.dispatchEvent(new DragEvent('drop', { dataTransfer: dt, bubbles: true, cancelable: true }));
        await answered;
    }, Buffer.from(bytes).toString('base64'), name);
}

// A PNG of width x height pixels, colour(i) the RGB of pixel i, row by row.
function png(width, height, colour) {
    const rgb = Buffer.alloc(width * height * 3);
    for (let i = 0; i < width * height; ++i)
        rgb.set(colour(i), 3 * i);
    const file = path.join(b.tmp, 'fixture.png');
    writePng(file, rgb, width, height);
    return fs.readFileSync(file);
}

// The link -----------------------------------------------------------------

test('a link\'s parts at the ends of their ranges: the last value in taken, the first past it named and left out',
     async (t) => {
    // The ranges: tilt 0..180, azimuth 0..359, the slice 0..100 (percent),
    // the hue page 0..359, hsl= a hue under 360 and saturation and
    // lightness 0..100, up to 64 marks.
    const marks = (n) => 'mark=' + Array.from({ length: n }, (_, i) => (0x10000 * i).toString(16).padStart(6, '0')).join(',');
    const cases = [
        ['tilt=180', { view: 'tilt 180°' }],
        ['tilt=181', { ignored: 'tilt=181' }],
        ['azimuth=359', { view: 'azimuth 359°' }],
        ['azimuth=360', { ignored: 'azimuth=360' }],
        ['slice=0', { view: 'slice at lightness 0%' }],
        ['slice=100', { view: 'slice at lightness 100%' }],
        ['slice=101', { ignored: 'slice=101' }],
        ['hue=0', { view: 'page of hue 0°' }],
        ['hue=359', { view: 'page of hue 359°' }],
        ['hue=360', { ignored: 'hue=360' }],
        ['hsl=0,0,0', { found: 'hsl(0 0% 0%)' }],
        ['hsl=359.999,100,100', { found: 'hsl(359.999 100% 100%)' }],
        ['hsl=360,100,50', { ignored: 'hsl=360,100,50' }],
        ['hsl=0,100.001,50', { ignored: 'hsl=0,100.001,50' }],
        ['hsl=0,50,100.001', { ignored: 'hsl=0,50,100.001' }],
        [marks(64), { rings: 64 }],
        [marks(65), { rings: 64, ignored: 'mark=400000' }],
    ];
    for (const [part, want] of cases) {
        await t.test(part.slice(0, 40), async () => {
            await b.reopen('#' + part);
            const status = await text('#status');
            if (want.view)
                assert.ok(status.includes(want.view), status);
            if (want.ignored)
                assert.ok(status.includes('Ignored in the link: ' + want.ignored + ' ('), status);
            else
                assert.ok(!status.includes('Ignored'), status);
            if (want.found || part.startsWith('hsl='))
                assert.equal(await value('#find'), want.found || '', 'the colour found');
            if (want.rings)
                assert.equal(await count('#marks .mark'), want.rings);
        });
    }
});

test('a colour found at the end of the hue circle: its link, at three decimals, reads back as the same colour',
     async (t) => {
    // 359.9996 degrees is 0 to three decimals: the link says hsl=0.
    const cases = [
        ['hsl(359.9996 100% 50%)', 'hsl=0,100,50', 'hsl(0 100% 50%)'],
        ['hsl(-0.0001 100% 50%)', 'hsl=0,100,50', 'hsl(0 100% 50%)'],
        ['hsl(359.9994 100% 50%)', 'hsl=359.999,100,50', 'hsl(359.999 100% 50%)'],
    ];
    for (const [colour, part, written] of cases)
        await t.test(colour, async () => {
            await b.reopen('');
            await enter(colour);
            assert.equal(await b.page.$eval('#found', (e) => e.title), written, 'the exact colour found');
            await b.page.waitForFunction(() => location.hash.includes('hsl='), { timeout: 5000 });
            const link = await b.page.evaluate(() => location.hash);
            assert.equal(link, '#tilt=75&azimuth=0&' + part);
            await b.reopen(link);
            assert.ok(!(await text('#status')).includes('Ignored'), await text('#status'));
            assert.equal(await value('#find'), written);
        });
});

test('embedded: the address keeps embed as the view changes; the embed code escapes & in its src', async () => {
    await b.reopen('#tilt=80&embed');
    await pressOnPicture(['left']);
    await b.page.waitForFunction(() => location.hash.includes('azimuth=1'), { timeout: 5000 });
    const parts = (await b.page.evaluate(() => location.hash)).slice(1).split('&');
    assert.deepEqual(parts.filter((p) => p !== 'tilt=80' && p !== 'azimuth=1'), ['embed']);

    // The code as text, character for character: in an attribute's value
    // an & is written &amp;.
    await b.reopen('#tilt=80&azimuth=3&text=off');
    await click('#copy-embed');
    await textMatches('#status', /<iframe /);
    const code = (await text('#status')).replace(/^[^<]*/, '');
    const src = code.match(/ src="([^"]*)"/);
    assert.ok(src, code);
    assert.equal(src[1], (pageUrl + '#tilt=80&azimuth=3&text=off&embed').replace(/&/g, '&amp;'));
});

// The colour field ---------------------------------------------------------------

// An sRGB colour's hue in degrees, saturation and lightness in percent.
function hslOf([r, g, bl]) {
    const [R, G, B] = [r, g, bl].map((v) => v / 255);
    const max = Math.max(R, G, B), min = Math.min(R, G, B), l = (max + min) / 2, d = max - min;
    if (d === 0)
        return [0, 0, 100 * l];
    const s = d / (1 - Math.abs(2 * l - 1));
    const h = max === R ? ((G - B) / d + 6) % 6 : max === G ? (B - R) / d + 2 : (R - G) / d + 4;
    return [60 * h, 100 * s, 100 * l];
}

test('every hex form the browser takes, the colour field takes as the browser does; the others neither', async (t) => {
    await b.open();
    for (const given of ['#f008', '#0f0c', '#abcd', '#f00', '#336699', '#ff000080', '#12345', '#1234567', '#ff'])
        await t.test(given, async () => {
            const browser = await b.page.evaluate((given) => {
                const probe = document.createElement('span');
                probe.style.color = given;
                if (probe.style.color === '')
                    return null;
                document.body.appendChild(probe);
                const c = getComputedStyle(probe).color.match(/[\d.]+/g).map(Number);
                probe.remove();
                return { rgb: c.slice(0, 3), alpha: c.length > 3 ? c[3] : 1 };
            }, given);
            await enter(given);
            const found = await text('#found');
            if (!browser) {
                assert.match(found, /is not a colour/, `the browser refuses ${given}`);
                return;
            }
            // The colour in whole numbers in the line, exactly in its title.
            const m = found.match(/^(\S+) is hsl\([^)]*\): [^.]*\.(?: Its alpha ([\d.]+) is set aside)?/);
            assert.ok(m && m[1] === given, found);
            const title = await b.page.$eval('#found', (e) => e.title);
            const exact = title.match(/^hsl\(([\d.]+) ([\d.]+)% ([\d.]+)%\)$/);
            assert.ok(exact, title);
            const want = hslOf(browser.rgb);
            [1, 2, 3].forEach((k, i) => assert.ok(Math.abs(Number(exact[k]) - want[i]) < 0.002,
                                                  `${title}: want hsl(${want.join(' ')})`));
            // The browser writes the alpha byte with as few decimals as keep it.
            assert.ok(Math.abs(Number(m[2] || 1) - browser.alpha) * 255 <= 1, `${found}: alpha ${browser.alpha}`);
        });
});

// Hue names -------------------------------------------------------------------

test('the page of one hue is named by the one name or the two names its hue lies between', async (t) => {
    // A name every 30 degrees round the circle.
    const cases = [
        [0, 'red 0°'], [1, 'red–orange 1°'], [29, 'red–orange 29°'], [30, 'orange 30°'],
        [31, 'orange–yellow 31°'], [59, 'orange–yellow 59°'], [61, 'yellow–chartreuse 61°'],
        [149, 'green–spring green 149°'], [151, 'spring green–cyan 151°'], [181, 'cyan–azure 181°'],
        [269, 'blue–violet 269°'], [329, 'magenta–rose 329°'], [331, 'rose–red 331°'], [359, 'rose–red 359°'],
    ];
    await b.reopen('#names&hue=100');
    for (const [hue, name] of cases)
        await t.test(name, async () => {
            await b.page.evaluate((hue) => { location.hash = '#names&hue=' + hue; }, hue);
            await textMatches('#status', new RegExp(`page of hue ${hue}°\\.$`));
            await b.page.waitForFunction((hue) => !document.getElementById('names').hidden &&
                [...document.querySelectorAll('#names .hue-name')].some((e) => !e.hidden && e.dataset.hue === String(hue)),
            { timeout: 5000 }, hue);
            assert.deepEqual(await b.page.$$eval('#names .hue-name', (all) => all.filter((e) => !e.hidden)
                .map((e) => e.textContent)), [name]);
        });
});

// Marks and the image -------------------------------------------------------------

const hues = (n, from = 0) => Array.from({ length: n }, (_, i) => `hsl(${from + i} 100% 50%)`).join(' ');

test('at most 64 marks, counting those already marked', async (t) => {
    const cases = [
        [60, 10, 'At most 64 colours are marked at once: 6 of the 10 given were left out.'],
        [63, 1, null],
        [64, 1, 'At most 64 colours are marked at once: 1 of the 1 given was left out.'],
    ];
    for (const [marked, added, note] of cases)
        await t.test(`${marked} marked, ${added} added`, async () => {
            await b.reopen('');
            await enter(hues(marked));
            assert.equal(await count('#marks .mark'), marked);
            await b.page.$eval('#find', (e, list) => { e.value = list; }, hues(added, 100));
            await click('#mark-add');
            assert.deepEqual([await count('#marks .mark'), await count('#marked li')], [64, 64]);
            const said = await text('#marked-note');
            if (note)
                assert.ok(said.includes(note), said);
            else
                assert.ok(!said.includes('At most'), said);
        });
});

test('at most 50 000 dots: one for each colour up to that, else of 50 000 pixels taken evenly', async (t) => {
    // Every pixel its own colour: pixel i is (i >> 16, i >> 8 & 255, i & 255).
    const cases = [
        [250, 200, '50000 distinct colours', '50000 dots, one for each colour.'],
        [21, 2381, '50001 distinct colours', '50000 dots, of 50000 pixels taken evenly.'],
        [300, 300, '90000 distinct colours', '50000 dots, of 50000 pixels taken evenly.'],
    ];
    await b.open();
    for (const [w, h, distinct, dots] of cases)
        await t.test(`${w}x${h}`, async () => {
            await drop(png(w, h, (i) => [i >> 16, (i >> 8) & 255, i & 255]), `${w}x${h}.png`);
            const summary = await text('#image-summary');
            assert.ok(summary.startsWith(`${w}x${h}.png: ${w} × ${h} = ${w * h} pixels, ${distinct}.`), summary);
            assert.ok(summary.endsWith(' ' + dots), summary);
            await b.nextFrames(2);
            assert.equal(await b.page.$eval('#cloud', (e) => e.hidden), false, 'no cloud shown');
        });
    assert.deepEqual(b.errors, []);
});

test('Save with marks holds the cloud: a dot in view in its colour, a hidden one dimmed over the picture',
     async () => {
    // Gamma on, so that the picture's own colours are not the dots': violet
    // (128, 0, 255), hue 240 + 60 * 128/255, on the near face just past the
    // middle from blue to magenta, in view; pure green, on the far side,
    // hidden. A dot is 2 x 2 pixels from its colour's pixel; a hidden one
    // at 0x60 of full opacity.
    await b.reopen('#gamma');
    const violet = [128, 0, 255], green = [0, 255, 0];
    await drop(png(2, 1, (i) => (i === 0 ? violet : green)), 'two.png');
    await b.nextFrames(2);
    const picture = await b.canvas();
    const saved = await b.saved('save-marked');
    assert.equal(saved.width, 800);
    const at = (rgb, x, y) => [...rgb.subarray(3 * (y * 800 + x), 3 * (y * 800 + x) + 3)];
    const dots = [
        ['violet, in view', violet, project(0.25 * (128 - 127) / 255, 0.5, 0.433), 1],
        ['green, hidden', green, project(GREEN[0], 0.5, GREEN[1]), 0x60 / 255],
    ];
    for (const [name, colour, [x, y], alpha] of dots)
        for (const [dx, dy] of [[0, 0], [1, 0], [0, 1], [1, 1]]) {
            const under = at(picture, x + dx, y + dy), got = at(saved.rgb, x + dx, y + dy);
            assert.notDeepEqual(under, colour, `${name}: the picture itself is the dot's colour`);
            const want = colour.map((c, k) => alpha * c + (1 - alpha) * under[k]);
            assert.ok(got.every((v, k) => Math.abs(v - want[k]) <= 2),
                      `${name} at (${x + dx}, ${y + dy}): saved ${got}, want ${want.map(Math.round)} (picture ${under})`);
        }
});

// The printed caption, the cuts following the colour, the sliders ------------------

test('the printed caption says the view after every frame', async () => {
    await b.open();
    // Keys, and a cut switched on by its control, not by a key.
    const view = 'axes off, gamma curve off, tilt 75°';
    for (const [change, caption] of [
        [['left'], `Pyramid, Solid, Surface, ${view}, azimuth 1°`],
        [['p', 'left'], `Prism, Solid, Surface, ${view}, azimuth 2°`],
        ['#slice-on', `Prism, Solid, Surface, ${view}, azimuth 2°, slice at lightness 50%`],
    ]) {
        if (typeof change === 'string') {
            await click(change);
            await textMatches('#status', /slice at lightness 50%\.$/);
        } else {
            await pressOnPicture(change);
        }
        assert.equal(await text('#caption'), `The HSL colour solid: ${caption}.`, String(change));
    }
});

test('following the colour moves only the cuts that are on', async (t) => {
    // hsl(200 60% 35%): the slice, where on, to 35%, the page to 200°.
    const cases = [
        [[], ''],
        [['#hue-page-on'], ', page of hue 200°'],
        [['#slice-on'], ', slice at lightness 35%'],
        [['#slice-on', '#hue-page-on'], ', slice at lightness 35%, page of hue 200°'],
    ];
    for (const [on, cuts] of cases)
        await t.test(on.join(' ') || 'no cut', async () => {
            await b.reopen('');
            for (const selector of on)
                await click(selector);
            await click('#follow');
            await enter('hsl(200 60% 35%)');
            // A frame after it, which says the view as it is.
            await pressOnPicture(['left']);
            assert.equal(await text('#status'),
                         'Pyramid, Solid, Surface, axes off, gamma curve off, tilt 75°, azimuth 1°' + cuts + '.');
            assert.deepEqual(await b.page.$$eval('#slice-on, #hue-page-on', (all) => all.map((e) => e.checked)),
                             [cuts.includes('slice'), cuts.includes('page')]);
        });
});

test('Page Up and Page Down stop at the ends of every slider', async (t) => {
    // Slider, its number, the value typed first, the key, the value after
    // it; and what it moved: the colour found (from hsl(0 100% 50%)) or the
    // view's cut.
    const cases = [
        ['hue', 350, 'PageUp', 359, { found: 'hsl(359 100% 50%)' }],
        ['hue', 10, 'PageDown', 0, { found: 'hsl(0 100% 50%)' }],
        ['saturation', 95, 'PageUp', 100, { found: 'hsl(0 100% 50%)' }],
        ['saturation', 5, 'PageDown', 0, { found: 'hsl(0 0% 50%)' }],
        ['lightness', 95, 'PageUp', 100, { found: 'hsl(0 100% 100%)' }],
        ['lightness', 5, 'PageDown', 0, { found: 'hsl(0 100% 0%)' }],
        ['slice-level', 95, 'PageUp', 100, { on: '#slice-on', view: 'slice at lightness 100%' }],
        ['slice-level', 5, 'PageDown', 0, { on: '#slice-on', view: 'slice at lightness 0%' }],
        ['hue-page-angle', 340, 'PageUp', 359, { on: '#hue-page-on', view: 'page of hue 359°' }],
        ['hue-page-angle', 20, 'PageDown', 0, { on: '#hue-page-on', view: 'page of hue 0°' }],
    ];
    const number = (id) => id.replace(/-(level|angle)$/, '') + '-number';
    for (const [id, start, key, end, moved] of cases)
        await t.test(`${id} from ${start}, ${key}`, async () => {
            await b.reopen('');
            if (moved.on)
                await click(moved.on);
            const numberId = '#' + number(id);
            await typeInto(numberId, String(start));
            assert.equal(await value('#' + id), String(start));
            await b.page.focus('#' + id);
            await b.page.keyboard.press(key);
            assert.deepEqual([await value('#' + id), await value(numberId)], [String(end), String(end)]);
            if (moved.found)
                assert.equal(await value('#find'), moved.found);
            else
                await textMatches('#status', new RegExp(moved.view + '\\.$'));
        });
});
