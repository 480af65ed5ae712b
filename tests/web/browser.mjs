// A real browser for the page's tests, its benchmark and its screenshot:
// Debian's Chromium or Firefox ESR from their system paths, driven by
// puppeteer-core (Chromium over the DevTools protocol, Firefox over WebDriver
// BiDi), with real key and pointer events, the page's console and errors
// recorded.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import puppeteer from 'puppeteer-core';

import { expand, keyNames } from './keys.mjs';
import { compare, expected, rgbOf } from './pictures.mjs';
import { readPng } from './png.mjs';
import { pageRecord, waitFor } from './record.mjs';
import { browserName, pageUrl } from './setup.mjs';

const executables = { chromium: '/usr/bin/chromium', firefox: '/usr/bin/firefox-esr' };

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

    // Shows the page as printed until the function it resolves to is
    // called: print media emulated where the browser can be told to, else
    // (Firefox under WebDriver BiDi) the style sheets' print rules switched
    // on for the screen, and back off.
    async printed() {
        if (this.name !== 'firefox') {
            await this.page.emulateMediaType('print');
            return () => this.page.emulateMediaType(null);
        }
        const switched = await this.page.evaluate(() => {
            const at = [];
            [...document.styleSheets].forEach((sheet, i) => [...sheet.cssRules].forEach((rule, j) => {
                if (rule instanceof CSSMediaRule && rule.media.mediaText === 'print') {
                    rule.media.mediaText = 'all';
                    at.push([i, j]);
                }
            }));
            return at;
        });
        return () => this.page.evaluate((at) => {
            for (const [i, j] of at)
                document.styleSheets[i].cssRules[j].media.mediaText = 'print';
        }, switched);
    }

    // The page's record: frames, keys, pending, stopped, last; null before
    // the page has one.
    state() {
        return this.page.evaluate(pageRecord);
    }

    // Waits until test(state) holds; fails saying what did not happen.
    wait(test, what, timeout = 30000) {
        return waitFor(() => this.state(), test, `page (${this.name}): ${what}`, timeout);
    }

    // Loads the page (default: the built page from disk), makes its tab the
    // browser's active one and waits for its first frame. Without the
    // activation a busy Firefox may still hand the first key to what had
    // the focus before the page gave it to the picture.
    async open(url = pageUrl) {
        this.logs = [];
        await this.page.goto(url, { waitUntil: 'load' });
        await this.page.bringToFront();
        return this.wait((s) => s && s.frames >= 1 && !s.pending, 'no first frame');
    }

    // What a click on the button of that id saves, caught at the download:
    // the file's name and its PNG's size and pixels as RGB.
    async saved(button) {
        const got = await this.page.evaluate((button) => new Promise((done) => {
            HTMLAnchorElement.prototype.click = function () {
                const name = this.download;
                fetch(this.href).then((r) => r.arrayBuffer()).then((data) => {
                    let s = '';
                    const bytes = new Uint8Array(data);
                    for (let i = 0; i < bytes.length; i += 0x8000)
                        s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
                    done({ name, data: btoa(s) });
                });
            };
            document.getElementById(button).click();
        }), button);
        const file = path.join(this.tmp, 'saved.png');
        fs.writeFileSync(file, Buffer.from(got.data, 'base64'));
        const png = readPng(file);
        const rgb = png.channels === 3 ? png.pixels : Buffer.from(png.pixels.filter((_, i) => i % 4 !== 3));
        return { name: got.name, width: png.width, height: png.height, rgb };
    }

    // Opens the page anew at a link of it (#...): from another page first,
    // since going to the same page with another fragment only moves within
    // it.
    async reopen(link) {
        await this.page.goto('about:blank');
        return this.open(pageUrl + link);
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

    // The canvas as RGB bytes, rows top first, at its own size.
    async canvas(selector = '#view') {
        const data = await this.page.evaluate((selector) => {
            // Through a copy: reading the page's own canvas again and again
            // would make Chromium warn on the console.
            const from = document.querySelector(selector);
            const copy = document.createElement('canvas');
            copy.width = from.width;
            copy.height = from.height;
            const c = copy.getContext('2d');
            c.drawImage(from, 0, 0);
            const d = c.getImageData(0, 0, from.width, from.height).data;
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

    // The text of the element selector.
    text(selector) {
        return this.page.$eval(selector, (e) => e.textContent);
    }

    // The tilt and the azimuth as the module holds them, read from its
    // view record (web/abi.h: at bytes 20 and 24), not from the page.
    moduleView() {
        return this.page.evaluate(() => {
            const x = window.hslview.exports;
            const d = new DataView(x.memory.buffer, x.web_view(), 40);
            return { tilt: d.getInt32(20, true), azimuth: d.getInt32(24, true) };
        });
    }

    // The focus where the viewer takes keys: on the picture where it can
    // have the focus, else on nothing.
    toViewer() {
        return this.page.evaluate(() => {
            const c = document.getElementById('view');
            c.focus();
            if (document.activeElement !== c && document.activeElement)
                document.activeElement.blur();
        });
    }

    // Where pixel (x, y) of the 800x600 canvas is on the screen: its centre.
    screenOf(x, y) {
        return this.page.$eval('#view', (e, x, y) => {
            const r = e.getBoundingClientRect();
            return { x: r.left + (x + 0.5) * r.width / 800, y: r.top + (y + 0.5) * r.height / 600 };
        }, x, y);
    }

    // Where the pointer goes to point at a canvas pixel, with the canvas
    // 1:1: the first whole CSS pixel inside it, since Firefox rounds the
    // pointer's place to whole CSS pixels.
    pointAt(x, y) {
        return this.page.$eval('#view', (e, x, y) => {
            const r = e.getBoundingClientRect();
            return { x: Math.ceil(r.left + x), y: Math.ceil(r.top + y) };
        }, x, y);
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
