// The solid cut open on the page: the slice at one lightness and the page
// of one hue, set by their controls or a link, drawn as the native plain
// procedure draws them at two sizes and read out as such; the H, S and L
// sliders over the colour found and the keys of every slider; the hue
// names at the corners, clear of the solid; the link of all of it.
//
// Expected pixels and colours are worked out here by hand from the
// projection and the HSL model; expected pictures come from the native
// renderer (web_frames --plain with the same cuts).
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import { after, before, test } from 'node:test';

import { WIDTH, artifactPath, counted, expected, launch, rgbOf, writePng } from './harness.mjs';

let b;
before(async () => { b = await launch(); });
after(() => b && b.close());

// A real click on an element, scrolled into view first.
const click = async (selector) => (await b.page.$(selector)).click();
const text = (selector) => b.page.$eval(selector, (e) => e.textContent);
const cuts = () => b.page.evaluate(() => ({ slice: window.hslview.view.slice, hue: window.hslview.view.hue }));

const openLink = (link) => b.reopen(link);

// Waits until the view's cuts are want and no frame is pending.
async function cutsAre(want, what) {
    const end = Date.now() + 20000;
    for (;;) {
        const [c, s] = [await cuts(), await b.state()];
        if (c.slice === want.slice && c.hue === want.hue && !s.pending)
            return;
        if (Date.now() > end)
            assert.fail(`${what}: cuts ${JSON.stringify(c)}, want ${JSON.stringify(want)}`);
        await b.nextFrames(1);
    }
}

// The picture's pixel (x, y) on the canvas.
function at(rgb, x, y) {
    const i = 3 * (y * WIDTH + x);
    return [rgb[i], rgb[i + 1], rgb[i + 2]];
}

// Every pixel of the last frame drawn by part: how many, and those whose
// record fails test(hsl), the first few of them.
function partPixels(part, test) {
    return b.page.evaluate((part, test) => {
        const ok = new Function('hsl', 'return ' + test);
        const { width, height } = window.hslview.size;
        let count = 0;
        const bad = [];
        for (let y = 0; y < height; ++y)
            for (let x = 0; x < width; ++x) {
                const p = window.hslview.pixel(x, y);
                if (p.part !== part)
                    continue;
                ++count;
                if (!ok(p.hsl) && bad.length < 5)
                    bad.push([x, y, p.hsl]);
            }
        return { count, bad };
    }, part, test);
}

// The readout after pointing at canvas pixel (x, y), the canvas 1:1.
async function readoutAt(x, y) {
    const p = await b.page.$eval('#view', (e, x, y) => {
        const r = e.getBoundingClientRect();
        return { x: Math.ceil(r.left + x), y: Math.ceil(r.top + y) };
    }, x, y);
    await b.page.mouse.move(p.x, p.y);
    await b.page.waitForFunction((x, y) => {
        const r = document.getElementById('readout');
        return r.dataset.x === String(x) && r.dataset.y === String(y);
    }, {}, x, y);
    return text('#readout');
}

