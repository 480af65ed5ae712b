// Several colours marked at once, the colours of an image as a cloud of
// dots, the marks in the link and in the picture saved with them.
//
// Expected places are worked out here by hand from the projection at the
// start view (tilt 75, azimuth 0: the model origin at (500, 440), 300 pixels
// a unit) and the places of the colours in the double pyramid; the test
// image is made here, with known colours and counts.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { BLUE, GREEN, MAGENTA, RED, YELLOW, launch, pageDir, project, serve, writePng } from './harness.mjs';

let b;
before(async () => { b = await launch(); });
after(() => b && b.close());

const text = (selector) => b.page.$eval(selector, (e) => e.textContent);
const openLink = (link) => b.reopen(link);

// Types text into the colour field and presses Enter.
async function enter(colour) {
    await b.page.$eval('#find', (e) => { e.value = ''; });
    await b.page.type('#find', colour);
    await b.page.keyboard.press('Enter');
}

// The rings: number, pixel, hidden and dashed, and their centres on the
// screen against the centres of their pixels; and the list's lines.
const rings = () => b.page.$$eval('#marks .mark', (all) => {
    const view = document.getElementById('view').getBoundingClientRect();
    return all.map((e) => {
        const r = e.getBoundingClientRect();
        const x = Number(e.dataset.x), y = Number(e.dataset.y);
        return { n: Number(e.textContent), x, y, hidden: e.dataset.hidden === 'true', shown: !e.hidden,
                 dashed: getComputedStyle(e).borderTopStyle === 'dashed',
                 off: Math.max(Math.abs((r.left + r.right) / 2 - (view.left + (x + 0.5) * view.width / 800)),
                               Math.abs((r.top + r.bottom) / 2 - (view.top + (y + 0.5) * view.height / 600))) };
    });
});
// A line's number, colour, hsl() and place; its words (perceived.test.mjs)
// left out.
const items = () => b.page.$$eval('#marked li .choose', (all) => all.map((e) =>
    Array.from(e.querySelectorAll('span:not(.seen)'), (s) => s.textContent).join('')));

function checkRings(got, want, what) {
    assert.equal(got.length, want.length, what);
    want.forEach(([x, y, hidden], i) => {
        const r = got[i];
        assert.deepEqual([r.n, r.x, r.y, r.hidden, r.dashed, r.shown], [i + 1, x, y, hidden, hidden, true],
                         `${what}: ring ${i + 1}`);
        assert.ok(r.off <= 0.5, `${what}: ring ${i + 1} ${r.off} px off its pixel`);
    });
}

