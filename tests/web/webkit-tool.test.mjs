// The page in WebKit (WebKitGTK), what matters most beside its pictures:
// keys that change nothing draw nothing and ESC stops the viewer, every
// button is its key, the colour tool (a colour found where it lies, the
// readout of a pixel, the link both ways), the picture at two device
// pixels a CSS pixel, and the page served, its worker's cache and the page
// opened from it with the server gone.
//
// Expected places and colours are worked out by hand from the projection
// (worked.mjs), pictures are the native renderer's.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { compare, counted, expected, pageDir, pageUrl, project, serve } from './harness.mjs';
import { launchWebKit } from './webkit.mjs';

let b;
before(async () => { b = await launchWebKit(); });
after(() => b && b.close());

const text = (selector) => b.evaluate((s) => document.querySelector(s).textContent, selector);

test('keys that change nothing draw no frame; ESC stops the viewer', async (t) => {
    for (const [name, before, key] of [['unbound x', [], 'x'], ['S in Surface', [], 'S'], ['up at 180', ['up*105'], 'up'],
                                       ['down at 0', ['down*75'], 'down']]) {
        await t.test(name, async () => {
            await b.open();
            await b.press(before);
            const s = await b.settle(counted(before));
            await b.press([key]);
            await b.settle(s.keys + counted([key]));
            // Three animation frames later, still no frame.
            await b.evaluate(() => new Promise((done) => {
                let n = 3;
                const step = () => (--n < 0 ? done() : requestAnimationFrame(step));
                step();
            }));
            const s3 = await b.state();
            assert.deepEqual([s3.frames, s3.pending], [s.frames, false], name);
            await b.checkPicture(before, 'noframe-' + name.replace(/ /g, '-'));
        });
    }
    await t.test('ESC', async () => {
        await b.open();
        await b.press(['P']);
        await b.settle(1);
        await b.press(['x1b']);
        const s = await b.wait((s) => s.stopped, 'ESC did not stop the viewer');
        await b.press(['left']);
        assert.deepEqual([(await b.state()).frames, (await b.state()).keys], [s.frames, s.keys]);
        assert.equal(await text('#status'),
                     'The viewer has stopped (ESC or Q). Restart brings it back as it was.');
        await b.checkPicture(['P'], 'esc');
    });
});

test('every button is its key', async () => {
    await b.open();
    const keys = [];
    for (const [shortcut, key] of [['ArrowLeft', 'left'], ['ArrowRight', 'right'], ['ArrowUp', 'up'],
                                   ['ArrowDown', 'down'], ['W', 'W'], ['S', 'S'], ['P', 'P'], ['T', 'T'], ['A', 'A'],
                                   ['1', '1'], ['0', '0'], ['P', 'P'], ['ArrowLeft', 'left']]) {
        keys.push(key);
        await b.click(`#keys button[aria-keyshortcuts="${shortcut}"]`);
        await b.settle(keys.length);
        await b.checkPicture(keys, 'button-' + keys.length);
    }
});

// The marker's place and state, and where the pointer goes to point at a
// canvas pixel, with the canvas 1:1: the first whole CSS pixel inside it
// (WebDriver's pointer moves to whole pixels).
const marker = () => b.evaluate(() => {
    const e = document.getElementById('marker');
    return { x: Number(e.dataset.x), y: Number(e.dataset.y), hidden: e.dataset.hidden === 'true', shown: !e.hidden };
});
const screenOf = (x, y) => b.evaluate((x, y) => {
    const r = document.getElementById('view').getBoundingClientRect();
    return { x: Math.ceil(r.left + x), y: Math.ceil(r.top + y) };
}, x, y);

test('a colour found is marked where it lies, hidden or in view', async () => {
    // Pure red at mid height on the shell's red corner; a grey on the
    // lightness axis, inside the solid; yellow at the back, and in front
    // once turned half round.
    for (const [colour, keys, [x, y], hidden, words] of [
        ['#ff0000', [], project(0.5, 0.5, 0), false, 'hsl(0 100% 50%): in view'],
        ['#808080', [], project(0, 128 / 255, 0), true, 'hsl(0 0% 50%): hidden inside the solid'],
        ['hsl(60 100% 50%)', [], project(0.25, 0.5, -0.433), true, 'hsl(60 100% 50%): hidden behind the solid'],
        ['yellow', ['left*180'], project(0.25, 0.5, -0.433, 180), false, 'hsl(60 100% 50%): in view'],
    ]) {
        await b.open();
        await b.press(keys);
        await b.settle(counted(keys));
        await b.evaluate(() => { document.getElementById('find').value = ''; });
        await b.type('#find', colour + '\uE007');
        await b.until((c) => document.getElementById('found').textContent.startsWith(c + ' is '), 'nothing found',
                      colour);
        const found = await text('#found');
        assert.ok(found.includes(words), `${colour}: ${found}`);
        const m = await marker();
        assert.deepEqual([m.x, m.y, m.shown, m.hidden], [x, y, true, hidden], colour);
        assert.equal(await b.evaluate(() => getComputedStyle(document.getElementById('marker')).borderTopStyle),
                     hidden ? 'dashed' : 'solid', colour);
    }
});

