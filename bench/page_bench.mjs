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
    } finally {
        await b.close();
    }
}
