// The lens on the page: each lens's picture at 800x600 and at 1600x1200
// bit for bit the native plain procedure's through the same lens; pure
// red, yellow, blue, white, the mid grey and a mixed colour at their pixels
// of a real picture as each lens shows them, the expected bytes worked out
// here from the stated formulas in double precision; the record, the names
// and the places as without a lens; the image's dots through the lens; the
// lens in the link.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { WIDTH, compare, counted, expected, launch } from './harness.mjs';

let b;
before(async () => { b = await launch(); });
after(() => b && b.close());

const LENSES = ['lightness', 'protanopia', 'deuteranopia', 'tritanopia'];

// sRGB: a byte to its linear value and a linear value to its byte.
const decoded = (c) => (c / 255 <= 0.04045 ? c / 255 / 12.92 : Math.pow((c / 255 + 0.055) / 1.055, 2.4));
function encoded(v) {
    v = Math.min(Math.max(v, 0), 1);
    return Math.round(255 * (v <= 0.0031308 ? 12.92 * v : 1.055 * Math.pow(v, 1 / 2.4) - 0.055));
}

// Machado, Oliveira and Fernandes (2009), severity 1, on linear sRGB.
const MATRICES = {
    protanopia: [[0.152286, 1.052583, -0.204868], [0.114503, 0.786281, 0.099216], [-0.003882, -0.048116, 1.051998]],
    deuteranopia: [[0.367322, 0.860646, -0.227968], [0.280085, 0.672501, 0.047413], [-0.011820, 0.042940, 0.968881]],
    tritanopia: [[1.255528, -0.076749, -0.178779], [-0.078411, 0.930809, 0.147602], [0.004733, 0.691367, 0.303900]],
};

// What lens makes of the colour [r, g, b] as drawn, by the formulas.
function through(lens, rgb) {
    const l = rgb.map(decoded);
    if (lens === 'lightness') {
        const y = encoded(0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2]);
        return [y, y, y];
    }
    return MATRICES[lens].map((m) => encoded(m[0] * l[0] + m[1] * l[1] + m[2] * l[2]));
}

// Chooses the lens with the page's control and waits for its sharp frame.
async function choose(lens) {
    await b.page.select('#lens', lens);
    await b.page.waitForFunction((lens) => {
        const v = window.hslview;
        return v.view.lens === lens && v.sharp && !v.pending && !v.drafting;
    }, { timeout: 30000, polling: 20 }, lens);
}

// Real keys, then the frame they ask for drawn.
async function keys(list) {
    const before = (await b.state()).keys;
    await b.press(list);
    await b.settle(before + counted(list));
}

test('every lens: the picture at 800x600 and at 1600x1200 is the plain procedure\'s through that lens', async (t) => {
    const sizes = [
        [{ width: 1000, height: 900, deviceScaleFactor: 1 }, ['P', 'left*20'], 800, 600],
        [{ width: 1000, height: 900, deviceScaleFactor: 2 }, ['T', '1', 'right*33', 'up*10'], 1600, 1200],
    ];
    for (const lens of LENSES)
        for (const [viewport, list, width, height] of sizes)
            await t.test(`${lens} at ${width}x${height}`, async () => {
                await b.page.goto('about:blank');
                await b.page.setViewport(viewport);
                await b.open();
                await keys(list);
                await choose(lens);
                const size = await b.page.$eval('#view', (c) => [c.width, c.height]);
                assert.deepEqual(size, [width, height]);
                const want = expected(list, b.tmp, [`--size=${width}x${height}`, '--plain', `--lens=${lens}`]);
                const failure = compare(await b.canvas(), want, `web-${b.name}-lens-${lens}-${width}`, width, height);
                if (failure)
                    assert.fail(failure);
            });
    await b.page.setViewport({ width: 1000, height: 900, deviceScaleFactor: 1 });
});

// The first pixel of the canvas (RGB, 800 wide) that shows rgb exactly.
function find(picture, rgb) {
    for (let i = 0; i < picture.length; i += 3)
        if (picture[i] === rgb[0] && picture[i + 1] === rgb[1] && picture[i + 2] === rgb[2])
            return { x: (i / 3) % WIDTH, y: Math.floor(i / 3 / WIDTH) };
    return null;
}

const at = (picture, p) => Array.from(picture.subarray(3 * (p.y * WIDTH + p.x), 3 * (p.y * WIDTH + p.x) + 3));

