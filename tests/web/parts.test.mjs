// The page's scripts as parts with declared dependencies: one global, the
// facade, frozen once the viewer is on it; each part's needs checked in the
// order of loading; events only of a part loaded before.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launch } from './harness.mjs';

let b;
before(async () => { b = await launch(); });
after(() => b && b.close());

test('one global, the facade, frozen; its tools only through the registry', async () => {
    await b.open();
    const got = await b.page.evaluate(() => {
        const v = window.hslview;
        let added = true;
        try {
            v.marks = {};
        } catch (e) {
            added = false;
        }
        return { globals: Object.keys(window).filter((k) => /^hslview/i.test(k)), frozen: Object.isFrozen(v),
                 added: added && 'marks' in v, finder: typeof v.tool('finder').current,
                 members: ['link', 'copy', 'saving', 'found', 'marks', 'cloud', 'image'].filter((k) => k in v) };
    });
    assert.deepEqual(got, { globals: ['hslview'], frozen: true, added: false, finder: 'function', members: [] });
    assert.deepEqual(b.errors, []);
});

test('a part loaded before one it needs is refused, naming both; so is an event no part tells', async () => {
    await b.open();
    const said = await b.page.evaluate(() => {
        const v = window.hslview, out = [];
        for (const f of [() => v.define('early', { needs: ['viewer', 'later'] }, () => ({})),
                         () => v.define('marks', { needs: [] }, () => ({})),
                         () => v.on('nobody', () => {}),
                         () => v.define('loud', {}, (parts, tell) => tell('frame'))])
            try {
                f();
                out.push('taken');
            } catch (e) {
                out.push(e.message);
            }
        return out;
    });
    assert.deepEqual(said, ['hslview: "early" needs "later", not loaded before it',
                            'hslview: "marks" is defined twice',
                            'hslview: no part loaded so far tells "nobody"',
                            'hslview: "loud" tells "frame", which it did not declare']);
});
