// The web page's frame time in headless Chromium and Firefox, for the start
// view and the heaviest view (Surface, Prism, Solid), turned back and forth
// by Left and Right. The page's own clock gives, per frame, the module's
// frame (idle and display), the copy into RGBA, the canvas update, their
// sum, and the time from the key event to the canvas updated.
//
// Two ways: real key events one at a time, each sent once the frame of the
// one before is on the canvas, so the page sits idle for a moment between
// frames, as between a user's presses; and held, the next key sent in the
// animation frame that drew the last one, frames back to back, as under a
// held key and as the desktop's real frame is measured. The first frames
// are left out: the browser runs the module's code unoptimised at first and
// swaps in optimised code over about the first ten frames.
//
// Then the cloud of an image's colours at its most dots, 50 000 distinct
// colours spread over the solid, drawn after every frame while the view is
// turned back and forth as under a held key: its own cost per frame
// (placing the dots, drawing them, both) and the frame's parts with it.
//
// Then, at the larger sizes, the heaviest view turned by the page's own
// held arrow button and by a key repeating every 33 ms, for three seconds
// each: the pictures a second the canvas shows while the turns repeat, the
// sharp ones among them, the median time between turns, and the time from
// the last turn to the sharp picture on the canvas.
//
// Prints the medians in ms as CSV lines page/BROWSER/VIEW/WAY/PART,MEDIAN,
// size/BROWSER/WxH/VIEW/PART,MEDIAN (PART frame, total, sharp), the
// turning rate in pictures a second as turning/BROWSER/WxH/VIEW/rate,RATE
// and the holds as hold/BROWSER/WxH/VIEW/WAY/PART,VALUE (WAY button or
// key; PART rate, sharp, gap, last).
//   node bench/page_bench.mjs PAGE_DIR [FRAMES]
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { launch } from '../tests/web/harness.mjs';

const VIEWS = [['start_surface_pyramid_solid', []], ['heaviest_surface_prism_solid', ['P']]];
const PARTS = ['fromKey', 'total', 'frame', 'rgba', 'canvas'];
const WARMUP = 16;

// Frames back to back: each key goes in right after the frame of the last
// one, from an animation frame callback that runs after the page's own.
function held(count, parts) {
    return new Promise((done) => {
        const s = window.hslview, out = [];
        const target = document.activeElement || document.body;
        let i = 0;
        const key = () => target.dispatchEvent(new KeyboardEvent('keydown',
            { key: i % 2 ? 'ArrowRight' : 'ArrowLeft', bubbles: true }));
        const step = () => {
            if (i > 0)
                out.push(parts.map((p) => s.last[p]));
            if (++i > count)
                return done(out);
            key();
            requestAnimationFrame(step);
        };
        step();
    });
}

// An image of 50 000 distinct colours (250 x 200), read by the page as a
// chosen file is; resolves once its cloud is shown.
function cloudImage() {
    const canvas = document.createElement('canvas');
    canvas.width = 250;
    canvas.height = 200;
    const c = canvas.getContext('2d');
    const image = c.createImageData(250, 200);
    for (let i = 0; i < 50000; ++i) {
        const key = i * 331;
        image.data.set([key >> 16, (key >> 8) & 255, key & 255, 255], 4 * i);
    }
    c.putImageData(image, 0, 0);
    return new Promise((done) => canvas.toBlob(done, 'image/png'))
        .then((blob) => window.hslview.tool('image').read(new File([blob], 'cloud.png', { type: 'image/png' })))
        .then(() => window.hslview.tool('image').current.dots);
}

// Frames back to back, as held() turns them, with the cloud's own times.
function heldCloud(count, parts) {
    return new Promise((done) => {
        const s = window.hslview, out = [];
        const target = document.getElementById('view');
        let i = 0;
        const key = () => target.dispatchEvent(new KeyboardEvent('keydown',
            { key: i % 2 ? 'ArrowRight' : 'ArrowLeft', bubbles: true }));
        const step = () => {
            const c = s.tool('cloud').last;
            if (i > 0)
                out.push([...parts.map((p) => s.last[p]), c.place, c.draw, c.total]);
            if (++i > count)
                return done(out);
            key();
            requestAnimationFrame(step);
        };
        step();
    });
}