test('three colours marked, each ring where its colour lies, following turns and modes; one removed', async () => {
    await b.open();
    // Light magenta on the near side of the upper pyramid, halfway up its
    // face (t = 2 (1 - 0.75)); mid grey on the axis inside; pure green on
    // the far side. Commas inside the parentheses stay in their colour.
    await enter('hsl(300 100% 75%), #808080 hsl(120, 100%, 50%)');
    const magenta = [0.5 * MAGENTA[0], 0.75, 0.5 * MAGENTA[1]], grey = [0, 128 / 255, 0], green = [GREEN[0], 0.5, GREEN[1]];
    checkRings(await rings(), [[...project(...magenta), false], [...project(...grey), true], [...project(...green), true]],
               'start');
    const [mx, my] = project(...magenta), [gx, gy] = project(...grey), [hx, hy] = project(...green);
    assert.deepEqual(await items(), [
        `1.hsl(300 100% 75%)hsl(300 100% 75%)in view at (${mx}, ${my})`,
        `2.#808080hsl(0 0% 50.196%)hidden inside the solid at (${gx}, ${gy})`,
        `3.hsl(120, 100%, 50%)hsl(120 100% 50%)hidden behind the solid at (${hx}, ${hy})`]);
    assert.equal(await text('#marked-note'), '3 colours marked.');
    // The last one is the colour found.
    assert.match(await text('#found'), /^hsl\(120, 100%, 50%\) is hsl\(120 100% 50%\): hidden behind the solid/);
    // Turned half round: green in front, magenta behind.
    await b.page.focus('#view');
    await b.press(['left*180']);
    await b.settle(180);
    checkRings(await rings(), [[...project(...magenta, 180), true], [...project(...grey, 180), true],
                               [...project(...green, 180), false]], 'azimuth 180');
    // The prism: the colours at the full radius at every lightness.
    await b.press(['p']);
    await b.settle(181);
    checkRings(await rings(), [[...project(MAGENTA[0], 0.75, MAGENTA[1], 180), true],
                               [...project(...grey, 180), true], [...project(...green, 180), false]], 'prism');
    // The grey removed: the others renumbered.
    await b.page.click('#marked li:nth-child(2) .remove');
    const left = await rings();
    assert.deepEqual(left.map((r) => [r.n, r.x, r.y]), [[1, ...project(0.25, 0.75, 0.433, 180)],
                                                        [2, ...project(...green, 180)]]);
    assert.equal((await items()).length, 2);
    // Added one by one: the field's colour goes to the end of the list.
    await b.page.$eval('#find', (e) => { e.value = 'red'; });
    await b.page.click('#mark-add');
    assert.deepEqual((await rings()).map((r) => [r.n, r.x, r.y]).pop(), [3, ...project(0.5, 0.5, 0, 180)]);
    // More than 64 at once: the first 64 marked, the rest named.
    await enter(Array.from({ length: 70 }, (_, i) => `hsl(${i * 5} 100% 50%)`).join(' '));
    assert.equal((await rings()).length, 64);
    assert.match(await text('#marked-note'), /At most 64 colours are marked at once: 6 of the 70 given were left out/);
    // Lines pasted: the browser's paste puts text in as insertText does,
    // new lines as spaces, which separate the colours as well.
    await b.page.evaluate(() => {
        const find = document.getElementById('find');
        find.value = '';
        find.focus();
        document.execCommand('insertText', false, 'red\r\nblue\n\n#00ff00\n');
    });
    await b.page.keyboard.press('Enter');
    assert.deepEqual((await rings()).map((r) => [r.x, r.y]),
                     [project(RED[0], 0.5, RED[1], 180), project(BLUE[0], 0.5, BLUE[1], 180),
                      project(GREEN[0], 0.5, GREEN[1], 180)]);
    // One that cannot be read is named, the others are marked.
    await enter('red, grean, blue');
    assert.equal((await rings()).length, 2);
    assert.match(await text('#marked-note'), /2 colours marked\. One was left out: “grean” is not a colour name/);
    assert.deepEqual(b.errors, []);
});

test('the marked colours go into the link and come back from it; bad entries are named', async () => {
    await b.open();
    await enter('hsl(300 100% 75%), #808080 hsl(120, 100%, 50%)');
    // hsl(300 100% 75%) is (1, 0.5, 1): 127.5 rounds up to 0x80.
    await b.page.waitForFunction(() => location.hash === '#tilt=75&azimuth=0&mark=ff80ff,808080,00ff00',
                                 { timeout: 5000 });
    const link = await b.page.evaluate(() => location.hash);
    await openLink(link);
    assert.deepEqual(await b.page.evaluate(() => window.hslview.marks.list().map((m) => m.given)),
                     ['#ff80ff', '#808080', '#00ff00']);
    // #ff80ff: lightness (255 + 128) / 510, half way up less a little.
    const l = 383 / 510, t = 2 * (1 - l);
    checkRings(await rings(), [[...project(t * MAGENTA[0], l, t * MAGENTA[1]), false],
                               [...project(0, 128 / 255, 0), true], [...project(GREEN[0], 0.5, GREEN[1]), true]],
               'from the link');
    // Bad entries left out and named, as other bad parts of a link are.
    await openLink('#tilt=75&mark=ff0000,zz,0000FF,12345');
    assert.deepEqual(await b.page.evaluate(() => window.hslview.marks.list().map((m) => m.given)),
                     ['#ff0000', '#0000ff']);
    assert.match(await text('#status'),
                 /Ignored in the link: mark=zz \(not a colour: six hex digits\); mark=12345 \(not a colour: six hex digits\)\./);
    checkRings(await rings(), [[...project(RED[0], 0.5, RED[1]), false],
                               [...project(BLUE[0], 0.5, BLUE[1]), false]], 'the good ones');
    const many = Array.from({ length: 70 }, (_, i) => (i * 3).toString(16).padStart(2, '0').repeat(3)).join(',');
    await openLink('#mark=' + many);
    assert.equal((await rings()).length, 64);
    assert.match(await text('#status'), /mark=c0c0c0 \(past the 64 colours a link marks, as are 5 more after it\)/);
    // A link without marks on the open page clears them.
    await b.page.evaluate(() => { location.hash = '#tilt=75&azimuth=0'; });
    await b.page.waitForFunction(() => document.querySelectorAll('#marks .mark').length === 0, { timeout: 5000 });
});

