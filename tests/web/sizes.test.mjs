// The picture that fills its place: the canvas with as many pixels as its
// box has device pixels, the picture at that size against the native plain
// procedure at the same size, a place worked out by hand at twice the size,
// drafts while the view turns, the phone held upright, full screen, the
// page embedded in another, the overlay text off with the solid centred,
// and the printed page.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { compare, counted, expected, launch, pageDir, pageUrl, serve } from './harness.mjs';

let b;
before(async () => { b = await launch(); });
after(() => b && b.close());

const DEFAULT_VIEWPORT = { width: 1000, height: 900, deviceScaleFactor: 1 };

// The page opened anew in a viewport, its canvas's box set to cssWidth x
// cssHeight CSS pixels if given; waits until the canvas has the pixels of
// its box and shows the sharp picture.
async function openAt(viewport, link = '', box = null) {
    await b.page.goto('about:blank');
    await b.page.setViewport(viewport);
    await b.open(pageUrl + link);
    if (box)
        await b.page.$eval('#view', (e, box) => {
            for (const around of [e.parentElement, e.parentElement.parentElement])
                around.style.maxWidth = 'none';
            // The canvas's corner on whole CSS pixels, where a pointer is.
            document.querySelector('h1').style.height = '24px';
            Object.assign(e.style, { width: box[0] + 'px', height: box[1] + 'px', maxWidth: 'none', aspectRatio: 'auto' });
        }, box);
    return sharp();
}

// Waits until the canvas has as many pixels as its box has device pixels
// and shows the sharp picture with nothing pending; returns its size and
// its box in CSS pixels.
async function sharp() {
    await b.page.waitForFunction(() => {
        const v = window.hslview, c = document.getElementById('view'), r = c.getBoundingClientRect();
        const dpr = window.devicePixelRatio;
        return v.frames > 0 && v.sharp && !v.pending && !v.drafting &&
            Math.abs(c.width - r.width * dpr) <= 1 && Math.abs(c.height - r.height * dpr) <= 1;
    }, { timeout: 30000, polling: 20 });
    return b.page.$eval('#view', (c) => {
        const r = c.getBoundingClientRect();
        return { width: c.width, height: c.height, css: [r.width, r.height], dpr: window.devicePixelRatio };
    });
}

// Real key events, then the sharp picture after them.
async function pressAndRest(keys) {
    const before = (await b.state()).keys;
    await b.press(keys);
    await b.wait((s) => s.keys === before + counted(keys), 'keys not taken');
    return sharp();
}

// Fails unless the canvas is the plain procedure's frame at its size after
// keys, drawn natively (with web_frames's options, if given).
async function checkAt(keys, size, name, options = []) {
    const want = expected(keys, b.tmp, [`--size=${size.width}x${size.height}`, '--plain', ...options]);
    const failure = compare(await b.canvas(), want, `web-${b.name}-${name}`, size.width, size.height);
    if (failure)
        assert.fail(failure);
}

test('the picture at the size of its box, bit for bit the plain procedure\'s at that size', async (t) => {
    // name, viewport, the canvas's box in CSS pixels (else the page's),
    // keys, the canvas's size in pixels.
    const cases = [
        ['800x600, the window\'s picture', DEFAULT_VIEWPORT, null, ['P', 'A', 'left*20'], [800, 600]],
        ['1600x1200 at two device pixels a CSS pixel', { ...DEFAULT_VIEWPORT, deviceScaleFactor: 2 }, null,
         ['T', 'A', 'right*33', 'up*10'], [1600, 1200]],
        ['1000x500, smaller than the window\'s picture', { width: 1100, height: 700, deviceScaleFactor: 1 },
         [1000, 500], ['W', 'P', '1', 'down*30'], [1000, 500]],
        // A phone held upright: 374 x 280.5 CSS pixels of picture at 3
        // device pixels each, less where the browser shows a scroll bar;
        // its text the font's own glyphs, a pixel each.
        ['a phone upright, 390x844 at 3 device pixels a CSS pixel', { width: 390, height: 844, deviceScaleFactor: 3 },
         null, [], null],
    ];
    for (const [name, viewport, box, keys, pixels] of cases) {
        await t.test(name, async () => {
            await openAt(viewport, '', box);
            const size = await pressAndRest(keys);
            // As many pixels as the box has device pixels (sharp() waits
            // for that), and here as the case says.
            const [width, height] = pixels || [size.width, size.height];
            assert.deepEqual([size.width, size.height], [width, height], name);
            if (!pixels)
                assert.ok(size.width >= 3 * 350 && size.width <= 3 * 374, `${size.width} pixels wide`);
            assert.equal(await b.page.evaluate(() => window.hslview.exports.web_size()), width * 65536 + height);
            await checkAt(keys, size, name.replace(/\W+/g, '-'));
        });
    }
    await b.page.setViewport(DEFAULT_VIEWPORT);
});

