// The web page in a real browser, for the page's tests, its benchmark and
// its screenshot: Debian's Chromium or Firefox ESR from their system paths,
// driven by puppeteer-core (Chromium over the DevTools protocol, Firefox
// over WebDriver BiDi), with real key and pointer events; the page's canvas
// read back as RGB and compared byte for byte with the native software
// renderer's frame (tests/web/frames_main.cpp); a static server on
// 127.0.0.1.
//
// The tests take their paths and browser from the environment, as CTest
// sets it (tests/web/CMakeLists.txt):
//   HSLVIEW_BROWSER     chromium (default) or firefox
//   HSLVIEW_WEB_PAGE    the built page (default build/web)
//   HSLVIEW_WEB_FRAMES  the web_frames tool
//   HSLVIEW_ARTIFACTS   where failed comparisons leave their pictures
//                       (default: the current directory)
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import zlib from 'node:zlib';

import puppeteer from 'puppeteer-core';

export const WIDTH = 800, HEIGHT = 600;

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, '..', '..');
export const browserName = process.env.HSLVIEW_BROWSER || 'chromium';
export const pageDir = path.resolve(process.env.HSLVIEW_WEB_PAGE || path.join(root, 'build', 'web'));
export const framesTool = process.env.HSLVIEW_WEB_FRAMES || '';
export const pageUrl = pathToFileURL(path.join(pageDir, 'index.html')).href;

// The key list the viewer writes at start-up, byte for byte; on the page it
// goes to the console, as one entry without the last line feed.
export const KEYLIST = fs.readFileSync(path.join(root, 'tests', 'support', 'keylist.txt'), 'latin1');

const executables = { chromium: '/usr/bin/chromium', firefox: '/usr/bin/firefox-esr' };

// Keys by the names web_frames takes (the arrows, one character each, xHH)
// and the names of keys the viewer ignores, as puppeteer names them.
const keyNames = { left: 'ArrowLeft', right: 'ArrowRight', up: 'ArrowUp', down: 'ArrowDown',
                   x1b: 'Escape' };

// ['left*3', 'P'] -> ['left', 'left', 'left', 'P']
export function expand(keys) {
    const out = [];
    for (const k of keys) {
        const star = k.lastIndexOf('*');
        const times = star > 0 ? Number(k.slice(star + 1)) : 1;
        for (let i = 0; i < times; ++i)
            out.push(star > 0 ? k.slice(0, star) : k);
    }
    return out;
}

// How many of these keys the page hands to the viewer: the arrows and the
// character keys.
export function counted(keys) {
    return expand(keys).filter((k) => k.length === 1 || ['left', 'right', 'up', 'down', 'x1b'].includes(k)).length;
}

function sleep(ms) {
    return new Promise((resolve) => setTimeout(resolve, ms));
}

// A private browser with a fresh profile (puppeteer removes it on close)
// and one tab. width x height is the tab's viewport in CSS pixels, at one
// device pixel each.
export async function launch(name = browserName, { width = 1000, height = 900 } = {}) {
    const executablePath = executables[name];
    if (!executablePath)
        throw new Error('no such browser: ' + name);
    const chromium = name === 'chromium';
    const args = chromium
        ? ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--force-color-profile=srgb',
           '--hide-scrollbars', '--disable-features=Translate']
        : [];
    // Chromium's sandbox refuses to run as root.
    if (chromium && process.getuid && process.getuid() === 0)
        args.push('--no-sandbox');
    const browser = await puppeteer.launch({
        browser: chromium ? 'chrome' : 'firefox',
        executablePath,
        headless: true,
        args,
        defaultViewport: { width, height, deviceScaleFactor: 1 },
        // Firefox: no first-run checks or updates; its clock to the
        // microsecond, as Chromium's, for the page's frame times.
        extraPrefsFirefox: { 'browser.shell.checkDefaultBrowser': false, 'app.update.enabled': false,
                             'privacy.reduceTimerPrecision': false },
        protocolTimeout: 120000,
    });
    try {
        const pages = await browser.pages();
        const page = pages.length ? pages[0] : await browser.newPage();
        // Firefox's first tab does not take the default viewport.
        await page.setViewport({ width, height, deviceScaleFactor: 1 });
        return new Session(name, browser, page);
    } catch (e) {
        await browser.close();
        throw e;
    }
}

