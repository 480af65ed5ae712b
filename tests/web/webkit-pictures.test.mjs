// The page's pictures in WebKit (WebKitGTK): every form, the tilts at and
// past their limits, the azimuth's wrap, each compared pixel for pixel with
// the native frame for the same real key events.
import { after, before, test } from 'node:test';

import { counted } from './harness.mjs';
import { AZIMUTHS, FORMS, TILTS } from './states.mjs';
import { launchWebKit } from './webkit.mjs';

let b;
before(async () => { b = await launchWebKit(); });
after(() => b && b.close());

async function checkStates(t, states) {
    for (const [name, keys] of states) {
        await t.test(name, async () => {
            await b.open();
            await b.press(keys);
            await b.settle(counted(keys));
            await b.checkPicture(keys, name);
        });
    }
}

test('forms: eight forms, gamma and axes', (t) => checkStates(t, FORMS));
test('tilts at and past their limits', (t) => checkStates(t, TILTS));
test('azimuth: the wrap both ways, angles the page\'s C library rounds otherwise', (t) => checkStates(t, AZIMUTHS));