test('the slice at lightness 50% through the prism from above: grey at the centre, red at its corner, 50% all over', async () => {
    await b.open();
    const keys = ['P', 'down*75'];
    await b.press(keys);
    await b.settle(counted(keys));
    await click('#slice-on');
    await cutsAre({ slice: 50, hue: -1 }, 'the slice switched on');
    assert.equal(await text('#status'),
                 'Prism, Solid, Surface, axes off, gamma curve off, tilt 0°, azimuth 0°, slice at lightness 50%.');
    assert.equal(await b.page.$eval('#view', (e) => e.getAttribute('aria-label')),
                 'The HSL colour solid: Prism, Solid, Surface, axes off, gamma curve off, tilt 0°, azimuth 0°, ' +
                 'slice at lightness 50%');
    const rgb = await b.canvas();
    // From straight above the axis falls on the origin's pixel (500, 440):
    // the section's centre, grey of lightness 0.5, 0.5 * 255 = 127.5,
    // truncated.
    assert.deepEqual(at(rgb, 500, 440), [127, 127, 127]);
    // The red corner (r0, 0.5, 0): x = 0.5 * 300 + 500 + 0.5 truncated, y
    // = 440; pure red within the conversion's truncation.
    const red = at(rgb, 650, 440);
    assert.ok(red[0] >= 254 && red[1] <= 1 && red[2] <= 1, `red corner ${red}`);
    // Every pixel of the section reads lightness 50%, and the hexagon of
    // radius 150 pixels covers about 58 000 of them.
    const section = await partPixels('slice', 'hsl.l === 0.5');
    assert.ok(section.count > 50000, `${section.count} pixels of the section`);
    assert.deepEqual(section.bad, []);
    for (const [x, y] of [[500, 440], [560, 400], [420, 500], [640, 440], [380, 470]]) {
        const said = await readoutAt(x, y);
        assert.match(said, /^hsl\([\d.]+ [\d.]+% 50%\) shown as #[0-9a-f]{6} \(slice at lightness 50%\)$/, said);
    }
    await b.checkPicture(['--plain', '--slice=50', ...keys], 'slice-50-from-above');
});

test('the hue page at 210: every pixel of it reads hue 210, named as the hue page', async () => {
    await openLink('#hue=210');
    assert.equal(await text('#status'),
                 'Pyramid, Solid, Surface, axes off, gamma curve off, tilt 75°, azimuth 0°, page of hue 210°.');
    const page = await partPixels('hue page', 'hsl.h === 210');
    assert.ok(page.count > 5000, `${page.count} pixels of the page`);
    assert.deepEqual(page.bad, []);
    // Points inside the page's triangle at the start view, by hand: its
    // apexes at (500, 150) and (500, 440), its rim point halfway between
    // cyan and blue, (-0.375, 0.5, 0.2165), at (388, 312).
    for (const [x, y] of [[440, 300], [470, 260], [470, 340]]) {
        const said = await readoutAt(x, y);
        assert.match(said, /^hsl\(210 [\d.]+% [\d.]+%\) shown as #[0-9a-f]{6} \(page of hue 210°\)$/, said);
    }
    await b.checkPicture(['--plain', '--hue=210'], 'page-210');
});

// The cuts in other forms and views, by link, and the keys that give the
// same view natively.
const PICTURES = [
    ['#tilt=40&azimuth=30&prism&slice=70&hue=210', ['--slice=70', '--hue=210', 'p', 'left*30', 'down*35']],
    ['#tilt=120&azimuth=200&wireframe&slice=30', ['--slice=30', 'w', 'left*200', 'up*45']],
    ['#tilt=75&azimuth=0&tree&gamma&hue=45', ['--hue=45', 't', '1']],
];

// The module's picture at width x height as RGB, drawn there by the page's
// module; the picture goes back to 800 x 600 after.
function moduleFrame(width, height) {
    return b.page.evaluate((width, height) => {
        const x = window.hslview.exports;
        x.web_resize(width, height);
        if (!x.web_frame())
            throw new Error('no frame drawn at ' + width + 'x' + height);
        const d = new Uint8Array(x.memory.buffer, x.web_rgba(), width * height * 4);
        let s = '';
        for (let i = 0; i < d.length; i += 0x8000)
            s += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
        x.web_resize(800, 600);
        x.web_frame();
        return btoa(s);
    }, width, height).then((data) => rgbOf(Buffer.from(data, 'base64')));
}

test('the slice and the hue page drawn in the browser are the plain procedure\'s, at 800x600 and at other sizes', async () => {
    for (const [link, keys] of PICTURES) {
        await openLink(link);
        await b.checkPicture(['--plain', ...keys], 'cut-800x600');
        for (const [w, h] of [[1000, 700], [640, 360]]) {
            const observed = await moduleFrame(w, h);
            const want = expected([`--size=${w}x${h}`, '--plain', ...keys], b.tmp);
            if (!observed.equals(want)) {
                let count = 0;
                for (let i = 0; i < want.length; ++i)
                    count += observed[i] !== want[i];
                writePng(artifactPath(`web-${b.name}-cut-${w}x${h}-observed.png`), observed, w, h);
                assert.fail(`${link} at ${w}x${h}: ${count} bytes differ from the plain procedure`);
            }
        }
    }
});

// The sliders of the colour and of the cuts: each key, the value after
// it, what a screen reader is told.
async function key(selector, name) {
    await b.page.focus(selector);
    await b.page.keyboard.press(name);
}
const slider = (selector) => b.page.$eval(selector, (e) => ({
    value: Number(e.value), text: e.getAttribute('aria-valuetext'),
    number: Number(document.getElementById(e.id === 'slice-level' ? 'slice-number' : e.id === 'hue-page-angle'
        ? 'hue-page-number' : e.id + '-number').value) }));
const found = () => b.page.evaluate(() => window.hslview.tool('finder').current());
const marker = () => b.page.$eval('#marker', (e) => [Number(e.dataset.x), Number(e.dataset.y)]);

test('the H, S and L sliders move the colour and its marker, by every key', async () => {
    await b.open();
    assert.equal(await found(), null);
    // Each key, the slider's value after it and how it is said, and where
    // the marker is, worked out by hand where given (start view): the red
    // corner at mid-height (650, 295), grey at mid-height on the axis
    // (500, 440 - 300 * sin 75° / 2 + 0.5 truncated = 295), white (500,
    // 150) and black (500, 440).
    const steps = [
        ['#hue', 'ArrowRight', 1, '1 degrees', { h: 1, s: 1, l: 0.5 }],
        ['#hue', 'Home', 0, '0 degrees', { h: 0, s: 1, l: 0.5 }, [650, 295]],
        ['#hue', 'PageUp', 30, '30 degrees', { h: 30, s: 1, l: 0.5 }],
        ['#hue', 'End', 359, '359 degrees', { h: 359, s: 1, l: 0.5 }],
        ['#hue', 'ArrowLeft', 358, '358 degrees', { h: 358, s: 1, l: 0.5 }],
        ['#hue', 'PageDown', 328, '328 degrees', { h: 328, s: 1, l: 0.5 }],
        ['#hue', 'ArrowDown', 327, '327 degrees', { h: 327, s: 1, l: 0.5 }],
        ['#hue', 'ArrowUp', 328, '328 degrees', { h: 328, s: 1, l: 0.5 }],
        ['#hue', 'Home', 0, '0 degrees', { h: 0, s: 1, l: 0.5 }, [650, 295]],
        ['#saturation', 'PageDown', 90, '90 percent', { h: 0, s: 0.9, l: 0.5 }],
        ['#saturation', 'Home', 0, '0 percent', { h: 0, s: 0, l: 0.5 }, [500, 295]],
        ['#saturation', 'ArrowUp', 1, '1 percent', { h: 0, s: 0.01, l: 0.5 }],
        ['#saturation', 'End', 100, '100 percent', { h: 0, s: 1, l: 0.5 }, [650, 295]],
        ['#lightness', 'End', 100, '100 percent', { h: 0, s: 1, l: 1 }, [500, 150]],
        ['#lightness', 'Home', 0, '0 percent', { h: 0, s: 1, l: 0 }, [500, 440]],
        ['#lightness', 'PageUp', 10, '10 percent', { h: 0, s: 1, l: 0.1 }],
        ['#lightness', 'ArrowRight', 11, '11 percent', { h: 0, s: 1, l: 0.11 }],
        ['#lightness', 'PageDown', 1, '1 percent', { h: 0, s: 1, l: 0.01 }],
    ];
    for (const [selector, name, value, said, colour, pixel] of steps) {
        await key(selector, name);
        const what = `${selector} ${name}`;
        assert.deepEqual(await slider(selector), { value, text: said, number: value }, what);
        const c = await found();
        assert.ok(c, what);
        for (const k of ['h', 's', 'l'])
            assert.ok(Math.abs(c[k] - colour[k]) < 1e-12, `${what}: ${JSON.stringify(c)}`);
        assert.equal(await b.page.$eval('#find', (e) => e.value), c.given, what);
        if (pixel)
            assert.deepEqual(await marker(), pixel, what);
    }
    assert.match(await text('#found'), /^hsl\(0 100% 1%\) is hsl\(0 100% 1%\)/);
    // A colour typed moves the sliders to its nearest whole values.
    await b.page.$eval('#find', (e) => { e.value = ''; });
    await b.page.type('#find', '#336699');
    await b.page.keyboard.press('Enter');
    assert.deepEqual(await slider('#hue'), { value: 210, text: '210 degrees', number: 210 });
    assert.deepEqual(await slider('#saturation'), { value: 50, text: '50 percent', number: 50 });
    assert.deepEqual(await slider('#lightness'), { value: 40, text: '40 percent', number: 40 });
    // A number typed moves its slider and the colour.
    await b.page.$eval('#lightness-number', (e) => { e.value = ''; });
    await b.page.type('#lightness-number', '75');
    assert.deepEqual(await slider('#lightness'), { value: 75, text: '75 percent', number: 75 });
    assert.equal((await found()).l, 0.75);
});

test('the cuts\' sliders by every key, and the cuts following the colour', async () => {
    await b.open();
    await click('#slice-on');
    await click('#hue-page-on');
    await cutsAre({ slice: 50, hue: 0 }, 'both cuts on');
    const steps = [
        ['#slice-level', 'ArrowRight', 51, '51 percent', { slice: 51, hue: 0 }],
        ['#slice-level', 'PageDown', 41, '41 percent', { slice: 41, hue: 0 }],
        ['#slice-level', 'End', 100, '100 percent', { slice: 100, hue: 0 }],
        ['#slice-level', 'ArrowUp', 100, '100 percent', { slice: 100, hue: 0 }],
        ['#slice-level', 'Home', 0, '0 percent', { slice: 0, hue: 0 }],
        ['#slice-level', 'PageUp', 10, '10 percent', { slice: 10, hue: 0 }],
        ['#hue-page-angle', 'ArrowLeft', 0, '0 degrees', { slice: 10, hue: 0 }],
        ['#hue-page-angle', 'End', 359, '359 degrees', { slice: 10, hue: 359 }],
        ['#hue-page-angle', 'PageDown', 329, '329 degrees', { slice: 10, hue: 329 }],
        ['#hue-page-angle', 'ArrowDown', 328, '328 degrees', { slice: 10, hue: 328 }],
        ['#hue-page-angle', 'Home', 0, '0 degrees', { slice: 10, hue: 0 }],
        ['#hue-page-angle', 'PageUp', 30, '30 degrees', { slice: 10, hue: 30 }],
    ];
    for (const [selector, name, value, said, want] of steps) {
        await key(selector, name);
        assert.deepEqual(await slider(selector), { value, text: said, number: value }, `${selector} ${name}`);
        await cutsAre(want, `${selector} ${name}`);
    }
    // Off and on again: the cut keeps its value.
    await click('#slice-on');
    await cutsAre({ slice: -1, hue: 30 }, 'the slice off');
    await click('#slice-on');
    await cutsAre({ slice: 10, hue: 30 }, 'the slice on again');

    // Following the colour: the cuts go to its lightness and hue, their
    // own sliders wait, and the colour's sliders move them.
    await b.page.type('#find', 'hsl(200 60% 35%)');
    await b.page.keyboard.press('Enter');
    await click('#follow');
    await cutsAre({ slice: 35, hue: 200 }, 'following the colour');
    assert.deepEqual(await b.page.$$eval('#cuts input[type="range"], #cuts input[type="number"]',
                                         (all) => all.map((e) => e.disabled)), [true, true, true, true]);
    await key('#lightness', 'PageUp');
    await cutsAre({ slice: 45, hue: 200 }, 'the slice following the lightness');
    await key('#hue', 'ArrowLeft');
    await cutsAre({ slice: 45, hue: 199 }, 'the page following the hue');
    // A cut switched on while following starts at the colour, not where
    // it was left.
    await click('#hue-page-on');
    await cutsAre({ slice: 45, hue: -1 }, 'the page off');
    await key('#hue', 'ArrowLeft');
    await click('#hue-page-on');
    await cutsAre({ slice: 45, hue: 198 }, 'the page on again, at the colour');
    await click('#follow');
    assert.deepEqual(await b.page.$$eval('#cuts input[type="range"]', (all) => all.map((e) => e.disabled)),
                     [false, false]);
    await b.checkPicture(['--plain', '--slice=45', '--hue=198'], 'cuts-followed');
});

// The six corners at mid-height at the start view (azimuth 0, tilt 75) and
// from above (tilt 0), worked out by hand: x = 500 + 300 a + 0.5, y = 440
// - 300 (b sin t - c cos t) + 0.5, truncated, with the corners (a, c) of
// r0 = 0.5 times (1, 0), (0.5, -0.866), (-0.5, -0.866), (-1, 0), (-0.5,
// 0.866), (0.5, 0.866); at the start view the two far corners, yellow and
// green, lie behind the solid.
const CORNERS = {
    '': [['red 0°', 650, 295, false], ['yellow 60°', 575, 261, true], ['green 120°', 425, 261, true],
         ['cyan 180°', 350, 295, false], ['blue 240°', 425, 329, false], ['magenta 300°', 575, 329, false]],
    'tilt=0': [['red 0°', 650, 440, false], ['yellow 60°', 575, 310, false], ['green 120°', 425, 310, false],
               ['cyan 180°', 350, 440, false], ['blue 240°', 425, 570, false], ['magenta 300°', 575, 570, false]],
};

// The names shown: text, corner pixel, hidden, and the box in picture
// pixels.
const shownNames = () => b.page.evaluate(() => {
    const c = document.getElementById('view').getBoundingClientRect();
    const { width, height } = window.hslview.size;
    return [...document.querySelectorAll('#names .hue-name')].filter((e) => !e.hidden).map((e) => {
        const r = e.getBoundingClientRect();
        const k = width / c.width;
        return { text: e.textContent, x: Number(e.dataset.x), y: Number(e.dataset.y),
                 hidden: e.dataset.hidden === 'true', colour: getComputedStyle(e).color,
                 box: [(r.left - c.left) * k, (r.top - c.top) * k, (r.right - c.left) * k, (r.bottom - c.top) * k],
                 shown: !document.getElementById('names').hidden && height > 0 };
    });
});

// The pixels of the solid under a box (picture pixels), and whether the
// box lies on the picture.
const solidUnder = (box) => b.page.evaluate(([x0, y0, x1, y1]) => {
    const { width, height } = window.hslview.size;
    let n = 0;
    for (let y = Math.floor(y0); y < Math.ceil(y1); ++y)
        for (let x = Math.floor(x0); x < Math.ceil(x1); ++x)
            n += window.hslview.pixel(x, y).what === 'solid';
    return { n, inside: x0 >= 0 && y0 >= 0 && x1 <= width + 0.01 && y1 <= height + 0.01 };
}, box);

// The contrast of two sRGB colours, by WCAG's relative luminance.
function contrast(c1, c2) {
    const lum = (c) => {
        const [r, g, bl] = c.map((v) => {
            const s = v / 255;
            return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
    };
    const [a, z] = [lum(c1), lum(c2)].sort((p, q) => q - p);
    return (a + 0.05) / (z + 0.05);
}

// Fails unless every name lies on the picture, over none of the solid's
// pixels, farther out from the axis than its corner.
async function checkClear(what) {
    const centre = await b.page.evaluate(() => window.hslview.place(0, 0, 0.5));
    for (const n of await shownNames()) {
        const under = await solidUnder(n.box);
        assert.equal(under.n, 0, `${what}: ${n.text} covers ${under.n} pixels of the solid`);
        assert.ok(under.inside, `${what}: ${n.text} off the picture ${n.box}`);
        const mid = [(n.box[0] + n.box[2]) / 2, (n.box[1] + n.box[3]) / 2];
        const out = (mid[0] - n.x) * (n.x - centre.x) + (mid[1] - n.y) * (n.y - centre.y);
        assert.ok(out >= 0 || Math.hypot(n.x - centre.x, n.y - centre.y) < 1, `${what}: ${n.text} not outward`);
    }
}

test('the hue names at the corners, clear of the solid, faded where hidden, readable, and hidden by their setting', async () => {
    for (const [view, corners] of Object.entries(CORNERS)) {
        await openLink('#names' + (view ? '&' + view : ''));
        const names = await shownNames();
        assert.deepEqual(names.map((n) => [n.text, n.x, n.y, n.hidden]), corners, view);
        await checkClear(view || 'start');
        const grey = at(await b.canvas(), 5, 590);
        for (const n of names) {
            const rgb = n.colour.match(/\d+/g).slice(0, 3).map(Number);
            assert.ok(contrast(rgb, grey) >= 4.5, `${n.text}: ${n.colour} on ${grey}: ${contrast(rgb, grey)}`);
        }
        // Faded where hidden: another colour than in view.
        assert.notEqual(names.find((n) => n.hidden) ? names.find((n) => n.hidden).colour : 'none',
                        names.find((n) => !n.hidden).colour);
    }
    // Other views and cuts, and the picture scaled down in a narrow window.
    for (const link of ['#names&prism&tilt=140&azimuth=100', '#names&hue=210&prism', '#names&slice=30&tilt=20',
                        '#names&prism&tilt=90&azimuth=90']) {
        await openLink(link);
        await checkClear(link);
        if (link.includes('hue='))
            assert.deepEqual((await shownNames()).map((n) => [n.text, n.x, n.y]), [['azure 210°', 388, 312]]);
    }
    await b.page.setViewport({ width: 500, height: 900, deviceScaleFactor: 1 });
    try {
        await openLink('#names&prism&tilt=60&azimuth=20');
        await b.nextFrames(3);
        await checkClear('narrow');
    } finally {
        await b.page.setViewport({ width: 1000, height: 900, deviceScaleFactor: 1 });
    }
    // The setting hides them; the picture is the viewer's with or without.
    await openLink('#names&hue=210');
    assert.deepEqual((await shownNames()).map((n) => n.text), ['azure 210°']);
    await b.checkPicture(['--plain', '--hue=210'], 'names-over-page');
    await click('#show-names');
    assert.equal(await b.page.$eval('#names', (e) => e.hidden), true);
    await b.page.waitForFunction(() => location.hash === '#tilt=75&azimuth=0&hue=210', { timeout: 5000 });
});

test('the link: cuts, colour and names read and written, its bad parts named', async () => {
    const link = '#tilt=30&azimuth=100&prism&slice=50&hue=210&hsl=210,80,40&names';
    await openLink(link);
    assert.equal(await b.page.evaluate(() => location.hash), link);
    assert.equal(await text('#status'), 'Prism, Solid, Surface, axes off, gamma curve off, tilt 30°, azimuth 100°, ' +
                 'slice at lightness 50%, page of hue 210°.');
    const controls = () => b.page.evaluate(() => {
        const $ = (id) => document.getElementById(id);
        return [$('slice-on').checked, $('slice-level').value, $('hue-page-on').checked, $('hue-page-angle').value,
                $('show-names').checked, $('hue').value, $('saturation').value, $('lightness').value];
    });
    assert.deepEqual(await controls(), [true, '50', true, '210', true, '210', '80', '40']);
    assert.deepEqual(await found(), { h: 210, s: 0.8, l: 0.4, given: 'hsl(210 80% 40%)' });
    assert.equal((await b.state()).frames, 1);
    await b.checkPicture(['--plain', '--slice=50', '--hue=210', 'p', 'left*100', 'down*45'], 'link-cuts');
    // Written as they change: the colour and the names without a frame.
    await key('#slice-level', 'ArrowRight');
    await key('#saturation', 'PageDown');
    await click('#show-names');
    const changed = '#tilt=30&azimuth=100&prism&slice=51&hue=210&hsl=210,70,40';
    await b.page.waitForFunction((l) => location.hash === l, { timeout: 5000 }, changed);
    // The written link opens the same again.
    await openLink(changed);
    assert.deepEqual(await controls(), [true, '51', true, '210', false, '210', '70', '40']);
    assert.equal(await b.page.evaluate(() => location.hash), changed);
    // Without them, the cuts are off again: on the open page too.
    await b.page.evaluate(() => { location.hash = '#tilt=30&azimuth=100&prism'; });
    await cutsAre({ slice: -1, hue: -1 }, 'a link without cuts');
    assert.deepEqual((await controls()).slice(0, 5), [false, '51', false, '210', false]);

    // Bad values, named as the other bad parts are; the good ones hold.
    await openLink('#slice=101&hue=360&hsl=400,5,5&slice=abc&hsl=1,2&hue=20&hue=30&hsl=10,20,30.5');
    const status = await text('#status');
    assert.equal(status, 'Pyramid, Solid, Surface, axes off, gamma curve off, tilt 75°, azimuth 0°, page of hue 30°. ' +
                 'Ignored in the link: slice=101 (out of range 0..100); hue=360 (out of range 0..359); hsl=400,5,5 ' +
                 '(out of range: hue under 360, saturation and lightness 0..100); slice=abc (not a whole number); ' +
                 'hsl=1,2 (not three numbers hue,saturation,lightness). hue given twice; the last one holds.');
    assert.deepEqual(await found(), { h: 10, s: 0.2, l: 0.305, given: 'hsl(10 20% 30.5%)' });
    await b.page.waitForFunction(() => location.hash === '#tilt=75&azimuth=0&hue=30&hsl=10,20,30.5', { timeout: 5000 });
});

test('axe-core finds no violation with the cuts, the sliders and the names on', async () => {
    const axe = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
    await openLink('#prism&slice=40&hue=100&hsl=100,50,40&names');
    await click('#follow');
    await b.page.evaluate(axe);
    const found = await b.page.evaluate(() => window.axe.run(document, {
        runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'best-practice'] } })
        .then((r) => r.violations.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`)));
    assert.deepEqual(found, []);
});

test('the script entry cut refuses what it cannot take: not a number, not whole, past 32 bits', async () => {
    await openLink('#slice=50&hue=210');
    await cutsAre({ slice: 50, hue: 210 }, 'the link');
    // Each pair leaves both cuts as they are; 2^32 + 5 and + 7 would wrap to
    // 5 and 7, NaN and 2.5 to 0 and 2.
    const got = await b.page.evaluate(() => [
        [NaN, NaN], [2 ** 32 + 5, 2 ** 32 + 7], [2.5, 7.5], [Infinity, -Infinity], ['5', '7'], [null, undefined],
        [-2, 360], [2 ** 31, -(2 ** 31) - 1],
    ].map(([s, h]) => [String(s) + ', ' + String(h), window.hslview.cut(s, h), window.hslview.view.slice,
                       window.hslview.view.hue]));
    assert.equal(got.length, 8);
    for (const [pair, ...cut] of got)
        assert.deepEqual(cut, [false, 50, 210], `cut(${pair})`);
    // What it takes, it takes: none, and a new pair.
    assert.deepEqual(await b.page.evaluate(() => [window.hslview.cut(-1, 30), window.hslview.view.slice,
                                                  window.hslview.view.hue]), [true, -1, 30]);
});
