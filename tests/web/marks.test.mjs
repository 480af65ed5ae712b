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

import { BLUE, GREEN, MAGENTA, RED, YELLOW, launch, pageDir, project, projectIn, serve, writePng } from './harness.mjs';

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
    // Each line in whole numbers, the exact value in the title, with a
    // swatch of its colour; no pixel positions.
    assert.deepEqual(await items(), [
        '1.hsl(300 100% 75%)hsl(300 100% 75%)in view',
        '2.#808080hsl(0 0% 50%)hidden inside the solid',
        '3.hsl(120, 100%, 50%)hsl(120 100% 50%)hidden behind the solid']);
    assert.deepEqual(await b.page.$$eval('#marked li', (all) => all.map((e) => [
        e.querySelector('.hsl').title, getComputedStyle(e.querySelector('.swatch')).backgroundColor])),
    [['hsl(300 100% 75%)', 'rgb(255, 128, 255)'], ['hsl(0 0% 50.196%)', 'rgb(128, 128, 128)'],
     ['hsl(120 100% 50%)', 'rgb(0, 255, 0)']]);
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

// A colour above the slice at 50 %: its place cut away, it is in view where
// nothing drawn lies in front of it (from above: the section lies under it)
// and hidden behind the solid where the solid under the slice does (from
// below). #ffcccc is hsl(0 100% 90%): t = 2 (1 - 0.9) of the red corner.
test('a colour above the slice: in view from above, hidden behind the solid from below, and said so', async () => {
    for (const [tilt, hidden, words] of [[75, false, 'in view'], [150, true, 'hidden behind the solid']]) {
        await openLink(`#tilt=${tilt}&slice=50&mark=ffcccc`);
        checkRings(await rings(), [[...project(0.2 * RED[0], 0.9, 0.2 * RED[1], 0, tilt), hidden]], `tilt ${tilt}`);
        const [item] = await items();
        assert.ok(item.includes(words), `tilt ${tilt}: ${item}`);
    }
});

