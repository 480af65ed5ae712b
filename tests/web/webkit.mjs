// WebKit for the page's tests: WebKitGTK's MiniBrowser in a private Xvfb,
// driven by Debian's WebKitWebDriver through WebDriver's HTTP protocol
// (this small client speaks the few commands the tests use), with the
// calls the tests make of a puppeteer session: open the page, press keys,
// read the canvas, compare it with the native frame.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';

import { expand } from './keys.mjs';
import { compare, expected, rgbOf } from './pictures.mjs';
import { pageRecord, sleep, waitFor } from './record.mjs';
import { pageUrl } from './setup.mjs';

// As CTest gives them (tests/web/CMakeLists.txt), else Debian's on x86-64.
const DRIVER = process.env.HSLVIEW_WEBKIT_DRIVER || 'WebKitWebDriver';
const MINIBROWSER = process.env.HSLVIEW_MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const XVFB = process.env.HSLVIEW_XVFB || 'Xvfb';

// Keys by the names web_frames takes, as WebDriver codes them.
const keyCodes = { left: '\uE012', up: '\uE013', right: '\uE014', down: '\uE015', x1b: '\uE00C' };

// A port no one listens on now.
function freePort() {
    return new Promise((resolve, reject) => {
        const s = net.createServer();
        s.once('error', reject);
        s.listen(0, '127.0.0.1', () => {
            const { port } = s.address();
            s.close(() => resolve(port));
        });
    });
}

