// The colours of an image as a cloud of small dots over the picture, each
// where the viewer places its colour, dimmer where the solid hides it;
// drawn anew after every frame on a canvas of its own over the viewer's.
(function () {
    'use strict';

    const viewer = window.hslview;
    const overlay = document.getElementById('cloud');
    const context = overlay.getContext('2d');

    // Opacity of a dot that something hides, of 255.
    const dim = 0x60;

    let dots = null;     // { hsl: Float64Array, rgb: Uint8Array, counts, n }
    let image = null;    // ImageData of the overlay's size
    let pixels = null;   // its pixels as 32-bit words (red in the low byte)
    let placed = null;   // Int32Array: x, y, hidden of each dot, last frame
    let shown = false;   // whether placed holds the last frame's places
    // The rows and columns the last drawing touched, [x0, y0, x1, y1) or
    // null: only they are cleared and put on the canvas again.
    let drawn = null;

    function draw() {
        if (!dots || !viewer.exports || viewer.frames === 0) {
            overlay.hidden = true;
            shown = false;
            return;
        }
        const t0 = performance.now();
        const { width, height } = viewer.size;
        if (overlay.width !== width || overlay.height !== height || !image) {
            overlay.width = width;
            overlay.height = height;
            image = context.createImageData(width, height);
            pixels = new Uint32Array(image.data.buffer);
            drawn = null;
        }
        const { n } = dots;
        const out = viewer.placeDots(dots.hsl, n);
        const t1 = performance.now();
        if (drawn)
            for (let y = drawn[1]; y < drawn[3]; ++y)
                pixels.fill(0, y * width + drawn[0], y * width + drawn[2]);
        let x0 = width, y0 = height, x1 = 0, y1 = 0;
        // Each dot 2 x 2 pixels from its colour's pixel, in one pass; a
        // hidden dot never covers a dot in view, whichever comes first.
        const opaque = words, faint = faintWords;
        for (let i = 0; i < n; ++i) {
            const x = out[3 * i], y = out[3 * i + 1];
            if (x < 0 || y < 0 || x >= width - 1 || y >= height - 1)
                continue;
            if (x < x0)
                x0 = x;
            if (x + 2 > x1)
                x1 = x + 2;
            if (y < y0)
                y0 = y;
            if (y + 2 > y1)
                y1 = y + 2;
            const at = y * width + x;
            if (out[3 * i + 2] === 0) {
                const word = opaque[i];
                pixels[at] = word;
                pixels[at + 1] = word;
                pixels[at + width] = word;
                pixels[at + width + 1] = word;
            } else {
                const word = faint[i];
                if (pixels[at] < 0xff000000)
                    pixels[at] = word;
                if (pixels[at + 1] < 0xff000000)
                    pixels[at + 1] = word;
                if (pixels[at + width] < 0xff000000)
                    pixels[at + width] = word;
                if (pixels[at + width + 1] < 0xff000000)
                    pixels[at + width + 1] = word;
            }
        }
        placed.set(out);
        shown = true;
        // What changed: what was drawn before and what is drawn now.
        const [u0, v0, u1, v1] = drawn ? [Math.min(x0, drawn[0]), Math.min(y0, drawn[1]), Math.max(x1, drawn[2]),
                                          Math.max(y1, drawn[3])] : [0, 0, width, height];
        if (u1 > u0 && v1 > v0)
            context.putImageData(image, 0, 0, u0, v0, u1 - u0, v1 - v0);
        drawn = x1 > x0 ? [x0, y0, x1, y1] : null;
        overlay.hidden = false;
        const t2 = performance.now();
        cloud.last = { place: t1 - t0, draw: t2 - t1, total: t2 - t0, dots: n };
    }

    // Each dot's pixel as a 32-bit word, in view and hidden.
    let words = null, faintWords = null;

    function set(d) {
        dots = d;
        if (d) {
            placed = new Int32Array(3 * d.n);
            words = new Uint32Array(d.n);
            faintWords = new Uint32Array(d.n);
            for (let i = 0; i < d.n; ++i) {
                const rgb = (d.rgb[3 * i + 2] << 16) | (d.rgb[3 * i + 1] << 8) | d.rgb[3 * i];
                words[i] = (0xff000000 | rgb) >>> 0;
                faintWords[i] = ((dim << 24) | rgb) >>> 0;
            }
        }
        drawn = null;
        image = null;
        draw();
    }

    function clear() {
        dots = null;
        draw();
    }

    viewer.on('frame', draw);

    // For the image reader, the saved picture, the benchmark and whoever
    // checks them: the dots' places in the last frame with their colours and
    // counts, and the time the last drawing took (ms: placing the dots,
    // drawing them, both).
    const cloud = {
        set, clear, canvas: overlay, last: null,
        shown: () => !overlay.hidden,
        placed: () => {
            if (!shown)
                return [];
            const list = [];
            for (let i = 0; i < dots.n; ++i)
                list.push({ x: placed[3 * i], y: placed[3 * i + 1], hidden: placed[3 * i + 2] === 1,
                            rgb: Array.from(dots.rgb.subarray(3 * i, 3 * i + 3)), count: dots.counts[i] });
            return list;
        },
    };
    viewer.cloud = cloud;
})();
