// The page installed and offline where it is served: its service worker
// and web app manifest, over the project's own server on 127.0.0.1, under
// the strict policy with Trusted Types required; and opened from disk,
// neither asked for.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { KEYLIST, browserName, launch, pageDir, pageUrl, root, serve } from './harness.mjs';

const POLICY = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; require-trusted-types-for 'script'";
const chromium = browserName === 'chromium';
const keyList = [['log', KEYLIST.replace(/\n$/, '')]];

let b;
before(async () => {
    b = await launch();
    await b.watchPolicy();
});
after(() => b && b.close());

// The build's files as the worker is to keep them: every file of the
// folder but the worker itself, which the browser keeps; name -> SHA-256.
function sums(dir) {
    const out = {};
    for (const f of fs.readdirSync(dir).sort())
        if (f !== 'worker.js')
            out[f] = crypto.createHash('sha256').update(fs.readFileSync(path.join(dir, f))).digest('hex');
    return out;
}

// A copy of the built page in a folder of its own, served under the
// policy; run(server, dir), then the server closed.
async function served(run) {
    const dir = fs.mkdtempSync(path.join(b.tmp, 'page-'));
    fs.cpSync(pageDir, dir, { recursive: true });
    const server = await serve(dir, { 'Content-Security-Policy': POLICY });
    b.errors = [];
    try {
        await run(server, dir);
    } finally {
        await b.page.setOfflineMode(false);
        await server.close();
    }
}

// Opens the served page and waits until its worker controls it; the page
// is still the one opened (the worker's taking it over did not reload it).
async function openControlled(server) {
    await b.open(server.url + 'index.html');
    await b.page.evaluate(() => { window.opened = true; });
    await b.page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
    await b.nextFrames(3);
    assert.equal(await b.page.evaluate(() => window.opened), true, 'the page reloaded by itself');
}

// The caches of the page's origin: name -> { file name -> SHA-256 }.
function caches() {
    return b.page.evaluate(async () => {
        const hex = (d) => Array.from(new Uint8Array(d), (x) => x.toString(16).padStart(2, '0')).join('');
        const out = {};
        for (const name of await window.caches.keys()) {
            const cache = await window.caches.open(name);
            out[name] = {};
            for (const r of await cache.keys()) {
                const body = await (await cache.match(r)).arrayBuffer();
                out[name][new URL(r.url).pathname.slice(1)] = hex(await crypto.subtle.digest('SHA-256', body));
            }
        }
        return out;
    });
}

// The version the build wrote into the worker.
function version(dir) {
    return /const version = '([0-9a-f]{16})';/.exec(fs.readFileSync(path.join(dir, 'worker.js'), 'latin1'))[1];
}

test('served: the worker ready, its one cache holding exactly the build\'s files, the manifest linked, ' +
     'no violation', () => served(async (server, dir) => {
    await openControlled(server);
    assert.deepEqual(await caches(), { ['hslview-' + version(dir)]: sums(dir) });
    assert.equal(await b.page.$eval('link[rel="manifest"]', (e) => e.href), server.url + 'manifest.webmanifest');
    assert.deepEqual(await b.page.evaluate(() => window.violations), []);
    assert.deepEqual(b.console(), keyList);
    assert.deepEqual(b.errors, []);
    // Trusted Types are in force: a script's address from a string is refused.
    assert.equal(await b.page.evaluate(() => {
        try {
            document.createElement('script').src = 'x.js';
            return 'taken';
        } catch (e) {
            return e.name;
        }
    }), 'TypeError');
    // The refusal is reported, and Firefox also reports it as an error of
    // the page, after the call: both are waited for here, so that neither
    // lands in the next test's record.
    await b.page.waitForFunction(() => window.violations.length === 1, { timeout: 10000 });
    assert.match(await b.page.evaluate(() => window.violations.join('\n')), /^require-trusted-types-for/);
    if (!chromium && b.errors.length === 0)
        await new Promise((done) => b.page.once('pageerror', done));
    assert.ok(b.errors.every((e) => /require-trusted-types-for|injection sink/.test(e)), b.errors.join('\n'));
}));

