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