test('a box larger than the module draws: both sides scaled by one factor, the picture\'s shape kept', async () => {
    // The module draws at most 4096 pixels on a side. name, viewport, the
    // canvas's box in CSS pixels (else the page's), the canvas's pixels:
    // the box's device pixels times 4096 over the larger side.
    const cases = [
        // A full screen of 7680 x 4320: 4096 / 7680 of each side.
        ['7680x4320, as a full screen of that size', DEFAULT_VIEWPORT, [7680, 4320], [4096, 2304]],
        // 800 x 600 CSS pixels at 6 device pixels each (a zoom of 300 % on a
        // screen of 2): 4800 x 3600, times 4096 / 4800.
        ['4800x3600 at 6 device pixels a CSS pixel', { ...DEFAULT_VIEWPORT, deviceScaleFactor: 6 }, null, [4096, 3072]],
        // 100 x 10000: 4096 / 10000 of 100 is 40.96.
        ['100x10000, embedded in a tall frame', DEFAULT_VIEWPORT, [100, 10000], [41, 4096]],
    ];
    for (const [name, viewport, box, [width, height]] of cases)
        await atBox(name, viewport, box, width, height);
    await b.page.setViewport(DEFAULT_VIEWPORT);

    async function atBox(name, viewport, box, width, height) {
        await b.page.goto('about:blank');
        await b.page.setViewport(viewport);
        await b.open(pageUrl);
        if (box)
            await b.page.$eval('#view', (e, box) => {
                for (const around of [e.parentElement, e.parentElement.parentElement])
                    around.style.maxWidth = 'none';
                Object.assign(e.style, { width: box[0] + 'px', height: box[1] + 'px', maxWidth: 'none',
                                         aspectRatio: 'auto' });
            }, box);
        await b.page.waitForFunction((width, height) => {
            const v = window.hslview, c = document.getElementById('view');
            return v.frames > 0 && v.sharp && !v.pending && !v.drafting && c.width === width && c.height === height;
        }, { timeout: 30000, polling: 50 }, width, height).catch(() => {});
        const got = await b.page.$eval('#view', (c) => {
            const r = c.getBoundingClientRect();
            return { size: [c.width, c.height], box: [r.width * devicePixelRatio, r.height * devicePixelRatio],
                     module: window.hslview.exports.web_size() };
        });
        assert.deepEqual(got.size, [width, height], `${name}: the canvas in a box of ${got.box}`);
        assert.equal(got.module, width * 65536 + height, name);
        // The shape: the box's, to within the rounding of one side.
        assert.ok(Math.abs(got.box[0] * height / got.box[1] - width) <= 0.5 ||
                  Math.abs(got.box[1] * width / got.box[0] - height) <= 0.5, `${name}: ${JSON.stringify(got)}`);
        // The picture at the size taken is the plain procedure's at that
        // size.
        if (!box)
            await checkAt([], { width, height }, 'dpr6');
    }
});

