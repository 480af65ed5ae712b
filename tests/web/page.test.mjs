// The page around the picture: the status line and the mode buttons, Save
// PNG and Copy link and what the page says when the browser refuses them,
// Restart, the phone layouts, the text beside the picture and the tools
// under a strict policy.
//
// Expected pictures come from the native renderer after the equivalent keys
// (checkPicture).
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { KEYLIST, counted, launch, pageDir, serve } from './harness.mjs';

let b;
before(async () => {
    b = await launch();
    await b.watchPolicy();
});
after(() => b && b.close());

const openLink = (link) => b.reopen(link);

// The start view's words.
const START = 'Pyramid, Solid, Surface, axes off, gamma curve off, tilt 75°, azimuth 0°.';

// Waits for the address's fragment to be link.
const linkIs = (link) => b.page.waitForFunction((link) => location.hash === link, { timeout: 5000 }, link);

async function findColour(colour) {
    await b.page.$eval('#find', (e) => { e.value = ''; });
    await b.page.type('#find', colour);
    await b.page.keyboard.press('Enter');
}

test('the status line says the state after every change, and the mode buttons whether their mode is on', async () => {
    await b.open();
    assert.equal(await b.text('#status'), START);
    const pressed = () => b.page.$$eval('#keys button[aria-pressed]', (all) => all.map((e) =>
        e.getAttribute('aria-keyshortcuts') + (e.getAttribute('aria-pressed') === 'true' ? '+' : '-')).join(' '));
    assert.equal(await pressed(), 'W- S+ P- T- A- 1- 0+');
    assert.equal(await b.page.$eval('#status', (e) => e.getAttribute('aria-live')), 'polite');
    const cases = [
        [['P'], 'Prism, Solid, Surface, axes off, gamma curve off, tilt 75°, azimuth 0°.', 'W- S+ P+ T- A- 1- 0+'],
        [['T', 'W'], 'Prism, Tree, Wireframe, axes off, gamma curve off, tilt 75°, azimuth 0°.', 'W+ S- P+ T+ A- 1- 0+'],
        [['A', '1', 'right'], 'Prism, Tree, Wireframe, axes on, gamma curve on, tilt 75°, azimuth 359°.',
         'W+ S- P+ T+ A+ 1+ 0-'],
        [['down*75', 'down'], 'Prism, Tree, Wireframe, axes on, gamma curve on, tilt 0°, azimuth 359°.',
         'W+ S- P+ T+ A+ 1+ 0-'],
        [['up*180', 'left', 'p', 's', '0', 't', 'a'], 'Pyramid, Solid, Surface, axes off, gamma curve off, tilt 180°, azimuth 0°.',
         'W- S+ P- T- A- 1- 0+'],
    ];
    let keys = 0;
    for (const [press, words, buttons] of cases) {
        await b.press(press);
        keys += counted(press);
        await b.settle(keys);
        assert.equal(await b.text('#status'), words, press.join(' '));
        assert.equal(await pressed(), buttons, press.join(' '));
    }
});

test('Save PNG saves exactly the canvas, named after the view', async () => {
    await b.open();
    await b.press(['p', 'a', 'left*3']);
    await b.settle(5);
    const saved = await b.saved('save');
    assert.equal(saved.name, 'hslview-tilt75-azimuth3-prism-axes-800x600.png');
    assert.deepEqual([saved.width, saved.height], [800, 600]);
    assert.ok(saved.rgb.equals(await b.canvas()), 'the saved picture is not the canvas');
    await b.checkPicture(['p', 'a', 'left*3'], 'saved');
});

