// The buttons under the picture: each is its key, and a held arrow repeats
// like a held key, until its press ends.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launch } from './harness.mjs';

let b;
before(async () => { b = await launch(); });
after(() => b && b.close());

// The buttons, by the key code each carries, and the key each stands for.
const BUTTONS = [['[data-special="100"]', 'left'], ['[data-special="102"]', 'right'],
                 ['[data-special="101"]', 'up'], ['[data-special="103"]', 'down'],
                 ['[data-key="87"]', 'W'], ['[data-key="83"]', 'S'], ['[data-key="80"]', 'P'],
                 ['[data-key="84"]', 'T'], ['[data-key="65"]', 'A'], ['[data-key="49"]', '1'],
                 ['[data-key="48"]', '0']];
const LEFT = '#keys button[data-special="100"]';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

test('every button is its key; a held arrow repeats like a held key', async (t) => {
    await b.open();
    const press = [];
    for (const [selector, key] of [...BUTTONS, ['[data-key="80"]', 'P'], ['[data-special="100"]', 'left']]) {
        press.push(key);
        await t.test(`${key} ${selector}`, async () => {
            await b.click('#keys button' + selector);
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
