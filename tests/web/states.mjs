// The viewer's states that the page's pictures are checked in, by the keys
// that lead there from the start: every form, the tilts at and past their
// limits, the azimuth's wrap; and the tests of their pictures.
import { after, before, test } from 'node:test';

import { counted } from './keys.mjs';

// States of the viewer, by the keys that lead there from the start.
export const FORMS = [
    ['surface-pyramid-solid', []],
    ['surface-prism-solid', ['P']],
    ['surface-pyramid-tree', ['T']],
    ['surface-prism-tree', ['p', 't']],
    ['wireframe-pyramid-solid', ['W']],
    ['wireframe-prism-solid', ['w', 'P']],
    ['wireframe-pyramid-tree', ['W', 'T']],
    ['wireframe-prism-tree', ['W', 'P', 'T']],
    ['gamma', ['1']],
    ['gamma-prism-tree', ['P', 'T', '1']],
    ['gamma-wireframe', ['W', '1']],
    ['axes', ['A']],
    ['axes-wireframe-prism', ['a', 'W', 'P']],
    ['axes-from-below', ['A', 'P', 'up*40']],
];
export const TILTS = [
    ['tilt-0', ['down*75']],
    ['tilt-90', ['up*15']],
    ['tilt-91', ['up*16']],
    ['tilt-180', ['up*105']],
    ['tilt-past-180', ['up*110']],
    ['tilt-past-0', ['down*80']],
];
// Each key draws a frame here, so the long runs are in Wireframe, whose
// frames are the quickest.
export const AZIMUTHS = [
    ['right-at-0', ['right']],
    ['lefts-360', ['W', 'A', 'left*360']],
    // Angles whose sine or cosine the page's C library rounds otherwise.
    ['tilt-72-azimuth-15', ['down*3', 'left*15']],
    ['tilt-113-azimuth-222', ['W', 'P', 'up*38', 'right*138']],
];

// The picture tests of every state above, in the browser that start()
// opens: each state's keys pressed as real key events, and its picture
// compared pixel for pixel with the native frame.
export function pictureTests(start) {
    let b;
    before(async () => { b = await start(); });
    after(() => b && b.close());

    const checkStates = async (t, states) => {
        for (const [name, keys] of states) {
            await t.test(name, async () => {
                await b.open();
                await b.press(keys);
                await b.settle(counted(keys));
                await b.checkPicture(keys, name);
            });
        }
    };

    test('forms: eight forms, gamma and axes', (t) => checkStates(t, FORMS));
    test('tilts at and past their limits', (t) => checkStates(t, TILTS));
    test('azimuth: the wrap both ways, angles the page\'s C library rounds otherwise', (t) => checkStates(t, AZIMUTHS));
}
