// Pictures of the web page for the README, taken from the real page in
// headless Chromium: the canvas at the start view with the buttons and the
// tools under it, pure red found and a pixel of the solid read out; and
// the page on a phone held sideways.
//   node tests/web/shot_main.mjs PAGE_DIR OUT.png [PHONE.png]
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { launch } from './harness.mjs';

if (process.argv.length !== 4 && process.argv.length !== 5) {
    console.error('usage: node tests/web/shot_main.mjs PAGE_DIR OUT.png [PHONE.png]');
    process.exit(2);
}
const [page, out, phone] = process.argv.slice(2);
const url = pathToFileURL(path.resolve(page, 'index.html')).href;
const b = await launch('chromium', { width: 816, height: 900 });
try {
    await b.open(url);
    await b.page.type('#find', 'red');
    await b.page.keyboard.press('Enter');
    // A pixel of the front face, magenta to red.
    const at = await b.page.$eval('#view', (e) => {
        const r = e.getBoundingClientRect();
        return { x: r.left + 556.25, y: r.top + 231.25 };
    });
    await b.page.mouse.move(at.x, at.y);
    await b.nextFrames(2);
    // The picture, the buttons and the tools, not the text under them.
    const clip = await b.page.evaluate(() => {
        const m = document.querySelector('main').getBoundingClientRect();
        const t = document.getElementById('tools').getBoundingClientRect();
        return { x: 0, y: 0, width: m.right + m.left, height: t.bottom + 8 };
    });
    await b.page.screenshot({ path: out, clip });
    console.log(out);
    if (phone) {
        await b.page.setViewport({ width: 844, height: 390, deviceScaleFactor: 1 });
        await b.open(url + '#tilt=100&azimuth=30&prism&axes');
        await b.nextFrames(2);
        await b.page.screenshot({ path: phone });
        console.log(phone);
    }
} finally {
    await b.close();
}
