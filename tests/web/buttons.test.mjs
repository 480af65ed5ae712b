// The buttons under the picture: each is its key, and a held arrow repeats
// like a held key, until its press ends.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launch } from './harness.mjs';

let b;
before(async () => { b = await launch(); });
after(() => b && b.close());

// The buttons by the names the browser gives them (its accessibility
// tree), which say what they do, and the keys they stand for.
const BUTTONS = [['Turn left', 'left'], ['Turn right', 'right'], ['Tilt up', 'up'], ['Tilt down', 'down'],
                 ['W Wireframe', 'W'], ['S Surface', 'S'], ['P Pyr/Prism', 'P'], ['T Tree/Solid', 'T'],
                 ['A Axes', 'A'], ['1 gamma on', '1'], ['0 gamma off', '0']];
const LEFT = '#keys button[aria-keyshortcuts="ArrowLeft"]';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

test('every button is its key; a held arrow repeats like a held key', async (t) => {
    await b.open();
    const press = [];
    for (const [name, key] of [...BUTTONS, ['P Pyr/Prism', 'P'], ['Turn left', 'left']]) {
        press.push(key);
        await t.test(name, async () => {
            const button = await b.page.$(`::-p-aria([name="${name}"][role="button"])`);
            assert.ok(button, 'no button named ' + name);
            await button.click();
            await b.settle(press.length);
            await b.checkPicture(press, 'button-' + key);
        });
    }
    await t.test('held left', async () => {
        const keys = (await b.state()).keys;
        const { x, y } = await b.centre(LEFT);
        await b.page.mouse.move(x, y);
        await b.page.mouse.down();
        await sleep(1200);
        await b.page.mouse.up();
        await sleep(200);
        const s = await b.settle((await b.state()).keys);
        const held = s.keys - keys;
        assert.ok(held >= 5, `a held arrow button should repeat; ${held} steps`);
        await b.checkPicture([...press, `left*${held}`], 'button-held-left');
    });
});

// Holds the Left button down until its repeat has begun; returns the keys
// taken so far.
async function holdLeft() {
    await b.open();
    const { x, y } = await b.centre(LEFT);
    await b.page.mouse.move(x, y);
    await b.page.mouse.down();
    const s = await b.wait((s) => s.keys >= 3, 'a held arrow button should repeat');
    return s.keys;
}

// Fails unless no step comes for a while, longer than the pause before the
// repeat and many repeats; returns the steps taken.
async function checkStopped(name) {
    const keys = (await b.state()).keys;
    await sleep(700);
    const now = (await b.state()).keys;
    assert.equal(now, keys, `the repeat went on: ${now - keys} steps after ${name}`);
    return keys;
}

// The picture must then be Left that many times.
async function checkPicture(keys, name) {
    await b.settle(keys);
    await b.checkPicture([`left*${keys}`], 'button-stopped-' + name);
}

test('a held arrow\'s repeat ends with its press, wherever it ends', async (t) => {
    await t.test('released over the picture', async () => {
        await holdLeft();
        const c = await b.centre('#view');
        await b.page.mouse.move(c.x, c.y, { steps: 4 });
        await b.page.mouse.up();
        await checkPicture(await checkStopped('released-elsewhere'), 'released-elsewhere');
    });
    await t.test('another tab in front: the page hidden and out of focus', async () => {
        await holdLeft();
        const other = await b.browser.newPage();
        let keys;
        try {
            await other.bringToFront();
            await b.page.waitForFunction(() => document.hidden);
            keys = await checkStopped('hidden');
        } finally {
            await other.close();
            await b.page.bringToFront();
            await b.page.mouse.up();
        }
        // A hidden page draws no frames; the last one comes now.
        await checkPicture(keys, 'hidden');
    });
    await t.test('the page hidden, as the browser says it', async () => {
        // What the page sees when it is hidden, on every run and in every
        // browser: headless ones do not always hide a page behind a tab.
        await holdLeft();
        await b.page.evaluate(() => {
            Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
            document.dispatchEvent(new Event('visibilitychange'));
        });
        const keys = await checkStopped('visibilitychange');
        await b.page.evaluate(() => { delete document.hidden; });
        await b.page.mouse.up();
        await checkPicture(keys, 'visibilitychange');
    });
    await t.test('the window loses the focus', async () => {
        await holdLeft();
        // A headless window has no focus of the system's to lose; the
        // browser's blur event is what the page sees when it does.
        await b.page.evaluate(() => window.dispatchEvent(new FocusEvent('blur')));
        const keys = await checkStopped('blur');
        await b.page.mouse.up();
        await checkPicture(keys, 'blur');
    });
});
