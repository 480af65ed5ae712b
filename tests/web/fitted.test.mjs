// The picture fitted to its box as the box changes, and the frame's record
// of what drew each pixel: one side of the box changed, the enlargement's
// cap of 5, drafts centred in boxes with margins, the first picture of a
// box measured only when the viewer starts, and the record made anew each
// frame and placed with the enlarged text.
//
// The expected pictures are the window's native 800x600 frame (web_frames
// without --size, which fits nothing), moved or enlarged as the fitting's
// formulas say; the expected pixels are worked from the projection.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { compare, counted, expected, launch, pageUrl } from './harness.mjs';

let b;
before(async () => { b = await launch(); });
after(() => b && b.close());

const VIEWPORT = { width: 1000, height: 900, deviceScaleFactor: 1 };

// The viewer's facade, each member reached here only -------------------

// hslview.frames, .sharp, .pending, .drafting: whether the canvas shows the
// sharp picture at its size with nothing to come.
const atRest = () => 'window.hslview.frames > 0 && window.hslview.sharp && !window.hslview.pending && ' +
    '!window.hslview.drafting';

// hslview.frames: the frames drawn since the viewer started.
const framesDrawn = () => b.page.evaluate(() => window.hslview.frames);

// hslview.on('frame') and hslview.sharp: from now on a copy of the canvas
// as it was after the last draft frame, in window.lastDraft.
const keepDrafts = () => b.page.evaluate(() => {
    window.lastDraft = null;
    window.hslview.on('frame', () => {
        if (window.hslview.sharp)
            return;
        const from = document.getElementById('view');
        const copy = window.lastDraft || document.createElement('canvas');
        copy.width = from.width;
        copy.height = from.height;
        copy.getContext('2d').drawImage(from, 0, 0);
        window.lastDraft = copy;
    });
});

// hslview.pixel(x, y).what for every pixel of the last frame, rows top
// first, one letter each: b(ackground), t(ext), s(olid), or o(ther).
const whatDrew = () => b.page.evaluate(() => {
    const { width, height } = document.getElementById('view');
    const letter = { background: 'b', text: 't', solid: 's' };
    const out = [];
    for (let y = 0; y < height; ++y) {
        let row = '';
        for (let x = 0; x < width; ++x)
            row += letter[window.hslview.pixel(x, y).what] || 'o';
        out.push(row);
    }
    return out.join('');
});

// The page --------------------------------------------------------------

// The canvas's box set to width x height CSS pixels, nothing around it
// holding it back.
const setBox = (width, height) => b.page.$eval('#view', (e, width, height) => {
    for (const around of [e.parentElement, e.parentElement.parentElement])
        around.style.maxWidth = 'none';
    Object.assign(e.style, { width: width + 'px', height: height + 'px', maxWidth: 'none', aspectRatio: 'auto' });
}, width, height);

// Waits until the canvas has width x height pixels and shows the sharp
// picture at that size, nothing pending.
const sharpAt = (width, height) => b.page.waitForFunction(
    new Function('width', 'height', `const c = document.getElementById('view');
        return c.width === width && c.height === height && ${atRest()};`),
    { timeout: 60000, polling: 20 }, width, height);

// The page opened anew at link in the viewport, its box width x height CSS
// pixels, the sharp picture drawn at its size in device pixels.
async function openBox(link, [width, height], viewport = VIEWPORT) {
    await b.page.goto('about:blank');
    await b.page.setViewport(viewport);
    await b.open(pageUrl + link);
    await setBox(width, height);
    const k = viewport.deviceScaleFactor;
    await sharpAt(width * k, height * k);
}

// The canvas's pixels at points [[x, y], ...], or the kept draft's.
const pixelsAt = (points, selector = null) => b.page.evaluate((points, selector) => {
    const from = selector ? window[selector] : document.getElementById('view');
    const copy = document.createElement('canvas');
    copy.width = from.width;
    copy.height = from.height;
    const c = copy.getContext('2d');
    c.drawImage(from, 0, 0);
    return points.map(([x, y]) => Array.from(c.getImageData(x, y, 1, 1).data.subarray(0, 3)));
}, points, selector);

// Every step-th pixel each way of the kept draft (x, y = 0, step, ...), as
// RGB rows top first.
async function draftGrid(step) {
    const data = await b.page.evaluate((step) => {
        const from = window.lastDraft;
        const d = from.getContext('2d').getImageData(0, 0, from.width, from.height).data;
        let s = '';
        for (let y = 0; y < from.height; y += step)
            for (let x = 0; x < from.width; x += step) {
                const i = 4 * (y * from.width + x);
                s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);
            }
        return btoa(s);
    }, step);
    return Buffer.from(data, 'base64');
}

