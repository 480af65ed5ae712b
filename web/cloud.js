// The colours of an image as a cloud of dots over the picture, each where
// the viewer places its colour, dimmer where the solid hides it; with the
// colours inside shown (inside.js), every dot in full, at least two CSS
// pixels and scaled with the picture, the nearer over the farther. Drawn
// after every frame on a canvas of its own over the viewer's.
'use strict';
window.hslview.define('cloud', { needs: ['viewer', 'inside'] }, function ({ viewer, inside }) {
    const overlay = document.getElementById('cloud');
    const context = overlay.getContext('2d');
    const dim = 0x60;  // the opacity of a hidden dot, of 255

    // The dots of image.js; each one's pixel word in view and hidden;
    // whether they are shown; the part of the overlay the last drawing
    // touched, [x0, y0, x1, y1), which alone is cleared and put; the times
    // of the last drawing.
    let dots = null, words = null, faint = null, shown = false, drawn = null, last = null;
    let image = null, pixels = null;
    let lensed = null;  // the lens the dots' words are in

    // Each dot's pixel word in view and hidden, its colour through the
    // lens the solid is drawn through.
    function colour() {
        lensed = viewer.view && viewer.view.lens;
        for (let i = 0; i < dots.n; ++i) {
            const [r, g, b] = viewer.lensColour(Array.from(dots.rgb.subarray(3 * i, 3 * i + 3)), lensed);
            const rgb = (b << 16) | (g << 8) | r;
            words[i] = (0xff000000 | rgb) >>> 0;
            faint[i] = ((dim << 24) | rgb) >>> 0;
        }
    }

    const under = (p, word) => {
        if (pixels[p] < 0xff000000)
            pixels[p] = word;
    };

    // A dot's side with the colours inside shown, in picture pixels: two
    // CSS pixels at least, three at the window's size, scaled with it.
    function dotSize() {
        const { width, height } = viewer.size;
        const css = overlay.getBoundingClientRect().width;
        const k = css > 0 ? width / css : 1;
        const f = Math.min(width / viewer.defaults.width, height / viewer.defaults.height);
        return Math.max(Math.ceil(2 * k), Math.round(3 * f));
    }

    function draw() {
        shown = !!dots && !!viewer.exports && viewer.frames > 0;
        overlay.hidden = !shown;
        if (!shown)
            return;
        const t0 = performance.now();
        if (lensed !== viewer.view.lens)
            colour();
        const { width, height } = viewer.size;
        if (overlay.width !== width || overlay.height !== height || !image) {
            overlay.width = width;
            overlay.height = height;
            image = context.createImageData(width, height);
            pixels = new Uint32Array(image.data.buffer);
            drawn = null;
        }
        const n = dots.n, out = viewer.placeDots(dots.hsl, n);
        const t1 = performance.now();
        if (drawn)
            for (let y = drawn[1]; y < drawn[3]; ++y)
                pixels.fill(0, y * width + drawn[0], y * width + drawn[2]);
        let x0 = width, y0 = height, x1 = 0, y1 = 0;
        if (inside.on()) {
            // Each dot a square of side size about its colour's pixel, in
            // the order of depth, the farthest first.
            const depth = viewer.dotDepths(n);
            const order = Uint32Array.from({ length: n }, (_, i) => i).sort((a, b) => depth[a] - depth[b]);
            const size = dotSize(), back = Math.floor((size - 1) / 2);
            for (const i of order) {
                const xa = Math.max(out[3 * i] - back, 0), xb = Math.min(out[3 * i] - back + size, width);
                const ya = Math.max(out[3 * i + 1] - back, 0), yb = Math.min(out[3 * i + 1] - back + size, height);
                if (xa >= xb || ya >= yb)
                    continue;
                x0 = Math.min(x0, xa);
                y0 = Math.min(y0, ya);
                x1 = Math.max(x1, xb);
                y1 = Math.max(y1, yb);
                for (let y = ya; y < yb; ++y)
                    pixels.fill(words[i], y * width + xa, y * width + xb);
            }
        }
        // Each dot 2 x 2 pixels from its colour's pixel, in one pass; a
        // hidden dot never covers one in view, whichever comes first.
        for (let i = 0; i < (inside.on() ? 0 : n); ++i) {
            const x = out[3 * i], y = out[3 * i + 1];
            if (x < 0 || y < 0 || x >= width - 1 || y >= height - 1)
                continue;
            x0 = Math.min(x0, x);
            y0 = Math.min(y0, y);
            x1 = Math.max(x1, x + 2);
            y1 = Math.max(y1, y + 2);
            const at = y * width + x;
            if (out[3 * i + 2] === 0) {
                const word = words[i];
                pixels[at] = pixels[at + 1] = pixels[at + width] = pixels[at + width + 1] = word;
            } else {
                const word = faint[i];
                under(at, word);
                under(at + 1, word);
                under(at + width, word);
                under(at + width + 1, word);
            }
        }
        const u = drawn ? [Math.min(x0, drawn[0]), Math.min(y0, drawn[1]), Math.max(x1, drawn[2]), Math.max(y1, drawn[3])]
                        : [0, 0, width, height];
        if (u[2] > u[0] && u[3] > u[1])
            context.putImageData(image, 0, 0, u[0], u[1], u[2] - u[0], u[3] - u[1]);
        drawn = x1 > x0 ? [x0, y0, x1, y1] : null;
        const t2 = performance.now();
        last = { place: t1 - t0, draw: t2 - t1, total: t2 - t0, dots: n };
    }

    function set(d) {
        dots = d;
        image = null;
        if (d) {
            words = new Uint32Array(d.n);
            faint = new Uint32Array(d.n);
            lensed = null;
        }
        draw();
    }

    viewer.on('frame', draw);
    window.hslview.on('inside', draw);

    // The dots, and the last drawing's times (ms).
    return {
        set, clear: () => set(null), canvas: overlay, shown: () => shown, dotSize,
        get last() { return last; },
    };
});
