// The same page from a static web server on 127.0.0.1: as it is, and under
// the strict Content-Security-Policy that the README names.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { KEYLIST, launch, pageDir, serve } from './harness.mjs';

const POLICY = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'";

let b;
before(async () => {
    b = await launch();
    await b.watchPolicy();
});
after(() => b && b.close());

async function served(headers, run) {
    const server = await serve(pageDir, headers);
    try {
        await run(server);
    } finally {
        await server.close();
    }
}

test('served over 127.0.0.1: the start picture, keys, the key list', () => served({}, async (server) => {
    await b.open(server.url + 'index.html');
    await b.checkPicture([], 'served-start');
    await b.press(['P', 'T', 'left']);
    await b.settle(3);
    await b.checkPicture(['P', 'T', 'left'], 'served-keys');
    assert.deepEqual(b.console(), [['log', KEYLIST.replace(/\n$/, '')]]);
}));

test('under the strict policy: no violation, styled, the icon, the start picture', () => served(
    { 'Content-Security-Policy': POLICY }, async (server) => {
        await b.open(server.url + 'index.html');
        await b.checkPicture([], 'csp-start');
        await b.press(['P', 'left']);
        await b.settle(2);
        await b.checkPicture(['P', 'left'], 'csp-keys');
        assert.deepEqual(await b.page.evaluate(() => window.violations), []);
        assert.deepEqual(b.console(), [['log', KEYLIST.replace(/\n$/, '')]]);
        assert.deepEqual(b.errors, []);
        // The stylesheet applies and the icon is the page's own file.
        assert.equal(await b.page.$eval('#keys', (e) => getComputedStyle(e).display), 'flex');
        assert.equal(await b.page.$eval('link[rel="icon"]', (e) => e.href), server.url + 'icon.png');
        assert.ok(fs.existsSync(path.join(pageDir, 'icon.png')));
    }));

test('the policy is in force: an inline style and a data: icon are reported', async () => {
    // What the page avoids, in a page of its own, so that the test above
    // is known to see violations in this browser.
    const dir = fs.mkdtempSync(path.join(b.tmp, 'inline-'));
    fs.writeFileSync(path.join(dir, 'index.html'),
        '<!DOCTYPE html><html><head><link rel="icon" href="data:,"><style>p { color: red; }</style>' +
        '</head><body><p>inline</p></body></html>');
    const server = await serve(dir, { 'Content-Security-Policy': POLICY });
    try {
        await b.page.goto(server.url + 'index.html', { waitUntil: 'load' });
        await b.page.waitForFunction(() => window.violations.length > 0);
        const seen = await b.page.evaluate(() => window.violations.join('\n'));
        assert.match(seen, /^style-src/m);
    } finally {
        await server.close();
    }
});
