// Views one click away: each view button draws one frame, the picture of
// the same view reached by keys, says its name in the status line and goes
// into the link; "Face the page" turns the page of the chosen hue flat
// across the picture, its pixels a band of the width worked out by hand.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { compare, counted, expected, launch, pageUrl } from './harness.mjs';

let b;
before(async () => { b = await launch(); });
after(() => b && b.close());

const status = () => b.page.$eval('#status', (e) => e.textContent);

// A real click on the view button of that name; waits until it drew its
// frame and nothing is pending, and then through two more animation
// frames; returns how many frames it drew.
async function clickView(view) {
    const selector = `#views button[data-view="${view}"]`;
    await b.page.$eval(selector, (e) => e.scrollIntoView({ block: 'center' }));
    const before = (await b.state()).frames;
    await b.click(selector);
    await b.wait((s) => s.frames > before && !s.pending, `no frame after ${view}`);
    await b.nextFrames(2);
    return (await b.state()).frames - before;
}

test('each view button draws one frame, the picture of its view reached by keys', async () => {
    await b.open();
    const keys = ['P', 'left*20', 'up*5'];
    await b.press(keys);
    await b.settle(counted(keys));
    // The button, the keys from the start to its view, and its name.
    const cases = [
        ['above', ['P', 'left*20', 'down*75'], 'From above.'],
        ['side', ['P', 'left*20', 'up*15'], 'From the side.'],
        ['below', ['P', 'left*20', 'up*105'], 'From below.'],
        ['start', ['P'], 'Start view.'],
    ];
    for (const [view, same, name] of cases) {
        assert.equal(await clickView(view), 1, `${view}: not one frame`);
        await b.checkPicture(same, `view-${view}`);
        assert.ok((await status()).endsWith(' ' + name), `${view}: the status line says ${await status()}`);
    }
    await b.page.waitForFunction(() => location.hash === '#tilt=75&azimuth=0&prism', { timeout: 5000 });
    // Without a page of one hue there is no page to face.
    assert.equal(await b.page.$eval('#views button[data-view="face"]', (e) => e.disabled), true);
});

test('face the page: the page of each hue flat across the picture, a band as wide as its rim point is far', async (t) => {
    // The page of hue h runs from the axis to its rim point (a, c), on the
    // hexagon's edge from corner k = floor(h / 60) to k + 1, f = h / 60 - k
    // of the way; the corners lie 0.5 from the axis, at (0.5, 0) for red,
    // (0.25, -0.433) yellow, (-0.25, -0.433) green, (-0.5, 0) cyan. At
    // azimuth phi the point lands u = a cos(phi) - c sin(phi) across the
    // picture, the whole of r = |(a, c)| at phi = atan2(-c, a). In whole
    // degrees, at 800x600 (300 pixels a unit, the axis at x = 500), the
    // page's columns are 500 .. trunc(500 + 300 r cos(phi - atan2(-c, a))
    // + 0.5):
    //   hue 0:   (0.5, 0), r = 0.5, phi = 0: 500 .. 650, 151 columns;
    //   hue 110: f = 5/6, (-0.1667, -0.433), r = 0.46397, atan2 = 111.05,
    //            phi = 111: 300 r cos 0.05 = 139.19, 500 .. 639, 140;
    //   hue 200: k = 3, f = 1/3, (-0.4167, -0.1443), r = 0.44096,
    //            atan2 = 199.11, phi = 199: 132.29, 500 .. 632, 133.
    const cases = [[0, 0, 151], [110, 111, 140], [200, 199, 133]];
    for (const [hue, azimuth, width] of cases) {
        await t.test(`hue ${hue}`, async () => {
            await b.page.goto('about:blank');
            await b.open(pageUrl + `#azimuth=37&hue=${hue}`);
            assert.equal(await clickView('face'), 1, 'not one frame');
            assert.equal(await b.page.evaluate(() => window.hslview.view.azimuth), azimuth);
            assert.ok((await status()).endsWith(` The page of hue ${hue}\u00b0 faces you.`), await status());
            const failure = compare(await b.canvas(), expected([`left*${azimuth}`], b.tmp, [`--hue=${hue}`]),
                                    `web-${b.name}-face-${hue}`);
            if (failure)
                assert.fail(failure);
            const columns = await b.page.evaluate(() => {
                const out = [];
                for (let x = 0; x < 800; ++x)
                    for (let y = 0; y < 600; ++y)
                        if (window.hslview.pixel(x, y).part === 'hue page') {
                            out.push(x);
                            break;
                        }
                return out;
            });
            assert.deepEqual([columns[0], columns.length, columns[columns.length - 1]], [500, width, 500 + width - 1],
                             `hue ${hue}: the page's columns`);
        });
    }
});

test('in full screen the keys and the views stand over the picture, rest hidden, come back at a key; ESC leaves it only',
     async () => {
    await b.page.goto('about:blank');
    await b.open();
    // Headless Firefox denies every request for full screen: there the
    // browser's side is a stand-in that grants it.
    if (b.name === 'firefox')
        await b.page.evaluate(() => {
            let element = null;
            const changed = () => document.dispatchEvent(new Event('fullscreenchange'));
            Object.defineProperty(document, 'fullscreenElement', { get: () => element, configurable: true });
            Element.prototype.requestFullscreen = function () { element = this; changed(); return Promise.resolve(); };
            document.exitFullscreen = () => { element = null; changed(); return Promise.resolve(); };
        });
    await b.click('#fullscreen');
    // In full screen, and the page has heard of it.
    await b.page.waitForFunction(() => document.fullscreenElement === document.getElementById('stage') &&
                                 !document.getElementById('screen-tools').hidden, { timeout: 10000 });
    const row = () => b.page.evaluate(() => {
        const stage = document.getElementById('stage'), bar = document.getElementById('screen-tools');
        const all = [...document.querySelectorAll('#keys button, #views button')];
        return { count: all.length, inside: all.every((e) => stage.contains(e) && e.getClientRects().length > 0),
                 resting: bar.classList.contains('resting'), hidden: bar.hidden };
    });
    assert.deepEqual(await row(), { count: 16, inside: true, resting: false, hidden: false });
    await b.click('#views button[data-view="above"]');
    await b.page.waitForFunction(() => window.hslview.view.tilt === 0 && !window.hslview.pending);
    // The pointer moves off the row onto the picture and rests there: the
    // row fades; a key brings it back.
    const middle = await b.centre('#view');
    await b.page.mouse.move(middle.x, middle.y - 100, { steps: 3 });
    await b.page.waitForFunction(() => document.getElementById('screen-tools').classList.contains('resting'),
                                 { timeout: 10000 });
    await b.page.focus('#view');
    await b.press(['left']);
    await b.page.waitForFunction(() => window.hslview.view.azimuth === 1);
    assert.equal((await row()).resting, false, 'a key did not bring the row back');
    // ESC leaves full screen, the viewer runs on, the buttons are back.
    await b.press(['x1b']);
    // Left, and the page has heard of it.
    await b.page.waitForFunction(() => !document.fullscreenElement && document.getElementById('screen-tools').hidden,
                                 { timeout: 10000 });
    assert.equal((await b.state()).stopped, false, 'ESC in full screen stopped the viewer');
    assert.deepEqual(await b.page.evaluate(() => [document.getElementById('keys').nextElementSibling.id,
                                                  document.getElementById('views').nextElementSibling.id]),
                     ['cuts', 'more']);
});
