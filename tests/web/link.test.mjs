// The link to the view: opened at load or on the open page, the view, its
// bad parts named in the status line, and the address's fragment following
// every change, at most twice a second and at once when the viewer stops.
//
// Expected pictures come from the native renderer after the equivalent keys
// (checkPicture).
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { counted, launch } from './harness.mjs';

let b;
before(async () => {
    b = await launch();
    await b.watchPolicy();
});
after(() => b && b.close());

const openLink = (link) => b.reopen(link);

// The start view's words.
const START = 'Pyramid, Solid, Surface, axes off, gamma curve off, tilt 75°, azimuth 0°.';

// Links with every mode, each with the keys that give its view.
const LINKS = [
    ['#tilt=120&azimuth=200&prism&tree&wireframe&axes&gamma', ['p', 't', 'w', 'a', '1', 'left*200', 'up*45'],
     'Prism, Tree, Wireframe, axes on, gamma curve on, tilt 120°, azimuth 200°.'],
    ['#azimuth=359&tilt=0&wireframe', ['w', 'right', 'down*75'],
     'Pyramid, Solid, Wireframe, axes off, gamma curve off, tilt 0°, azimuth 359°.'],
    ['#tilt=180&azimuth=90&prism&gamma', ['p', '1', 'left*90', 'up*105'],
     'Prism, Solid, Surface, axes off, gamma curve on, tilt 180°, azimuth 90°.'],
    ['#tree&axes', ['t', 'a'], 'Pyramid, Tree, Surface, axes on, gamma curve off, tilt 75°, azimuth 0°.'],
];

// Waits for the address's fragment to be link.
const linkIs = (link) => b.page.waitForFunction((link) => location.hash === link, { timeout: 5000 }, link);

test('a link opens its view with one frame, the picture of its keys', async () => {
    for (const [link, keys, words] of LINKS) {
        const s = await openLink(link);
        await b.nextFrames(3);
        assert.equal((await b.state()).frames, 1, link);
        assert.equal(s.frames, 1, link);
        assert.equal(await b.text('#status'), words, link);
        await b.checkPicture(keys, 'link');
    }
});

test('the link follows every change without a history entry each, and a new link on the open page', async () => {
    const { keys } = await openLink('#tilt=120&azimuth=200&prism');
    assert.equal(await b.page.evaluate(() => location.hash), '#tilt=120&azimuth=200&prism');
    const entries = await b.page.evaluate(() => history.length);
    const more = ['left', 'left', 'T', 'down', 'a', 'w', '1'];
    await b.press(more);
    await b.settle(keys + more.length);
    await linkIs('#tilt=119&azimuth=202&prism&tree&wireframe&axes&gamma');
    assert.equal(await b.page.evaluate(() => history.length), entries);
    const back = ['p', 's', 't', 'a', '0', 'right*202', 'down*119'];
    await b.press(back);
    await b.settle(keys + more.length + counted(back));
    await linkIs('#tilt=0&azimuth=0');
    // A frame for each of many keys in a row: the browser takes every
    // change of the fragment, without a warning.
    b.console();
    const many = ['left*250'];
    const { keys: sofar } = await b.state();
    await b.press(many);
    await b.settle(sofar + 250);
    await linkIs('#tilt=0&azimuth=250');
    assert.deepEqual(b.console(), []);
    assert.equal(await b.page.evaluate(() => history.length), entries);
    // Another link opened on the page: its view with one frame more, from
    // where the view was.
    const { frames } = await b.state();
    await b.page.evaluate(() => { location.hash = '#tilt=10&azimuth=350&tree&gamma'; });
    await b.wait((s) => s.frames === frames + 1 && !s.pending, 'the new link drew no frame');
    await b.nextFrames(3);
    assert.equal((await b.state()).frames, frames + 1);
    await b.checkPicture(['t', '1', 'right*10', 'down*65'], 'link-on-page');
    await linkIs('#tilt=10&azimuth=350&tree&gamma');
});

test('a link\'s bad parts are ignored, the status says which, the rest holds', async () => {
    const link = '#tilt=200&azimuth=x&foo&prism=1&axes&tilt=-3&azimuth=1.5&azimuth=360&gamma&constructor&toString=1';
    const { keys } = await openLink(link);
    const status = await b.text('#status');
    assert.ok(status.startsWith('Pyramid, Solid, Surface, axes on, gamma curve on, tilt 75°, azimuth 0°.'), status);
    // The first five named, and how many more there were.
    for (const part of ['tilt=200', 'azimuth=x', 'foo', 'prism=1', 'tilt=-3'])
        assert.ok(status.includes(part), `${part} not named in: ${status}`);
    for (const part of ['azimuth=1.5', 'azimuth=360', 'constructor', 'toString=1'])
        assert.ok(!status.includes(part), `${part} named in: ${status}`);
    assert.ok(status.endsWith('; and 4 more.'), status);
    assert.equal((await b.state()).frames, 1);
    await b.checkPicture(['a', '1'], 'link-bad');
    // The note goes with the next change.
    await b.press(['left']);
    await b.settle(keys + 1);
    assert.equal(await b.text('#status'), 'Pyramid, Solid, Surface, axes on, gamma curve on, tilt 75°, azimuth 1°.');
});