// The test image: 4 x 4 pixels of eight colours, row by row, each with
// where it lies at the start view and whether it is hidden.
const IMAGE = [
    ['ff0000', 4, project(RED[0], 0.5, RED[1]), false],
    ['00ff00', 3, project(GREEN[0], 0.5, GREEN[1]), true],
    ['808080', 2, project(0, 128 / 255, 0), true],
    ['0000ff', 2, project(BLUE[0], 0.5, BLUE[1]), false],
    ['ffff00', 2, project(YELLOW[0], 0.5, YELLOW[1]), true],
    // Violet, hue 240 + 60 * 128/255, just past the middle from blue to
    // magenta on the near side, in front of the grey of 98/255 below.
    ['8000ff', 1, project(0.25 * (128 - 127) / 255, 0.5, 0.433), false],
    // Hue 60 * 128/255 degrees: that far from red toward yellow, behind.
    ['ff8000', 1, project(0.5 * (1 - 128 / 255) + 0.25 * 128 / 255, 0.5, -0.433 * 128 / 255), true],
    ['626262', 1, project(0, 98 / 255, 0), true],
];
// Those two share their pixel: the hidden grey comes later, and does not
// dim the violet in front of it.
assert.deepEqual(IMAGE[5][2], IMAGE[7][2]);

function testImage() {
    const rgb = Buffer.concat(IMAGE.flatMap(([hex, n]) => Array(n).fill(Buffer.from(hex, 'hex'))));
    assert.equal(rgb.length, 16 * 3);
    const file = path.join(b.tmp, 'four.png');
    writePng(file, rgb, 4, 4);
    return fs.readFileSync(file);
}

// A file dropped onto the picture, as the browser hands it over, and the
// wait until the page has answered (a summary or a refusal).
async function drop(bytes, name, type) {
    await b.page.evaluate(async (data, name, type) => {
        const raw = atob(data), bytes = new Uint8Array(raw.length);
        for (let i = 0; i < raw.length; ++i)
            bytes[i] = raw.charCodeAt(i);
        const note = document.getElementById('image-note');
        note.textContent = '';
        const moved = new Promise((done) => new MutationObserver((_, o) => {
            if (!/^Reading/.test(note.textContent) && note.textContent) {
                o.disconnect();
                done();
            }
        }).observe(note, { childList: true, characterData: true, subtree: true }));
        const dt = new DataTransfer();
        dt.items.add(new File([bytes], name, { type }));
        const stage = document.getElementById('stage');
        stage.dispatchEvent(new DragEvent('dragover', { dataTransfer: dt, bubbles: true, cancelable: true }));
        stage.dispatchEvent(new DragEvent('drop', { dataTransfer: dt, bubbles: true, cancelable: true }));
        await moved;
    }, Buffer.from(bytes).toString('base64'), name, type);
    await b.nextFrames(2);
}

