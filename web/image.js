// The colours of an image: a PNG, JPEG, GIF or WebP file chosen or dropped
// onto the picture is read in the page (nothing is sent anywhere), its
// size checked from its header before its pixels are decoded, and its
// colours handed to the cloud (cloud.js), with a thumbnail and a summary:
// pixels, distinct colours, the share of each sixth of the hue circle and
// of greys. A file that cannot be read changes nothing.
(function () {
    'use strict';

    const viewer = window.hslview;
    const colours = window.hslviewColour;
    const chooser = document.getElementById('image');
    const stage = document.getElementById('stage');
    const info = document.getElementById('image-info');
    const thumb = document.getElementById('thumb');
    const summary = document.getElementById('image-summary');
    const said = document.getElementById('image-note');
    const clearButton = document.getElementById('image-clear');

    const maxPixels = 50e6;
    const maxDots = 50000;
    const thumbWidth = 160, thumbHeight = 120;
    const sixths = ['0\u201360\u00b0', '60\u2013120\u00b0', '120\u2013180\u00b0', '180\u2013240\u00b0',
                    '240\u2013300\u00b0', '300\u2013360\u00b0'];

    // The file's kind and size from its first bytes, reading no more of
    // it than the header: { kind, width, height }, or null if it is none of
    // the four kinds.
    async function header(file) {
        let bytes = new Uint8Array(await file.slice(0, 65536).arrayBuffer());
        let from = 0;  // the file offset of bytes[0]
        // The bytes at file offset at, length long, reading further if
        // needed; null past the end.
        const at = async (offset, length) => {
            if (offset < from || offset + length > from + bytes.length) {
                bytes = new Uint8Array(await file.slice(offset, offset + Math.max(length, 65536)).arrayBuffer());
                from = offset;
            }
            return offset + length <= from + bytes.length ? bytes.subarray(offset - from, offset - from + length)
                                                          : null;
        };
        const ascii = (b, i, n) => String.fromCharCode(...b.subarray(i, i + n));
        const be16 = (b, i) => (b[i] << 8) | b[i + 1];
        const be32 = (b, i) => ((b[i] << 24) >>> 0) + ((b[i + 1] << 16) | (b[i + 2] << 8) | b[i + 3]);
        const le16 = (b, i) => b[i] | (b[i + 1] << 8);
        const le24 = (b, i) => b[i] | (b[i + 1] << 8) | (b[i + 2] << 16);
        const b = bytes;
        if (b.length >= 24 && be32(b, 0) === 0x89504e47 && be32(b, 4) === 0x0d0a1a0a && ascii(b, 12, 4) === 'IHDR')
            return { kind: 'PNG', width: be32(b, 16), height: be32(b, 20) };
        if (b.length >= 10 && (ascii(b, 0, 6) === 'GIF87a' || ascii(b, 0, 6) === 'GIF89a'))
            return { kind: 'GIF', width: le16(b, 6), height: le16(b, 8) };
        if (b.length >= 30 && ascii(b, 0, 4) === 'RIFF' && ascii(b, 8, 4) === 'WEBP') {
            const chunk = ascii(b, 12, 4);
            if (chunk === 'VP8 ')
                return { kind: 'WebP', width: le16(b, 26) & 0x3fff, height: le16(b, 28) & 0x3fff };
            if (chunk === 'VP8L')
                return { kind: 'WebP', width: 1 + (((b[22] & 0x3f) << 8) | b[21]),
                         height: 1 + (((b[24] & 0x0f) << 10) | (b[23] << 2) | ((b[22] & 0xc0) >> 6)) };
            if (chunk === 'VP8X')
                return { kind: 'WebP', width: 1 + le24(b, 24), height: 1 + le24(b, 27) };
            return null;
        }
        if (b.length >= 4 && b[0] === 0xff && b[1] === 0xd8) {
            // The segments up to the frame header, which holds the size.
            let offset = 2;
            for (let steps = 0; steps < 10000; ++steps) {
                const s = await at(offset, 9);
                if (!s || s[0] !== 0xff)
                    return { kind: 'JPEG', width: 0, height: 0 };
                const m = s[1];
                if (m === 0xff) {
                    offset += 1;
                    continue;
                }
                if (m >= 0xc0 && m <= 0xcf && m !== 0xc4 && m !== 0xc8 && m !== 0xcc)
                    return { kind: 'JPEG', width: be16(s, 7), height: be16(s, 5) };
                if (m === 0xd8 || m === 0x01 || (m >= 0xd0 && m <= 0xd7))
                    offset += 2;
                else
                    offset += 2 + be16(s, 2);
            }
            return { kind: 'JPEG', width: 0, height: 0 };
        }
        return null;
    }

    // The sixth of the hue circle (0 from red to yellow, ...) of a colour
    // that is not grey, as the page's parser gives its hue.
    function sixthOf(r, g, b) {
        const max = Math.max(r, g, b);
        if (r === max)
            return g === max ? 1 : g >= b ? 0 : 5;
        if (g === max)
            return b === max ? 3 : b >= r ? 2 : 1;
        return r >= g ? 4 : 3;
    }

    // The counts of the image's pixels and its dots: every pixel counted,
    // every distinct colour a dot with its count while there are at most
    // maxDots of them; past that, maxDots pixels taken evenly over the
    // image, a dot for each colour among them, counted as the pixels they
    // stand for.
    function count(bitmap, width, height) {
        const total = width * height;
        const sample = Math.min(total, maxDots);
        const seen = new Uint8Array(1 << 21);
        let distinct = 0, greys = 0, transparent = 0;
        const shares = [0, 0, 0, 0, 0, 0];
        let all = new Map(), sampled = total > maxDots ? new Map() : null;
        const tile = 2048;
        const canvas = document.createElement('canvas');
        canvas.width = Math.min(tile, width);
        canvas.height = Math.min(tile, height);
        const context = canvas.getContext('2d', { willReadFrequently: true });
        for (let y0 = 0; y0 < height; y0 += tile) {
            for (let x0 = 0; x0 < width; x0 += tile) {
                const w = Math.min(tile, width - x0), h = Math.min(tile, height - y0);
                context.clearRect(0, 0, canvas.width, canvas.height);
                context.drawImage(bitmap, x0, y0, w, h, 0, 0, w, h);
                const d = context.getImageData(0, 0, w, h).data;
                for (let y = 0; y < h; ++y) {
                    for (let x = 0; x < w; ++x) {
                        const i = 4 * (y * w + x);
                        if (d[i + 3] === 0) {
                            ++transparent;
                            continue;
                        }
                        const r = d[i], g = d[i + 1], bl = d[i + 2];
                        const key = (r << 16) | (g << 8) | bl;
                        if (!(seen[key >> 3] & (1 << (key & 7)))) {
                            seen[key >> 3] |= 1 << (key & 7);
                            ++distinct;
                        }
                        if (r === g && g === bl)
                            ++greys;
                        else
                            ++shares[sixthOf(r, g, bl)];
                        if (all) {
                            all.set(key, (all.get(key) || 0) + 1);
                            if (all.size > maxDots)
                                all = null;
                        }
                        if (sampled) {
                            // The first pixel of each of sample equal runs.
                            const p = (y0 + y) * width + x0 + x;
                            if (p === 0 || Math.floor(p * sample / total) !== Math.floor((p - 1) * sample / total))
                                sampled.set(key, (sampled.get(key) || 0) + 1);
                        }
                    }
                }
            }
        }
        const exact = all !== null;
        const counts = exact ? all : sampled;
        const n = counts.size;
        const dots = { n, hsl: new Float64Array(3 * n), rgb: new Uint8Array(3 * n), counts: new Float64Array(n) };
        let k = 0;
        for (const [key, c] of counts) {
            const r = key >> 16, g = (key >> 8) & 255, bl = key & 255;
            const { h, s, l } = colours.rgbToHsl(r / 255, g / 255, bl / 255);
            dots.hsl.set([h, s, l], 3 * k);
            dots.rgb.set([r, g, bl], 3 * k);
            dots.counts[k] = exact ? c : Math.round(c * total / sample);
            ++k;
        }
        return { dots, pixels: total, opaque: total - transparent, transparent, distinct, greys, sixths: shares,
                 exact };
    }

    const percent = (part, whole) => (whole ? Math.round(part * 1000 / whole) / 10 : 0) + '%';

    function describe(name, width, height, c) {
        const parts = [name + ': ' + width + ' \u00d7 ' + height + ' = ' + c.pixels + ' pixels, ' + c.distinct +
                       ' distinct ' + (c.distinct === 1 ? 'colour' : 'colours') + '.'];
        if (c.transparent)
            parts.push(c.transparent + ' transparent pixels left out.');
        parts.push('Hue ' + sixths.map((s, i) => s + ' ' + percent(c.sixths[i], c.opaque)).join(', ') +
                   '; greys ' + percent(c.greys, c.opaque) + '.');
        parts.push(c.exact ? c.dots.n + ' dots, one for each colour.'
                           : c.dots.n + ' dots, for the colours of ' + maxDots + ' pixels taken evenly over the image.');
        return parts.join(' ');
    }

    let reading = 0;  // the number of the latest read; an older one gives way

    function refuse(text) {
        said.className = 'error';
        said.textContent = text;
    }

    async function read(file) {
        const mine = ++reading;
        const name = file.name || 'The file';
        const quoted = '\u201c' + (name.length > 60 ? name.slice(0, 60) + '\u2026' : name) + '\u201d';
        let head = null;
        try {
            head = await header(file);
        } catch (e) {
            head = null;
        }
        if (mine !== reading)
            return;
        if (!head) {
            refuse(quoted + ' is not an image the page reads: it takes PNG, JPEG, GIF and WebP files.');
            return;
        }
        const { kind, width, height } = head;
        if (!(width > 0 && height > 0)) {
            refuse(quoted + ' could not be read: its ' + kind + ' header gives no size.');
            return;
        }
        if (width * height > maxPixels) {
            refuse(quoted + ' is too large: ' + width + ' \u00d7 ' + height + ' pixels (' +
                   Math.round(width * height / 1e5) / 10 + ' megapixels); the page reads images of up to ' +
                   maxPixels / 1e6 + ' megapixels.');
            return;
        }
        said.className = '';
        said.textContent = 'Reading ' + quoted + '\u2026';
        let bitmap = null, counted = null;
        try {
            bitmap = await createImageBitmap(file, { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
            if (mine !== reading)
                return;
            counted = count(bitmap, bitmap.width, bitmap.height);
        } catch (e) {
            if (mine === reading)
                refuse(quoted + ' could not be decoded as ' + kind + ': ' + (e && e.message || e));
            if (bitmap)
                bitmap.close();
            return;
        }
        const scale = Math.min(thumbWidth / bitmap.width, thumbHeight / bitmap.height, 1);
        thumb.width = Math.max(1, Math.round(bitmap.width * scale));
        thumb.height = Math.max(1, Math.round(bitmap.height * scale));
        const t = thumb.getContext('2d');
        t.imageSmoothingEnabled = scale < 1;
        t.drawImage(bitmap, 0, 0, thumb.width, thumb.height);
        bitmap.close();
        const text = describe(name, width, height, counted);
        summary.textContent = text;
        info.hidden = false;
        clearButton.hidden = false;
        said.className = '';
        said.textContent = 'The colours of ' + quoted + ' are shown as dots in the solid, dimmer where it hides them.';
        image.current = { name, width, height, pixels: counted.pixels, distinct: counted.distinct,
                          greys: counted.greys, sixths: counted.sixths, transparent: counted.transparent,
                          exact: counted.exact, dots: counted.dots.n, text };
        viewer.cloud.set(counted.dots);
    }

    function clear() {
        ++reading;
        image.current = null;
        info.hidden = true;
        clearButton.hidden = true;
        summary.textContent = '';
        said.className = '';
        said.textContent = '';
        viewer.cloud.clear();
    }

    chooser.addEventListener('change', () => {
        const file = chooser.files && chooser.files[0];
        if (file)
            read(file);
        chooser.value = '';
    });
    clearButton.addEventListener('click', clear);

    // Dropped onto the picture: the first file.
    const carriesFiles = (e) => e.dataTransfer && Array.from(e.dataTransfer.types || []).includes('Files');
    stage.addEventListener('dragover', (e) => {
        if (!carriesFiles(e))
            return;
        e.preventDefault();
        e.dataTransfer.dropEffect = 'copy';
    });
    stage.addEventListener('drop', (e) => {
        if (!carriesFiles(e))
            return;
        e.preventDefault();
        const file = e.dataTransfer.files[0];
        if (file)
            read(file);
    });

    // The image read, for the saved picture and whoever checks it; read()
    // for a file the page holds, resolved when it is read or refused.
    const image = { current: null, read, clear, maxPixels, maxDots };
    viewer.image = image;
})();