// One browser and its tab, with the page's console and errors recorded.
export class Session {
    constructor(name, browser, page) {
        this.name = name;
        this.browser = browser;
        this.page = page;
        this.logs = [];      // console entries since the last console(): [type, text]
        this.errors = [];    // uncaught errors in the page
        page.on('console', (m) => this.logs.push([m.type(), m.text()]));
        page.on('pageerror', (e) => this.errors.push(String(e && e.message || e)));
        this.tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'hslview-page-'));
    }

    async close() {
        try {
            await this.browser.close();
        } finally {
            fs.rmSync(this.tmp, { recursive: true, force: true });
        }
    }

    // Records, from before the first script of every page opened from now
    // on, each violation of its Content-Security-Policy that the browser
    // reports to it, in window.violations as "directive blocked-URI".
    watchPolicy() {
        return this.page.evaluateOnNewDocument(() => {
            window.violations = [];
            document.addEventListener('securitypolicyviolation',
                (e) => window.violations.push(`${e.violatedDirective} ${e.blockedURI}`));
        });
    }

    // The page ------------------------------------------------------------

    // The page's record: frames, keys, pending, stopped, last; null before
    // the page has one.
    state() {
        return this.page.evaluate(() => {
            const s = window.hslview;
            return s ? { frames: s.frames, keys: s.keys, pending: s.pending, stopped: s.stopped, last: s.last }
                     : null;
        });
    }

    // Waits until test(state) holds; fails saying what did not happen.
    async wait(test, what, timeout = 30000) {
        const end = Date.now() + timeout;
        for (;;) {
            const s = await this.state();
            if (test(s))
                return s;
            if (Date.now() > end)
                throw new Error(`page (${this.name}): ${what}; state ${JSON.stringify(s)}`);
            await sleep(15);
        }
    }

    // Loads the page (default: the built page from disk) and waits for its
    // first frame.
    async open(url = pageUrl) {
        this.logs = [];
        await this.page.goto(url, { waitUntil: 'load' });
        return this.wait((s) => s && s.frames >= 1 && !s.pending, 'no first frame');
    }

    // Real key events, one press and release each, in order, to whatever has
    // the focus.
    async press(keys) {
        for (const k of expand(keys))
            await this.page.keyboard.press(keyNames[k] || k);
    }

    // Waits until the page has taken keys keys in all and drawn whatever
    // frame they asked for.
    settle(keys) {
        return this.wait((s) => s.keys === keys && !s.pending,
                         `keys not taken or frame not drawn (want ${keys} keys)`);
    }

    // Lets n animation frames pass.
    nextFrames(n = 2) {
        return this.page.evaluate((n) => new Promise((done) => {
            const step = () => (--n < 0 ? done() : requestAnimationFrame(step));
            step();
        }), n);
    }

    // The canvas as RGB bytes, rows top first.
    async canvas(selector = '#view') {
        const data = await this.page.evaluate((selector) => {
            // Through a copy: reading the page's own canvas again and again
            // would make Chromium warn on the console.
            const copy = document.createElement('canvas');
            copy.width = 800;
            copy.height = 600;
            const c = copy.getContext('2d');
            c.drawImage(document.querySelector(selector), 0, 0);
            const d = c.getImageData(0, 0, 800, 600).data;
            let s = '';
            for (let i = 0; i < d.length; i += 0x8000)
                s += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
            return btoa(s);
        }, selector);
        return rgbOf(Buffer.from(data, 'base64'));
    }

    // The console entries since the last call (or since open): [type, text].
    console() {
        const out = this.logs;
        this.logs = [];
        return out;
    }

    // The centre of the element selector in viewport pixels.
    async centre(selector) {
        const r = await this.page.$eval(selector, (e) => {
            const b = e.getBoundingClientRect();
            return { x: b.left + b.width / 2, y: b.top + b.height / 2 };
        });
        return r;
    }

    // A real click (press and release of the main mouse button) on the
    // centre of selector.
    async click(selector) {
        const { x, y } = await this.centre(selector);
        await this.page.mouse.click(x, y);
    }

    // Pictures -----------------------------------------------------------

    // Fails unless the canvas shows the native frame after keys, pixel for
    // pixel.
    async checkPicture(keys, name) {
        const failure = compare(await this.canvas(), expected(keys, this.tmp), `web-${this.name}-${name}`);
        if (failure)
            assert.fail(failure);
    }
}