test('at twice the size, off centre: red at mid height where the formulas put it, on the canvas, marked and read out',
     async () => {
    // A canvas of 1700 x 1200 pixels: f = min(1700/800, 1200/600) = 2, the
    // frame's corner at (50, 0), the origin at (floor(50 + 1000 + 0.5),
    // floor(0 + 880 + 0.5)) = (1050, 880), 600 pixels a unit. Azimuth 90
    // and tilt 90: cp and ct are 1.79e-9, sp and st 1, so red at mid height
    // (0.5, 0.5, 0) has u = 9e-10 and v = 0.5 - 9e-10: x = trunc(1050 +
    // 5.4e-7 + 0.5) = 1050, y = trunc(880 - 300 + 5.4e-7 + 0.5) = 580. It is
    // the nearest point of the solid there (depth a = 0.5), pure red, the
    // last sample of the magenta-red face (s = 1), which comes before the
    // red-yellow one's near it.
    await openAt({ ...DEFAULT_VIEWPORT, deviceScaleFactor: 2 }, '#tilt=90&azimuth=90', [850, 600]);
    const size = await sharp();
    assert.deepEqual([size.width, size.height], [1700, 1200]);
    const canvas = await b.canvas();
    const at = (x, y) => [...canvas.subarray(3 * (y * 1700 + x), 3 * (y * 1700 + x) + 3)];
    const got = await b.page.evaluate(() => window.hslview.pixel(1050, 580));
    assert.deepEqual(at(1050, 580), [255, 0, 0], 'the canvas at (1050, 580)');
    assert.equal(got.what, 'solid');
    assert.ok(Math.abs(((got.hsl.h + 180) % 360) - 180) < 1e-6 && Math.abs(got.hsl.s - 1) < 1e-6 &&
              Math.abs(got.hsl.l - 0.5) < 1e-6, JSON.stringify(got.hsl));

    // The finder's marker on that pixel, centred on it on the screen.
    await b.page.$eval('#find', (e) => { e.value = '#ff0000'; });
    await b.page.$eval('#finder', (f) => f.requestSubmit());
    const marker = await b.page.$eval('#marker', (m) => {
        const r = m.getBoundingClientRect(), c = document.getElementById('view').getBoundingClientRect();
        return { x: Number(m.dataset.x), y: Number(m.dataset.y), hidden: m.dataset.hidden, shown: !m.hidden,
                 cx: r.left + r.width / 2 - c.left, cy: r.top + r.height / 2 - c.top };
    });
    assert.deepEqual([marker.x, marker.y, marker.hidden, marker.shown], [1050, 580, 'false', true]);
    assert.ok(Math.abs(marker.cx - 1050.5 / 2) <= 1 && Math.abs(marker.cy - 580.5 / 2) <= 1,
              `marker centred at (${marker.cx}, ${marker.cy}) CSS pixels`);
    // The readout of the pointer on that pixel: the CSS pixel (525, 290)
    // of the canvas holds the device pixels 1050..1051 and 580..581.
    const box = await b.page.$eval('#view', (e) => e.getBoundingClientRect().toJSON());
    assert.deepEqual([box.left, box.top], [8, 38]);
    await b.page.mouse.move(box.left + 525, box.top + 290);
    await b.page.waitForFunction(() => / at pixel \(1050, 580\)$/.test(document.getElementById('readout').title),
                                 { timeout: 5000 }).catch(() => {});
    assert.deepEqual(await b.page.$eval('#readout', (e) => [e.textContent, e.title]),
                     ['hsl(0 100% 50%) shown as #ff0000 (magenta–red face)', 'hsl(0 100% 50%) at pixel (1050, 580)']);
    await b.page.setViewport(DEFAULT_VIEWPORT);
});

test('a turn at twice the size shows the window\'s picture enlarged, then the sharp one', async () => {
    await openAt({ ...DEFAULT_VIEWPORT, deviceScaleFactor: 2 });
    // Every frame's canvas, as it came, with whether it was a draft.
    await b.page.evaluate(() => {
        window.seen = [];
        window.hslview.on('frame', () => {
            const c = document.getElementById('view');
            const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            let s = '';
            for (let i = 0; i < d.length; i += 4)
                s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);
            window.seen.push({ sharp: window.hslview.sharp, drafting: window.hslview.drafting, rgb: btoa(s) });
        });
    });
    const keys = ['left*4'];
    await pressAndRest(keys);
    const seen = await b.page.evaluate(() => window.seen.map((f) => ({ ...f })));
    const drafts = seen.filter((f) => !f.sharp);
    assert.ok(drafts.length >= 1, `${seen.length} frames, none a draft`);
    assert.equal(seen[seen.length - 1].sharp, true, 'the last frame is not the sharp picture');
    // The last draft: the window's 800x600 frame after the keys, each pixel
    // a block of 2 x 2.
    const small = expected(keys, b.tmp);
    const big = Buffer.alloc(1600 * 1200 * 3);
    for (let y = 0; y < 1200; ++y)
        for (let x = 0; x < 1600; ++x)
            small.copy(big, (y * 1600 + x) * 3, ((y >> 1) * 800 + (x >> 1)) * 3, ((y >> 1) * 800 + (x >> 1)) * 3 + 3);
    const failure = compare(Buffer.from(drafts[drafts.length - 1].rgb, 'base64'), big, `web-${b.name}-draft`, 1600);
    if (failure)
        assert.fail(failure);
    await checkAt(keys, { width: 1600, height: 1200 }, 'after-draft');
    await b.page.setViewport(DEFAULT_VIEWPORT);
});