const imageState = () => b.page.evaluate(() => ({
    current: window.hslview.image.current, dots: window.hslview.cloud.placed(),
    summary: document.getElementById('image-summary').textContent, shown: window.hslview.cloud.shown(),
    note: document.getElementById('image-note').textContent,
}));

// The overlay's pixel (x, y): red, green, blue, alpha.
const overlayAt = (x, y) => b.page.evaluate((x, y) =>
    Array.from(document.getElementById('cloud').getContext('2d').getImageData(x, y, 1, 1).data), x, y);

test('an image\'s colours as dots where they lie, with exact counts; what cannot be read changes nothing', async () => {
    const server = await serve(pageDir);
    const requests = [];
    const log = (r) => requests.push(r.url());
    b.page.on('request', log);
    try {
        await b.open(server.url + 'index.html');
        assert.ok(requests.some((u) => u.endsWith('/index.html')), 'the request log saw nothing');
        // The page's own requests over (the browser asks for the icon
        // after the page has loaded): none for half a second.
        for (let seen = -1; seen !== requests.length;) {
            seen = requests.length;
            await new Promise((done) => setTimeout(done, 500));
        }
        requests.length = 0;
        const served = server.requests.length;
        await drop(testImage(), 'four.png', 'image/png');
        // No request, of the browser's or at the server, while it was read.
        assert.deepEqual(requests, []);
        assert.equal(server.requests.length, served);
        const s = await imageState();
        assert.deepEqual(s.current && [s.current.pixels, s.current.distinct, s.current.greys, s.current.sixths,
                                       s.current.exact, s.current.dots], [16, 8, 3, [5, 2, 3, 0, 3, 0], true, 8]);
        assert.equal(s.summary, 'four.png: 4 × 4 = 16 pixels, 8 distinct colours. Hue 0–60° 31.3%, 60–120° 12.5%, ' +
                                '120–180° 18.8%, 180–240° 0%, 240–300° 18.8%, 300–360° 0%; greys 18.8%. ' +
                                '8 dots, one for each colour.');
        const byColour = new Map(s.dots.map((d) => [Buffer.from(d.rgb).toString('hex'), d]));
        for (const [hex, n, [x, y], hidden] of IMAGE) {
            const d = byColour.get(hex);
            assert.deepEqual(d && [d.x, d.y, d.hidden, d.count], [x, y, hidden, n], hex);
            const px = await overlayAt(x, y);
            const inFront = IMAGE.some(([, , [u, v], h]) => !h && u === x && v === y);
            if (hidden && !inFront)
                assert.equal(px[3], 0x60, `${hex}: ${px}`);
            else if (hidden)
                continue;
            else
                assert.deepEqual(px, [...Buffer.from(hex, 'hex'), 255], hex);
        }
        // Turned, the dots follow: green, in front now.
        await b.page.focus('#view');
        await b.press(['left*180']);
        await b.settle(180);
        const green = (await imageState()).dots.find((d) => d.rgb.join() === '0,255,0');
        assert.deepEqual([green.x, green.y, green.hidden], [...project(GREEN[0], 0.5, GREEN[1], 180), false]);
        const before = await imageState();
        // Refused with a message, nothing changed: a PNG header of 60
        // megapixels (no pixels follow: the size is refused before any
        // decoding), a text file, a PNG whose pixels cannot be decoded.
        const big = Buffer.alloc(33);
        Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13]).copy(big);
        big.write('IHDR', 12, 'latin1');
        big.writeUInt32BE(10000, 16);
        big.writeUInt32BE(6000, 20);
        big.set([8, 2, 0, 0, 0], 24);
        const broken = Buffer.concat([testImage().subarray(0, 33), Buffer.from('00000004IDATjunk00000000', 'latin1')]);
        const cases = [
            [big, 'big.png', 'image/png', /^“big\.png” is too large: 10000 × 6000 pixels \(60 megapixels\)/],
            [Buffer.from('not a picture\n'), 'notes.txt', 'text/plain',
             /^“notes\.txt” is not an image the page reads: it takes PNG, JPEG, GIF and WebP files\./],
            [broken, 'broken.png', 'image/png', /^“broken\.png” could not be decoded as PNG/],
        ];
        for (const [bytes, name, type, why] of cases) {
            await drop(bytes, name, type);
            const now = await imageState();
            assert.match(now.note, why, name);
            assert.deepEqual([now.current, now.dots, now.summary, now.shown],
                             [before.current, before.dots, before.summary, true], name);
        }
        assert.deepEqual(requests, []);
        // Cleared: no dots, no summary.
        await b.page.click('#image-clear');
        const cleared = await imageState();
        assert.deepEqual([cleared.current, cleared.dots, cleared.shown], [null, [], false]);
        assert.deepEqual(b.errors, []);
    } finally {
        b.page.off('request', log);
        await server.close();
    }
});