// RGBA bytes to RGB.
export function rgbOf(rgba) {
    const rgb = Buffer.alloc(rgba.length / 4 * 3);
    for (let i = 0, j = 0; i < rgba.length; i += 4, j += 3) {
        rgb[j] = rgba[i];
        rgb[j + 1] = rgba[i + 1];
        rgb[j + 2] = rgba[i + 2];
    }
    return rgb;
}

// The native software renderer's frame after keys, as RGB bytes.
export function expected(keys, directory = os.tmpdir()) {
    if (!framesTool)
        throw new Error('HSLVIEW_WEB_FRAMES: no web_frames tool given');
    const out = path.join(directory, `expected-${process.pid}.rgb`);
    const r = spawnSync(framesTool, [out, ...expand(keys)], { stdio: ['ignore', 'ignore', 'pipe'] });
    if (r.status !== 0)
        throw new Error(`web_frames failed (${r.status}): ${r.stderr}`);
    const rgb = fs.readFileSync(out);
    fs.rmSync(out);
    return rgb;
}

// PNG ---------------------------------------------------------------------

const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k)
        c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
});

function crc32(bytes) {
    let c = 0xffffffff;
    for (const b of bytes)
        c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
}

function chunk(kind, data) {
    const head = Buffer.alloc(4);
    head.writeUInt32BE(data.length);
    const body = Buffer.concat([Buffer.from(kind, 'latin1'), data]);
    const tail = Buffer.alloc(4);
    tail.writeUInt32BE(crc32(body));
    return Buffer.concat([head, body, tail]);
}

// RGB bytes, rows top first, as a PNG file.
export function writePng(file, rgb, width = WIDTH, height = HEIGHT) {
    const rows = Buffer.alloc((width * 3 + 1) * height);
    for (let y = 0; y < height; ++y)
        rgb.copy(rows, y * (width * 3 + 1) + 1, y * width * 3, (y + 1) * width * 3);
    const ihdr = Buffer.alloc(13);
    ihdr.writeUInt32BE(width, 0);
    ihdr.writeUInt32BE(height, 4);
    ihdr.set([8, 2, 0, 0, 0], 8);
    fs.writeFileSync(file, Buffer.concat([
        Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
        chunk('IHDR', ihdr), chunk('IDAT', zlib.deflateSync(rows, { level: 9 })), chunk('IEND', Buffer.alloc(0))]));
}