test('after ESC or q the page offers Restart, and Default view, which starts the viewer anew', async () => {
    for (const key of ['q', 'x1b']) {
        const { keys } = await openLink('#tilt=100&prism');
        await b.press(['left']);
        await b.settle(keys + 1);
        b.console();
        await b.press([key]);
        await b.wait((s) => s.stopped, 'the viewer did not stop');
        assert.match(await b.text('#status'), /stopped/);
        assert.equal(await b.page.evaluate(() => document.activeElement.id), 'restart');
        assert.equal(await b.page.$eval('#restart', (e) => e.hidden), false);
        assert.equal(await b.page.$eval('#restart-default', (e) => e.hidden), false);
        // Enter on a focused button would do; Firefox's remote control
        // does not activate buttons by keys, so a click.
        await b.click('#restart-default');
        const s = await b.wait((s) => s && !s.stopped && s.frames === 1 && !s.pending, 'no viewer after Restart');
        assert.equal(s.keys, 0);
        assert.deepEqual(b.console(), [['log', KEYLIST.replace(/\n$/, '')]]);
        assert.equal(await b.page.$eval('#restart', (e) => e.hidden), true);
        assert.equal(await b.page.$eval('#restart-default', (e) => e.hidden), true);
        assert.equal(await b.text('#status'), START);
        await b.checkPicture([], 'restart');
        await b.toViewer();
        await b.press(['left']);
        await b.settle(1);
        await b.checkPicture(['left'], 'restart-key');
        await linkIs('#tilt=75&azimuth=1');
    }
});

test('Save and Copy say when the browser refuses them, and the focus stays where it was', async () => {
    // Copy where the clipboard may not be used (a page that is not a secure
    // context): through a selected field, and the focus back on Copy.
    await b.open();
    await b.page.evaluate(() => {
        Object.defineProperty(window, 'isSecureContext', { configurable: true, get: () => false });
        const copy = document.getElementById('copy');
        copy.focus();
        copy.click();
    });
    await b.page.waitForFunction(() => /link/i.test(document.getElementById('status').textContent));
    assert.match(await b.text('#status'), /^(Link copied: |The browser refused to copy; the link is )file:/);
    assert.equal(await b.page.evaluate(() => document.activeElement.id), 'copy');
    // Save in a sandboxed frame without downloads: said, nothing tried.
    const dir = fs.mkdtempSync(path.join(b.tmp, 'frame-'));
    for (const f of fs.readdirSync(pageDir))
        fs.copyFileSync(path.join(pageDir, f), path.join(dir, f));
    fs.writeFileSync(path.join(dir, 'frame.html'), '<!DOCTYPE html><title>frame</title>' +
        '<iframe sandbox="allow-scripts allow-same-origin" src="index.html" width="1000" height="900"></iframe>');
    const server = await serve(dir);
    try {
        await b.page.goto(server.url + 'frame.html', { waitUntil: 'load' });
        const frame = b.page.frames().find((f) => f.url().endsWith('index.html'));
        await frame.waitForFunction(() => window.hslview && window.hslview.frames >= 1);
        const { clicked, focused, said } = await frame.evaluate(() => {
            let clicked = 0;
            HTMLAnchorElement.prototype.click = () => { clicked += 1; };
            const save = document.getElementById('save');
            save.focus();
            save.click();
            return new Promise((done) => setTimeout(() => done({ clicked, focused: document.activeElement.id,
                said: document.getElementById('status').textContent }), 300));
        });
        assert.match(said, /^The browser does not let this page save files here/);
        assert.deepEqual([clicked, focused], [0, 'save']);
    } finally {
        await server.close();
    }
});