// The window's frame after keys, as RGB, and its background: the top right
// corner, where nothing else is ever drawn.
function windowFrame(keys = []) {
    const rgb = expected(keys, b.tmp);
    return { rgb, background: rgb.subarray(3 * 799, 3 * 800) };
}

function fail(failure) {
    if (failure)
        assert.fail(failure);
}

// The tests ---------------------------------------------------------------

test('one side of the box grows: the whole picture at the new size, the solid past the old side drawn', async (t) => {
    // f = min(W / 800, H / 600) = 1 in both: the window's picture, its
    // corner at ((W - 800) / 2, (H - 600) / 2), the background around it.
    // Past the old side lie the solid's right half (x 750..1050 at
    // 1600x600) and its lower part (y 300..900 at 800x1200).
    const cases = [
        ['800x600 to 1600x600', [1600, 600], [400, 0]],
        ['800x600 to 800x1200', [800, 1200], [0, 300]],
    ];
    const { rgb: small, background } = windowFrame();
    for (const [name, [w, h], [ox, oy]] of cases) {
        await t.test(name, async () => {
            await openBox('', [800, 600]);
            await setBox(w, h);
            await sharpAt(w, h);
            const want = Buffer.alloc(w * h * 3);
            for (let i = 0; i < w * h; ++i)
                background.copy(want, 3 * i);
            for (let y = 0; y < 600; ++y)
                small.copy(want, 3 * ((y + oy) * w + ox), 3 * y * 800, 3 * (y + 1) * 800);
            fail(compare(await b.canvas(), want, `web-${b.name}-grown-${w}x${h}`, w, h));
        });
    }
});

test('at 4096x3072 the picture is enlarged 5 times, the cap, not 5.12: its points where the formulas put them',
     async () => {
    // f = min(4096 / 800, 3072 / 600, 5) = 5: the frame's corner at (48,
    // 36), the origin at (floor(48 + 2500 + 0.5), floor(36 + 2200 + 0.5)) =
    // (2548, 2236), 1500 pixels a unit. Azimuth 90 and tilt 90 (cp, ct
    // 1.79e-9, sp, st 1): a point (a, b, 0) at x = trunc(2548 + 2.7e-6 a +
    // 0.5), y = trunc(2236 - 1500 b + 2.7e-6 a + 0.5). Red (0.5, 0.5, 0)
    // at (2548, 1486); the apexes, white and black, at (2548, 736) and
    // (2548, 2236), the solid's (a sample next to the apex may win it),
    // the background just above and below them. Uncapped (f = 5.12) the
    // origin would be (2560, 2253).
    await openBox('#tilt=90&azimuth=90', [4096, 3072]);
    const { background } = windowFrame();
    const solid = null;
    const points = [
        ['red at mid height', [2548, 1486], [255, 0, 0]],
        ['the white apex', [2548, 736], solid],
        ['above the white apex', [2548, 735], [...background]],
        ['the black apex', [2548, 2236], solid],
        ['below the black apex', [2548, 2237], [...background]],
    ];
    const got = await pixelsAt(points.map((p) => p[1]));
    points.forEach(([name, at, want], i) => {
        if (want === solid)
            assert.notDeepEqual(got[i], [...background], `${name} at (${at}): the background`);
        else
            assert.deepEqual(got[i], want, `${name} at (${at})`);
    });
    // The finder's marker on red's pixel.
    await b.page.$eval('#find', (e) => { e.value = 'red'; });
    await b.page.$eval('#finder', (f) => f.requestSubmit());
    assert.deepEqual(await b.page.$eval('#marker', (m) => [Number(m.dataset.x), Number(m.dataset.y), m.hidden]),
                     [2548, 1486, false]);
});

