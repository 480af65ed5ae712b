// The module's side of the viewer: loads the viewer's WebAssembly module
// (the desktop program's library, the software renderer in place of GL and
// GLUT) with the few WASI calls its C library makes, is the one reader of
// its records and constants, and makes every call into it; its exit stops
// the viewer ('stop').
(function () {
    'use strict';

    const canvas = document.getElementById('view');

    // The picture's size in pixels, start view and angle limits, as the
    // module has them: the tools take them from here. The size is the
    // canvas's, which follows its box on the screen (fit.js): read it when
    // it is used, not once.
    const size = Object.freeze({ get width() { return canvas.width; }, get height() { return canvas.height; } });
    const defaults = Object.freeze({ tilt: 75, azimuth: 0 });
    const limits = Object.freeze({ tilt: 180, azimuth: 359 });

    // Key codes as the viewer takes them: the arrows are GLUT's special
    // keys with its codes, Escape is character 27.
    const codes = Object.freeze({ left: 100, up: 101, right: 102, down: 103, escape: 27 });

    // The largest factor by which the module scales its picture to fit.
    const maxFit = 5;

    let exports = null;
    let memory = null;
    // The view as the module holds it, and whether it stopped.
    const viewer = { view: null, stopped: false };
    // The draft's corner and scale on the canvas (frames.js); null if none.
    let draftOn = null;

    // The view record, read from the module after every call that may
    // change it: the five modes (true or false), the two angles in whole
    // degrees, and the cuts: the slice's lightness in whole percent and the
    // hue page's hue in whole degrees, each -1 where there is none.
    function readView() {
        const v = (which) => exports.web_view(which);
        viewer.view = Object.freeze({ surface: v(0) !== 0, prism: v(1) !== 0, tree: v(2) !== 0, axes: v(3) !== 0,
                                      gamma: v(4) !== 0, tilt: v(5), azimuth: v(6), slice: v(7), hue: v(8),
                                      text: v(9) !== 0 });
    }

    // The view in words: the form, Solid or Tree, Surface or Wireframe,
    // axes and gamma curve, the two angles, the cuts where there are, and
    // the text when it is off.
    function describe(v) {
        const words = [v.prism ? 'Prism' : 'Pyramid', v.tree ? 'Tree' : 'Solid', v.surface ? 'Surface' : 'Wireframe',
                       v.axes ? 'axes on' : 'axes off', v.gamma ? 'gamma curve on' : 'gamma curve off',
                       `tilt ${v.tilt}\u00b0`, `azimuth ${v.azimuth}\u00b0`];
        if (v.slice >= 0)
            words.push(`slice at lightness ${v.slice}%`);
        if (v.hue >= 0)
            words.push(`page of hue ${v.hue}\u00b0`);
        if (v.text === false)
            words.push('text off');
        return words.join(', ');
    }

    // A record of doubles the module answers with, at address.
    function record(address, length) {
        return new Float64Array(memory.buffer, address, length);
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
        const r = record(exports.web_pixel(x, y), 12);
        const what = whatDrew[r[0]] || 'outside';
        return { what, corner: r[1], point: r[1], part: what === 'solid' ? partNames[r[1]] : null,
                 patch: r[2], half: r[3], s: r[4], t: r[5], hsl: { h: r[6], s: r[7], l: r[8] },
                 rgb: [r[9], r[10], r[11]] };
    }

    // Where the colour of hue h (degrees), saturation s and lightness l lies
    // in the last frame: its pixel, whether it lies on what the view draws
    // (else inside the solid), and whether something hides it.
    function place(h, s, l) {
        const r = record(exports.web_place(h, s, l), 5);
        let x = r[0], y = r[1];
        if (draftOn) {
            x = Math.floor(draftOn.x + (x + 0.5) * draftOn.f);
            y = Math.floor(draftOn.y + (y + 0.5) * draftOn.f);
        }
        return { x, y, on: r[3] !== 0, hidden: r[4] !== 0 };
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
                stop('The viewer has stopped (ESC or Q). Restart starts it anew in the default view.');
                return 0;
            }
            throw e;
        }
    }

    const decode = (base64) => Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));

    let compiled = null;

    async function load(wasm) {
        exports = null;
        viewer.view = null;
        viewer.stopped = false;
        draftOn = null;
        pendingText = '';
        compiled = compiled || await WebAssembly.compile(decode(wasm.base64));
        const instance = await WebAssembly.instantiate(compiled, wasi(compiled));
        exports = instance.exports;
        memory = exports.memory;
        exports._initialize();
        return exports;
    }

    window.hslview.define('module', { needs: ['wasm'], emits: ['stop'] }, ({ wasm }, tell) => {
        emit = tell;
        return {
            size, defaults, limits, codes, maxFit, readView, pixel, place, placeDots, call, stop,
            load: () => load(wasm),
            get exports() { return exports; },
            get memory() { return memory; },
            get view() { return viewer.view; },
            get stopped() { return viewer.stopped; },
            placeDraft: (on) => { draftOn = on; },
        };
    });
})();