// Headers of each kind the page reads, giving width x height, and nothing
// after them.
function headerOf(kind, width, height) {
    const out = Buffer.alloc(64);
    if (kind === 'png') {
        Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13]).copy(out);
        out.write('IHDR', 12, 'latin1');
        out.writeUInt32BE(width, 16);
        out.writeUInt32BE(height, 20);
        out.set([8, 2, 0, 0, 0], 24);
    } else if (kind === 'gif') {
        out.write('GIF89a', 0, 'latin1');
        out.writeUInt16LE(width, 6);
        out.writeUInt16LE(height, 8);
    } else if (kind === 'jpeg') {
        // Start, an APP0 segment of 16 bytes, then the frame header.
        Buffer.from([0xff, 0xd8, 0xff, 0xe0, 0, 16]).copy(out);
        out.write('JFIF\0', 6, 'latin1');
        Buffer.from([0xff, 0xc0, 0, 17, 8]).copy(out, 20);
        out.writeUInt16BE(height, 25);
        out.writeUInt16BE(width, 27);
    } else {
        out.write('RIFF', 0, 'latin1');
        out.writeUInt32LE(56, 4);
        out.write('WEBPVP8X', 8, 'latin1');
        out.writeUInt32LE(10, 16);
        out.writeUIntLE(width - 1, 24, 3);
        out.writeUIntLE(height - 1, 27, 3);
    }
    return out;
}

// A GIF of one red pixel: the screen of 1 x 1 with a palette of two
// colours, red first; one image; its LZW codes clear, 0, end in 3 bits.
const RED_GIF = Buffer.from('474946383961' + '0100010080' + '0000' + 'ff0000000000' + '2c000000000100010000' +
                            '0202440100' + '3b', 'hex');

test('each kind is read, and refused from its header when it has more than 50 megapixels', async () => {
    await b.open();
    // JPEG and WebP as the browser writes them, of a canvas of 5 x 3.
    const made = await b.page.evaluate(async () => {
        const canvas = document.createElement('canvas');
        canvas.width = 5;
        canvas.height = 3;
        const c = canvas.getContext('2d');
        c.fillStyle = '#3366cc';
        c.fillRect(0, 0, 5, 3);
        const out = {};
        for (const type of ['image/jpeg', 'image/webp']) {
            const blob = await new Promise((done) => canvas.toBlob(done, type));
            const bytes = new Uint8Array(await blob.arrayBuffer());
            out[type] = { type: blob.type, data: btoa(String.fromCharCode(...bytes)) };
        }
        return out;
    });
    const files = [['four.png', testImage(), 'image/png', [4, 4]], ['red.gif', RED_GIF, 'image/gif', [1, 1]]];
    for (const [type, { type: written, data }] of Object.entries(made))
        if (written === type)
            files.push(['five' + type.replace('image/', '.'), Buffer.from(data, 'base64'), type, [5, 3]]);
    assert.ok(files.length >= 3, 'the browser wrote no JPEG');
    for (const [name, bytes, type, [w, h]] of files) {
        await drop(bytes, name, type);
        const s = await imageState();
        assert.deepEqual(s.current && [s.current.name, s.current.width, s.current.height, s.current.pixels],
                         [name, w, h, w * h], `${name}: ${s.note}`);
    }
    const gif = await imageState();
    if (files.length === 4)
        assert.equal(gif.current.name, 'five.webp');
    await drop(RED_GIF, 'red.gif', 'image/gif');
    assert.deepEqual((await imageState()).dots.map((d) => [d.rgb.join(), d.count]), [['255,0,0', 1]]);
    // Just past the limit and well past it, each kind: refused, the red
    // pixel still shown.
    for (const kind of ['png', 'gif', 'jpeg', 'webp'])
        for (const [w, h] of [[10000, 6000], [7072, 7071]]) {
            await drop(headerOf(kind, w, h), 'big.' + kind, 'image/' + kind);
            const s = await imageState();
            assert.match(s.note, new RegExp(`^“big\\.${kind}” is too large: ${w} × ${h} pixels`), kind);
            assert.equal(s.current.name, 'red.gif', kind);
        }
    // Just within it, from the header: taken to the decoder, which finds no
    // pixels.
    await drop(headerOf('png', 7071, 7071), 'within.png', 'image/png');
    assert.match((await imageState()).note, /^“within\.png” could not be decoded as PNG/);
    assert.deepEqual(b.errors, []);
});