test('a draft in a box with margins: the window\'s picture enlarged f times, centred each way', async (t) => {
    // Box, f = min(W / 800, H / 600, 5), the corner ((W - 800 f) / 2,
    // (H - 600 f) / 2); every step-th pixel compared.
    const cases = [
        ['1600x1400, margins above and below', [1600, 1400], 2, [0, 100], 1],
        ['2000x1200, margins left and right', [2000, 1200], 2, [200, 0], 1],
        ['4096x3072, the cap: f = 5, not 5.12', [4096, 3072], 5, [48, 36], 3],
        // Not larger than the window's picture both ways: its frames cost
        // no more than a draft's, and none is drawn.
        ['1600x500, no draft', [1600, 500], null, [0, 0], 1],
    ];
    for (const [name, [w, h], f, [ox, oy], step] of cases) {
        await t.test(name, async () => {
            await openBox('', [w, h]);
            await keepDrafts();
            await b.page.focus('#view');
            // A turn's draft is left out when its sharp picture is due
            // before the draft's frame comes (a busy machine): turned again
            // until one is drawn.
            const drafted = () => b.page.evaluate(() => window.lastDraft !== null);
            let turns = 0;
            do {
                const before = await b.state();
                await b.press(['left']);
                await b.wait((s) => s.keys === before.keys + 1, 'key not taken');
                await sharpAt(w, h);
                ++turns;
            } while (f !== null && !await drafted() && turns < 20);
            assert.equal(await drafted(), f !== null, f !== null ? 'no draft drawn' : 'a draft drawn');
            if (f === null)
                return;
            const { rgb: small, background } = windowFrame([`left*${turns}`]);
            const gw = Math.ceil(w / step), gh = Math.ceil(h / step);
            const want = Buffer.alloc(gw * gh * 3);
            for (let gy = 0; gy < gh; ++gy)
                for (let gx = 0; gx < gw; ++gx) {
                    const x = Math.floor((gx * step - ox) / f), y = Math.floor((gy * step - oy) / f);
                    const from = x >= 0 && x < 800 && y >= 0 && y < 600
                        ? small.subarray(3 * (y * 800 + x), 3 * (y * 800 + x) + 3) : background;
                    from.copy(want, 3 * (gy * gw + gx));
                }
            fail(compare(await draftGrid(step), want, `web-${b.name}-draft-${w}x${h}-every-${step}`, gw, gh));
        });
    }
});

test('the record names what each pixel shows: made anew each frame, the enlarged text where it is drawn',
     async (t) => {
    // Pyramid, Solid, Surface without axes: the solid's colours are all
    // saturated, so a pixel shows the background's grey exactly where the
    // record says background, and the text's grey (0.8 of full, 204)
    // exactly where it says text. Prism and back leaves the prism's wider
    // outline to be drawn over by the background; a tilt and back moves
    // the outline and returns it. Each pixel of a glyph is a block of k x k
    // pixels at text scale k: k * k as many pixels of text as at scale 1.
    const cases = [
        ['Prism and back to Pyramid', VIEWPORT, ['p', 'p']],
        ['tilted 30 up and back', VIEWPORT, ['up*30', 'down*30']],
        ['text scale 2 at 1600x1200', { ...VIEWPORT, deviceScaleFactor: 2 }, []],
        ['text scale 2, Prism and back', { ...VIEWPORT, deviceScaleFactor: 2 }, ['p', 'p']],
    ];
    const { background } = windowFrame();
    const text = [204, 204, 204];
    let textAtOne = 0;
    for (const [name, viewport, keys] of cases) {
        await t.test(name, async () => {
            await openBox('', [800, 600], viewport);
            if (keys.length) {
                await b.page.focus('#view');
                const before = await b.state();
                await b.press(keys);
                await b.settle(before.keys + counted(keys));
            }
            const k = viewport.deviceScaleFactor;
            const rgb = await b.canvas(), what = await whatDrew();
            assert.equal(what.length, 800 * 600 * k * k);
            const wrong = [];
            let texts = 0;
            for (let i = 0; i < what.length; ++i) {
                const px = [rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]];
                const isBackground = background.equals(Buffer.from(px)), isText = px.every((v, j) => v === text[j]);
                texts += what[i] === 't';
                if ((what[i] === 'b') !== isBackground || (what[i] === 't') !== isText || what[i] === 'o')
                    wrong.push(i);
            }
            const where = (i) => `(${i % (800 * k)}, ${Math.floor(i / (800 * k))}) named ${what[i]}`;
            assert.deepEqual(wrong.slice(0, 5).map(where), [], `${wrong.length} pixels not what the record says`);
            textAtOne = textAtOne || texts;
            assert.ok(texts > 1000, `${texts} pixels of text`);
            assert.equal(texts, k * k * textAtOne, `pixels of text at scale ${k}`);
        });
    }
});

test('a box measured only when the viewer starts (no ResizeObserver): the first picture is at its size', async () => {
    // Two device pixels a CSS pixel: the page's box of 800x600 CSS pixels
    // is 1600x1200 pixels. Without a ResizeObserver the page learns the box
    // only when the viewer starts, before its first frame.
    await b.page.goto('about:blank');
    await b.page.setViewport({ ...VIEWPORT, deviceScaleFactor: 2 });
    const script = await b.page.evaluateOnNewDocument(() => { delete window.ResizeObserver; });
    try {
        await b.open();
        assert.equal(await b.page.evaluate(() => typeof window.ResizeObserver), 'undefined');
        await sharpAt(1600, 1200);
        assert.equal(await framesDrawn(), 1, 'the first picture was not at the box\'s size');
    } finally {
        await b.page.removeScriptToEvaluateOnNewDocument(script.identifier);
        await b.page.setViewport(VIEWPORT);
    }
});