test('offline and reloaded: every file from the worker, the start picture', () => served(async (server, dir) => {
    await openControlled(server);
    await b.page.setOfflineMode(true);
    const asked = server.requests.length;
    b.console();
    const responses = [];
    const record = (r) => responses.push(r);
    b.page.on('response', record);
    try {
        await b.page.reload({ waitUntil: 'load' });
        await b.wait((s) => s && s.frames >= 1 && !s.pending, 'no first frame offline');
    } finally {
        b.page.off('response', record);
    }
    await b.checkPicture([], 'offline-start');
    // The check for a newer version failed quietly.
    assert.deepEqual(b.console(), keyList);
    // Each of the build's files, asked for now, is the build's.
    const got = await b.page.evaluate(async (names) => {
        const hex = (d) => Array.from(new Uint8Array(d), (x) => x.toString(16).padStart(2, '0')).join('');
        const out = {};
        for (const n of names)
            out[n] = hex(await crypto.subtle.digest('SHA-256', await (await fetch(n)).arrayBuffer()));
        return out;
    }, Object.keys(sums(dir)));
    assert.deepEqual(got, sums(dir));
    // Nothing of the page's reached the server; its own loads came through
    // the worker. The worker script is not among them: the browser itself
    // checks it for a newer version after a load, a check that Firefox's
    // emulated offline mode does not always reach, and one begun before
    // going offline may arrive after the count (seen on a loaded machine).
    assert.deepEqual(server.requests.slice(asked).filter((r) => r !== '/worker.js'), []);
    assert.equal(await b.page.evaluate(() => navigator.serviceWorker.controller !== null), true);
    if (chromium) {
        // Firefox tells neither the page's timing nor puppeteer whether a
        // load went through the worker.
        const loads = await b.page.evaluate(() => performance.getEntriesByType('navigation')
            .concat(performance.getEntriesByType('resource')).map((e) => [e.name, e.workerStart > 0]));
        assert.ok(loads.length >= 20, JSON.stringify(loads));
        assert.deepEqual(loads.filter(([, worker]) => !worker), []);
        assert.ok(responses.length >= 20);
        assert.deepEqual(responses.filter((r) => !r.fromServiceWorker()).map((r) => r.url()), []);
    }
    assert.deepEqual(await b.page.evaluate(() => window.violations), []);
    assert.deepEqual(b.errors, []);
}));

test('a new build served: the update offered, no reload until asked, the old cache gone after', () => served(
    async (server, dir) => {
        await openControlled(server);
        const old = 'hslview-' + version(dir);
        // A new build: a file changed, the worker written again as the
        // build writes it.
        fs.appendFileSync(path.join(dir, 'style.css'), '/* another build */\n');
        const files = fs.readdirSync(pageDir).filter((f) => f !== 'worker.js' && f !== 'hslview.wasm.js');
        const r = spawnSync(process.env.HSLVIEW_CMAKE || 'cmake',
                            [`-DSRC=${path.join(root, 'web')}`, `-DOUT=${dir}`,
                             `-DFILES=${files.concat('hslview.wasm.js').join(';')}`,
                             '-P', path.join(root, 'web', 'worker.cmake')], { encoding: 'utf8' });
        assert.equal(r.status, 0, r.stderr);
        const now = 'hslview-' + version(dir);
        assert.notEqual(now, old);
        // Opened again, the page is the old build's, and finds the new one.
        await b.open(server.url + 'index.html');
        await b.page.evaluate(() => { window.sameDocument = true; });
        await b.page.waitForFunction(() => !document.getElementById('update').hidden, { timeout: 30000 });
        assert.equal(await b.page.$eval('#update', (e) => e.textContent), 'Reload for the new version');
        assert.match(await b.page.$eval('#status', (e) => e.textContent), /A new version of this page is ready\.$/);
        // Both caches now; the page stays as it is, and keys still work.
        assert.deepEqual(Object.keys(await caches()).sort(), [old, now].sort());
        await b.page.focus('#view');
        await b.press(['P']);
        await b.settle(1);
        await b.checkPicture(['P'], 'update-offered');
        assert.equal(await b.page.evaluate(() => window.sameDocument), true);
        // Asked, the page reloads into the new build, whose cache alone is left.
        await Promise.all([b.page.waitForNavigation({ waitUntil: 'load' }), b.page.click('#update')]);
        await b.wait((s) => s && s.frames >= 1 && !s.pending, 'no first frame after the update');
        assert.equal(await b.page.evaluate(() => window.sameDocument), undefined);
        await b.page.waitForFunction((old) => caches.keys().then((k) => !k.includes(old)), { timeout: 30000 }, old);
        assert.deepEqual(await caches(), { [now]: sums(dir) });
        // The view kept, as the link has it.
        assert.match(await b.page.evaluate(() => location.hash), /prism/);
        await b.checkPicture(['P'], 'updated');
        assert.deepEqual(b.errors, []);
    }));

if (chromium) {
    test('installable: Chromium finds no installability error', () => served(async (server) => {
        await openControlled(server);
        const cdp = await b.page.createCDPSession();
        try {
            const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
            assert.deepEqual(installabilityErrors, []);
        } finally {
            await cdp.detach();
        }
    }));
}

test('from disk: no manifest or worker asked for, nothing on the console but the key list', async () => {
    const asked = [];
    const record = (r) => asked.push(r.url());
    b.page.on('request', record);
    try {
        await b.page.goto('about:blank');
        await b.open(pageUrl);
        await b.nextFrames(4);
    } finally {
        b.page.off('request', record);
    }
    // Firefox tells puppeteer of no load from file://.
    assert.deepEqual(asked.filter((u) => /manifest|worker\.js/.test(u)), []);
    if (chromium)
        assert.ok(asked.some((u) => u.endsWith('/install.js')), 'the install script was not loaded');
    assert.equal(await b.page.$('link[rel="manifest"]'), null);
    assert.equal(await b.page.$('#update'), null);
    assert.deepEqual(b.console(), keyList);
    assert.deepEqual(b.errors, []);
});