test('full screen: the picture alone at the screen\'s size, keys work there, ESC leaves it and the viewer runs on',
     async () => {
    await openAt(DEFAULT_VIEWPORT);
    // Headless Firefox denies every request for full screen: there the
    // browser's side is a stand-in that grants it, and the page's own
    // side is what is checked.
    const real = b.name !== 'firefox';
    if (!real)
        await b.page.evaluate(() => {
            let element = null;
            window.exits = 0;
            const changed = () => document.dispatchEvent(new Event('fullscreenchange'));
            Object.defineProperty(document, 'fullscreenElement', { get: () => element, configurable: true });
            Element.prototype.requestFullscreen = function () {
                element = this;
                changed();
                return Promise.resolve();
            };
            document.exitFullscreen = () => {
                window.exits += 1;
                element = null;
                changed();
                return Promise.resolve();
            };
        });
    await b.click('#fullscreen');
    // The page has heard of it when its button is pressed.
    await b.page.waitForFunction(() => document.fullscreenElement === document.getElementById('stage') &&
                                 document.getElementById('fullscreen').getAttribute('aria-pressed') === 'true',
                                 { timeout: 10000 });
    assert.equal(await b.page.$eval('#fullscreen', (e) => e.textContent), 'Leave full screen');
    if (real) {
        const size = await sharp();
        const screen = await b.page.evaluate(() => [window.innerWidth, window.innerHeight]);
        assert.deepEqual(size.css, screen, 'the canvas\'s box is not the whole screen');
        await pressAndRest(['left']);
        await checkAt(['left'], size, 'fullscreen');
    } else {
        await pressAndRest(['left']);
    }
    assert.equal(await b.page.evaluate(() => window.hslview.view.azimuth), 1);
    await b.press(['x1b']);
    await b.page.waitForFunction(() => !document.fullscreenElement &&
                                 document.getElementById('fullscreen').getAttribute('aria-pressed') === 'false',
                                 { timeout: 10000 });
    if (!real)
        assert.equal(await b.page.evaluate(() => window.exits), 1);
    assert.equal(await b.page.evaluate(() => document.fullscreenElement), null);
    assert.equal(await b.page.$eval('#fullscreen', (e) => e.textContent), 'Full screen');
    const back = await sharp();
    assert.deepEqual([back.width, back.height], [800, 600]);
    assert.equal((await b.state()).stopped, false, 'ESC in full screen stopped the viewer');
    await pressAndRest(['left']);
    assert.equal(await b.page.evaluate(() => window.hslview.view.azimuth), 2);
    await b.checkPicture(['left*2'], 'after-fullscreen');
});