test('on a phone held sideways the picture and every button are on the screen; held upright, as wide as it', async () => {
    for (const [width, height] of [[844, 390], [390, 844]]) {
        await b.page.setViewport({ width, height, deviceScaleFactor: 1 });
        await b.open();
        const boxes = await b.page.$$eval('#view, #keys button, #tools button:not([hidden]), #find, #pick', (all) =>
            all.map((e) => {
                const r = e.getBoundingClientRect();
                return [e.id || e.textContent.trim(), r.left, r.top, r.right, r.bottom];
            }));
        assert.equal(boxes.length, 1 + 11 + 2 + 2);
        for (const [name, left, top, right, bottom] of boxes) {
            assert.ok(left >= 0 && right <= width, `${width}x${height}: ${name} from ${left} to ${right}`);
            if (width > height)
                assert.ok(top >= 0 && bottom <= height, `${width}x${height}: ${name} from ${top} to ${bottom}`);
        }
        assert.ok(await b.page.evaluate(() => document.documentElement.scrollWidth <= innerWidth));
        // Stopped, with Restart offered and a colour found and read out.
        await b.page.type('#find', 'red');
        await b.page.keyboard.press('Enter');
        await b.toViewer();
        await b.press(['q']);
        await b.wait((s) => s.stopped, 'the viewer did not stop');
        const more = await b.page.$$eval('#restart, #copy, #save, #pick, #found', (all) => all.map((e) => {
            const r = e.getBoundingClientRect();
            return [e.id, r.left, r.top, r.right, r.bottom];
        }));
        for (const [name, left, top, right, bottom] of more) {
            assert.ok(left >= 0 && right <= width, `${width}x${height} stopped: ${name} from ${left} to ${right}`);
            if (width > height)
                assert.ok(top >= 0 && bottom <= height, `${width}x${height} stopped: ${name} from ${top} to ${bottom}`);
        }
        await b.open();
        // Across the picture's width is a full turn, also when it is scaled.
        const [w] = await b.page.$eval('#view', (e) => [e.getBoundingClientRect().width]);
        const from = await b.screenOf(600, 300);
        await b.page.mouse.move(from.x, from.y);
        await b.page.mouse.down();
        await b.page.mouse.move(from.x - w / 2, from.y, { steps: 5 });
        await b.page.mouse.up();
        await b.wait((s) => !s.pending && s.keys >= 179, 'the drag gave no keys');
        const { azimuth } = await b.moduleView();
        assert.ok(azimuth >= 179 && azimuth <= 180, `half the width: azimuth ${azimuth}`);
    }
    await b.page.setViewport({ width: 1000, height: 900, deviceScaleFactor: 1 });
});

test('the text beside the picture says what it shows', async () => {
    await b.open();
    const about = await b.text('#about');
    for (const word of ['Lightness', 'hue', 'saturation', 'red (0°)', 'Tilt', 'Azimuth', 'Pyramid', 'Prism',
                        'Solid', 'Tree', 'Surface', 'Wireframe', 'Axes', 'Gamma'])
        assert.ok(about.includes(word), word);
});

