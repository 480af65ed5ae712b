// A stray key loses nothing: after q or ESC, Restart brings back the view
// with its cuts and the text off, the marks and the image's colours, as
// they were; Default view starts anew.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { compare, expected, launch, pageDir, serve, writePng } from './harness.mjs';

let b;
before(async () => { b = await launch(); });
after(() => b && b.close());

// An image of 2 x 1 pixels, red and blue, dropped onto the picture as the
// browser hands a file over; waits until the page has read it.
async function dropImage() {
    const file = path.join(b.tmp, 'two.png');
    writePng(file, Buffer.from('ff00000000ff', 'hex'), 2, 1);
    await b.page.evaluate(async (data) => {
        const raw = atob(data), bytes = new Uint8Array(raw.length);
        for (let i = 0; i < raw.length; ++i)
            bytes[i] = raw.charCodeAt(i);
        const dt = new DataTransfer();
        dt.items.add(new File([bytes], 'two.png', { type: 'image/png' }));
        const stage = document.getElementById('stage');
        stage.dispatchEvent(new DragEvent('dragover', { dataTransfer: dt, bubbles: true, cancelable: true }));
        stage.dispatchEvent(new DragEvent('drop', { dataTransfer: dt, bubbles: true, cancelable: true }));
    }, fs.readFileSync(file).toString('base64'));
    await b.page.waitForFunction(() => window.hslview.tool('cloud').shown() &&
                                 window.hslview.tool('image').current.colours.n === 2 &&
                                 !document.getElementById('image-info').hidden, { timeout: 10000 });
}

// What the page shows besides the canvas: the view, the rings, the dots
// (each where the viewer places the image's colour, and whether hidden).
const shown = () => b.page.evaluate(() => {
    const v = window.hslview, c = v.tool('image').current;
    let dots = [];
    if (v.tool('cloud').shown() && c) {
        const d = c.colours, out = v.placeDots(d.hsl, d.n);
        dots = Array.from({ length: d.n }, (_, i) => ({ x: out[3 * i], y: out[3 * i + 1], hidden: out[3 * i + 2] === 1 }));
    }
    return {
        view: { ...v.view },
        rings: [...document.querySelectorAll('#marks .mark')].map((e) => [e.textContent, e.dataset.x, e.dataset.y,
                                                                          e.hidden]),
        dots,
        summary: document.getElementById('image-summary').textContent,
        cuts: [document.getElementById('slice-on').checked, document.getElementById('slice-level').value,
               document.getElementById('show-text').checked],
    };
});

async function stopBy(key) {
    await b.page.focus('#view');
    await b.press([key]);
    await b.wait((s) => s.stopped, 'the viewer did not stop');
}

const restarted = () => b.wait((s) => s && !s.stopped && s.frames === 1 && !s.pending, 'no viewer after Restart');

test('Restart after ESC or q brings back the view, its cuts, the marks and the image; Default view starts anew',
     async () => {
    const server = await serve(pageDir);
    try {
        // Tilt 60, azimuth 30, Prism with axes, the slice at 70% and no text.
        const keys = ['down*15', 'left*30', 'P', 'A'];
        const options = ['--slice=70', '--text=off'];
        await b.open(server.url + 'index.html#tilt=60&azimuth=30&prism&axes&slice=70&text=off&mark=ff0000,00ff00');
        await dropImage();
        const before = await shown();
        assert.equal(before.rings.length, 2);
        const picture = await b.canvas();
        for (const key of ['x1b', 'q']) {
            await stopBy(key);
            assert.equal(await b.page.evaluate(() => document.activeElement.id), 'restart');
            await b.click('#restart');
            await restarted();
            await b.nextFrames(2);
            assert.deepEqual(await shown(), before, `after ${key} and Restart`);
            const failure = compare(await b.canvas(), expected(keys, b.tmp, options), `web-${b.name}-restored`);
            if (failure)
                assert.fail(failure);
            assert.ok((await b.canvas()).equals(picture), 'not the picture it had when it stopped');
            assert.match(await b.page.$eval('#status', (e) => e.textContent), /Restarted as it was when it stopped\.$/);
        }
        await b.page.waitForFunction(() =>
            location.hash === '#tilt=60&azimuth=30&prism&axes&slice=70&text=off&hsl=120,100,50&mark=ff0000,00ff00', { timeout: 5000 });

        await stopBy('q');
        await b.click('#restart-default');
        await restarted();
        assert.deepEqual(await b.page.evaluate(() => window.hslview.view),
                         { surface: true, prism: false, tree: false, axes: false, gamma: false, tilt: 75, azimuth: 0,
                           slice: -1, hue: -1, text: true, lens: 'colours' });
        await b.checkPicture([], 'restart-default');
    } finally {
        await server.close();
    }
});