test('a link changed on the open page is noted at once, frame or not; a part given twice is named', async () => {
    await b.open();
    const { frames } = await b.state();
    // Nothing to move: no frame, and the note at once.
    await b.page.evaluate(() => { location.hash = '#tilt=75&azimuth=0&bogus'; });
    await b.page.waitForFunction(() => /bogus/.test(document.getElementById('status').textContent), { timeout: 5000 });
    assert.equal(await b.text('#status'), START + ' Ignored in the link: bogus (unknown).');
    await b.nextFrames(3);
    assert.equal((await b.state()).frames, frames);
    // With the next change it goes.
    await b.toViewer();
    await b.press(['left']);
    await b.settle(1);
    assert.equal(await b.text('#status'), START.replace('azimuth 0°', 'azimuth 1°'));
    // A part given twice: the last one holds, and the note says so with
    // the link's frame.
    await b.page.evaluate(() => { location.hash = '#tilt=1&tilt=2&azimuth=1&axes&axes'; });
    await b.wait((s) => s.frames === frames + 2 && !s.pending, 'the new link drew no frame');
    assert.equal((await b.moduleView()).tilt, 2);
    assert.equal(await b.text('#status'), 'Pyramid, Solid, Surface, axes on, gamma curve off, tilt 2°, azimuth 1°. ' +
                                        'tilt given twice; the last one holds. axes given twice.');
});

test('a link of almost a megabyte: the note names five parts, each cut short, and how many more', async () => {
    await b.open();
    const before = await b.page.$eval('#save', (e) => e.getBoundingClientRect().top);
    const parts = ['x'.repeat(5000), ...Array.from({ length: 20000 }, (_, i) => `bad${i}=${'y'.repeat(36)}`)];
    const link = '#tilt=100&' + parts.join('&');
    assert.ok(link.length > 900000, link.length);
    await b.page.evaluate((link) => { location.hash = link; }, link);
    await b.page.waitForFunction(() => /Ignored/.test(document.getElementById('status').textContent), { timeout: 20000 });
    await b.wait((s) => !s.pending, 'no frame');
    const status = await b.text('#status');
    assert.equal(status, 'Pyramid, Solid, Surface, axes off, gamma curve off, tilt 100°, azimuth 0°. Ignored in the ' +
                         `link: ${'x'.repeat(32)}… (unknown); bad0=${'y'.repeat(27)}… (unknown); ` +
                         `bad1=${'y'.repeat(27)}… (unknown); bad2=${'y'.repeat(27)}… (unknown); ` +
                         `bad3=${'y'.repeat(27)}… (unknown); and 19996 more.`);
    // The tools stay where they were, but for the few lines of the note.
    const top = await b.page.$eval('#save', (e) => e.getBoundingClientRect().top);
    assert.ok(top - before < 100, `Save PNG moved from ${before} to ${top}`);
});

test('the fragment is written at most twice a second, however many frames', async () => {
    await b.open();
    // Every write of the fragment, counted with its time.
    await b.page.evaluate(() => {
        window.writes = [];
        const replace = history.replaceState.bind(history);
        history.replaceState = (...args) => {
            window.writes.push(performance.now());
            return replace(...args);
        };
    });
    // A key in each of 90 animation frames.
    const frames = await b.page.evaluate(() => new Promise((done) => {
        const c = document.getElementById('view'), before = window.hslview.frames;
        let i = 0;
        const step = () => {
            if (i++ === 90)
                return done(window.hslview.frames - before);
            c.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowLeft', bubbles: true }));
            requestAnimationFrame(step);
        };
        step();
    }));
    await linkIs('#tilt=75&azimuth=90');
    const writes = await b.page.evaluate(() => window.writes);
    assert.ok(frames >= 45, `${frames} frames`);
    assert.ok(writes.length >= 2 && writes.length < frames, `${writes.length} writes for ${frames} frames`);
    for (let k = 1; k < writes.length; ++k)
        assert.ok(writes[k] - writes[k - 1] >= 499, `writes ${k - 1} and ${k} ${writes[k] - writes[k - 1]} ms apart`);
});

test('a change not yet in the fragment goes in when the viewer stops', async () => {
    await b.open();
    // A key a frame, until a frame's change waits to be written (it came
    // within the half second after the last write): then ESC, and the
    // fragment read at once. Each key turns the azimuth one degree.
    const got = await b.page.evaluate(() => new Promise((done) => {
        const c = document.getElementById('view');
        const key = (k) => c.dispatchEvent(new KeyboardEvent('keydown', { key: k, bubbles: true }));
        let keys = 1;
        window.hslview.on('frame', () => {
            const want = '#tilt=75&azimuth=' + keys;
            if (location.hash !== want) {
                key('Escape');
                done({ waited: keys, want, hash: location.hash });
            } else if (keys < 50) {
                keys += 1;
                key('ArrowLeft');
            } else {
                done({ waited: 0 });
            }
        });
        key('ArrowLeft');
    }));
    assert.ok(got.waited > 0, 'no change waited to be written in 50 frames');
    assert.equal(got.hash, got.want);
});