test('under the strict policy, Trusted Types required, every tool runs without a violation', async () => {
    const server = await serve(pageDir, { 'Content-Security-Policy':
                                          "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; " +
                                          "require-trusted-types-for 'script'" });
    try {
        await b.open(server.url + 'index.html#tilt=80&axes');
        await findColour('hsl(200 100% 50%)');
        assert.equal(await b.page.$eval('#marker', (e) => getComputedStyle(e).position), 'absolute');
        // The readout at work: the pixel it names is pinned elsewhere; here the
        // page has scrolled to the colour field, by a fraction of a pixel too,
        // and Firefox rounds the pointer's place to a pixel of its own.
        // The picture scrolled into view for the pointer, and the page back
        // where it was after the drag.
        const scrolled = await b.page.evaluate(() => window.scrollY);
        await b.page.$eval('#view', (e) => e.scrollIntoView({ block: 'center' }));
        const p = await b.pointAt(556, 231);
        await b.page.mouse.move(p.x, p.y);
        await b.page.waitForFunction(() => /^hsl\(.* at pixel \(55[5-7], 2(29|3[0-3])\)$/.test(
            document.getElementById('readout').title));
        const from = await b.screenOf(400, 300);
        await b.page.mouse.move(from.x, from.y);
        await b.page.mouse.down();
        await b.page.mouse.move(from.x - 40, from.y, { steps: 4 });
        await b.page.mouse.up();
        await b.wait((s) => !s.pending && s.azimuth !== 0 && s.keys >= 5 + 18, 'the drag gave no keys');
        await b.page.evaluate((y) => window.scrollTo(0, y), scrolled);
        const name = await b.page.evaluate(() => new Promise((done) => {
            HTMLAnchorElement.prototype.click = function () { done(this.download); };
            document.getElementById('save').click();
        }));
        assert.equal(name, 'hslview-tilt80-azimuth18-axes-800x600.png');
        await b.click('#copy');
        await b.page.waitForFunction(() => /link/i.test(document.getElementById('status').textContent));
        assert.ok((await b.text('#status')).includes(server.url + 'index.html#tilt=80&azimuth=18&axes'));
        // The policy is in force here: an HTML string is refused and reported.
        assert.equal(await b.page.evaluate(() => {
            try {
                document.createElement('div').innerHTML = '<b>x</b>';
                return 'taken';
            } catch (e) {
                return e.name;
            }
        }), 'TypeError');
        await b.page.waitForFunction(() => window.violations.length === 1, { timeout: 5000 }).catch(() => {});
        assert.match((await b.page.evaluate(() => window.violations)).join('\n'), /^require-trusted-types-for/);
        await b.page.evaluate(() => { window.violations.length = 0; });
        // (Firefox also reports it as an error of the page.)
        assert.ok(b.errors.every((e) => /require-trusted-types-for/.test(e)), b.errors.join('\n'));
        b.errors.length = 0;
        // Every other tool: marks added, chosen and removed, the cuts, the
        // hue names, an image, the embed code, the picture saved with
        // marks, a key button.
        await b.page.$eval('#find', (e) => { e.value = '#ff0000, #00ff00, #0000ff'; });
        await b.page.click('#mark-add');
        await b.page.waitForFunction(() => document.querySelectorAll('#marked li').length === 3, { timeout: 5000 })
            .catch(() => {});
        assert.deepEqual(await b.page.$$eval('#marked li .given', (all) => all.map((e) => e.textContent)),
                         ['#ff0000', '#00ff00', '#0000ff']);
        await b.page.click('#marked li:nth-child(2) .choose');
        await b.page.click('#marked li:nth-child(1) .remove');
        assert.equal(await b.page.$$eval('#marked li', (all) => all.length), 2);
        assert.equal(await b.page.$$eval('#marks .mark', (all) => all.filter((e) => !e.hidden).length), 2);
        await b.page.click('#slice-on');
        await b.page.click('#hue-page-on');
        await b.page.click('#show-names');
        await b.page.waitForFunction(() => window.hslview.view.slice >= 0 && window.hslview.view.hue >= 0,
                                     { timeout: 5000 }).catch(() => {});
        assert.deepEqual(await b.page.evaluate(() => [window.hslview.view.slice >= 0, window.hslview.view.hue >= 0]),
                         [true, true]);
        const noted = await b.page.evaluate(() => new Promise((done) => {
            const note = document.getElementById('image-note');
            new MutationObserver((_, o) => {
                if (/^The colours of/.test(note.textContent)) {
                    o.disconnect();
                    done(note.textContent);
                }
            }).observe(note, { childList: true, characterData: true, subtree: true });
            const canvas = document.createElement('canvas');
            canvas.width = canvas.height = 2;
            canvas.getContext('2d').fillRect(0, 0, 2, 2);
            canvas.toBlob((blob) => {
                const dt = new DataTransfer();
                dt.items.add(new File([blob], 'black.png', { type: 'image/png' }));
                document.getElementById('stage').dispatchEvent(new DragEvent('drop', { dataTransfer: dt,
                                                                                       bubbles: true,
                                                                                       cancelable: true }));
            }, 'image/png');
        }));
        assert.equal(noted, 'The colours of “black.png” as dots, dimmer where hidden.');
        await b.page.click('#copy-embed');
        await b.page.waitForFunction(() => /<iframe /.test(document.getElementById('status').textContent));
        const marked = await b.page.evaluate(() => new Promise((done) => {
            HTMLAnchorElement.prototype.click = function () { done(this.download); };
            document.getElementById('save-marked').click();
        }));
        assert.match(marked, /\.png$/);
        await b.page.click('#keys button');
        await b.toViewer();
        await b.press(['q']);
        await b.wait((s) => s.stopped, 'the viewer did not stop');
        await b.click('#restart');
        await b.wait((s) => s && !s.stopped && s.frames === 1 && !s.pending, 'no viewer after Restart');
        assert.deepEqual(await b.page.evaluate(() => window.violations), []);
        assert.deepEqual(b.errors, []);
    } finally {
        await server.close();
    }
});

