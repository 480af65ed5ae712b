// The pointer on the picture: a drag turns the view as the arrow keys do,
// and the readout names what the pixel under the pointer shows.
//
// Expected pictures come from the native renderer after the equivalent keys
// (checkPicture); expected places and colours are worked out here by hand
// from the projection and the solid's colours.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { WIDTH, counted, expected, launch, project } from './harness.mjs';

let b;
before(async () => {
    b = await launch();
    await b.watchPolicy();
});
after(() => b && b.close());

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
    const p = await b.pointAt(x, y);
    await b.page.mouse.move(p.x, p.y);
    await b.page.waitForFunction((x, y) => {
        const r = document.getElementById('readout');
        return r.dataset.x === String(x) && r.dataset.y === String(y);
    }, {}, x, y);
    return b.text('#readout');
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

test('dragging turns the view as the arrow keys do', async () => {
    // 1:1 in this window: a full turn across the picture's 800 pixels, so
    // 100 pixels to the left are 45 degrees, 50 up 22.5 degrees.
    await b.open();
    const from = await b.screenOf(400, 300);
    await b.page.mouse.move(from.x, from.y);
    await b.page.mouse.down();
    await b.page.mouse.move(from.x - 100, from.y - 50, { steps: 10 });
    await b.page.mouse.up();
    await b.wait((s) => !s.pending && s.keys === 45 + 22, 'the drag gave no keys');
    assert.deepEqual(await b.moduleView(), { tilt: 97, azimuth: 45 });
    await b.checkPicture(['left*45', 'up*22'], 'drag');

    // Right and down, past the tilt's limit: the keys' wrap and clamp.
    await b.open();
    await b.page.mouse.move(from.x, from.y);
    await b.page.mouse.down();
    await b.page.mouse.move(from.x + 20, from.y + 300, { steps: 6 });
    await b.page.mouse.up();
    await b.wait((s) => !s.pending && s.keys === 9 + 135, 'the drag gave no keys');
    assert.deepEqual(await b.moduleView(), { tilt: 0, azimuth: 351 });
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

test('the readout names the winning sample\'s HSL colour and the pixel\'s colour', async () => {
    for (const [name, keys, point, hsl, tolerance] of SAMPLES) {
        await b.open();
        await b.press(keys);
        await b.settle(counted(keys));
        const [x, y] = project(...point);
        const said = await readoutAt(x, y);
        // In whole numbers; the exact value and the pixel in the title.
        const m = /^hsl\((\d+) (\d+)% (\d+)%\) shown as (#[0-9a-f]{6}) /.exec(said);
        assert.ok(m, `${name}: ${said}`);
        const title = await b.page.$eval('#readout', (e) => e.title);
        const exact = /^hsl\(([\d.]+) ([\d.]+)% ([\d.]+)%\) at pixel \((\d+), (\d+)\)$/.exec(title);
        assert.ok(exact, `${name}: ${title}`);
        assert.deepEqual([exact[4], exact[5]].map(Number), [x, y], title);
        const got = [Number(exact[1]), Number(exact[2]) / 100, Number(exact[3]) / 100];
        assert.deepEqual([m[1], m[2], m[3]].map(Number), [Math.round(got[0]) % 360, Math.round(got[1] * 100),
                                                           Math.round(got[2] * 100)], `${name}: ${said}, ${title}`);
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
        [[], 700, 550, /^background, (#[0-9a-f]{6})$/],
        [['a'], 640, 440, /^hue spoke toward red, (#[0-9a-f]{6})$/],
        // The label's stem: column 500 - 3 from row 136 - 4 to 136 + 4.
        [['a'], 497, 134, /^axis label L, (#[0-9a-f]{6})$/],
        // The top cap's centre, (0, 1, 0).
        [['p'], ...project(0, 1, 0), /^hsl\(0 0% 100%\) shown as (#ffffff) \(white top cap\)$/],
        // In the text: the first lit pixel of its second line.
        [[], 'text', 30, /^text, (#cccccc)$/],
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
    assert.match(said, new RegExp(`^lightness axis, hsl\\(0 0% ${Math.round(w * 0.25)}%\\) shown as #`), said);
    assert.match(await b.page.$eval('#readout', (e) => e.title), new RegExp(`^hsl\\(0 0% ${w * 0.25}%\\) at pixel`));
    const grey = Math.trunc(w * 0.0025 * 254 + 1).toString(16).padStart(2, '0');
    assert.ok(said.includes('#' + grey.repeat(3)), said);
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