test('hand-worked colours at their pixels through each lens; the record, names and places unchanged', async () => {
    // From above: the prism's white top; cut at 50 %, its section with
    // every hue at full saturation on its rim and the mid grey (0.5 * 255
    // truncated) at its centre; between them the colour of hsl(30 50% 50%).
    const views = [
        ['#tilt=0&prism', [['white', [255, 255, 255]]]],
        ['#tilt=0&prism&slice=50', [['red', [255, 0, 0]], ['yellow', [255, 255, 0]], ['blue', [0, 0, 255]],
                                    ['mid grey', [127, 127, 127]], ['mixed', null]]],
    ];
    for (const [link, colours] of views) {
        await b.reopen(link);
        const plain = await b.canvas();
        const spots = [];
        for (const [name, rgb] of colours) {
            let p;
            if (rgb) {
                p = find(plain, rgb);
                assert.ok(p, `${link}: no pixel shows ${name} ${rgb}`);
            } else {
                p = await b.page.evaluate(() => window.hslview.place(30, 0.5, 0.5));
                const c = at(plain, p);
                assert.ok(new Set(c).size === 3 && c.every((v) => v > 0 && v < 255), `${name} is ${c}`);
            }
            spots.push({ name, p, rgb: at(plain, p) });
        }
        const record = () => b.page.evaluate((spots) => spots.map(({ p }) => {
            const { what, part, patch, half, s, t, hsl } = window.hslview.pixel(p.x, p.y);
            return { what, part, patch, half, s, t, hsl };
        }), spots);
        const places = () => b.page.evaluate(() => [0, 60, 240].map((h) => window.hslview.place(h, 1, 0.5)));
        const before = { record: await record(), places: await places() };
        for (const lens of LENSES) {
            await choose(lens);
            const shown = await b.canvas();
            for (const { name, p, rgb } of spots)
                assert.deepEqual(at(shown, p), through(lens, rgb), `${link}, ${lens}: ${name} ${rgb} at (${p.x}, ${p.y})`);
            assert.deepEqual(await record(), before.record, `${lens}: the record`);
            assert.deepEqual(await places(), before.places, `${lens}: the places`);
        }
        await choose('colours');
        assert.equal(compare(await b.canvas(), plain, `web-${b.name}-lens-back`), null);
    }
    // The hand-worked greys of the lightness lens: red's luminance 0.2126
    // is 127.1 of 255 encoded, yellow's 0.9278 246.7, blue's 0.0722 75.97.
    assert.deepEqual([[255, 0, 0], [255, 255, 0], [0, 0, 255]].map((c) => through('lightness', c)[0]), [127, 247, 76]);
});

test('the image\'s dots go through the lens', async () => {
    await b.reopen('#tilt=0&prism&slice=50');
    // One dot of each colour at its place: red, blue and green on the rim
    // of the section at 50 %, in view from above.
    const dots = [[0, 1, 0.5, [255, 0, 0]], [240, 1, 0.5, [0, 0, 255]], [120, 1, 0.5, [0, 255, 0]]];
    // Each dot's first pixel on the cloud's canvas, where the viewer
    // places its colour.
    const read = () => b.page.evaluate((dots) => {
        const v = window.hslview, c = v.tool('cloud').canvas.getContext('2d');
        return dots.map(([h, s, l]) => {
            const p = v.place(h, s, l);
            return Array.from(c.getImageData(p.x, p.y, 1, 1).data);
        });
    }, dots);
    await b.page.evaluate((dots) => {
        const hsl = new Float64Array(dots.flatMap((d) => d.slice(0, 3)));
        const rgb = new Uint8Array(dots.flatMap((d) => d[3]));
        window.hslview.tool('cloud').set({ n: dots.length, hsl, rgb, counts: dots.map(() => 1) });
    }, dots);
    assert.deepEqual(await read(), dots.map((d) => [...d[3], 255]));
    for (const lens of ['lightness', 'deuteranopia']) {
        await choose(lens);
        // Drawn again with the frame: read after it.
        assert.deepEqual(await read(), dots.map((d) => [...through(lens, d[3]), 255]), lens);
    }
});

test('the lens in the link, in the status line and back from it', async () => {
    await b.reopen('#lens=tritanopia&prism');
    await b.page.waitForFunction(() => window.hslview.view.lens === 'tritanopia' && !window.hslview.pending);
    assert.equal(await b.page.$eval('#lens', (e) => e.value), 'tritanopia');
    assert.match(await b.page.$eval('#status', (e) => e.textContent), /, tritanopia lens\./);
    await b.page.waitForFunction(() => location.hash.includes('lens=tritanopia'));
    await b.reopen('#lens=sepia');
    assert.match(await b.page.$eval('#status', (e) => e.textContent), /Ignored in the link: lens=sepia \(unknown\)/);
    assert.equal(await b.page.evaluate(() => window.hslview.view.lens), 'colours');
});
