// Hostile and odd image files, each made here, with the exact summary or
// refusal the page gives for it: sizes hidden behind a small header, files
// cut short, a rotated JPEG, a JPEG of many segments, one colour at every
// alpha, empty and tiny files, a drop of several files; and keys answered
// while a picture of 50 megapixels is counted.
import assert from 'node:assert/strict';
import zlib from 'node:zlib';
import { after, before, test } from 'node:test';

import { launch, pngChunk as chunk } from './harness.mjs';

let b;
before(async () => { b = await launch(); });
after(() => b && b.close());

// A PNG of 8-bit RGB (channels 3) or RGBA (4) pixels, rows top first.
function png(pixels, width, height, channels) {
    const line = width * channels + 1, rows = Buffer.alloc(line * height);
    for (let y = 0; y < height; ++y)
        pixels.copy(rows, y * line + 1, y * width * channels, (y + 1) * width * channels);
    const ihdr = Buffer.alloc(13);
    ihdr.writeUInt32BE(width, 0);
    ihdr.writeUInt32BE(height, 4);
    ihdr.set([8, channels === 4 ? 6 : 2, 0, 0, 0], 8);
    return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', ihdr),
                          chunk('IDAT', zlib.deflateSync(rows)), chunk('IEND', Buffer.alloc(0))]);
}

// A GIF whose screen is 1 x 1 and whose one image is 8000 x 8000: its
// image data, a clear code and the end, is a few bytes (a decoder leaves
// the rest of the image transparent).
const LYING_GIF = Buffer.concat([
    Buffer.from('GIF89a', 'latin1'), Buffer.from('0100010080' + '0000' + 'ff0000000000', 'hex'),
    Buffer.from('2c00000000401f401f00', 'hex'), Buffer.from('0202440100' + '3b', 'hex')]);

// A GIF whose screen is 1 x 1 and whose one image, side x side pixels of
// its first colour, is there in full: LZW codes of ever longer runs of
// that colour (code size 2, so clear is 4, end 5, new strings from 6),
// the code size growing as the decoder's table does, a clear code where
// the table is full.
function lyingGifOf(side) {
    const bytes = [];
    let acc = 0, bits = 0, size = 3;
    const put = (code) => {
        acc |= code << bits;
        bits += size;
        for (; bits >= 8; bits -= 8, acc >>>= 8)
            bytes.push(acc & 255);
    };
    const clear = () => {
        put(4);
        size = 3;
        return { next: 6, longest: 1, codes: [0, 0] };
    };
    let table = clear();
    for (let left = side * side; left > 0;) {
        const run = Math.min(table.longest, left);
        put(table.codes[run]);
        left -= run;
        if (left === 0)
            break;
        if (table.next > (1 << size) - 1 && size < 12)
            ++size;
        if (table.next < 4096) {
            table.codes[run + 1] = table.next++;
            table.longest = Math.max(table.longest, run + 1);
        } else {
            table = clear();
        }
    }
    put(5);
    if (bits > 0)
        bytes.push(acc & 255);
    const blocks = [];
    for (let i = 0; i < bytes.length; i += 255)
        blocks.push(Buffer.from([Math.min(255, bytes.length - i)]), Buffer.from(bytes.slice(i, i + 255)));
    const descriptor = Buffer.from('2c' + '00'.repeat(9) + '02', 'hex');
    descriptor.writeUInt16LE(side, 5);
    descriptor.writeUInt16LE(side, 7);
    return Buffer.concat([Buffer.from('GIF89a', 'latin1'), Buffer.from('0100010080' + '0000' + 'ff0000000000', 'hex'),
                          descriptor, ...blocks, Buffer.from('003b', 'hex')]);
}

