// The same page from a static web server on 127.0.0.1.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { KEYLIST, launch, pageDir, serve } from './harness.mjs';

let b, server;
before(async () => {
    server = await serve(pageDir);
    b = await launch();
});
after(async () => {
    if (b)
        await b.close();
    if (server)
        await server.close();
});

test('served over 127.0.0.1: the start picture, keys, the key list', async () => {
    await b.open(server.url + 'index.html');
    await b.checkPicture([], 'served-start');
    await b.press(['P', 'T', 'left']);
    await b.settle(3);
    await b.checkPicture(['P', 'T', 'left'], 'served-keys');
    assert.deepEqual(b.console(), [['log', KEYLIST.replace(/\n$/, '')]]);
});
