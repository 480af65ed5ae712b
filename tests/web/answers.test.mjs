// Every input the page takes is answered in the status line and stays
// there while it holds: the note of a link opened at load, through the
// frame that shows its view, whether or not its parts move anything; Copy
// link and Save PNG refused by the browser in each way the page can tell,
// and Save where the page cannot tell, with the focus left on the button.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { launch, pageDir, pageUrl, serve } from './harness.mjs';

let b;
before(async () => { b = await launch(); });
after(() => b && b.close());

const status = () => b.page.$eval('#status', (e) => e.textContent);

// The start view's words.
const START = 'Pyramid, Solid, Surface, axes off, gamma curve off, tilt 75°, azimuth 0°.';

// Links opened at load, with their view's words and the note after them.
// The first three move nothing: their one frame is the start's own.
const LINKS = [
    ['#bogus', 0, START, 'Ignored in the link: bogus (unknown).'],
    ['#tilt=75&tilt=75', 0, START, 'tilt given twice; the last one holds.'],
    ['#tilt=75&azimuth=0&foo&azimuth=0', 0, START,
     'Ignored in the link: foo (unknown). azimuth given twice; the last one holds.'],
    ['#axes&foo=1', 1, 'Pyramid, Solid, Surface, axes on, gamma curve off, tilt 75°, azimuth 0°.',
     'Ignored in the link: foo=1 (unknown).'],
    // Names the link knows, with a value they do not take or without the
    // one they need.
    ['#text=OFF&embed=1&azimuth&hsl&prism=1', 0, START,
     'Ignored in the link: text=OFF (takes off or on); embed=1 (takes no value); azimuth (needs a value); ' +
     'hsl (needs a value); prism=1 (takes no value).'],
    // A right-to-left override in a part, which would mirror the words
    // after it: written out, and so are other control characters.
    ['#' + encodeURIComponent('\u202eto paste your password below') + '&' + encodeURIComponent('a\nb\u2069'), 0,
     START, 'Ignored in the link: \\u{202E}to paste your password below (unknown); a\\u{000A}b\\u{2069} (unknown).'],
];

test('a link opened at load is noted with its frame, whether or not its parts move anything', async () => {
    for (const [link, keys, words, note] of LINKS) {
        await b.page.goto('about:blank');
        await b.open(pageUrl + link);
        await b.nextFrames(3);
        const s = await b.state();
        assert.deepEqual([s.frames, s.keys], [1, keys], link);
        assert.equal(await status(), words + ' ' + note, link);
        // With the next change it goes.
        await b.page.focus('#view');
        await b.page.keyboard.press('ArrowLeft');
        await b.settle(keys + 1);
        assert.equal(await status(), words.replace('azimuth 0°', 'azimuth 1°'), link);
    }
});

// The ways the browser refuses Copy link and Save PNG, each put in place
// on the open page before the button is clicked, and what the status line
// says then.
const LINK = pageUrl + '#tilt=75&azimuth=0';
const REFUSALS = [
    // The clipboard of a secure page, refused (no permission).
    ['copy', () => {
        Object.defineProperty(window, 'isSecureContext', { configurable: true, get: () => true });
        Object.defineProperty(navigator, 'clipboard', { configurable: true,
            get: () => ({ writeText: () => Promise.reject(new DOMException('denied', 'NotAllowedError')) }) });
    }, 'The browser refused to copy; the link is ' + LINK],
    // The clipboard of a secure page, never answering: said after a while,
    // with the link to copy by hand.
    ['copy', () => {
        Object.defineProperty(window, 'isSecureContext', { configurable: true, get: () => true });
        Object.defineProperty(navigator, 'clipboard', { configurable: true,
            get: () => ({ writeText: () => new Promise(() => {}) }) });
    }, 'The browser has not copied the link yet; the link is ' + LINK],
    // The older way, where the page is not a secure context: the copy
    // command refused, or thrown out.
    ['copy', () => {
        Object.defineProperty(window, 'isSecureContext', { configurable: true, get: () => false });
        document.execCommand = () => false;
    }, 'The browser refused to copy; the link is ' + LINK],
    ['copy', () => {
        Object.defineProperty(window, 'isSecureContext', { configurable: true, get: () => false });
        document.execCommand = () => { throw new DOMException('no', 'SecurityError'); };
    }, 'The browser refused to copy; the link is ' + LINK],
    // No PNG made of the canvas; the download refused as it starts.
    ['save', () => {
        HTMLCanvasElement.prototype.toBlob = (done) => setTimeout(() => done(null), 0);
    }, 'The browser refused to make a PNG file of the picture.'],
    ['save', () => {
        HTMLAnchorElement.prototype.click = () => { throw new Error('downloads are off'); };
    }, 'The browser refused to save the picture: downloads are off'],
];

test('Copy link and Save PNG refused: the status line says so, the focus stays on the button', async () => {
    for (const [button, refuse, said] of REFUSALS) {
        await b.open();
        await b.page.evaluate(refuse);
        const got = await b.page.evaluate((button) => {
            const e = document.getElementById(button), line = document.getElementById('status');
            const before = line.textContent, end = performance.now() + 5000;
            e.focus();
            e.click();
            // The answer comes after a promise or a callback: waited for
            // until the line changes, or for at most 5 s if it never does.
            return new Promise((done) => {
                const check = () => {
                    if (line.textContent !== before || performance.now() > end)
                        done({ text: line.textContent, focused: document.activeElement.id });
                    else
                        setTimeout(check, 10);
                };
                check();
            });
        }, button);
        assert.deepEqual(got, { text: said, focused: button }, `${button}: ${refuse}`);
    }
});

test('Save PNG in a sandboxed frame of another site: said that the browser may refuse, the focus stays', async () => {
    // The page from one server, in a frame of a page from another, its
    // origin opaque: the page cannot see whether its frame allows downloads.
    const inner = await serve(pageDir);
    const dir = fs.mkdtempSync(path.join(b.tmp, 'frame-'));
    fs.writeFileSync(path.join(dir, 'frame.html'), '<!DOCTYPE html><title>frame</title><iframe sandbox="allow-scripts" ' +
                     `src="${inner.url}index.html" width="1000" height="900"></iframe>`);
    const outer = await serve(dir);
    try {
        await b.page.goto(outer.url + 'frame.html', { waitUntil: 'load' });
        const frame = b.page.frames().find((f) => f.url().endsWith('index.html'));
        await frame.waitForFunction(() => window.hslview && window.hslview.frames >= 1 && !window.hslview.pending);
        const got = await frame.evaluate(() => {
            let clicked = 0;
            HTMLAnchorElement.prototype.click = () => { clicked += 1; };
            const save = document.getElementById('save'), line = document.getElementById('status');
            const before = line.textContent, end = performance.now() + 5000;
            save.focus();
            save.click();
            return new Promise((done) => {
                const check = () => {
                    if (line.textContent !== before || performance.now() > end)
                        done({ clicked, focused: document.activeElement.id, said: line.textContent });
                    else
                        setTimeout(check, 10);
                };
                check();
            });
        });
        assert.deepEqual(got, { clicked: 1, focused: 'save', said: 'Asked the browser to save the picture as ' +
            'hslview-tilt75-azimuth0-800x600.png; in a frame of another site it may refuse without a word: then open the ' +
            'page on its own.' });
    } finally {
        await outer.close();
        await inner.close();
    }
});