// A WebP whose canvas (VP8X) is 1 x 1 and whose lossless image says
// 8000 x 8000.
function lyingWebp() {
    const vp8x = Buffer.alloc(18);
    vp8x.write('VP8X', 0, 'latin1');
    vp8x.writeUInt32LE(10, 4);
    const vp8l = Buffer.alloc(8 + 6);
    vp8l.write('VP8L', 0, 'latin1');
    vp8l.writeUInt32LE(6, 4);
    vp8l[8] = 0x2f;
    // 14 bits width - 1, 14 bits height - 1, alpha, version.
    vp8l.writeUInt32LE(((8000 - 1) | ((8000 - 1) << 14)) >>> 0, 9);
    const body = Buffer.concat([Buffer.from('WEBP', 'latin1'), vp8x, vp8l]);
    const riff = Buffer.alloc(8);
    riff.write('RIFF', 0, 'latin1');
    riff.writeUInt32LE(body.length, 4);
    return Buffer.concat([riff, body]);
}

// An APP1 segment with EXIF orientation 6 (turned a quarter clockwise).
const EXIF_6 = Buffer.from('ffe10022' + '457869660000' + '4d4d002a00000008' + '0001' + '011200030000000100060000' +
                           '00000000', 'hex');

// The files, as the browser hands them over on a drop, and the page's note
// once it has answered (a summary or a refusal).
async function drop(files) {
    return b.page.evaluate(async (files) => {
        const note = document.getElementById('image-note');
        note.textContent = '';
        const moved = new Promise((done) => new MutationObserver((_, o) => {
            if (!/^Reading/.test(note.textContent) && note.textContent) {
                o.disconnect();
                done();
            }
        }).observe(note, { childList: true, characterData: true, subtree: true }));
        const dt = new DataTransfer();
        for (const [name, type, data] of files) {
            const raw = atob(data), bytes = new Uint8Array(raw.length);
            for (let i = 0; i < raw.length; ++i)
                bytes[i] = raw.charCodeAt(i);
            dt.items.add(new File([bytes], name, { type }));
        }
        const stage = document.getElementById('stage');
        stage.dispatchEvent(new DragEvent('dragover', { dataTransfer: dt, bubbles: true, cancelable: true }));
        stage.dispatchEvent(new DragEvent('drop', { dataTransfer: dt, bubbles: true, cancelable: true }));
        await moved;
        const v = window.hslview, c = v.tool('image').current, d = c && c.colours;
        // The dots shown, each the colour read and its count.
        return { note: note.textContent, summary: c && c.text, name: c && c.name,
                 dots: v.tool('cloud').shown()
                     ? Array.from({ length: d.n }, (_, i) => [Array.from(d.rgb.subarray(3 * i, 3 * i + 3)).join(),
                                                               d.counts[i]])
                     : [],
                 thumb: [document.getElementById('thumb').width, document.getElementById('thumb').height] };
    }, files.map(([name, type, bytes]) => [name, type, Buffer.from(bytes).toString('base64')]));
}

// JPEGs as the browser writes them, of a canvas of width x height in one
// colour.
const jpegOf = (width, height, striped = false) => b.page.evaluate(async (width, height, striped) => {
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const c = canvas.getContext('2d');
    c.fillStyle = '#3366cc';
    c.fillRect(0, 0, width, height);
    // Or a stripe of its own hue for each column: scan data of some length.
    for (let x = 0; striped && x < width; ++x) {
        c.fillStyle = `hsl(${x * 5} 80% 50%)`;
        c.fillRect(x, 0, 1, height);
    }
    const blob = await new Promise((done) => canvas.toBlob(done, 'image/jpeg', 0.95));
    return btoa(String.fromCharCode(...new Uint8Array(await blob.arrayBuffer())));
}, width, height, striped).then((data) => Buffer.from(data, 'base64'));

