// The colours of an image (PNG, JPEG, GIF, WebP) chosen or dropped onto
// the picture: read in the page, its size checked from its header before
// it is decoded, its colours to the cloud (cloud.js) with a thumbnail and
// a summary. A file that cannot be read changes nothing.
'use strict';
window.hslview.define('image', { needs: ['colour', 'cloud'] }, function ({ colour, cloud }) {
    const $ = (id) => document.getElementById(id);
    const info = $('image-info'), thumb = $('thumb'), summary = $('image-summary'), said = $('image-note'),
        clearButton = $('image-clear');
    const maxPixels = 50e6, maxDots = 50000;
    const sixths = [0, 60, 120, 180, 240, 300].map((h) => h + '\u2013' + (h + 60) + '\u00b0');

    // The kind and size in the header, or null if none of the four kinds.
    // A JPEG's size is in its frame header, after segments read in turn.
    async function header(file) {
        const read = async (at, n) => new Uint8Array(await file.slice(at, at + n).arrayBuffer());
        const b = await read(0, 32);
        const text = (i, n) => String.fromCharCode(...b.subarray(i, i + n));
        const be = (d, i) => (d[i] << 8) | d[i + 1], le = (i) => b[i] | (b[i + 1] << 8);
        const le24 = (i) => 1 + (le(i) | (b[i + 2] << 16));
        if (b.length >= 24 && text(0, 8) === '\x89PNG\r\n\x1a\n' && text(12, 4) === 'IHDR')
            return { kind: 'PNG', width: be(b, 16) * 65536 + be(b, 18), height: be(b, 20) * 65536 + be(b, 22) };
        if (b.length >= 10 && /^GIF8[79]a$/.test(text(0, 6)))
            return { kind: 'GIF', width: le(6), height: le(8) };
        if (b.length >= 30 && text(0, 4) === 'RIFF' && text(8, 4) === 'WEBP') {
            const chunk = text(12, 4), kind = 'WebP';
            if (chunk === 'VP8 ')
                return { kind, width: le(26) & 0x3fff, height: le(28) & 0x3fff };
            if (chunk === 'VP8L')
                return { kind, width: 1 + (le(21) & 0x3fff), height: 1 + ((b[22] >> 6) | (b[23] << 2) | ((b[24] & 15) << 10)) };
            return chunk === 'VP8X' ? { kind, width: le24(24), height: le24(27) } : null;
        }
        if (b.length < 4 || b[0] !== 0xff || b[1] !== 0xd8)
            return null;
        for (let at = 2, k = 0; k++ < 1e4;) {
            const s = await read(at, 9);
            if (s.length < 9 || s[0] !== 0xff)
                break;
            const m = s[1];
            if (m >= 0xc0 && m <= 0xcf && m !== 0xc4 && m !== 0xc8 && m !== 0xcc)
                return { kind: 'JPEG', width: be(s, 7), height: be(s, 5) };
            at += m === 0xff ? 1 : m === 0xd8 || m === 1 || (m >= 0xd0 && m <= 0xd7) ? 2 : 2 + be(s, 2);
        }
        return { kind: 'JPEG', width: 0, height: 0 };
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
    function count(bitmap, width, height) {
        const total = width * height, sample = Math.min(total, maxDots), tile = 2048;
        const seen = new Uint8Array(1 << 21), shares = [0, 0, 0, 0, 0, 0];
        let distinct = 0, greys = 0, transparent = 0;
        let all = new Map();
        const sampled = total > maxDots ? new Map() : null;
        const canvas = document.createElement('canvas');
        canvas.width = Math.min(tile, width);
        canvas.height = Math.min(tile, height);
        const context = canvas.getContext('2d', { willReadFrequently: true });
        for (let y0 = 0; y0 < height; y0 += tile)
            for (let x0 = 0; x0 < width; x0 += tile) {
                const w = Math.min(tile, width - x0), h = Math.min(tile, height - y0);
                context.clearRect(0, 0, w, h);
                context.drawImage(bitmap, x0, y0, w, h, 0, 0, w, h);
                const d = context.getImageData(0, 0, w, h).data;
                for (let i = 0; i < w * h; ++i) {
                    if (d[4 * i + 3] === 0) {
                        ++transparent;
                        continue;
                    }
                    const r = d[4 * i], g = d[4 * i + 1], bl = d[4 * i + 2], key = (r << 16) | (g << 8) | bl;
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
            '; greys ' + percent(c.greys, c.opaque) + '. ' + c.dots.n +
            (c.exact ? ' dots, one for each colour.' : ' dots, of ' + maxDots + ' pixels taken evenly.');
    }

    let reading = 0;  // the number of the latest read: an older one gives way
    // The image read: counts, colours (n, hsl, rgb, counts), summary.
    let current = null;

    function tell(text, error) {
        said.className = error ? 'error' : '';
        said.textContent = text;
    }

    async function read(file) {
        const mine = ++reading;
        const name = file.name || 'The file';
        const quoted = '\u201c' + (name.length > 60 ? name.slice(0, 60) + '\u2026' : name) + '\u201d';
        const head = await header(file).catch(() => null);
        if (mine !== reading)
            return;
        if (!head)
            return tell(quoted + ' is not an image the page reads: it takes PNG, JPEG, GIF and WebP files.', true);
        const { kind, width, height } = head;
        if (!(width * height > 0))
            return tell(quoted + ' could not be read: its ' + kind + ' header gives no size.', true);
        if (width * height > maxPixels)
            return tell(quoted + ' is too large: ' + width + ' \u00d7 ' + height + ' pixels (' +
                        Math.round(width * height / 1e5) / 10 + ' megapixels); at most 50 are read.', true);
        tell('Reading ' + quoted + '\u2026');
        let bitmap = null, c = null;
        try {
            bitmap = await createImageBitmap(file, { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
            if (mine === reading)
                c = count(bitmap, bitmap.width, bitmap.height);
        } catch (e) {
            if (mine === reading)
                tell(quoted + ' could not be decoded as ' + kind + ': ' + (e && e.message || e), true);
        }
        if (!c) {
            if (bitmap)
                bitmap.close();
            return;
        }
        const scale = Math.min(160 / width, 120 / height, 1);
        thumb.width = Math.max(1, Math.round(width * scale));
        thumb.height = Math.max(1, Math.round(height * scale));
        thumb.getContext('2d').drawImage(bitmap, 0, 0, thumb.width, thumb.height);
        bitmap.close();
        const text = describe(name, width, height, c);
        summary.textContent = text;
        info.hidden = clearButton.hidden = false;
        tell('The colours of ' + quoted + ' as dots, dimmer where hidden.');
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

    // A file dropped onto the picture: the first one.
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
            read(e.dataTransfer.files[0]);
        }
    });

    // read() resolves once a file is read or refused.
    return { read, clear, get current() { return current; } };
});