const saved = (button) => b.saved(button);

test('Save with marks: the exact picture on top, the rings, the cloud and a caption below', async () => {
    await b.open();
    // Nothing marked: the top 800 x 600 is the picture, byte for byte.
    const plain = await saved('save-marked');
    const picture = await b.canvas();
    assert.equal(plain.name, 'hslview-tilt75-azimuth0-800x600-marked.png');
    assert.deepEqual([plain.width, plain.height > 600], [800, true]);
    assert.ok(plain.rgb.subarray(0, 800 * 600 * 3).equals(picture), 'the top is not the picture');
    // Marked: the same outside the rings and their numbers, not inside.
    await enter('hsl(300 100% 75%), #808080 hsl(120, 100%, 50%)');
    await drop(testImage(), 'four.png', 'image/png');
    const marks = await b.page.evaluate(() => window.hslview.marks.list().map((m) => [m.place.x, m.place.y]));
    const dots = (await imageState()).dots;
    const marked = await saved('save-marked');
    const near = (x, y) => marks.some(([mx, my]) => x >= mx - 14 && x <= mx + 30 && y >= my - 26 && y <= my + 14) ||
        dots.some((d) => x >= d.x && x <= d.x + 1 && y >= d.y && y <= d.y + 1);
    let inside = 0;
    for (let y = 0; y < 600; ++y)
        for (let x = 0; x < 800; ++x) {
            const i = 3 * (y * 800 + x);
            const same = marked.rgb[i] === picture[i] && marked.rgb[i + 1] === picture[i + 1] &&
                marked.rgb[i + 2] === picture[i + 2];
            if (!near(x, y))
                assert.ok(same, `(${x}, ${y}) changed`);
            else if (!same)
                ++inside;
        }
    assert.ok(inside > 100, `only ${inside} pixels of the rings and dots drawn`);
    // A dot in view in its colour; the caption below the picture.
    const blue = dots.find((d) => d.rgb.join() === '0,0,255');
    assert.deepEqual([...marked.rgb.subarray(3 * (blue.y * 800 + blue.x), 3 * (blue.y * 800 + blue.x) + 3)], [0, 0, 255]);
    let written = 0;
    for (let i = 800 * 600 * 3; i < marked.rgb.length; i += 3)
        if (marked.rgb[i] > 0x80)
            ++written;
    assert.ok(marked.height > 600 + 3 * 18 && written > 200, `a caption of ${written} light pixels`);
    // Save PNG still saves the picture only.
    const only = await saved('save');
    assert.deepEqual([only.width, only.height], [800, 600]);
    assert.ok(only.rgb.equals(picture));
});