test('embedded: the picture fills the frame, compact controls; the host keeps its keys until a click into it',
     async () => {
    // The page and a host page beside it, served from one place.
    const dir = fs.mkdtempSync(path.join(b.tmp, 'host-'));
    for (const f of fs.readdirSync(pageDir))
        fs.copyFileSync(path.join(pageDir, f), path.join(dir, f));
    const server = await serve(dir);
    try {
        // The embed code the full page gives for its view.
        await b.page.goto('about:blank');
        await b.open(server.url + 'index.html#tilt=80&azimuth=3&text=off');
        await b.click('#copy-embed');
        await b.page.waitForFunction(() => /<iframe /.test(document.getElementById('status').textContent));
        const code = (await b.page.$eval('#status', (e) => e.textContent)).replace(/^[^<]*/, '');
        const frameAttrs = await b.page.evaluate((code) => {
            const t = document.createElement('template');
            t.innerHTML = code;
            const f = t.content.firstElementChild;
            return { tag: f.tagName, src: f.getAttribute('src'), title: f.getAttribute('title'),
                     width: f.getAttribute('width'), height: f.getAttribute('height'), allow: f.getAttribute('allow') };
        }, code);
        assert.deepEqual(frameAttrs, {
            tag: 'IFRAME', src: server.url + 'index.html#tilt=80&azimuth=3&text=off&embed',
            title: 'The HSL colour solid: Pyramid, Solid, Surface, axes off, gamma curve off, tilt 80°, azimuth 3°, text off',
            width: '640', height: '540', allow: 'fullscreen' });

        fs.writeFileSync(path.join(dir, 'host.html'), '<!DOCTYPE html><html><head><meta charset="utf-8">' +
            '<title>host</title></head><body><p>A course page.</p>' + code +
            '<script src="host.js"></script></body></html>');
        fs.writeFileSync(path.join(dir, 'host.js'), 'window.hostKeys = [];' +
            'document.addEventListener("keydown", (e) => window.hostKeys.push(e.key));');
        await b.page.goto(server.url + 'host.html', { waitUntil: 'load' });
        const frame = () => b.page.frames().find((f) => f.url().includes('index.html'));
        await b.page.waitForFunction(() => true);
        let inside = null;
        for (let i = 0; i < 200 && !inside; ++i) {
            const f = frame();
            if (f && await f.evaluate(() => !!(window.hslview && window.hslview.frames > 0 && window.hslview.sharp &&
                                                !window.hslview.pending)).catch(() => false))
                inside = f;
            else
                await new Promise((r) => setTimeout(r, 25));
        }
        assert.ok(inside, 'the embedded viewer drew no frame');
        const layout = await inside.evaluate(() => {
            const shown = (sel) => { const e = document.querySelector(sel); return !!e && e.getClientRects().length > 0; };
            const c = document.getElementById('view'), r = c.getBoundingClientRect();
            return { heading: shown('h1'), tools: shown('#tools'), about: shown('#about'), keys: shown('#keys'),
                     fullscreen: shown('#fullscreen'), full: shown('#full'), copyEmbed: shown('#copy-embed'),
                     href: document.getElementById('full').getAttribute('href'),
                     box: [r.left, r.top, r.width], frame: [innerWidth, innerHeight],
                     size: [c.width, c.height], focused: document.hasFocus() && document.activeElement === c,
                     view: window.hslview.view, status: document.getElementById('status').textContent };
        });
        assert.deepEqual([layout.heading, layout.tools, layout.about], [false, false, false], 'heading, tools, text');
        assert.deepEqual([layout.keys, layout.fullscreen, layout.full, layout.copyEmbed], [true, true, true, false]);
        assert.equal(layout.href, server.url + 'index.html#tilt=80&azimuth=3&text=off');
        assert.deepEqual(layout.box, [0, 0, layout.frame[0]], 'the picture is not as wide as the frame: ' +
                         JSON.stringify(layout));
        assert.ok(layout.box[2] * 540 > 0 && layout.size[1] > 0.8 * layout.frame[1] - 60,
                  `picture ${layout.size} in a frame of ${layout.frame}`);
        assert.equal(layout.focused, false, 'the embedded picture took the focus by itself');
        assert.deepEqual([layout.view.tilt, layout.view.azimuth, layout.view.text], [80, 3, false]);
        assert.match(layout.status, /, text off\.$/);

        // Keys before any click are the host's.
        const linked = await inside.evaluate(() => window.hslview.keys);
        await b.page.keyboard.press('ArrowLeft');
        await b.page.keyboard.press('ArrowLeft');
        await b.page.keyboard.press('w');
        assert.deepEqual(await b.page.evaluate(() => window.hostKeys), ['ArrowLeft', 'ArrowLeft', 'w']);
        assert.equal(await inside.evaluate(() => window.hslview.keys), linked);
        // A click into the picture: from then on they are the viewer's.
        const where = await b.page.$eval('iframe', (e) => {
            const r = e.getBoundingClientRect();
            return { x: r.left + r.width / 2, y: r.top + r.height / 3 };
        });
        await b.page.mouse.click(where.x, where.y);
        await b.page.keyboard.press('ArrowLeft');
        await inside.waitForFunction((linked) => window.hslview.keys === linked + 1 &&
                                     window.hslview.view.azimuth === 4, { timeout: 5000 }, linked);
        assert.deepEqual(await b.page.evaluate(() => window.hostKeys), ['ArrowLeft', 'ArrowLeft', 'w']);
    } finally {
        await server.close();
    }
});

