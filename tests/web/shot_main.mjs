// A picture of the web page for the README, taken from the real page in
// headless Chromium: the canvas at the start view with the buttons under it.
//   node tests/web/shot_main.mjs PAGE_DIR OUT.png
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { launch } from './harness.mjs';

if (process.argv.length !== 4) {
    console.error('usage: node tests/web/shot_main.mjs PAGE_DIR OUT.png');
    process.exit(2);
}
const [page, out] = process.argv.slice(2);
const b = await launch('chromium', { width: 816, height: 740 });
try {
    await b.open(pathToFileURL(path.resolve(page, 'index.html')).href);
    await b.nextFrames(2);
    // The page's content: canvas, buttons and the line under them.
    const clip = await b.page.$eval('main', (e) => {
        const r = e.getBoundingClientRect();
        return { x: 0, y: 0, width: r.right + r.left, height: r.bottom + r.top };
    });
    await b.page.screenshot({ path: out, clip, captureBeyondViewport: true });
} finally {
    await b.close();
}
console.log(out);
