// The page's layout: the title; the canvas 1:1 in a wide window, scaled
// down with its shape and pixelated sampling in a narrow one; a button for
// each key.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launch } from './harness.mjs';

let b;
before(async () => { b = await launch(); });
after(() => b && b.close());

const size = () => b.page.$eval('#view', (e) => {
    const r = e.getBoundingClientRect();
    return [r.width, r.height];
});

test('the title, the canvas 1:1 and scaled down, the buttons', async () => {
    await b.open();
    assert.equal(await b.page.title(), 'HSL color model');
    assert.deepEqual(await size(), [800, 600]);
    assert.equal(await b.page.$eval('#view', (e) => getComputedStyle(e).imageRendering), 'pixelated');
    assert.equal((await b.page.$$('#keys button')).length, 11);
    await b.page.setViewport({ width: 500, height: 900 });
    await b.nextFrames(2);
    const [w, h] = await size();
    assert.ok(w <= 500 - 16, `canvas ${w} wide in a 500 px window`);
    assert.ok(Math.abs(h - w * 0.75) <= 1, `canvas ${w} x ${h}: not 4:3`);
});

// The layout at a window's size: the canvas's box and pixels, the width of
// the picture the module fits into it (800 f device pixels, f = min(width /
// 800, height / 600, 5)), where the page and the column beside the picture
// scroll, and every tool's box, also once scrolled into view.
async function layoutAt(viewport) {
    await b.page.goto('about:blank');
    await b.page.setViewport(viewport);
    await b.open();
    await b.page.waitForFunction(() => {
        const v = window.hslview, c = document.getElementById('view'), r = c.getBoundingClientRect();
        return v.sharp && !v.pending && c.width === Math.round(r.width * devicePixelRatio) &&
            c.height === Math.round(r.height * devicePixelRatio);
    }, { timeout: 30000, polling: 20 });
    return b.page.evaluate(() => {
        const c = document.getElementById('view'), side = document.getElementById('side');
        const box = (e) => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; };
        const f = Math.min(c.width / 800, c.height / 600, 5);
        const scrolls = getComputedStyle(side).overflowY === 'auto';
        const out = { view: box(c), pixels: [c.width, c.height], picture: 800 * f / devicePixelRatio,
                      screen: [innerWidth, innerHeight], pageScrolls: document.documentElement.scrollHeight > innerHeight,
                      wide: document.documentElement.scrollWidth > innerWidth, scrolls, side: box(side) };
        const tools = [...side.querySelectorAll('button, input, select')].filter((e) => e.getClientRects().length > 0);
        out.tools = tools.map((e) => [e.id || e.textContent.trim(), ...box(e)]);
        out.top = Object.fromEntries(tools.filter((e) => e.id).map((e) => [e.id, box(e)]));
        out.sideHeight = side.scrollHeight;
        // Each tool scrolled into view: where it is then, and whether the
        // picture has stayed where it was.
        out.shown = tools.map((e) => {
            e.scrollIntoView({ block: 'nearest', inline: 'nearest' });
            return [e.id || e.textContent.trim(), ...box(e), box(c).join() === out.view.join()];
        });
        side.scrollTop = 0;
        scrollTo(0, 0);
        return out;
    });
}

test('the picture\'s box fills the window: wide beside a column of tools, upright above them', async (t) => {
    const inside = (name, [left, top, right, bottom], [l, tp, r, bt]) =>
        assert.ok(left >= l && top >= tp && right <= r && bottom <= bt,
                  `${name} at ${[left, top, right, bottom]}, not within ${[l, tp, r, bt]}`);
    // name, viewport, the least width of the picture in CSS pixels.
    const cases = [
        ['a projector, 1920x1080', { width: 1920, height: 1080, deviceScaleFactor: 1 }, 1300],
        ['a laptop, 1440x900 at 2 device pixels a CSS pixel', { width: 1440, height: 900, deviceScaleFactor: 2 }, 1000],
        ['a phone upright, 390x844 at 3', { width: 390, height: 844, deviceScaleFactor: 3 }, 350],
        ['a phone held sideways, 844x390 at 3', { width: 844, height: 390, deviceScaleFactor: 3 }, 490],
    ];
    for (const [name, viewport, least] of cases) {
        await t.test(name, async () => {
            const l = await layoutAt(viewport);
            const [W, H] = l.screen;
            assert.ok(l.picture >= least, `${name}: the picture ${l.picture} CSS pixels wide, less than ${least}`);
            // The canvas has the box's device pixels (layoutAt waits for that).
            inside('the picture', l.view, [0, 0, W, H]);
            assert.equal(l.wide, false, `${name}: the page is wider than the window`);
            if (W >= 1240) {
                // The page stands still; the column scrolls, and the picture
                // stays where it is while it does.
                assert.equal(l.pageScrolls, false, `${name}: the page scrolls`);
                assert.equal(l.scrolls, true, `${name}: the tools' column does not scroll on its own`);
                assert.ok(l.side[0] >= l.view[2], `${name}: the column is not beside the picture`);
                // Every tool in the column, reached by scrolling it alone.
                for (const [tool, ...r] of l.tools)
                    inside(`${name}: ${tool} in the column`, r, [l.side[0], l.side[1], W, l.side[1] + l.sideHeight]);
                for (const [tool, left, top, right, bottom, stayed] of l.shown) {
                    inside(`${name}: ${tool} scrolled into view`, [left, top, right, bottom], [l.side[0], 0, W, H]);
                    assert.ok(stayed, `${name}: the picture moved when ${tool} was scrolled into view`);
                }
                // Unscrolled, the cuts and the colour's sliders are in view.
                for (const id of ['slice-on', 'slice-level', 'hue-page-on', 'hue-page-angle', 'hue', 'saturation', 'lightness',
                                  'hue-number', 'saturation-number', 'lightness-number'])
                    inside(`${name}: #${id}`, l.top[id], [l.side[0], l.side[1], W, H]);
            } else {
                for (const [tool, ...r] of l.tools)
                    inside(`${name}: ${tool}`, [r[0], 0, r[2], 0], [0, 0, W, 0]);
            }
        });
    }
    await b.page.setViewport({ width: 1000, height: 900, deviceScaleFactor: 1 });
});