test('text off: the solid centred, bit for bit the plain procedure with the centred mapping', async (t) => {
    await t.test('800x600, the text switched off by its check box', async () => {
        await openAt(DEFAULT_VIEWPORT);
        const keys = ['P', 'A', 'left*20'];
        await pressAndRest(keys);
        assert.equal(await b.page.$eval('#show-text', (e) => e.checked), true);
        await b.click('#show-text');
        await b.page.waitForFunction(() => window.hslview.view.text === false);
        const size = await sharp();
        await checkAt(keys, size, 'text-off-800x600', ['--text=off']);
        assert.equal(await b.page.$eval('#show-text', (e) => e.checked), false);
        assert.match(await b.page.$eval('#status', (e) => e.textContent), /, azimuth 20°, text off\.$/);
        await b.page.waitForFunction(() => /&text=off$/.test(location.hash));
    });
    await t.test('1600x1200 at two device pixels a CSS pixel, from the link', async () => {
        await openAt({ ...DEFAULT_VIEWPORT, deviceScaleFactor: 2 }, '#text=off');
        const keys = ['T', 'A', 'right*33', 'up*10'];
        const size = await pressAndRest(keys);
        assert.deepEqual([size.width, size.height], [1600, 1200]);
        assert.equal(await b.page.$eval('#show-text', (e) => e.checked), false);
        await checkAt(keys, size, 'text-off-1600x1200', ['--text=off']);
    });
    await t.test('red at mid height where the centred origin puts it', async () => {
        // 800x600, f = 1: the origin at (floor(400 + 0.5), floor(440 +
        // 0.5)) = (400, 440), 300 pixels a unit. Azimuth 90 and tilt 90:
        // cp and ct are 1.79e-9, sp and st 1, so red at mid height (0.5,
        // 0.5, 0) has u = 9e-10 and v = 0.5 - 9e-10: x = trunc(400 + 2.7e-7
        // + 0.5) = 400, y = trunc(440 - 150 + 2.7e-7 + 0.5) = 290; with the
        // text, 100 pixels to the right.
        await openAt(DEFAULT_VIEWPORT, '#tilt=90&azimuth=90&text=off');
        const canvas = await b.canvas();
        const at = (x, y) => [...canvas.subarray(3 * (y * 800 + x), 3 * (y * 800 + x) + 3)];
        assert.deepEqual(at(400, 290), [255, 0, 0], 'the canvas at (400, 290)');
        const got = await b.page.evaluate(() => window.hslview.pixel(400, 290));
        assert.equal(got.what, 'solid');
        assert.ok(Math.abs(((got.hsl.h + 180) % 360) - 180) < 1e-6 && Math.abs(got.hsl.s - 1) < 1e-6 &&
                  Math.abs(got.hsl.l - 0.5) < 1e-6, JSON.stringify(got.hsl));
        assert.notDeepEqual(at(500, 290), [255, 0, 0], 'red also at (500, 290)');
    });
    await b.page.setViewport(DEFAULT_VIEWPORT);
});

test('printed: one picture, the view in words under it, nothing else', async () => {
    await openAt(DEFAULT_VIEWPORT, '#tilt=60&azimuth=20&prism&axes');
    const unprint = await b.printed();
    try {
        await b.nextFrames(3);
        const printed = await b.page.evaluate(() => {
            const shown = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
            const pictures = [...document.querySelectorAll('canvas, img, svg, video, object, iframe')].filter(shown);
            const c = document.getElementById('view').getBoundingClientRect();
            const caption = document.getElementById('caption');
            return { pictures: pictures.map((e) => e.id), text: document.body.innerText.trim(),
                     caption: caption.textContent, under: caption.getBoundingClientRect().top >= c.bottom };
        });
        assert.deepEqual(printed.pictures, ['view']);
        assert.equal(printed.caption,
                     'The HSL colour solid: Prism, Solid, Surface, axes on, gamma curve off, tilt 60°, azimuth 20°.');
        assert.equal(printed.text, printed.caption, 'the printed page holds other text');
        assert.equal(printed.under, true, 'the caption is not under the picture');
    } finally {
        await unprint();
    }
});
