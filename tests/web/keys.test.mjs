// The page's keys: keys that change nothing draw nothing; a burst of keys
// makes one frame; ESC and q stop the viewer; the key list on the console.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { KEYLIST, counted, launch } from './harness.mjs';

let b;
before(async () => { b = await launch(); });
after(() => b && b.close());

// Keys that change nothing, each after keys that lead to where it changes
// nothing. The last group the page itself ignores.
const NO_FRAME = [
    ['unbound x', [], 'x'],
    ['unbound z', [], 'z'],
    ['unbound space', [], ' '],
    ['unbound 2', [], '2'],
    ['S in Surface', [], 'S'],
    ['W in Wireframe', ['W'], 'w'],
    ['1 with gamma on', ['1'], '1'],
    ['0 with gamma off', [], '0'],
    ['up at 180', ['up*105'], 'up'],
    ['down at 0', ['down*75'], 'down'],
    ['F1', [], 'F1'],
    ['Home', [], 'Home'],
    ['Shift', [], 'Shift'],
];

function consoleClean(logs) {
    for (const [type, text] of logs)
        assert.ok(!['error', 'warn', 'warning'].includes(type), `console ${type}: ${text}`);
}

test('keys that change nothing draw no frame', async (t) => {
    for (const [name, before, key] of NO_FRAME) {
        await t.test(name, async () => {
            await b.open();
            await b.press(before);
            const s = await b.settle(counted(before));
            await b.press([key]);
            const s2 = await b.settle(s.keys + counted([key]));
            await b.nextFrames(3);
            const s3 = await b.state();
            assert.deepEqual([s2.frames, s3.frames], [s.frames, s.frames], name);
            assert.equal(s3.pending, false);
            await b.checkPicture(before, 'noframe-' + name.replace(/ /g, '-'));
        });
    }
});

test('keys taken before the next animation frame give one frame with all their changes', async () => {
    await b.open();
    const before = (await b.state()).frames;
    // All at once, in one task, so that no animation frame comes between.
    await b.page.evaluate((keys) => {
        const target = document.activeElement || document.body;
        for (const key of keys)
            target.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true }));
    }, ['p', 'ArrowLeft', 'ArrowLeft', 'a']);
    const s = await b.settle(4);
    assert.equal(s.frames, before + 1);
    await b.checkPicture(['p', 'left', 'left', 'a'], 'burst-one-frame');

    const keys = ['P', 'left', 'left', 'T', 'A', 'up', '1', 'W', 'right', 's', '0', 'p', 'down'];
    await b.open();
    await b.press(keys);
    const s2 = await b.settle(counted(keys));
    assert.ok(s2.frames <= 1 + keys.length, `${s2.frames} frames for ${keys.length} keys`);
    await b.checkPicture(keys, 'burst');
});

test('ESC, q and Q stop the viewer: no more frames, keys or buttons; the page says so', async (t) => {
    for (const key of ['x1b', 'q', 'Q']) {
        await t.test(key, async () => {
            await b.open();
            await b.press(['P']);
            const s = await b.settle(1);
            await b.press([key]);
            await b.wait((s) => s.stopped, 'viewer did not stop');
            await b.press(['T', 'left']);
            assert.equal(await b.page.$eval('#keys button[aria-keyshortcuts="ArrowLeft"]', (e) => e.disabled), true);
            await b.nextFrames(3);
            const s2 = await b.state();
            assert.deepEqual([s2.frames, s2.keys, s2.pending], [s.frames, 2, false]);
            const status = await b.page.$eval('#status', (e) => e.textContent);
            assert.match(status, /stopped/);
            await b.checkPicture(['P'], 'quit');
            consoleClean(b.console());
            await b.page.reload({ waitUntil: 'load' });
            await b.wait((s) => s && s.frames === 1 && !s.stopped, 'no viewer after reloading');
            // The link in the address keeps the view across the reload.
            await b.checkPicture(['P'], 'quit-reloaded');
        });
    }
});

test('the key list goes to the console at start-up, and nothing else', async () => {
    await b.open();
    await b.press(['P', 'left']);
    await b.settle(2);
    assert.deepEqual(b.console(), [['log', KEYLIST.replace(/\n$/, '')]]);
});