test('hostile and odd files: each refused with its real cause or summarised as it is', async () => {
    await b.open();
    // 64 x 64 pixels of many colours, and the first half of its file.
    const many = Buffer.alloc(64 * 64 * 3);
    for (let i = 0; i < many.length; ++i)
        many[i] = (i * 7919) % 251;
    const whole = png(many, 64, 64, 3), half = whole.subarray(0, whole.length >> 1);
    // One colour, (200, 100, 50), at alpha 1 to 255.
    const ramp = Buffer.alloc(255 * 4);
    for (let a = 1; a <= 255; ++a)
        ramp.set([200, 100, 50, a], 4 * (a - 1));
    const small = await jpegOf(5, 3), wide = await jpegOf(200, 100), striped = await jpegOf(64, 64, true);
    const halfJpeg = striped.subarray(0, striped.length >> 1);
    // Each empty comment segment after fill bytes, and one byte that is no
    // marker between two segments.
    const comments = Buffer.concat(Array(9990).fill(Buffer.from('ffffffff' + 'fe0002', 'hex')));
    const segmented = Buffer.concat([small.subarray(0, 2), comments, Buffer.from([0x00]), small.subarray(2)]);
    const rotated = Buffer.concat([wide.subarray(0, 2), EXIF_6, wide.subarray(2)]);
    const hues = ' Hue 0–60° 100%, 60–120° 0%, 120–180° 0%, 180–240° 0%, 240–300° 0%, 300–360° 0%; greys 0%. ';
    const cases = [
        ['lying.gif', 'image/gif', LYING_GIF,
         { note: '“lying.gif” is too large: 8000 × 8000 pixels (64 megapixels); at most 50 are read.' }],
        // The same with all its pixels there, which both browsers decode
        // to a picture of 7100 x 7100: refused before it is decoded, and
        // as decoded.
        ['whole.gif', 'image/gif', lyingGifOf(7100),
         { note: '“whole.gif” is too large: 7100 × 7100 pixels (50.4 megapixels); at most 50 are read.' }],
        ['lying.webp', 'image/webp', lyingWebp(),
         { note: '“lying.webp” is too large: 8000 × 8000 pixels (64 megapixels); at most 50 are read.' }],
        ['half.png', 'image/png', half, { note: '“half.png” is cut short: the PNG file ends before its picture does.' }],
        ['half.jpg', 'image/jpeg', halfJpeg,
         { note: '“half.jpg” is cut short: the JPEG file ends before its picture does.' }],
        ['empty.png', 'image/png', Buffer.alloc(0), { note: '“empty.png” is empty: it holds no bytes.' }],
        // A name with a right-to-left override and a line feed: written out.
        ['gnp.\u202eexe\n.png', 'image/png', Buffer.alloc(0),
         { note: '“gnp.\\u{202E}exe\\u{000A}.png” is empty: it holds no bytes.' }],
        ['twenty.png', 'image/png', whole.subarray(0, 20),
         { note: '“twenty.png” is cut short: the PNG file ends before its picture does.' }],
        ['three.gif', 'image/gif', Buffer.from('GIF'),
         { note: '“three.gif” is cut short: the GIF file ends before its picture does.' }],
        ['ramp.png', 'image/png', png(ramp, 255, 1, 4),
         { note: 'The colours of “ramp.png” as dots, dimmer where hidden.',
           summary: 'ramp.png: 255 × 1 = 255 pixels, 1 distinct colour.' + hues + '1 dot, one for each colour.',
           dots: [['200,100,50', 255]] }],
        ['clear.png', 'image/png', png(Buffer.alloc(2 * 2 * 4), 2, 2, 4),
         { note: '“clear.png” has no colours to show: all its 4 pixels are transparent.', dots: [] }],
        ['segments.jpg', 'image/jpeg', segmented, { note: 'The colours of “segments.jpg” as dots, dimmer where hidden.',
                                                    prefix: 'segments.jpg: 5 × 3 = 15 pixels, ' }],
        ['turned.jpg', 'image/jpeg', rotated, { note: 'The colours of “turned.jpg” as dots, dimmer where hidden.',
                                                prefix: 'turned.jpg: 100 × 200 = 20000 pixels, ', thumb: [60, 120] }],
    ];
    for (const [name, type, bytes, want] of cases) {
        const got = await drop([[name, type, bytes]]);
        assert.equal(got.note, want.note, name);
        if (want.summary)
            assert.equal(got.summary, want.summary, name);
        if (want.prefix)
            assert.ok(got.summary && got.summary.startsWith(want.prefix), `${name}: ${got.summary}`);
        if (want.dots)
            assert.deepEqual(got.dots, want.dots, name);
        if (want.thumb)
            assert.deepEqual(got.thumb, want.thumb, name);
    }
    // Several files at once, a text file first: the first image is read.
    const mixed = await drop([['notes.txt', 'text/plain', Buffer.from('not a picture\n')],
                              ['whole.png', 'image/png', whole], ['ramp.png', 'image/png', png(ramp, 255, 1, 4)]]);
    assert.equal(mixed.note, 'The colours of “whole.png” as dots, dimmer where hidden. ' +
                             'The first image of the 3 files dropped is read; the others are left out.');
    assert.equal(mixed.name, 'whole.png');
    assert.deepEqual(b.errors, []);
});