function median(values) {
    const v = [...values].sort((a, b) => a - b), n = v.length;
    return n % 2 ? v[(n - 1) / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

function medians(rows) {
    return Object.fromEntries(PARTS.map((p, k) => [p, median(rows.map((r) => r[k]))]));
}

// The picture at other sizes: the canvas's box set to width x height CSS
// pixels at one device pixel each. Per size, the sharp frame (each key's
// sharp picture once its drafts are over: the module's frame and all of it
// to the canvas) and the time from a key to its sharp picture on the
// canvas, with each key sent once the one before is sharp (sharp) and
// after a rest (rested); at 1920x1080, turning with a key in every
// animation frame: the pictures a second the canvas shows, drafts while it
// turns.
const SIZES = [[800, 600], [1600, 1200], [1920, 1080], [2880, 1800]];
const HOLD_SIZES = ['1600x1200', '1920x1080', '2880x1800'];
const HOLD_MS = 3000;
// Keys one at a time at each size: after a warm-up, each sent once the one
// before is sharp, and then a few each after a rest of REST_MS.
const SIZE_WARMUP = 8, SIZE_KEYS = 15, RESTED_KEYS = 5, REST_MS = 1100;

// The canvas's box at width x height; resolves once the canvas shows the
// sharp picture at that size.
function boxed(width, height) {
    const c = document.getElementById('view');
    for (const around of [c.parentElement, c.parentElement.parentElement])
        around.style.maxWidth = 'none';
    Object.assign(c.style, { width: width + 'px', height: height + 'px', maxWidth: 'none', aspectRatio: 'auto' });
    return new Promise((done) => {
        const check = () => {
            const s = window.hslview;
            if (c.width === width && c.height === height && s.sharp && !s.pending && !s.drafting)
                done();
            else
                setTimeout(check, 20);
        };
        check();
    });
}

// One key rest ms after the call, then the time until the canvas shows its
// sharp picture, and that frame's parts.
function keyToSharp(i, rest) {
    return new Promise((done) => setTimeout(() => {
        const s = window.hslview, t0 = performance.now();
        document.getElementById('view').dispatchEvent(new KeyboardEvent('keydown',
            { key: i % 2 ? 'ArrowRight' : 'ArrowLeft', bubbles: true }));
        const check = () => {
            if (s.keys > 0 && s.sharp && !s.pending && !s.drafting)
                done({ sharp: performance.now() - t0, frame: s.last.frame, total: s.last.total });
            else
                setTimeout(check, 1);
        };
        setTimeout(check, 1);
    }, rest));
}

// A held key: the next key in the animation frame after each, count
// pictures; resolves to pictures a second over them, after a warm-up.
function turning(count) {
    return new Promise((done) => {
        const s = window.hslview, c = document.getElementById('view');
        let i = 0, start = 0, first = 0;
        const step = () => {
            if (i === 8) {
                start = performance.now();
                first = s.frames;
            }
            if (++i > count + 8)
                return done({ rate: (s.frames - first) * 1000 / (performance.now() - start) });
            c.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowLeft', bubbles: true }));
            requestAnimationFrame(step);
        };
        step();
    });
}

// From now on every turn and every frame noted, with the page's time and,
// for a frame, whether it is sharp.
function noteHold() {
    const s = window.hslview, log = { keys: [], frames: [] };
    window.holdLog = log;
    s.on('key', () => log.keys.push(performance.now()));
    s.on('frame', () => log.frames.push({ t: performance.now(), sharp: s.sharp }));
}

// A key repeating every 33 ms for ms, as a held key repeats, sent to the
// picture; resolves once it has stopped.
function repeatKey(ms) {
    return new Promise((done) => {
        const c = document.getElementById('view');
        const send = () => c.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowLeft', bubbles: true, repeat: true }));
        send();
        const timer = setInterval(send, 33);
        setTimeout(() => { clearInterval(timer); done(); }, ms);
    });
}

// What the noted hold gave, once the canvas shows the sharp picture: from
// the second turn (the first repeat) to the last, pictures a second and
// the sharp ones among them, the median time between turns; the time from
// the last turn to the sharp picture.
function heldResult() {
    return new Promise((done) => window.hslview.whenSharp(() => {
        const { keys, frames } = window.holdLog;
        const first = keys[1], last = keys[keys.length - 1];
        const during = frames.filter((f) => f.t > first && f.t <= last);
        const gaps = keys.slice(2).map((t, i) => t - keys[i + 1]).sort((a, b) => a - b);
        const sharpAfter = frames.filter((f) => f.t > last && f.sharp)[0];
        done({ rate: during.length * 1000 / (last - first), sharp: during.filter((f) => f.sharp).length,
               gap: gaps[gaps.length >> 1], last: sharpAfter.t - last });
    }));
}

const page = path.resolve(process.argv[2] || 'build/web');
const frames = Number(process.argv[3] || 31);
for (const browser of ['chromium', 'firefox']) {
    const b = await launch(browser);
    try {
        for (const [name, keys] of VIEWS) {
            await b.open(pathToFileURL(path.join(page, 'index.html')).href);
            await b.press(keys);
            let taken = (await b.settle(keys.length)).keys;
            const rows = [];
            for (let i = 0; i < WARMUP + frames; ++i) {
                await b.press([i % 2 === 0 ? 'left' : 'right']);
                taken += 1;
                const last = (await b.settle(taken)).last;
                if (i >= WARMUP)
                    rows.push(PARTS.map((p) => last[p]));
            }
            const back = await b.page.evaluate(held, frames, PARTS);
            for (const [way, m] of [['key', medians(rows)], ['held', medians(back)]])
                for (const p of PARTS)
                    console.log(`page/${browser}/${name}/${way}/${p},${m[p].toFixed(2)}`);
        }
        await b.open(pathToFileURL(path.join(page, 'index.html')).href);
        const dots = await b.page.evaluate(cloudImage);
        if (dots !== 50000)
            throw new Error(`the cloud has ${dots} dots, not 50000`);
        await b.page.focus('#view');
        const all = [...PARTS, 'cloud_place', 'cloud_draw', 'cloud_total'];
        const rows = (await b.page.evaluate(heldCloud, WARMUP + frames, PARTS)).slice(WARMUP);
        for (const [k, p] of all.entries())
            console.log(`page/${browser}/cloud_50000_start/held/${p},${median(rows.map((r) => r[k])).toFixed(2)}`);
        await b.page.setViewport({ width: 3000, height: 2200, deviceScaleFactor: 1 });
        for (const [width, height] of SIZES) {
            for (const [name, keys] of VIEWS) {
                await b.open(pathToFileURL(path.join(page, 'index.html')).href);
                await b.press(keys);
                await b.settle(keys.length);
                await b.page.evaluate(boxed, width, height);
                const rows = [];
                for (let i = 0; i < SIZE_WARMUP + SIZE_KEYS; ++i) {
                    const r = await b.page.evaluate(keyToSharp, i, 0);
                    if (i >= SIZE_WARMUP)
                        rows.push(r);
                }
                for (const p of ['frame', 'total', 'sharp'])
                    console.log(`size/${browser}/${width}x${height}/${name}/${p},` +
                                median(rows.map((r) => r[p])).toFixed(2));
                const rested = [];
                for (let i = 0; i < RESTED_KEYS; ++i)
                    rested.push((await b.page.evaluate(keyToSharp, i, REST_MS)).sharp);
                console.log(`size/${browser}/${width}x${height}/${name}/rested,${median(rested).toFixed(2)}`);
                if (width === 1920) {
                    const { rate } = await b.page.evaluate(turning, 60);
                    console.log(`turning/${browser}/${width}x${height}/${name}/rate,${rate.toFixed(1)}`);
                }
                if (!HOLD_SIZES.includes(`${width}x${height}`) || keys.length === 0)
                    continue;
                for (const way of ['button', 'key']) {
                    await b.page.evaluate(noteHold);
                    if (way === 'key') {
                        await b.page.evaluate(repeatKey, HOLD_MS);
                    } else {
                        const button = '#keys button[aria-keyshortcuts="ArrowLeft"]';
                        await b.page.$eval(button, (e) => e.scrollIntoView({ block: 'center' }));
                        const { x, y } = await b.centre(button);
                        await b.page.mouse.move(x, y);
                        await b.page.mouse.down();
                        await new Promise((r) => setTimeout(r, HOLD_MS));
                        await b.page.mouse.up();
                    }
                    const r = await b.page.evaluate(heldResult);
                    for (const p of ['rate', 'sharp', 'gap', 'last'])
                        console.log(`hold/${browser}/${width}x${height}/${name}/${way}/${p},${r[p].toFixed(1)}`);
                    await b.page.$eval('#view', (e) => e.focus({ preventScroll: true }));
                }
            }
        }
    } finally {
        await b.close();
    }
}