// Starts Xvfb on a display it picks itself (-displayfd); resolves to
// { display, process }.
function startXvfb() {
    const xvfb = spawn(XVFB, ['-displayfd', '3', '-screen', '0', '2400x1800x24', '-nolisten', 'tcp'],
                       { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
    let err = '';
    xvfb.stderr.on('data', (d) => { err += d; });
    return new Promise((resolve, reject) => {
        let out = '';
        xvfb.stdio[3].on('data', (d) => {
            out += d;
            if (out.includes('\n'))
                resolve({ display: ':' + out.trim(), process: xvfb });
        });
        xvfb.once('exit', (code) => reject(new Error(`Xvfb ended (${code}) before it had a display: ${err}`)));
    });
}

// Ends a process that this file started and waits until it has.
function ended(child) {
    if (child.exitCode !== null || child.signalCode !== null)
        return Promise.resolve();
    const gone = new Promise((resolve) => child.once('exit', resolve));
    child.kill();
    return gone;
}

// MiniBrowser with a fresh profile in its own Xvfb, its window's web view
// width x height CSS pixels, at scale device pixels each (GDK_SCALE).
export async function launchWebKit({ width = 1000, height = 900, scale = 1 } = {}) {
    const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'hslview-webkit-'));
    const xvfb = await startXvfb();
    let driver = null;
    try {
        const port = await freePort();
        driver = spawn(DRIVER, ['--port=' + port], {
            env: { ...process.env, DISPLAY: xvfb.display, GDK_SCALE: String(scale), GDK_BACKEND: 'x11',
                   XDG_CACHE_HOME: path.join(tmp, 'cache'), XDG_DATA_HOME: path.join(tmp, 'data'),
                   XDG_CONFIG_HOME: path.join(tmp, 'config') },
            stdio: ['ignore', 'ignore', 'pipe'],
        });
        let err = '';
        driver.stderr.on('data', (d) => { err += d; });
        const session = new WebKitSession(`http://127.0.0.1:${port}`, xvfb.process, driver, tmp);
        // The driver answers once it listens.
        for (const end = Date.now() + 30000; ;) {
            try {
                await session.send('GET', '/status');
                break;
            } catch (e) {
                if (driver.exitCode !== null || Date.now() > end)
                    throw new Error(`WebKitWebDriver did not start: ${err || e.message}`);
                await sleep(50);
            }
        }
        const s = await session.send('POST', '/session', { capabilities: { alwaysMatch: {
            'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] } } } });
        session.id = s.sessionId;
        await session.fit(width, height);
        return session;
    } catch (e) {
        await Promise.all([driver, xvfb.process].filter(Boolean).map(ended));
        fs.rmSync(tmp, { recursive: true, force: true, maxRetries: 20, retryDelay: 50 });
        throw e;
    }
}

export class WebKitSession {
    constructor(base, xvfb, driver, tmp) {
        this.name = 'webkit';
        this.base = base;
        this.xvfb = xvfb;
        this.driver = driver;
        this.tmp = tmp;
        this.id = null;
    }

    // Ends the session (which closes the browser), then the driver and
    // Xvfb, and removes the profile once they have gone.
    async close() {
        try {
            if (this.id)
                await this.send('DELETE', `/session/${this.id}`).catch(() => {});
        } finally {
            await Promise.all([this.driver, this.xvfb].map(ended));
            fs.rmSync(this.tmp, { recursive: true, force: true, maxRetries: 20, retryDelay: 50 });
        }
    }

    // One WebDriver command; its value, or an error naming the command.
    async send(method, where, body) {
        const r = await fetch(this.base + where, {
            method, headers: { 'Content-Type': 'application/json; charset=utf-8' },
            body: body === undefined ? undefined : JSON.stringify(body),
        });
        const answer = await r.json();
        if (!r.ok)
            throw new Error(`WebDriver ${method} ${where}: ${answer.value?.error}: ${answer.value?.message}`);
        return answer.value;
    }

    command(method, what, body) {
        return this.send(method, `/session/${this.id}${what}`, body);
    }

    // The window sized so that its web view is width x height CSS pixels:
    // the window grown or shrunk by what the web view lacks, and the web
    // view's own resize waited for each time, since the window manager's
    // answer comes after the call (and may come in steps).
    async fit(width, height) {
        const inner = () => this.evaluate(() => [innerWidth, innerHeight]);
        for (let step = 0; step < 6; ++step) {
            const [w, h] = await inner();
            if (w === width && h === height)
                break;
            const rect = await this.command('GET', '/window/rect');
            await this.evaluate(() => {
                window.resized = false;
                addEventListener('resize', () => { window.resized = true; }, { once: true });
            });
            await this.command('POST', '/window/rect',
                               { width: rect.width + width - w, height: rect.height + height - h });
            await this.until(() => window.resized, 'the web view was not resized');
        }
        assert.deepEqual(await inner(), [width, height], 'the web view\'s size');
    }

    // f(...args) in the page, its result (a promise's once it settles).
    evaluate(f, ...args) {
        return this.command('POST', '/execute/sync',
                            { script: `return (${f}).apply(null, arguments);`, args });
    }

    // The page's record, as the other browsers' sessions read it.
    state() {
        return this.evaluate(pageRecord);
    }

    wait(test, what, timeout = 30000) {
        return waitFor(() => this.state(), test, `page (webkit): ${what}`, timeout);
    }

    // Waits until f(...args) in the page is true.
    async until(f, what, ...args) {
        for (const end = Date.now() + 30000; ;) {
            if (await this.evaluate(f, ...args))
                return;
            if (Date.now() > end)
                throw new Error(`page (webkit): ${what}`);
            await sleep(15);
        }
    }

    // Loads the page (default: the built page from disk) anew, from
    // another page first, and waits for its first frame.
    async open(url = pageUrl) {
        await this.command('POST', '/url', { url: 'about:blank' });
        await this.command('POST', '/url', { url });
        return this.wait((s) => s && s.frames >= 1 && !s.pending, 'no first frame');
    }

    // Real key events through the browser, one press and release each, in
    // order, to whatever has the focus.
    async press(keys) {
        const actions = [];
        for (const k of expand(keys)) {
            const value = keyCodes[k] || k;
            actions.push({ type: 'keyDown', value }, { type: 'keyUp', value });
        }
        if (actions.length)
            await this.command('POST', '/actions', { actions: [{ type: 'key', id: 'keys', actions }] });
    }

    settle(keys) {
        return this.wait((s) => s.keys === keys && !s.pending, `keys not taken or frame not drawn (want ${keys} keys)`);
    }

    // The pointer to (x, y) of the viewport, pressed and let go there if
    // click.
    async pointer(x, y, click = false) {
        const actions = [{ type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport', duration: 0 }];
        if (click)
            actions.push({ type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 });
        await this.command('POST', '/actions', { actions: [{ type: 'pointer', id: 'mouse',
                                                             parameters: { pointerType: 'mouse' }, actions }] });
    }

    async centre(selector) {
        return this.evaluate((selector) => {
            const b = document.querySelector(selector).getBoundingClientRect();
            return { x: b.left + b.width / 2, y: b.top + b.height / 2 };
        }, selector);
    }

    // A real click on the centre of selector.
    async click(selector) {
        const { x, y } = await this.centre(selector);
        await this.pointer(x, y, true);
    }

    // Text typed into the element selector, which gets the focus.
    async type(selector, text) {
        const el = await this.command('POST', '/element', { using: 'css selector', value: selector });
        await this.command('POST', `/element/${Object.values(el)[0]}/value`, { text });
    }

    // The canvas as RGB bytes, rows top first, at its own size.
    async canvas(selector = '#view') {
        const data = await this.evaluate((selector) => {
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

    async checkPicture(keys, name) {
        const failure = compare(await this.canvas(), expected(keys, this.tmp), `web-webkit-${name}`);
        if (failure)
            assert.fail(failure);
    }
}
