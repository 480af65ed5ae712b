// The module's side of the viewer: loads the viewer's WebAssembly module
// (the desktop program's library, the software renderer in place of GL and
// GLUT) with the few WASI calls its C library makes, is the one reader of
// its records and constants, and makes every call into it; its exit stops
// the viewer ('stop').
(function () {
    'use strict';

    const canvas = document.getElementById('view');

    // The module's constants (abi::constants in web/abi.h), read once as
    // the page loads from an instance of the module of their own, so that
    // the tools have them before the viewer starts; the module compiled
    // for them is the one the viewer runs.
    function constantsOf(compiled) {
        const x = new WebAssembly.Instance(compiled, wasi(compiled)).exports;
        const d = new DataView(x.memory.buffer, x.web_constants(), 64);
        const i = (offset) => d.getInt32(offset, true);
        return Object.freeze({ width: i(0), height: i(4), startTilt: i(8), startAzimuth: i(12), maxTilt: i(16),
                               maxAzimuth: i(20), maxSide: i(24), left: i(28), up: i(32), right: i(36), down: i(40),
                               escape: i(44), maxDots: i(48), maxOutline: i(52), maxFit: d.getFloat64(56, true) });
    }

    // The picture's size in pixels, start view and angle limits, as the
    // module has them: the tools take them from here. The size is the
    // canvas's, which follows its box on the screen (fit.js): read it when
    // it is used, not once; the window's picture, which the module fits
    // into it, is defaults' width and height. Key codes as the viewer
    // takes them: the arrows are GLUT's special keys with its codes,
    // Escape is a character. maxFit: the largest factor by which the
    // module scales its picture to fit.
    function valuesOf(constants) {
        const size = Object.freeze({ get width() { return canvas.width; }, get height() { return canvas.height; } });
        const defaults = Object.freeze({ tilt: constants.startTilt, azimuth: constants.startAzimuth,
                                         width: constants.width, height: constants.height });
        const limits = Object.freeze({ tilt: constants.maxTilt, azimuth: constants.maxAzimuth,
                                       side: constants.maxSide, fit: constants.maxFit, dots: constants.maxDots });
        const codes = Object.freeze({ left: constants.left, up: constants.up, right: constants.right,
                                      down: constants.down, escape: constants.escape });
        return { size, defaults, limits, codes, maxFit: constants.maxFit };
    }

    let exports = null;
    let memory = null;
    // The view as the module holds it, and whether it stopped.
    const viewer = { view: null, stopped: false };
    // The draft's corner and scale on the canvas (frames.js); null if none.
    let draftOn = null;

    // The lenses on the solid's colours, by the module's numbers
    // (abi::view_record's lens).
    const lenses = Object.freeze(['colours', 'lightness', 'protanopia', 'deuteranopia', 'tritanopia']);

    // The view record, read from the module after every call that may
    // change it: the five modes (true or false), the two angles in whole
    // degrees, the cuts: the slice's lightness in whole percent and the
    // hue page's hue in whole degrees, each -1 where there is none; the
    // text, and the lens by name.
    function readView() {
        // abi::view_record: eleven 32-bit integers.
        const r = new Int32Array(memory.buffer, exports.web_view(), 11);
        viewer.view = Object.freeze({ surface: r[0] !== 0, prism: r[1] !== 0, tree: r[2] !== 0, axes: r[3] !== 0,
                                      gamma: r[4] !== 0, tilt: r[5], azimuth: r[6], slice: r[7], hue: r[8],
                                      text: r[9] !== 0, lens: lenses[r[10]] || lenses[0] });
    }

    // The colour [r, g, b] (bytes) as the lens of that name, the view's if
    // none is given, shows it: the module's, which draws the solid
    // through it; the colour as it is before the module runs.
    function lensColour(rgb, name = viewer.view && viewer.view.lens) {
        if (!exports)
            return rgb;
        const c = exports.web_lens_colour(lenses.indexOf(name), (rgb[0] << 16) | (rgb[1] << 8) | rgb[2]);
        return [(c >> 16) & 0xff, (c >> 8) & 0xff, c & 0xff];
    }

    const whatDrew = ['background', 'text', 'spoke', 'label', 'axis', 'solid'];
    const partNames = ['shell', 'page', 'cap', 'slice', 'hue page'];

    // What pixel (x, y) of the last frame shows: what drew it ('background',
    // 'text', 'spoke', 'label', 'axis', 'solid'), for a spoke its hue
    // corner, for a point of the lightness axis its number, for the solid
    // its part ('shell', 'page', 'cap', 'slice' for the section at the
    // slice's lightness, 'hue page' for the page of the chosen hue), patch
    // and half; the HSL colour
    // (hue in degrees, saturation and lightness in [0, 1]) of the solid's
    // sample or the axis point, and the pixel's red, green and blue.
    //
    // (x, y) and the pixels place gives are the canvas's; while it shows a
    // draft, the draft's pixel enlarged there.
    function pixel(x, y) {
        if (draftOn) {
            x = Math.floor((x - draftOn.x) / draftOn.f);
            y = Math.floor((y - draftOn.y) / draftOn.f);
        }
        // abi::pixel_record: four integers, five doubles from byte 16,
        // three integers from byte 56.
        const d = new DataView(memory.buffer, exports.web_pixel(x, y), 72);
        const i = (offset) => d.getInt32(offset, true), f = (offset) => d.getFloat64(offset, true);
        const what = whatDrew[i(0)] || 'outside';
        return { what, corner: i(4), point: i(4), part: what === 'solid' ? partNames[i(4)] : null,
                 patch: i(8), half: i(12), s: f(16), t: f(24), hsl: { h: f(32), s: f(40), l: f(48) },
                 rgb: [i(56), i(60), i(64)] };
    }

    // Where the colour of hue h (degrees), saturation s and lightness l lies
    // in the last frame: its pixel, whether it lies on what the view draws,
    // how it is seen ('in view', 'hidden' behind something drawn in front
    // of it, 'inside' the solid) and whether it is hidden (not in view).
    function place(h, s, l) {
        // abi::place_record: x, y, the depth (a double at byte 8), drawn
        // and seen.
        const d = new DataView(memory.buffer, exports.web_place(h, s, l), 24);
        let x = d.getInt32(0, true), y = d.getInt32(4, true);
        if (draftOn) {
            x = Math.floor(draftOn.x + (x + 0.5) * draftOn.f);
            y = Math.floor(draftOn.y + (y + 0.5) * draftOn.f);
        }
        const state = ['in view', 'hidden', 'inside'][d.getInt32(20, true)];
        return { x, y, on: d.getInt32(16, true) !== 0, hidden: state !== 'in view', state };
    }

    // The pixels of the corners of what the last frame's view draws, as
    // place gives pixels: their hull is the solid's outline in the picture.
    function outline() {
        const n = exports.web_outline();
        const r = new Int32Array(memory.buffer, exports.web_outline_corners(), 2 * n);
        const points = [];
        for (let i = 0; i < n; ++i)
            points.push(draftOn ? { x: Math.floor(draftOn.x + (r[2 * i] + 0.5) * draftOn.f),
                                    y: Math.floor(draftOn.y + (r[2 * i + 1] + 0.5) * draftOn.f) }
                                : { x: r[2 * i], y: r[2 * i + 1] });
        return points;
    }

    // Where n colours (h, s, l each, as place takes them) lie in the last
    // frame: x, y and 1 if hidden, else 0, each; good until the next call.
    // The pixels are the canvas's, as place gives them.
    function placeDots(hsl, n) {
        new Float64Array(memory.buffer, exports.web_dots(), 3 * n).set(hsl.subarray(0, 3 * n));
        const out = new Int32Array(memory.buffer, exports.web_place_dots(n), 3 * n);
        if (draftOn)
            for (let i = 0; i < 3 * n; i += 3) {
                out[i] = Math.floor(draftOn.x + (out[i] + 0.5) * draftOn.f);
                out[i + 1] = Math.floor(draftOn.y + (out[i + 1] + 0.5) * draftOn.f);
            }
        return out;
    }

    // The depths of the n colours placeDots placed last, greater nearer
    // the viewer; good until the next call.
    const dotDepths = (n) => new Float64Array(memory.buffer, exports.web_dot_depths(), n);

    // The viewer's exit(): a page cannot end its process, so the call into
    // the module is unwound instead, and the page stops the viewer.
    class Exit {
        constructor(code) { this.code = code; }
    }

    // Text the module writes to its standard output or error stream, by
    // whole lines, to the console. The bytes are Latin-1.
    let pendingText = '';
    function write(bytes) {
        for (const b of bytes)
            pendingText += String.fromCharCode(b);
        const end = pendingText.lastIndexOf('\n');
        if (end < 0)
            return;
        console.log(pendingText.slice(0, end));
        pendingText = pendingText.slice(end + 1);
    }

    // The few WASI calls its C library makes: writes to the two output
    // streams and exit. Any other call answers ENOSYS.
    function wasi(module) {
        const calls = {
            fd_write(fd, iovs, count, written) {
                const view = new DataView(memory.buffer);
                let total = 0;
                for (let i = 0; i < count; ++i) {
                    const base = view.getUint32(iovs + 8 * i, true);
                    const length = view.getUint32(iovs + 8 * i + 4, true);
                    if (fd === 1 || fd === 2)
                        write(new Uint8Array(memory.buffer, base, length));
                    total += length;
                }
                view.setUint32(written, total, true);
                return 0;
            },
            proc_exit(code) {
                throw new Exit(code);
            },
        };
        const imports = {};
        for (const imp of WebAssembly.Module.imports(module)) {
            if (imp.kind !== 'function')
                continue;
            imports[imp.module] = imports[imp.module] || {};
            imports[imp.module][imp.name] = calls[imp.name] || (() => 52);
        }
        return imports;
    }

    let emit = null;

    // Stops the viewer for good, saying why.
    function stop(why) {
        viewer.stopped = true;
        emit('stop', why);
    }

    // One call into the module; the viewer's exit stops the page.
    function call(f, ...args) {
        try {
            return f(...args);
        } catch (e) {
            if (e instanceof Exit) {
                stop('The viewer has stopped (ESC or Q). Restart brings it back as it was.');
                return 0;
            }
            throw e;
        }
    }

    const decode = (base64) => Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));

    let compiled = null;

    async function load() {
        exports = null;
        viewer.view = null;
        viewer.stopped = false;
        draftOn = null;
        pendingText = '';
        const instance = await WebAssembly.instantiate(compiled, wasi(compiled));
        exports = instance.exports;
        memory = exports.memory;
        exports._initialize();
        return exports;
    }

    window.hslview.define('module', { needs: ['wasm'], emits: ['stop'] }, ({ wasm }, tell) => {
        emit = tell;
        compiled = new WebAssembly.Module(decode(wasm.base64));
        return {
            ...valuesOf(constantsOf(compiled)), readView, pixel, place, placeDots, dotDepths, outline, call, stop,
            load, lenses, lensColour,
            get exports() { return exports; },
            get memory() { return memory; },
            get view() { return viewer.view; },
            get stopped() { return viewer.stopped; },
            placeDraft: (on) => { draftOn = on; },
        };
    });
})();