test('keys are answered within two frames while a picture of 50 megapixels is counted', async () => {
    await b.open();
    // 7071 x 7071 pixels, 49 999 041, all of one grey: a small file.
    const side = 7071, line = 3 * side + 1;
    const rows = Buffer.alloc(line * side, 0x80);
    for (let y = 0; y < side; ++y)
        rows[y * line] = 0;
    const ihdr = Buffer.alloc(13);
    ihdr.writeUInt32BE(side, 0);
    ihdr.writeUInt32BE(side, 4);
    ihdr.set([8, 2, 0, 0, 0], 8);
    const file = Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', ihdr),
                                chunk('IDAT', zlib.deflateSync(rows, { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
    // The file dropped; once its count has begun, an arrow key, and the
    // animation frames counted until the frame that shows it.
    await b.page.evaluate((data) => {
        const raw = atob(data), bytes = new Uint8Array(raw.length);
        for (let i = 0; i < raw.length; ++i)
            bytes[i] = raw.charCodeAt(i);
        window.animationFrames = 0;
        const step = () => { window.animationFrames += 1; requestAnimationFrame(step); };
        requestAnimationFrame(step);
        window.keyAt = null;
        window.shown = null;
        document.addEventListener('keydown', () => { window.keyAt = window.animationFrames; }, true);
        window.hslview.on('frame', () => {
            if (window.keyAt !== null && window.shown === null && window.hslview.view.azimuth === 1)
                window.shown = { frames: window.animationFrames - window.keyAt,
                                 note: document.getElementById('image-note').textContent,
                                 counted: window.hslview.tool('image').current !== null };
        });
        const dt = new DataTransfer();
        dt.items.add(new File([bytes], 'grey.png', { type: 'image/png' }));
        document.getElementById('stage').dispatchEvent(new DragEvent('drop', { dataTransfer: dt, bubbles: true,
                                                                               cancelable: true }));
    }, file.toString('base64'));
    await b.page.waitForFunction(() => /^Reading “grey\.png”… \d+%$/.test(
        document.getElementById('image-note').textContent), { timeout: 60000, polling: 'mutation' });
    await b.press(['left']);
    await b.page.waitForFunction(() => window.shown !== null, { timeout: 60000 });
    const shown = await b.page.evaluate(() => window.shown);
    assert.equal(shown.counted, false, 'the key\'s frame came only after the count');
    assert.match(shown.note, /^Reading “grey\.png”… \d+%$/);
    assert.ok(shown.frames <= 2, `the key's frame came ${shown.frames} animation frames after it`);
    // And the count goes on to its end.
    await b.page.waitForFunction(() => window.hslview.tool('image').current !== null, { timeout: 120000 });
    assert.equal(await b.page.evaluate(() => window.hslview.tool('image').current.text),
                 'grey.png: 7071 × 7071 = 49999041 pixels, 1 distinct colour. Hue 0–60° 0%, 60–120° 0%, 120–180° 0%, ' +
                 '180–240° 0%, 240–300° 0%, 300–360° 0%; greys 100%. 1 dot, one for each colour.');
    assert.deepEqual(b.errors, []);
});