test('the marked colours go into the link and come back from it; bad entries are named', async () => {
    await b.open();
    await enter('hsl(300 100% 75%), #808080 hsl(120, 100%, 50%)');
    // hsl(300 100% 75%) is (1, 0.5, 1): 127.5 rounds up to 0x80. The last
    // one is the colour found, written beside them.
    await b.page.waitForFunction(
        () => location.hash === '#tilt=75&azimuth=0&hsl=120,100,50&mark=ff80ff,808080,00ff00', { timeout: 5000 });
    const link = await b.page.evaluate(() => location.hash);
    await openLink(link);
    assert.deepEqual(await b.page.evaluate(() => window.hslview.tool('marks').list().map((m) => m.given)),
                     ['#ff80ff', '#808080', '#00ff00']);
    // #ff80ff: lightness (255 + 128) / 510, half way up less a little.
    const l = 383 / 510, t = 2 * (1 - l);
    checkRings(await rings(), [[...project(t * MAGENTA[0], l, t * MAGENTA[1]), false],
                               [...project(0, 128 / 255, 0), true], [...project(GREEN[0], 0.5, GREEN[1]), true]],
               'from the link');
    // Bad entries left out and named, as other bad parts of a link are.
    await openLink('#tilt=75&mark=ff0000,zz,0000FF,12345');
    assert.deepEqual(await b.page.evaluate(() => window.hslview.tool('marks').list().map((m) => m.given)),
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

// The dots as the last frame places them (the viewer's placeDots of the
// image's colours, as the cloud draws them), or none while no cloud is shown.
const imageState = () => b.page.evaluate(() => {
    const v = window.hslview, current = v.tool('image').current, shown = v.tool('cloud').shown();
    const d = current && current.colours, out = shown ? v.placeDots(d.hsl, d.n) : null;
    return {
        current: current && { ...current, colours: undefined }, shown,
        dots: shown ? Array.from({ length: d.n }, (_, i) => ({
            x: out[3 * i], y: out[3 * i + 1], hidden: out[3 * i + 2] === 1,
            rgb: Array.from(d.rgb.subarray(3 * i, 3 * i + 3)), count: d.counts[i] })) : [],
        summary: document.getElementById('image-summary').textContent,
        note: document.getElementById('image-note').textContent,
    };
});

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
        // decoding), a text file, a PNG that ends after a chunk of junk.
        const big = Buffer.alloc(33);
        Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13]).copy(big);
        big.write('IHDR', 12, 'latin1');
        big.writeUInt32BE(10000, 16);
        big.writeUInt32BE(6000, 20);
        big.set([8, 2, 0, 0, 0], 24);
        const broken = Buffer.concat([testImage().subarray(0, 33), Buffer.from('00000004' + '49444154' + '6a756e6b' + '00000000', 'hex')]);
        const cases = [
            [big, 'big.png', 'image/png', /^“big\.png” is too large: 10000 × 6000 pixels \(60 megapixels\)/],
            [Buffer.from('not a picture\n'), 'notes.txt', 'text/plain',
             /^“notes\.txt” is not an image the page reads: it takes PNG, JPEG, GIF and WebP files\./],
            [broken, 'broken.png', 'image/png', /^“broken\.png” is cut short: the PNG file ends before its picture does\.$/],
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
    // Just within it, from the header, with nothing after the header: cut
    // short.
    await drop(headerOf('png', 7071, 7071), 'within.png', 'image/png');
    assert.equal((await imageState()).note, '“within.png” is cut short: the PNG file ends before its picture does.');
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
    const marks = await b.page.evaluate(() => window.hslview.tool('marks').list().map((m) => [m.place.x, m.place.y]));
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

// The colour found, as the page says it and its field and sliders hold it.
const foundState = () => b.page.evaluate(() => {
    const $ = (id) => document.getElementById(id);
    return { found: $('found').textContent, field: $('find').value,
             sliders: ['hue', 'saturation', 'lightness'].map((id) => Number($(id).value)),
             current: Array.from(document.querySelectorAll('#marked li'), (e) => e.getAttribute('aria-current')) };
});

test('the sliders move a copy of a marked colour found: the mark keeps its colour, in its line and in the link', async () => {
    await openLink('#tilt=90&azimuth=0&prism&wireframe&mark=264653,2a9d8f,e9c46a');
    // #e9c46a is (233, 196, 106): lightness 339 / 510, saturation
    // (127 / 255) / (1 - |2 l - 1|) = 0.74269, hue 60 * 90 / 127 = 42.52.
    const third = '3.#e9c46ahsl(43 74% 66%)';
    assert.ok((await items())[2].startsWith(third), (await items())[2]);
    assert.deepEqual((await foundState()).current, ['false', 'false', 'true']);
    await b.page.focus('#lightness');
    for (let i = 0; i < 3; ++i)
        await b.page.keyboard.press('PageDown');
    const moved = await foundState();
    assert.match(moved.found, /^hsl\(42\.52 74\.269% 36%\) is hsl\(43 74% 36%\): /);
    assert.deepEqual([moved.sliders, moved.current], [[43, 74, 36], ['false', 'false', 'false']]);
    // The mark as it was: its line, its ring's place and the link.
    assert.ok((await items())[2].startsWith(third), (await items())[2]);
    const link = '#tilt=90&azimuth=0&prism&wireframe&hsl=42.52,74.269,36&mark=264653,2a9d8f,e9c46a';
    await b.page.waitForFunction((link) => location.hash === link, { timeout: 5000 }, link);
    const rings3 = (await rings())[2];
    // Read back on a page opened anew: the same marks, the colour moved.
    await openLink(link);
    assert.deepEqual(await b.page.evaluate(() => window.hslview.tool('marks').list().map((m) => m.given)),
                     ['#264653', '#2a9d8f', '#e9c46a']);
    assert.ok((await items())[2].startsWith(third), (await items())[2]);
    assert.deepEqual([(await rings())[2].x, (await rings())[2].y], [rings3.x, rings3.y]);
    assert.deepEqual(await foundState(), moved);
    assert.equal(await b.page.evaluate(() => location.hash), link);
});

test('the link round trip: view, cuts, names, marks and the colour found come back as they were', async () => {
    const link = '#tilt=60&azimuth=30&prism&slice=70&hue=200&hsl=200,80,45&names&mark=264653,2a9d8f';
    await openLink(link);
    const state = () => b.page.evaluate(() => {
        const $ = (id) => document.getElementById(id);
        return { status: $('status').textContent, names: $('show-names').checked,
                 cuts: [$('slice-on').checked, $('slice-level').value, $('hue-page-on').checked, $('hue-page-angle').value],
                 found: $('found').textContent, pick: $('pick').value,
                 marks: window.hslview.tool('marks').list().map((m) => [m.given, m.hsl]) };
    });
    const first = await state();
    assert.deepEqual(first.cuts, [true, '70', true, '200']);
    assert.equal(first.names, true);
    assert.deepEqual(first.marks, [['#264653', 'hsl(197 37% 24%)'], ['#2a9d8f', 'hsl(173 58% 39%)']]);
    // The colour found is the link's, not the last mark; the picker's box
    // shows it: hsl(200 80% 45%) is (0.09, 0.57, 0.81), #1791cf.
    assert.match(first.found, /^hsl\(200 80% 45%\) is hsl\(200 80% 45%\): /);
    assert.equal(first.pick, '#1791cf');
    assert.equal(first.status, 'Prism, Solid, Surface, axes off, gamma curve off, tilt 60°, azimuth 30°, ' +
                 'slice at lightness 70%, page of hue 200°.');
    await b.page.waitForFunction((link) => location.hash === link, { timeout: 5000 }, link);
    // Copied and opened anew: the same page.
    await b.page.click('#copy');
    await b.page.waitForFunction(() => /^Link copied: | the link is /.test(document.getElementById('status').textContent));
    const copied = (await text('#status')).replace(/^.* the link is |^Link copied: /, '');
    assert.ok(copied.endsWith(link), copied);
    await openLink(link);
    assert.deepEqual(await state(), first);
});

test('a list typed in place of the marks, and Clear marks, say how many they replaced; one Undo brings them back',
     async () => {
    await b.open();
    await enter('#e9c46a');
    await b.page.click('#mark-add');
    await enter('264653');
    await b.page.click('#mark-add');
    // A bare six-digit hex is a colour: #264653 is hsl(197.33 37.19% 23.73%).
    assert.match(await text('#found'), /^264653 is hsl\(197 37% 24%\): /);
    const two = await items();
    assert.equal(two.length, 2);
    const undo = () => b.page.$eval('#mark-undo', (e) => !e.hidden);
    assert.equal(await undo(), false);
    await enter('#2a9d8f, #f4a261, #e76f51');
    assert.equal((await items()).length, 3);
    assert.equal(await text('#marked-note'), '3 colours marked. They replace the 2 colours marked before.');
    assert.equal(await undo(), true);
    await b.page.click('#mark-undo');
    assert.deepEqual(await items(), two);
    assert.equal(await text('#marked-note'), 'The 2 colours marked before are back.');
    assert.match(await text('#found'), /^264653 is hsl\(197 37% 24%\): /);
    assert.equal(await undo(), false);
    // Clear marks: said, and undone the same way.
    await b.page.click('#mark-clear');
    assert.deepEqual([(await items()).length, await text('#marked-note'), await undo()],
                     [0, 'Cleared the 2 colours marked.', true]);
    await b.page.click('#mark-undo');
    assert.deepEqual(await items(), two);
    // Another change takes the Undo away.
    await b.page.click('#mark-clear');
    await enter('red');
    await b.page.click('#mark-add');
    assert.equal(await undo(), false);
    assert.deepEqual(b.errors, []);
});

// Colours inside the solid, five pixels of four colours: two reds of half
// the chroma at lightness one half and just under it, a grey and a blue of
// half the chroma, each at its place scaled from its corner by its chroma.
// The darker red lies half a pixel off the lighter one and below it, so
// farther from a viewer above the rim: where their squares meet, the
// lighter one shows, though it comes first in the cloud.
const INSIDE = [
    ['bf4040', 2, [RED[0] * 127 / 255, 0.5, 0]],
    ['be4040', 1, [RED[0] * 126 / 255, 254 / 510, 0]],
    ['808080', 1, [0, 128 / 255, 0]],
    ['4040bf', 1, [BLUE[0] * 127 / 255, 0.5, BLUE[1] * 127 / 255]],
];

test('colours inside: the solid as its wireframe, every dot in full, its side scaled, the nearer over the farther', async () => {
    const rgb = Buffer.concat(INSIDE.flatMap(([hex, n]) => Array(n).fill(Buffer.from(hex, 'hex'))));
    const file = path.join(b.tmp, 'inside.png');
    writePng(file, rgb, 5, 1);
    for (const [ratio, side] of [[1, 3], [2, 6]]) {
        await b.page.setViewport({ width: 1000, height: 900, deviceScaleFactor: ratio });
        try {
            await openLink('#inside');
            const [width, height] = [800 * ratio, 600 * ratio];
            assert.deepEqual(await b.page.evaluate(() => [window.hslview.size.width, window.hslview.size.height,
                                                          window.hslview.view.surface]), [width, height, false]);
            await drop(fs.readFileSync(file), 'inside.png', 'image/png');
            const s = await imageState();
            assert.equal(s.shown, true);
            const order = s.dots.map((d) => Buffer.from(d.rgb).toString('hex'));
            assert.ok(order.indexOf('bf4040') < order.indexOf('be4040'), order.join());
            const back = Math.floor((side - 1) / 2);
            const squares = INSIDE.map(([hex, , point]) => {
                const [x, y] = projectIn(width, height, ...point);
                return { hex, x0: x - back, y0: y - back, x1: x - back + side, y1: y - back + side };
            });
            const within = (q, x, y) => x >= q.x0 && x < q.x1 && y >= q.y0 && y < q.y1;
            // The overlay's pixels about the squares.
            const x0 = Math.min(...squares.map((q) => q.x0)) - 1, y0 = Math.min(...squares.map((q) => q.y0)) - 1;
            const x1 = Math.max(...squares.map((q) => q.x1)) + 1, y1 = Math.max(...squares.map((q) => q.y1)) + 1;
            const pixels = await b.page.evaluate((x0, y0, w, h) => Array.from(
                document.getElementById('cloud').getContext('2d').getImageData(x0, y0, w, h).data),
            x0, y0, x1 - x0, y1 - y0);
            const at = (x, y) => pixels.slice(4 * ((y - y0) * (x1 - x0) + x - x0), 4 * ((y - y0) * (x1 - x0) + x - x0) + 4);
            for (const q of squares) {
                // Every pixel of its square its colour in full, but where
                // the nearer red lies over the farther; the ring around it
                // empty, but where another square lies.
                for (let y = q.y0 - 1; y <= q.y1; ++y)
                    for (let x = q.x0 - 1; x <= q.x1; ++x) {
                        const top = within(squares[0], x, y) ? squares[0] : squares.find((o) => within(o, x, y));
                        const want = top ? [...Buffer.from(top.hex, 'hex'), 255] : [0, 0, 0, 0];
                        assert.deepEqual(at(x, y), want, `${ratio}: ${q.hex} at (${x}, ${y})`);
                    }
            }
            // In the link; off, the surface is back.
            await b.page.waitForFunction(() => /&wireframe&inside$/.test(location.hash), { timeout: 5000 });
            await b.page.click('#inside');
            await b.page.waitForFunction(() => location.hash === '#tilt=75&azimuth=0', { timeout: 5000 });
            assert.equal(await b.page.evaluate(() => window.hslview.view.surface), true);
        } finally {
            await b.page.setViewport({ width: 1000, height: 900, deviceScaleFactor: 1 });
        }
    }
    assert.deepEqual(b.errors, []);
});

// Pure red found at the start view with the names on: its ring about the
// red corner's pixel (650, 295), worked from the projection, in the saved
// picture and in the printed page, with the names as shown, and the same
// caption under both.
test('Save with marks and print: the names and the found colour\'s ring as shown, under one caption', async () => {
    await openLink('#hsl=0,100,50&names');
    await b.nextFrames(2);
    const [x, y] = project(RED[0], 0.5, RED[1]);
    const picture = await b.canvas();
    const marked = await saved('save-marked');
    const px = (rgb, u, v) => [...rgb.subarray(3 * (v * 800 + u), 3 * (v * 800 + u) + 3)];
    // The ring's white line at radius 8 above, below and beside the pixel.
    for (const [u, v] of [[x, y - 8], [x, y + 8], [x - 8, y], [x + 8, y]])
        assert.ok(px(marked.rgb, u, v).every((c) => c >= 0xd0), `the ring at (${u}, ${v}): ${px(marked.rgb, u, v)}`);
    // Each name's box holds its text, light on the picture.
    const placed = await b.page.evaluate(() => window.hslview.tool('names').placed());
    assert.equal(placed.length, 6);
    for (const n of placed) {
        let light = 0;
        for (let v = Math.floor(n.box[1]); v < Math.ceil(n.box[3]); ++v)
            for (let u = Math.floor(n.box[0]); u < Math.ceil(n.box[2]); ++u)
                light += px(marked.rgb, u, v).every((c) => c >= 0xb0) && !px(picture, u, v).every((c) => c >= 0xb0);
        assert.ok(light > 20, `${n.text}: ${light} pixels of its text`);
    }
    const words = await b.page.evaluate(() => window.hslview.tool('marksave').words().join(' '));
    assert.match(words, /^Pyramid, Solid, Surface, .* Found: hsl\(0 100% 50%\) is hsl\(0 100% 50%\): in view/);
    // Printed: the ring and the names over the picture where they are on
    // the screen, the caption the saved picture's, no focus outline.
    await b.page.focus('#view');
    const unprint = await b.printed();
    try {
        await b.nextFrames(3);
        const printed = await b.page.evaluate(() => {
            const c = document.getElementById('view').getBoundingClientRect();
            const at = (e) => {
                const r = e.getBoundingClientRect();
                return [(r.left + r.right) / 2 - c.left, (r.top + r.bottom) / 2 - c.top].map((v) => v * 800 / c.width);
            };
            const view = document.getElementById('view');
            return { caption: document.getElementById('caption').textContent, width: c.width,
                     marker: at(document.getElementById('marker')),
                     names: [...document.querySelectorAll('#names .hue-name')].filter((e) => e.getClientRects().length)
                         .map((e) => e.textContent),
                     outline: document.activeElement === view && getComputedStyle(view).outlineStyle };
        });
        assert.equal(printed.caption, 'The HSL colour solid: ' + words);
        assert.ok(Math.hypot(printed.marker[0] - x - 0.5, printed.marker[1] - y - 0.5) <= 1.5,
                  `the ring printed at ${printed.marker}`);
        assert.deepEqual(printed.names.sort(), placed.map((n) => n.text).sort());
        assert.equal(printed.outline, 'none');
    } finally {
        await unprint();
    }
    assert.deepEqual(b.errors, []);
});
