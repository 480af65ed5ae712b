// Colours as seen, on the page: CIE L* and the relative luminance beside
// HSL's L in the readout and the marks' lines, and the list ordered by
// either.
//
// Worked: #777 (119 / 255) decodes to Y 0.18448, white is Y 1, black 0;
// L* is 116 Y^(1/3) - 16: 100 for white, 0 for black, 50.05 for #777.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launch } from './harness.mjs';

let b;
before(async () => { b = await launch(); });
after(() => b && b.close());

const text = (selector) => b.page.$eval(selector, (e) => e.textContent);

// The readout after pointing at canvas pixel (x, y), the canvas 1:1.
async function pointAt(x, y) {
    const p = await b.page.$eval('#view', (e, x, y) => {
        const r = e.getBoundingClientRect();
        return { x: Math.ceil(r.left + x), y: Math.ceil(r.top + y) };
    }, x, y);
    await b.page.mouse.move(p.x, p.y);
    await b.page.waitForFunction((x, y) => document.getElementById('readout').textContent.endsWith(`at (${x}, ${y})`),
                                 {}, x, y);
    return text('#readout-seen');
}

test('L* and the luminance beside HSL\'s L: worked colours in the lines and the readout', async () => {
    await b.reopen('#mark=ffffff,000000,777777,ffff00,0000ff');
    await b.page.waitForFunction(() => document.querySelectorAll('#marked li').length === 5);
    const lines = await b.page.$$eval('#marked li .seen', (all) => all.map((e) => e.textContent));
    assert.deepEqual(lines.slice(0, 3), ['HSL lightness 100 %, L* 100, luminance 1', 'HSL lightness 0 %, L* 0, luminance 0',
                                         'HSL lightness 47 %, L* 50, luminance 0.184']);
    // Yellow's Y 0.9278 is L* 97.1, blue's 0.0722 L* 32.3: both at 50 %.
    assert.deepEqual(lines.slice(3), ['HSL lightness 50 %, L* 97.1, luminance 0.928',
                                      'HSL lightness 50 %, L* 32.3, luminance 0.072']);
    // From above, the prism's white top.
    await b.reopen('#tilt=0&prism');
    const top = await b.page.evaluate(() => window.hslview.place(0, 0, 1));
    assert.equal(await pointAt(top.x, top.y), 'HSL lightness 100 %, L* 100, luminance 1.');
});

test('the list ordered by HSL lightness and by L*', async () => {
    await b.reopen('#mark=ff0000,ffff00,0000ff,777777');
    await b.page.waitForFunction(() => document.querySelectorAll('#marked li').length === 4);
    const given = () => b.page.$$eval('#marked li .given', (all) => all.map((e) => e.textContent));
    assert.deepEqual(await given(), ['#ff0000', '#ffff00', '#0000ff', '#777777']);
    // HSL: #777 at 46.7 %, the three pure hues at 50 % as given. L*:
    // blue 32.3, #777 50.05, red 53.2, yellow 97.1.
    await b.page.select('#mark-order', 'hsl');
    assert.deepEqual(await given(), ['#777777', '#ff0000', '#ffff00', '#0000ff']);
    await b.page.select('#mark-order', 'lstar');
    assert.deepEqual(await given(), ['#0000ff', '#777777', '#ff0000', '#ffff00']);
    // The numbers stay as given.
    assert.deepEqual(await b.page.$$eval('#marked li .number', (all) => all.map((e) => e.textContent)),
                     ['3.', '4.', '1.', '2.']);
    await b.page.select('#mark-order', 'given');
    assert.deepEqual(await given(), ['#ff0000', '#ffff00', '#0000ff', '#777777']);
});
