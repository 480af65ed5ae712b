// Turning by itself: whole degrees at the chosen speed, counted by a clock
// the test moves by hand (so that it counts frames, not time), the
// pictures the left arrow key's; stopped by a key, a drag or a button,
// after which nothing is drawn; paused while the page is hidden; in the
// link.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launch, pageUrl } from './harness.mjs';

let b;
before(async () => { b = await launch(); });
after(() => b && b.close());

// The page opened, its turn's clock one the test moves: now() is the
// test's time, next() keeps the one call waiting.
async function openWithClock(link = '') {
    await b.page.goto('about:blank');
    await b.open(pageUrl + link);
    await b.page.evaluate(() => {
        const c = { t: 1000, waiting: null, asked: 0 };
        window.testClock = c;
        window.hslview.tool('turn').useClock({
            now: () => c.t,
            next: (f) => { c.asked += 1; c.waiting = f; return c.asked; },
            cancel: () => { c.waiting = null; },
        });
    });
}

// The clock moved on by ms and its waiting call made; then the frame that
// asked for, if any, drawn. Returns the azimuth.
async function tick(ms) {
    await b.page.evaluate((ms) => {
        const c = window.testClock, f = c.waiting;
        c.t += ms;
        c.waiting = null;
        if (f)
            f();
    }, ms);
    await b.wait((s) => !s.pending, 'the frame of the turn not drawn');
    return b.page.evaluate(() => window.hslview.view.azimuth);
}

const waiting = () => b.page.evaluate(() => window.testClock.waiting !== null);

// Turning switched on by a real click on its box, at speed degrees a second.
async function switchOn(speed) {
    await b.page.select('#turn-speed', String(speed));
    await b.page.$eval('#turn-on', (e) => e.scrollIntoView({ block: 'center' }));
    await b.click('#turn-on');
    await b.page.waitForFunction(() => window.hslview.tool('turn').speed() > 0);
}

test('whole degrees at the chosen speed, the left key\'s pictures; a key stops it and nothing more is drawn', async () => {
    await openWithClock();
    await switchOn(40);
    // 40 degrees a second: 0.8 of a degree each 20 ms, floor(0.8 n) after
    // n steps: 0, 1, 2, 3, 4, 4, a frame for each new degree, 4 in 6
    // steps; after 1000 ms, 40.
    const frames = (await b.state()).frames;
    const seen = [];
    for (let i = 0; i < 6; ++i)
        seen.push(await tick(20));
    assert.deepEqual(seen, [0, 1, 2, 3, 4, 4]);
    assert.equal((await b.state()).frames - frames, 4, 'not one frame a degree');
    for (let i = 0; i < 44; ++i)
        await tick(20);
    assert.equal(await b.page.evaluate(() => window.hslview.view.azimuth), 40);
    await b.checkPicture(['left*40'], 'turn-40');
    await b.page.waitForFunction(() => /&turn=40$/.test(location.hash), { timeout: 5000 });

    // A key stops it: no call waits any more, and no frame comes.
    await b.page.focus('#view');
    const keys = (await b.state()).keys;
    await b.press(['W']);
    await b.settle(keys + 1);
    assert.equal(await b.page.evaluate(() => window.hslview.tool('turn').speed()), 0);
    assert.equal(await b.page.$eval('#turn-on', (e) => e.checked), false);
    assert.equal(await waiting(), false, 'still asking for the next step');
    const stopped = await b.state();
    await tick(500);
    await b.nextFrames(5);
    const later = await b.state();
    assert.deepEqual([later.frames, later.keys], [stopped.frames, stopped.keys], 'frames drawn while stopped');
    assert.equal(await b.page.evaluate(() => window.hslview.view.azimuth), 40);
    await b.page.waitForFunction(() => !/turn=/.test(location.hash), { timeout: 5000 });
});

test('a drag and a button stop it too', async () => {
    await openWithClock();
    await switchOn(30);
    await tick(100);
    assert.equal(await b.page.evaluate(() => window.hslview.view.azimuth), 3);
    await b.page.$eval('#view', (e) => e.scrollIntoView({ block: 'center' }));
    const r = await b.centre('#view');
    await b.page.mouse.move(r.x, r.y);
    await b.page.mouse.down();
    assert.equal(await b.page.evaluate(() => window.hslview.tool('turn').speed()), 0, 'a drag did not stop it');
    await b.page.mouse.up();
    assert.equal(await waiting(), false);

    await switchOn(30);
    await tick(100);
    await b.page.$eval('#views button[data-view="above"]', (e) => e.scrollIntoView({ block: 'center' }));
    await b.click('#views button[data-view="above"]');
    await b.wait((s) => !s.pending, 'no frame after the view');
    assert.equal(await b.page.evaluate(() => window.hslview.tool('turn').speed()), 0, 'a button did not stop it');
    assert.equal(await waiting(), false);
    assert.deepEqual(await b.page.evaluate(() => [window.hslview.view.tilt, window.hslview.view.azimuth]), [0, 6]);
});

test('hidden, it waits for nothing and draws nothing; shown again, it goes on from there', async () => {
    await openWithClock();
    await switchOn(50);
    assert.equal(await tick(100), 5);
    const hide = (hidden) => b.page.evaluate((hidden) => {
        Object.defineProperty(document, 'hidden', { get: () => hidden, configurable: true });
        document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await hide(true);
    assert.equal(await waiting(), false, 'asking for steps while hidden');
    const frames = (await b.state()).frames;
    await b.page.evaluate(() => { window.testClock.t += 60000; });
    await b.nextFrames(5);
    assert.equal((await b.state()).frames, frames, 'frames drawn while hidden');
    await hide(false);
    assert.equal(await waiting(), true, 'not going on when shown');
    // The minute hidden is not made up for: 100 ms more are 5 degrees.
    assert.equal(await tick(100), 10);
    assert.equal(await b.page.evaluate(() => window.hslview.tool('turn').speed()), 50);
});

test('a link turns it on at its speed', async () => {
    await b.page.goto('about:blank');
    await b.open(pageUrl + '#azimuth=10&turn=25');
    assert.deepEqual(await b.page.evaluate(() => [window.hslview.tool('turn').speed(), document.getElementById('turn-on').checked,
                                                  document.getElementById('turn-speed').value]), [25, true, '25']);
    await b.page.waitForFunction(() => window.hslview.view.azimuth > 10, { timeout: 10000 });
    await b.page.focus('#view');
    await b.press(['left']);
    await b.page.waitForFunction(() => window.hslview.tool('turn').speed() === 0);
});

test('at twice the size its steps are drafts, as a held key\'s, and the sharp picture follows', async () => {
    await b.page.setViewport({ width: 1000, height: 900, deviceScaleFactor: 2 });
    try {
        await openWithClock();
        await b.page.waitForFunction(() => window.hslview.sharp && window.hslview.size.width === 1600);
        await b.page.evaluate(() => {
            window.seen = [];
            window.hslview.on('frame', () => window.seen.push(window.hslview.sharp));
        });
        await switchOn(60);
        await tick(50);
        assert.equal(await b.page.evaluate(() => window.hslview.view.azimuth), 3);
        assert.equal(await b.page.evaluate(() => window.seen[0]), false, 'the step was drawn sharp');
        await b.page.focus('#view');
        await b.press(['A']);
        await b.page.waitForFunction(() => window.hslview.sharp && !window.hslview.pending && !window.hslview.drafting &&
                                     window.hslview.tool('turn').speed() === 0, { timeout: 10000 });
    } finally {
        await b.page.setViewport({ width: 1000, height: 900, deviceScaleFactor: 1 });
    }
});
