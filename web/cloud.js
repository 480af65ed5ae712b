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

    function draw() {
        if (!dots || !viewer.exports || viewer.frames === 0) {
            overlay.hidden = true;
            placed = null;
            return;
        }
        const t0 = performance.now();
        const { width, height } = viewer.size;
        if (overlay.width !== width || overlay.height !== height || !image) {
            overlay.width = width;
            overlay.height = height;
            image = context.createImageData(width, height);
            pixels = new Uint32Array(image.data.buffer);
        }
        const { n, rgb } = dots;
        const out = viewer.placeDots(dots.hsl, n);
        const t1 = performance.now();
        pixels.fill(0);
        // Each dot 2 x 2 pixels from its colour's pixel; those hidden first,
        // so that a dot in view is never dimmed by one behind it.
        for (const pass of [1, 0]) {
            const alpha = pass ? dim : 0xff;
            for (let i = 0; i < n; ++i) {
                if (out[3 * i + 2] !== pass)
                    continue;
                const x = out[3 * i], y = out[3 * i + 1];
                if (x < 0 || y < 0 || x >= width - 1 || y >= height - 1)
                    continue;
                const word = ((alpha << 24) | (rgb[3 * i + 2] << 16) | (rgb[3 * i + 1] << 8) | rgb[3 * i]) >>> 0;
                const at = y * width + x;
                pixels[at] = word;
                pixels[at + 1] = word;
                pixels[at + width] = word;
                pixels[at + width + 1] = word;
            }
        }
        placed = out.slice();
        context.putImageData(image, 0, 0);
        overlay.hidden = false;
        const t2 = performance.now();
        cloud.last = { place: t1 - t0, draw: t2 - t1, total: t2 - t0, dots: n };
    }

    function set(d) {
        dots = d;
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
            if (!placed)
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
