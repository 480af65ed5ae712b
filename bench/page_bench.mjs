// The web page's frame time in headless Chromium and Firefox, for the start
// view and the heaviest view (Surface, Prism, Solid), turned back and forth
// by Left and Right. The page's own clock gives, per frame, the module's
// frame (idle and display), the copy into RGBA, the canvas update, their
// sum, and the time from the key event to the canvas updated.
//
// Two ways: real key events one at a time, each sent once the frame of the
// one before is on the canvas, so the page sits idle for a moment between
// frames, as between a user's presses; and held, the next key sent in the
// animation frame that drew the last one, frames back to back, as under a
// held key and as the desktop's real frame is measured. The first frames
// are left out: the browser runs the module's code unoptimised at first and
// swaps in optimised code over about the first ten frames.
//
// Then the cloud of an image's colours at its most dots, 50 000 distinct
// colours spread over the solid, drawn after every frame while the view is
// turned back and forth as under a held key: its own cost per frame
// (placing the dots, drawing them, both) and the frame's parts with it.
//
// Prints the medians in ms as CSV lines page/BROWSER/VIEW/WAY/PART,MEDIAN.
//   node bench/page_bench.mjs PAGE_DIR [FRAMES]
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { launch } from '../tests/web/harness.mjs';

const VIEWS = [['start_surface_pyramid_solid', []], ['heaviest_surface_prism_solid', ['P']]];
const PARTS = ['fromKey', 'total', 'frame', 'rgba', 'canvas'];
const WARMUP = 16;

// Frames back to back: each key goes in right after the frame of the last
// one, from an animation frame callback that runs after the page's own.
function held(count, parts) {
    return new Promise((done) => {
        const s = window.hslview, out = [];
        const target = document.activeElement || document.body;
        let i = 0;
        const key = () => target.dispatchEvent(new KeyboardEvent('keydown',
            { key: i % 2 ? 'ArrowRight' : 'ArrowLeft', bubbles: true }));
        const step = () => {
            if (i > 0)
                out.push(parts.map((p) => s.last[p]));
            if (++i > count)
                return done(out);
            key();
            requestAnimationFrame(step);
        };
        step();
    });
}

// An image of 50 000 distinct colours (250 x 200), read by the page as a
// chosen file is; resolves once its cloud is shown.
function cloudImage() {
    const canvas = document.createElement('canvas');
    canvas.width = 250;
    canvas.height = 200;
    const c = canvas.getContext('2d');
    const image = c.createImageData(250, 200);
    for (let i = 0; i < 50000; ++i) {
        const key = i * 331;
        image.data.set([key >> 16, (key >> 8) & 255, key & 255, 255], 4 * i);
    }
    c.putImageData(image, 0, 0);
    return new Promise((done) => canvas.toBlob(done, 'image/png'))
        .then((blob) => window.hslview.image.read(new File([blob], 'cloud.png', { type: 'image/png' })))
        .then(() => window.hslview.image.current.dots);
}

// Frames back to back, as held() turns them, with the cloud's own times.
function heldCloud(count, parts) {
    return new Promise((done) => {
        const s = window.hslview, out = [];
        const target = document.getElementById('view');
        let i = 0;
        const key = () => target.dispatchEvent(new KeyboardEvent('keydown',
            { key: i % 2 ? 'ArrowRight' : 'ArrowLeft', bubbles: true }));
        const step = () => {
            if (i > 0)
                out.push([...parts.map((p) => s.last[p]), s.cloud.last.place, s.cloud.last.draw, s.cloud.last.total]);
            if (++i > count)
                return done(out);
            key();
            requestAnimationFrame(step);
        };
        step();
    });
}

function median(values) {
    const v = [...values].sort((a, b) => a - b), n = v.length;
    return n % 2 ? v[(n - 1) / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

function medians(rows) {
    return Object.fromEntries(PARTS.map((p, k) => [p, median(rows.map((r) => r[k]))]));
}

const page = path.resolve(process.argv[2] || 'build/web');
const frames = Number(process.argv[3] || 31);
for (const browser of ['chromium', 'firefox']) {
    const b = await launch(browser);
    try {
        for (const [name, keys] of VIEWS) {
            await b.open(pathToFileURL(path.join(page, 'index.html')).href);
            await b.press(keys);
            let taken = (await b.settle(keys.length)).keys;
            const rows = [];
            for (let i = 0; i < WARMUP + frames; ++i) {
                await b.press([i % 2 === 0 ? 'left' : 'right']);
                taken += 1;
                const last = (await b.settle(taken)).last;
                if (i >= WARMUP)
                    rows.push(PARTS.map((p) => last[p]));
            }
            const back = await b.page.evaluate(held, frames, PARTS);
            for (const [way, m] of [['key', medians(rows)], ['held', medians(back)]])
                for (const p of PARTS)
                    console.log(`page/${browser}/${name}/${way}/${p},${m[p].toFixed(2)}`);
        }
        await b.open(pathToFileURL(path.join(page, 'index.html')).href);
        const dots = await b.page.evaluate(cloudImage);
        if (dots !== 50000)
            throw new Error(`the cloud has ${dots} dots, not 50000`);
        await b.page.focus('#view');
        const all = [...PARTS, 'cloud_place', 'cloud_draw', 'cloud_total'];
        const rows = (await b.page.evaluate(heldCloud, WARMUP + frames, PARTS)).slice(WARMUP);
        for (const [k, p] of all.entries())
            console.log(`page/${browser}/cloud_50000_start/held/${p},${median(rows.map((r) => r[k])).toFixed(2)}`);
    } finally {
        await b.close();
    }
}
