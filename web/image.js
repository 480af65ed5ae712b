// The colours of an image (PNG, JPEG, GIF, WebP) chosen or dropped onto
// the picture: read in the page, its size checked from its headers before
// it is decoded and as decoded before it is counted, its colours to the
// cloud (cloud.js) with a thumbnail and a summary. A file that cannot be
// read changes nothing.
'use strict';
window.hslview.define('image', { needs: ['colour', 'cloud'] }, function ({ colour, cloud }) {
    const $ = (id) => document.getElementById(id);
    const info = $('image-info'), thumb = $('thumb'), summary = $('image-summary'), said = $('image-note'),
        clearButton = $('image-clear');
    const maxPixels = 50e6, maxDots = 50000;
    const sixths = [0, 60, 120, 180, 240, 300].map((h) => h + '\u2013' + (h + 60) + '\u00b0');

    // The kind and size of the picture a file holds, from its headers, or
    // null if it is none of the four kinds: { kind, width, height, cut },
    // cut when the file ends before its picture does. The size is the
    // largest the decoder may make of it: a GIF's first image and a WebP's
    // first frame may be larger than the screen or canvas they name. A
    // JPEG's size is in its frame header, after segments read in turn (a
    // byte between them that is not a marker is passed over, as decoders
    // do, and so are the fill bytes 0xff before a marker).
    async function header(file) {
        // The file read in blocks, so that walking many small segments or
        // chunks reads each part of it once.
        const block = 1 << 16, size = file.size;
        let start = 0, data = new Uint8Array(0);
        const read = async (at, n) => {
            if (at < start || at + n > start + data.length) {
                start = at;
                data = new Uint8Array(await file.slice(at, at + Math.max(n, block)).arrayBuffer());
            }
            return data.subarray(at - start, at - start + n);
        };
        const b = await read(0, 32);
        const text = (d, i, n) => String.fromCharCode(...d.subarray(i, i + n));
        const be = (d, i) => (d[i] << 8) | d[i + 1], le = (d, i) => d[i] | (d[i + 1] << 8);
        const be32 = (d, i) => be(d, i) * 65536 + be(d, i + 2), le32 = (d, i) => le(d, i) + le(d, i + 2) * 65536;
        const le24 = (d, i) => 1 + (le(d, i) | (d[i + 2] << 16));
        // Whether the first bytes are a prefix of sign: a file cut short
        // inside its signature is still of that kind.
        const starts = (sign) => b.length > 0 && text(b, 0, Math.min(b.length, sign.length)) ===
            sign.slice(0, Math.min(b.length, sign.length));
        if (starts('\x89PNG\r\n\x1a\n')) {
            if (b.length < 24 || text(b, 12, 4) !== 'IHDR')
                return { kind: 'PNG', width: 0, height: 0, cut: b.length < 33 };
            // The chunks walked up to IEND: a file that ends before it is
            // cut short.
            let at = 8;
            for (;;) {
                if (at + 12 > size)
                    return { kind: 'PNG', width: be32(b, 16), height: be32(b, 20), cut: true };
                const c = await read(at, 8);
                if (text(c, 4, 4) === 'IEND')
                    break;
                at += 12 + be32(c, 0);
            }
            return { kind: 'PNG', width: be32(b, 16), height: be32(b, 20), cut: false };
        }
        if (starts('GIF8') && (b.length < 6 || /^GIF8[79]a$/.test(text(b, 0, 6)))) {
            if (b.length < 13)
                return { kind: 'GIF', width: 0, height: 0, cut: true };
            let width = le(b, 6), height = le(b, 8);
            // The blocks walked up to the end of the first image, which is
            // the picture decoded; its place and size widen the screen's.
            let at = 13 + (b[10] & 0x80 ? 3 << ((b[10] & 7) + 1) : 0);
            const blocks = async () => {
                for (let n; at < size && (n = (await read(at, 1))[0]) !== 0;)
                    at += 1 + n;
                return at++ < size;
            };
            for (;;) {
                if (at >= size)
                    return { kind: 'GIF', width, height, cut: true };
                const kind = (await read(at, 1))[0];
                if (kind === 0x21) {
                    at += 2;
                    if (!(await blocks()))
                        return { kind: 'GIF', width, height, cut: true };
                } else if (kind === 0x2c) {
                    const d = await read(at, 10);
                    if (d.length < 10)
                        return { kind: 'GIF', width, height, cut: true };
                    width = Math.max(width, le(d, 1) + le(d, 5));
                    height = Math.max(height, le(d, 3) + le(d, 7));
                    at += 11 + (d[9] & 0x80 ? 3 << ((d[9] & 7) + 1) : 0);
                    return { kind: 'GIF', width, height, cut: !(await blocks()) };
                } else {
                    // The trailer or a stray byte: no image; the decoder says.
                    return { kind: 'GIF', width, height, cut: false };
                }
            }
        }
        if (starts('RIFF') && (b.length < 12 || text(b, 8, 4) === 'WEBP')) {
            const kind = 'WebP';
            if (b.length < 30)
                return { kind, width: 0, height: 0, cut: true };
            const cut = size < 8 + le32(b, 4);
            // The chunks walked up to the first image or frame: its size
            // widens the canvas's.
            let width = 0, height = 0;
            for (let at = 12; at + 8 <= size;) {
                const c = await read(at, 30);
                const chunk = text(c, 0, 4);
                if (chunk === 'VP8 ' || chunk === 'VP8L' || chunk === 'ANMF') {
                    const f = chunk === 'ANMF' ? await read(at + 8 + 16, 30) : c;
                    const inner = chunk === 'ANMF' ? text(f, 0, 4) : chunk;
                    const dx = chunk === 'ANMF' ? 2 * (le(c, 8) | (c[10] << 16)) : 0;
                    const dy = chunk === 'ANMF' ? 2 * (le(c, 11) | (c[13] << 16)) : 0;
                    if (inner === 'VP8 ' && f.length >= 18) {
                        width = Math.max(width, dx + (le(f, 14) & 0x3fff));
                        height = Math.max(height, dy + (le(f, 16) & 0x3fff));
                    } else if (inner === 'VP8L' && f.length >= 13) {
                        width = Math.max(width, dx + 1 + (le(f, 9) & 0x3fff));
                        height = Math.max(height, dy + 1 + ((f[10] >> 6) | (f[11] << 2) | ((f[12] & 15) << 10)));
                    }
                    break;
                }
                if (chunk === 'VP8X' && c.length >= 30) {
                    width = Math.max(width, le24(c, 12));
                    height = Math.max(height, le24(c, 15));
                }
                at += 8 + le32(c, 4) + (le32(c, 4) & 1);
            }
            return { kind, width, height, cut };
        }
        if (!starts('\xff\xd8'))
            return null;
        let width = 0, height = 0, cut = false;
        for (let at = 2; at + 2 <= size;) {
            const s = await read(at, 9);
            if (s[0] !== 0xff) {
                ++at;
                continue;
            }
            const m = s[1];
            if (m === 0xff || m === 0) {
                ++at;
                continue;
            }
            if (m >= 0xc0 && m <= 0xcf && m !== 0xc4 && m !== 0xc8 && m !== 0xcc) {
                if (s.length >= 9) {
                    width = be(s, 7);
                    height = be(s, 5);
                }
                // The end marker after the frame header, sought from the
                // file's end back (past data appended after it): without
                // it the file is cut short. Scan data holds no 0xff 0xd9,
                // and an embedded thumbnail's end lies before the frame.
                cut = true;
                for (let end = size; cut && end > at;) {
                    const from = Math.max(at, end - block);
                    const d = new Uint8Array(await file.slice(from, Math.min(size, end + 1)).arrayBuffer());
                    for (let i = d.length - 2; i >= 0 && cut; --i)
                        cut = !(d[i] === 0xff && d[i + 1] === 0xd9);
                    end = from;
                }
                return { kind: 'JPEG', width, height, cut };
            }
            // The scan or the end before any frame header: no size.
            if (m === 0xda || m === 0xd9)
                return { kind: 'JPEG', width, height, cut };
            at += m === 0xd8 || m === 1 || (m >= 0xd0 && m <= 0xd7) ? 2 : 2 + (s.length >= 4 ? be(s, 2) : size);
        }
        // The file ended among the segments before the frame header.
        return { kind: 'JPEG', width, height, cut: true };
    }

    // The sixth of the hue circle (0: red to yellow) of a colour not grey.
    function sixthOf(r, g, b) {
        const max = Math.max(r, g, b);
        if (r === max)
            return g === max ? 1 : g >= b ? 0 : 5;
        if (g === max)
            return b === max ? 3 : b >= r ? 2 : 1;
        return r >= g ? 4 : 3;
    }

    // Every pixel counted, tile by tile: a dot for each distinct colour with
    // its count while there are at most maxDots; else for the colours of
    // maxDots pixels taken evenly (the first of each of as many equal runs),
    // counted as the pixels they stand for. Transparent pixels left out.
    // The pixels are read through a 2-D canvas, which gives them back
    // premultiplied: exact where alpha is 0 or 255, else changing the
    // colour. A tile with a pixel in between is read again through a
    // VideoFrame in its own format, which gives the bitmap's bytes as they
    // are (where no frame can be made, the canvas's stand). The count gives
    // way to the page between slices of sliceTime ms, so that keys and
    // frames go on while a large image is read; progress(done) hears how
    // far it is, and the count stops, giving null, once stale() says a
    // newer read began.
    async function count(bitmap, width, height, progress, stale) {
        const total = width * height, sample = Math.min(total, maxDots);
        const seen = new Uint8Array(1 << 21), shares = [0, 0, 0, 0, 0, 0];
        let distinct = 0, greys = 0, transparent = 0;
        let all = new Map();
        const sampled = total > maxDots ? new Map() : null;
        // Tiles of at most 2^18 pixels, at most 4096 wide.
        const tileWidth = Math.min(width, 4096), tileHeight = Math.max(1, Math.min(height, (1 << 18) / tileWidth | 0));
        const canvas = document.createElement('canvas');
        canvas.width = tileWidth;
        canvas.height = tileHeight;
        const context = canvas.getContext('2d', { willReadFrequently: true });
        // The VideoFrame, made at the first tile that needs it; null where
        // none can be made, or one that keeps the picture's turn apart
        // (Chromium, for an EXIF orientation), whose bytes are unturned.
        let frame, frameOrder = null;
        const frameOf = () => {
            if (frame !== undefined)
                return frame;
            frame = null;
            try {
                const f = new VideoFrame(bitmap, { timestamp: 0 });
                frameOrder = { RGBA: [0, 1, 2, 3], RGBX: [0, 1, 2, -1], BGRA: [2, 1, 0, 3],
                               BGRX: [2, 1, 0, -1] }[f.format] || null;
                if (frameOrder && f.codedWidth === width && f.codedHeight === height && !f.rotation && !f.flip)
                    frame = f;
                else
                    f.close();
            } catch (e) {
                frame = null;
            }
            return frame;
        };
        const buffer = new Uint8Array(4 * tileWidth * tileHeight);
        const sliceTime = 8;
        let sliceStart = performance.now(), done = 0;
        try {
            for (let y0 = 0; y0 < height; y0 += tileHeight)
                for (let x0 = 0; x0 < width; x0 += tileWidth) {
                    if (performance.now() - sliceStart > sliceTime) {
                        progress(done / total);
                        await new Promise((go) => setTimeout(go, 0));
                        if (stale())
                            return null;
                        sliceStart = performance.now();
                    }
                    const w = Math.min(tileWidth, width - x0), h = Math.min(tileHeight, height - y0);
                    // Through the canvas, exact where every pixel is opaque
                    // or transparent; a tile with a pixel in between again
                    // through the frame (in Firefox a copy of a part of a
                    // frame costs as much as of all of it).
                    context.clearRect(0, 0, w, h);
                    context.drawImage(bitmap, x0, y0, w, h, 0, 0, w, h);
                    let d = context.getImageData(0, 0, w, h).data, order = [0, 1, 2, 3];
                    let partial = false;
                    for (let i = 3; i < d.length && !partial; i += 4)
                        partial = d[i] !== 0 && d[i] !== 255;
                    if (partial && frameOf()) {
                        d = buffer.subarray(0, 4 * w * h);
                        await frame.copyTo(d, { rect: { x: x0, y: y0, width: w, height: h },
                                                layout: [{ offset: 0, stride: 4 * w }] });
                        order = frameOrder;
                    }
                    const [ri, gi, bi, ai] = order;
                    for (let i = 0; i < w * h; ++i) {
                        if (ai >= 0 && d[4 * i + ai] === 0) {
                            ++transparent;
                            continue;
                        }
                        const r = d[4 * i + ri], g = d[4 * i + gi], bl = d[4 * i + bi], key = (r << 16) | (g << 8) | bl;
                        if (!(seen[key >> 3] & (1 << (key & 7)))) {
                            seen[key >> 3] |= 1 << (key & 7);
                            ++distinct;
                        }
                        if (r === g && g === bl)
                            ++greys;
                        else
                            ++shares[sixthOf(r, g, bl)];
                        if (all && all.set(key, (all.get(key) || 0) + 1).size > maxDots)
                            all = null;
                        if (sampled) {
                            const p = (y0 + Math.floor(i / w)) * width + x0 + i % w;
                            if (p === 0 || Math.floor(p * sample / total) !== Math.floor((p - 1) * sample / total))
                                sampled.set(key, (sampled.get(key) || 0) + 1);
                        }
                    }
                    done += w * h;
                }
        } finally {
            if (frame)
                frame.close();
        }
        const counts = all || sampled, n = counts.size;
        const dots = { n, hsl: new Float64Array(3 * n), rgb: new Uint8Array(3 * n), counts: new Float64Array(n) };
        let k = 0;
        for (const [key, c] of counts) {
            const rgb = [key >> 16, (key >> 8) & 255, key & 255];
            const { h, s, l } = colour.rgbToHsl(...rgb.map((v) => v / 255));
            dots.hsl.set([h, s, l], 3 * k);
            dots.rgb.set(rgb, 3 * k);
            dots.counts[k++] = all ? c : Math.round(c * total / sample);
        }
        return { dots, pixels: total, opaque: total - transparent, transparent, distinct, greys, sixths: shares,
                 exact: all !== null };
    }

    const percent = (part, whole) => (whole ? Math.round(part * 1000 / whole) / 10 : 0) + '%';

    function describe(name, width, height, c) {
        return name + ': ' + width + ' \u00d7 ' + height + ' = ' + c.pixels + ' pixels, ' + c.distinct + ' distinct ' +
            (c.distinct === 1 ? 'colour.' : 'colours.') +
            (c.transparent ? ' ' + c.transparent + ' transparent pixels left out.' : '') +
            ' Hue ' + sixths.map((s, i) => s + ' ' + percent(c.sixths[i], c.opaque)).join(', ') +
            '; greys ' + percent(c.greys, c.opaque) + '. ' + c.dots.n + (c.dots.n === 1 ? ' dot' : ' dots') +
            (c.exact ? ', one for each colour.' : ', of ' + maxDots + ' pixels taken evenly.');
    }

    let reading = 0;  // the number of the latest read: an older one gives way
    // The image read: counts, colours (n, hsl, rgb, counts), summary.
    let current = null;

    function tell(text, error) {
        said.className = error ? 'error' : '';
        said.textContent = text;
    }

    // A file read, or the first image of among (the files dropped at
    // once); what cannot be read refused with why, changing nothing.
    async function read(file, among = [file]) {
        const mine = ++reading;
        const stale = () => mine !== reading;
        // A name as the page shows it: its control and direction characters
        // written out as code points, so that none of them reorders or
        // hides the page's own text around it.
        const shown = (text) => text.replace(/[\u0000-\u001f\u007f-\u009f\u061c\u200e\u200f\u202a-\u202e\u2066-\u2069]/g,
            (c) => '\\u{' + c.charCodeAt(0).toString(16).toUpperCase().padStart(4, '0') + '}');
        const quote = (f) => {
            const name = f.name || 'The file';
            return '\u201c' + shown(name.length > 60 ? name.slice(0, 60) + '\u2026' : name) + '\u201d';
        };
        let head = null;
        for (const f of among.length > 1 ? among : [file]) {
            head = f.size > 0 ? await header(f).catch(() => null) : null;
            if (stale())
                return;
            if (head) {
                file = f;
                break;
            }
        }
        const quoted = quote(file), name = file.name || 'The file';
        const rest = among.length > 1 ? ' The first image of the ' + among.length + ' files dropped ' +
            (head ? 'is read; the others are left out.' : 'was to be read, but none is one.') : '';
        if (!head && file.size === 0)
            return tell(quoted + ' is empty: it holds no bytes.' + rest, true);
        if (!head)
            return tell(quoted + ' is not an image the page reads: it takes PNG, JPEG, GIF and WebP files.' + rest, true);
        const { kind, cut } = head;
        let { width, height } = head;
        const tooLarge = () => tell(quoted + ' is too large: ' + width + ' \u00d7 ' + height + ' pixels (' +
                                    Math.round(width * height / 1e5) / 10 + ' megapixels); at most 50 are read.' + rest,
                                    true);
        if (width * height > maxPixels)
            return tooLarge();
        if (cut)
            return tell(quoted + ' is cut short: the ' + kind + ' file ends before its picture does.' + rest, true);
        if (!(width * height > 0))
            return tell(quoted + ' could not be read: its ' + kind + ' header gives no size.' + rest, true);
        tell('Reading ' + quoted + '\u2026');
        let bitmap = null, c = null;
        try {
            bitmap = await createImageBitmap(file, { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
            // The picture as decoded, turned as its EXIF orientation says:
            // its own size is the one counted and checked.
            width = bitmap.width;
            height = bitmap.height;
            if (!stale() && width * height > maxPixels)
                tooLarge();
            else if (!stale())
                c = await count(bitmap, width, height,
                                (done) => tell('Reading ' + quoted + '\u2026 ' + Math.floor(done * 100) + '%'), stale);
        } catch (e) {
            if (!stale())
                tell(quoted + ' could not be decoded as ' + kind + ': ' + (e && e.message || e) + rest, true);
        }
        if (!c || stale()) {
            if (bitmap)
                bitmap.close();
            return;
        }
        const scale = Math.min(160 / width, 120 / height, 1);
        thumb.width = Math.max(1, Math.round(width * scale));
        thumb.height = Math.max(1, Math.round(height * scale));
        thumb.getContext('2d').drawImage(bitmap, 0, 0, thumb.width, thumb.height);
        bitmap.close();
        const text = describe(shown(name), width, height, c);
        summary.textContent = text;
        info.hidden = clearButton.hidden = false;
        tell(c.opaque ? 'The colours of ' + quoted + ' as dots, dimmer where hidden.' + rest
                      : quoted + ' has no colours to show: all its ' + c.pixels + ' pixels are transparent.' + rest);
        current = { ...c, dots: c.dots.n, colours: c.dots, name, width, height, text };
        cloud.set(c.dots);
    }

    function clear() {
        ++reading;
        current = null;
        info.hidden = clearButton.hidden = true;
        summary.textContent = '';
        tell('');
        cloud.clear();
    }

    const chooser = $('image');
    chooser.addEventListener('change', () => {
        if (chooser.files && chooser.files[0])
            read(chooser.files[0]);
        chooser.value = '';
    });
    clearButton.addEventListener('click', clear);

    // Files dropped onto the picture: the first image among them.
    const files = (e) => e.dataTransfer && Array.from(e.dataTransfer.types || []).includes('Files');
    $('stage').addEventListener('dragover', (e) => {
        if (files(e)) {
            e.preventDefault();
            e.dataTransfer.dropEffect = 'copy';
        }
    });
    $('stage').addEventListener('drop', (e) => {
        if (files(e) && e.dataTransfer.files[0]) {
            e.preventDefault();
            read(e.dataTransfer.files[0], Array.from(e.dataTransfer.files));
        }
    });

    // read() resolves once a file is read or refused.
    return { read, clear, get current() { return current; } };
});
