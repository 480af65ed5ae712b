// Two or more builds of the web page side by side: the module's frame at
// 800x600 for the heaviest view (Surface, Prism, Solid), turned back and
// forth as under a held key (the next key sent in the animation frame that
// drew the last one), the builds taking turns round by round, so that a
// change of the machine's speed falls on all of them alike. Prints each
// build's median per round and, for each build after the first, the ratio
// to the first taken round by round, and its median.
//   node bench/compare_pages.mjs BROWSER ROUNDS PAGE_DIR PAGE_DIR...
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { launch } from '../tests/web/harness.mjs';

const FRAMES = 101;
const WARMUP = 30;  // the browser swaps in optimised code over the first frames

function held(count) {
    return new Promise((done) => {
        const s = window.hslview, out = [];
        const target = document.activeElement || document.body;
        let i = 0;
        const step = () => {
            if (i > 0)
                out.push(s.last.frame);
            if (++i > count)
                return done(out);
            target.dispatchEvent(new KeyboardEvent('keydown',
                { key: i % 2 ? 'ArrowRight' : 'ArrowLeft', bubbles: true }));
            requestAnimationFrame(step);
        };
        step();
    });
}

const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];

const [browser, rounds, ...pages] = process.argv.slice(2);
if (!browser || !(Number(rounds) > 0) || pages.length < 2) {
    console.error('usage: node bench/compare_pages.mjs BROWSER ROUNDS PAGE_DIR PAGE_DIR...');
    process.exit(2);
}
const b = await launch(browser);
const ms = pages.map(() => []);
try {
    for (let r = 0; r < Number(rounds); ++r)
        for (const [i, page] of pages.entries()) {
            await b.open(pathToFileURL(path.join(path.resolve(page), 'index.html')).href);
            await b.press(['P']);
            await b.settle(1);
            ms[i].push(median((await b.page.evaluate(held, FRAMES)).slice(WARMUP)));
        }
} finally {
    await b.close();
}
for (const [i, page] of pages.entries()) {
    const rounds = ms[i].map((v) => v.toFixed(2)).join(' ');
    const ratio = i === 0 ? '' : `  ratio ${median(ms[i].map((v, r) => v / ms[0][r])).toFixed(3)}`;
    console.log(`${page}: ${rounds}  median ${median(ms[i]).toFixed(2)}${ratio}`);
}