// A PNG file's pixels, for the 8-bit RGB and RGBA files without interlace
// that writePng and the project's icon tool write: { width, height,
// channels, pixels } with the rows top first.
export function readPng(file) {
    const data = fs.readFileSync(file);
    assert.equal(data.subarray(0, 8).toString('latin1'), '\x89PNG\r\n\x1a\n', file + ': not a PNG');
    let width = 0, height = 0, channels = 0;
    const idat = [];
    for (let at = 8; at < data.length;) {
        const length = data.readUInt32BE(at);
        const kind = data.toString('latin1', at + 4, at + 8);
        const body = data.subarray(at + 8, at + 8 + length);
        if (kind === 'IHDR') {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            assert.equal(body[8], 8, file + ': not 8 bits a sample');
            assert.equal(body[12], 0, file + ': interlaced');
            channels = { 2: 3, 6: 4 }[body[9]];
            assert.ok(channels, file + ': neither RGB nor RGBA');
        } else if (kind === 'IDAT') {
            idat.push(body);
        }
        at += 12 + length;
    }
    const raw = zlib.inflateSync(Buffer.concat(idat));
    const stride = width * channels, pixels = Buffer.alloc(stride * height);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        const out = pixels.subarray(y * stride, (y + 1) * stride);
        const prev = y > 0 ? pixels.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
        for (let i = 0; i < stride; ++i) {
            const a = i >= channels ? out[i - channels] : 0, b = prev[i], c = i >= channels ? prev[i - channels] : 0;
            const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
            const predictor = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
            assert.ok(predictor !== undefined, file + ': unknown filter ' + filter);
            out[i] = (line[i] + predictor) & 0xff;
        }
    }
    return { width, height, channels, pixels };
}

// Where a test leaves pictures of a failure.
export function artifactPath(name) {
    return path.join(process.env.HSLVIEW_ARTIFACTS || '.', name);
}

// null if the pictures (RGB, 800x600) are the same; else saves the expected
// and the observed picture and a difference image (differing pixels red,
// the rest dimmed) and says where they differ: how many pixels, the first
// one and both its values.
export function compare(observed, want, name) {
    if (observed.equals(want))
        return null;
    if (observed.length !== want.length)
        return `${name}: ${observed.length} bytes observed, ${want.length} expected`;
    const diff = Buffer.from(want);
    let count = 0, first = -1;
    for (let i = 0; i < want.length; i += 3) {
        if (observed[i] !== want[i] || observed[i + 1] !== want[i + 1] || observed[i + 2] !== want[i + 2]) {
            ++count;
            if (first < 0)
                first = i / 3;
            diff.set([255, 0, 0], i);
        } else {
            diff.set([want[i] >> 2, want[i + 1] >> 2, want[i + 2] >> 2], i);
        }
    }
    const paths = ['-expected.png', '-observed.png', '-diff.png'].map((s) => artifactPath(name + s));
    [want, observed, diff].forEach((picture, k) => writePng(paths[k], picture));
    const px = (b) => `(${b[3 * first]}, ${b[3 * first + 1]}, ${b[3 * first + 2]})`;
    return `${name}: ${count} pixels differ; first at (${first % WIDTH}, ${Math.floor(first / WIDTH)}) ` +
           `expected ${px(want)} observed ${px(observed)}\n  pictures: ${paths.join('\n            ')}`;
}

// A static server ----------------------------------------------------------

const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
                '.css': 'text/css; charset=utf-8', '.png': 'image/png', '.wasm': 'application/wasm' };

// Serves the files of directory on 127.0.0.1 and a port the system chose,
// each response with headers; resolves to { url, requests, close() }, where
// requests lists the paths asked for.
export function serve(directory, headers = {}) {
    const requests = [];
    const server = http.createServer((req, res) => {
        const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
        requests.push(name);
        const file = path.join(directory, path.normalize(name).replace(/^(\.\.[/\\])+/, ''));
        fs.readFile(file, (err, body) => {
            if (err) {
                res.writeHead(404, headers);
                res.end();
                return;
            }
            res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                                 'Cache-Control': 'no-store', ...headers });
            res.end(body);
        });
    });
    return new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(0, '127.0.0.1', () => resolve({
            url: `http://127.0.0.1:${server.address().port}/`,
            requests,
            close: () => new Promise((done) => { server.closeAllConnections?.(); server.close(done); }),
        }));
    });
}