test('the readout names the winning sample\'s HSL colour and the pixel\'s colour', async () => {
    // Face 6 (magenta to red), upper half, s = t = 0.5: the point
    // 0.5 * (0.375, 0.2165) at b = 0.75, in front at the start view; within
    // a pixel's extent of hsl(330 100% 75%).
    await b.open();
    const [x, y] = project(0.1875, 0.75, 0.10825);
    const p = await screenOf(x, y);
    await b.pointer(p.x, p.y);
    await b.until((x, y) => {
        const r = document.getElementById('readout');
        return r.dataset.x === String(x) && r.dataset.y === String(y);
    }, 'no readout at the pixel', x, y);
    const said = await text('#readout');
    const m = /^hsl\((\d+) (\d+)% (\d+)%\) shown as (#[0-9a-f]{6}) /.exec(said);
    assert.ok(m, said);
    // The exact colour in the title, the words in whole numbers.
    const title = await b.evaluate(() => document.getElementById('readout').title);
    const exact = /^hsl\(([\d.]+) ([\d.]+)% ([\d.]+)%\) at pixel \((\d+), (\d+)\)$/.exec(title);
    assert.ok(exact, title);
    assert.deepEqual([exact[4], exact[5]].map(Number), [x, y], title);
    assert.ok(Math.abs(Number(exact[1]) - 330) <= 1.2 && Number(exact[2]) === 100 &&
              Math.abs(Number(exact[3]) - 75) <= 0.6, title);
    const rgb = await b.canvas(), i = 3 * (y * 800 + x);
    assert.equal(m[4], '#' + [rgb[i], rgb[i + 1], rgb[i + 2]].map((v) => v.toString(16).padStart(2, '0')).join(''));
});

test('a link opens its view; the link follows a change', async () => {
    for (const [link, keys, words] of [
        ['#tilt=120&azimuth=200&prism&tree&wireframe&axes&gamma', ['p', 't', 'w', 'a', '1', 'left*200', 'up*45'],
         'Prism, Tree, Wireframe, axes on, gamma curve on, tilt 120°, azimuth 200°.'],
        ['#tilt=180&azimuth=90&prism&gamma', ['p', '1', 'left*90', 'up*105'],
         'Prism, Solid, Surface, axes off, gamma curve on, tilt 180°, azimuth 90°.'],
    ]) {
        await b.open(pageUrl + link);
        assert.equal(await text('#status'), words, link);
        await b.checkPicture(keys, 'link');
    }
    await b.open();
    await b.press(['P', 'left*3']);
    await b.settle(4);
    await b.until(() => location.hash === '#tilt=75&azimuth=3&prism', 'the link did not follow');
});

test('at two device pixels a CSS pixel: the picture of 1600x1200, bit for bit the plain procedure\'s', async () => {
    const hi = await launchWebKit({ scale: 2 });
    try {
        await hi.open();
        const keys = ['T', 'A', 'right*33', 'up*10'];
        await hi.press(keys);
        await hi.settle(counted(keys));
        await hi.until(() => {
            const v = window.hslview, c = document.getElementById('view');
            return devicePixelRatio === 2 && c.width === 1600 && c.height === 1200 && v.sharp && !v.pending;
        }, 'no sharp picture of 1600x1200');
        const want = expected(keys, hi.tmp, ['--size=1600x1200', '--plain']);
        const failure = compare(await hi.canvas(), want, 'web-webkit-dpr2', 1600, 1200);
        if (failure)
            assert.fail(failure);
    } finally {
        await hi.close();
    }
});

test('served under the strict policy with Trusted Types: the worker keeps the build\'s files; the server gone, ' +
     'the page opens from them', async () => {
    const server = await serve(pageDir, { 'Content-Security-Policy':
        "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; require-trusted-types-for 'script'" });
    let closed = false;
    try {
        await b.open(server.url + 'index.html');
        await b.until(() => navigator.serviceWorker.controller !== null, 'the worker does not control the page');
        const kept = await b.evaluate(async () => {
            const names = await caches.keys();
            const cache = await caches.open(names[0]);
            return { names, files: (await cache.keys()).map((r) => new URL(r.url).pathname.slice(1)).sort() };
        });
        assert.equal(kept.names.length, 1);
        assert.deepEqual(kept.files, fs.readdirSync(pageDir).filter((f) => f !== 'worker.js').sort());
        await server.close();
        closed = true;
        await b.open(server.url + 'index.html');
        await b.checkPicture([], 'served-offline');
        assert.equal(await b.evaluate(() => document.querySelector('link[rel="manifest"]').href),
                     server.url + 'manifest.webmanifest');
    } finally {
        if (!closed)
            await server.close();
    }
});
