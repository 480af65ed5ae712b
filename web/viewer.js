// The viewer on the page: runs the viewer's WebAssembly module, hands it
// keys, copies its picture to the canvas when it drew one, and is the one
// place that reads the module's records and the one writer of the status
// line. The page's tools are small scripts over window.hslview.
//
// The module is the desktop program's library with the software renderer
// in place of GL and GLUT. The page plays GLUT's part: the idle callback's
// registration becomes one pending animation frame, in which the module
// runs idle and, if that asked for a redisplay, draws the frame.
(function () {
    'use strict';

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

    // The viewer's keys, by the names the browser gives them (the key of a
    // keyboard event; each button names its key the same way in its
    // aria-keyshortcuts): any other key of one Latin-1 character is that
    // character.
    const specialKeys = { ArrowLeft: codes.left, ArrowUp: codes.up, ArrowRight: codes.right, ArrowDown: codes.down };
    const characterKeys = { Escape: codes.escape };

    // The key of that name as GLUT hands it over, or null if the viewer
    // has no such key.
    function key(name) {
        if (Object.prototype.hasOwnProperty.call(specialKeys, name))
            return { special: true, code: specialKeys[name] };
        if (Object.prototype.hasOwnProperty.call(characterKeys, name))
            return { special: false, code: characterKeys[name] };
        if (typeof name === 'string' && name.length === 1 && name.charCodeAt(0) < 256)
            return { special: false, code: name.charCodeAt(0) };
        return null;
    }

    const canvas = document.getElementById('view');
    const context = canvas.getContext('2d');
    const status = document.getElementById('status');
    const keyGroup = document.getElementById('keys');

    // What the page has done, for whoever looks and for the page itself:
    // frames drawn, keys handed to the viewer, whether a frame is pending,
    // whether the viewer has stopped, the times of the last frame in
    // milliseconds (the module's frame, the copy into RGBA, the canvas
    // update, all three, and from the first key of the frame to the canvas
    // updated), and the view as the viewer holds it now.
    //
    // on(type, f) calls f on 'start' (the viewer started, no frame drawn
    // yet), 'frame' (a frame was drawn onto the canvas) and 'stop' (the
    // viewer stopped).
    //
    // on('key', f) calls f(special, code) after each key the viewer took.
    const listeners = { start: [], frame: [], stop: [], key: [] };
    const viewer = {
        size, defaults, limits, codes, key,
        frames: 0, keys: 0, pending: false, stopped: false, last: null, exports: null, view: null,
        drafting: false, sharp: false,
        press: (special, code) => press(special, typeof code === 'string' ? code.charCodeAt(0) : code,
                                        performance.now()),
        on: (type, f) => listeners[type].push(f),
        restart: () => restart(),
        cut: (slice, hue) => cut(slice, hue),
        turn: (tilt, azimuth) => turn(tilt, azimuth),
        describe: () => describe(viewer.view),
        say, note, pixel, place, placeDots, resize, draft, showText, whenSharp,
    };
    window.hslview = viewer;

    function tell(type, ...args) {
        for (const f of listeners[type])
            f(...args);
    }

    let exports = null;
    let memory = null;
    let picture = null;      // ImageData on the module's RGBA buffer
    let request = 0;         // the pending animation frame, 0 if none
    let firstKey = null;     // when the first key since the last frame came
    let wanted = { width: 800, height: 600 };  // the size the canvas is to have
    let draftOn = null;      // the draft on the canvas: its corner and scale; null if sharp
    let draftCanvas = null;  // the draft at its own size, before it is enlarged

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

    // The status line ------------------------------------------------------

    // A note said with the state words: kept through the frame pending when
    // it was given, gone with the next.
    let pendingNote = null;

    function show(text, className) {
        status.textContent = text;
        status.className = className;
    }

    // Says text in the status line until the next frame names the view.
    function say(text) {
        show(text, '');
    }

    // Says the view in words and text after it, now and with the frame that
    // is pending, if one is.
    function note(text) {
        // At start-up the first frame is pending before the page has asked
        // for its animation frame.
        const coming = viewer.pending || (exports !== null && !viewer.stopped && exports.web_pending() !== 0);
        pendingNote = { text, frames: coming ? 1 : 0 };
        showState();
    }

    function showState() {
        const extra = pendingNote ? ' ' + pendingNote.text : '';
        show(describe(viewer.view) + '.' + extra, '');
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

    // Stops the viewer for good: no more frames or keys.
    function stop(why) {
        viewer.stopped = true;
        if (request)
            cancelAnimationFrame(request);
        request = 0;
        viewer.pending = false;
        pendingNote = null;
        show(why, 'stopped');
        tell('stop');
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

    // After each call into the module: a registered idle callback is one
    // pending animation frame, an unregistered one none.
    function schedule() {
        const want = !viewer.stopped && exports.web_pending() !== 0;
        if (want && !request)
            request = requestAnimationFrame(frame);
        else if (!want && request) {
            cancelAnimationFrame(request);
            request = 0;
        }
        // A key that asked for no frame is not the start of the next one.
        if (!want)
            firstKey = null;
        viewer.pending = request !== 0;
    }

    function frame() {
        request = 0;
        viewer.pending = false;
        const t0 = performance.now();
        const drawn = call(exports.web_frame);
        if (viewer.stopped)
            return;
        if (drawn) {
            const t1 = performance.now();
            const rgba = exports.web_rgba();
            const t2 = performance.now();
            const drawnSize = exports.web_size(), w = drawnSize >>> 16, h = drawnSize & 0xffff;
            if (!picture || picture.data.buffer !== memory.buffer || picture.data.byteOffset !== rgba ||
                    picture.width !== w || picture.height !== h)
                picture = new ImageData(new Uint8ClampedArray(memory.buffer, rgba, w * h * 4), w, h);
            paint(picture, rgba);
            const t3 = performance.now();
            viewer.frames += 1;
            viewer.last = { frame: t1 - t0, rgba: t2 - t1, canvas: t3 - t2, total: t3 - t0,
                            fromKey: firstKey === null ? null : t3 - firstKey };
            firstKey = null;
            canvas.setAttribute('aria-label', 'The HSL colour solid: ' + describe(viewer.view));
            if (pendingNote && pendingNote.frames-- <= 0)
                pendingNote = null;
            showState();
            tell('frame');
        }
        schedule();
        if (viewer.sharp && !viewer.pending && !viewer.drafting)
            for (const f of sharpWaiting.splice(0))
                f();
    }

    // The frame onto the canvas, at the size wanted: the picture as it is,
    // or a draft of another size enlarged as the module fits the picture
    // into the canvas (scaled, centred), pixel by pixel, on the background
    // grey (a pixel of the draft's top right corner, where nothing but the
    // background ever is).
    function paint(image, rgba) {
        if (canvas.width !== wanted.width)
            canvas.width = wanted.width;
        if (canvas.height !== wanted.height)
            canvas.height = wanted.height;
        const W = canvas.width, H = canvas.height;
        viewer.sharp = image.width === W && image.height === H;
        if (viewer.sharp) {
            draftOn = null;
            context.putImageData(image, 0, 0);
            return;
        }
        draftCanvas = draftCanvas || document.createElement('canvas');
        if (draftCanvas.width !== image.width || draftCanvas.height !== image.height) {
            draftCanvas.width = image.width;
            draftCanvas.height = image.height;
        }
        draftCanvas.getContext('2d').putImageData(image, 0, 0);
        const f = Math.min(W / image.width, H / image.height, maxFit);
        draftOn = { f, x: (W - image.width * f) / 2, y: (H - image.height * f) / 2 };
        const corner = new Uint8Array(memory.buffer, rgba + 4 * (image.width - 1), 3);
        context.fillStyle = `rgb(${corner[0]}, ${corner[1]}, ${corner[2]})`;
        context.fillRect(0, 0, W, H);
        context.imageSmoothingEnabled = false;
        context.drawImage(draftCanvas, draftOn.x, draftOn.y, image.width * f, image.height * f);
    }

    // The largest factor by which the module scales its picture to fit.
    const maxFit = 5;

    // The picture at width x height pixels from now on (each whole, at
    // least 1; the module may take less, and says so); a frame follows.
    function resize(width, height) {
        if (viewer.stopped || !exports)
            return;
        const taken = exports.web_resize(width, height);
        wanted = { width: taken >>> 16, height: taken & 0xffff };
        schedule();
    }

    // Drafts while the view moves: the module's 800x600 picture, enlarged
    // onto the canvas; off, the picture at the canvas's size again.
    function draft(on) {
        if (viewer.stopped || !exports)
            return;
        viewer.drafting = on;
        exports.web_draft(on ? 1 : 0);
        schedule();
    }

    // Calls f once the canvas shows the sharp picture at its size with no
    // frame pending: at once if it does.
    const sharpWaiting = [];
    function whenSharp(f) {
        if (viewer.stopped || viewer.sharp && !viewer.pending && !viewer.drafting)
            f();
        else
            sharpWaiting.push(f);
    }

    // The overlay text shown or not.
    function showText(on) {
        if (viewer.stopped || !exports)
            return;
        exports.web_text(on ? 1 : 0);
        readView();
        schedule();
    }

    // A key for the viewer: a character code for keyboard, or a GLUT
    // special-key code for specialkey.
    function press(special, code, when) {
        if (viewer.stopped || !exports)
            return;
        if (firstKey === null)
            firstKey = when;
        viewer.keys += 1;
        call(special ? exports.web_special : exports.web_key, code);
        if (viewer.stopped)
            return;
        readView();
        tell('key', special, code);
        schedule();
    }

    // The cuts: the solid up to lightness slice (whole percent) with its
    // section there, and the page of hue (whole degrees) alone; -1 for
    // none. A value out of range leaves its cut as it is. Returns whether
    // the view changed.
    function cut(slice, hue) {
        if (viewer.stopped || !exports)
            return false;
        const changed = call(exports.web_cut, slice, hue) !== 0;
        readView();
        schedule();
        return changed;
    }

    // The view from tilt and azimuth (whole degrees), at once, in one frame;
    // a value out of range leaves its angle as it is. Returns whether the
    // view changed.
    function turn(tilt, azimuth) {
        if (viewer.stopped || !exports)
            return false;
        const changed = exports.web_angles(tilt, azimuth) !== 0;
        readView();
        schedule();
        return changed;
    }

    // The viewer takes keys only while it has the focus: the picture or one
    // of its buttons. The picture has it from the start, so keys work at
    // once; elsewhere on the page they are the browser's.
    function takesKeys(target) {
        return target === canvas || (target instanceof HTMLButtonElement && target.parentElement === keyGroup);
    }

    document.addEventListener('keydown', (e) => {
        if (viewer.stopped || !takesKeys(e.target) || e.ctrlKey || e.altKey || e.metaKey || e.isComposing)
            return;
        // Space on a focused button presses that button.
        if (e.key === ' ' && e.target instanceof HTMLButtonElement)
            return;
        const k = key(e.key);
        if (!k)
            return;
        // In full screen ESC leaves full screen, as the browser has it, and
        // does not stop the viewer.
        if (e.key === 'Escape' && document.fullscreenElement) {
            e.preventDefault();
            document.exitFullscreen().catch(() => {});
            return;
        }
        e.preventDefault();
        press(k.special, k.code, e.timeStamp);
    });

    function decode(base64) {
        const text = atob(base64);
        const bytes = new Uint8Array(text.length);
        for (let i = 0; i < text.length; ++i)
            bytes[i] = text.charCodeAt(i);
        return bytes;
    }

    let compiled = null;

    // In a frame of another page the picture waits for a click or Tab:
    // the page around keeps its keys until then.
    if (window.top === window)
        canvas.focus({ preventScroll: true });

    async function main() {
        compiled = compiled || await WebAssembly.compile(decode(window.hslviewWasm));
        const instance = await WebAssembly.instantiate(compiled, wasi(compiled));
        exports = instance.exports;
        memory = exports.memory;
        picture = null;
        viewer.exports = exports;
        exports._initialize();
        say('While the picture or a button has the focus, arrow keys turn the view and W, S, P, T, A, 1 and 0 switch modes, as the buttons do. ESC or Q stops the viewer.');
        call(exports.web_start);
        if (viewer.stopped)
            return;
        readView();
        // The first frame pending before the tools hear of the start, so
        // that a note they give then stays with it.
        schedule();
        tell('start');
        if (!viewer.stopped)
            schedule();
    }

    function begin() {
        main().catch((e) => {
            console.error(e);
            stop('The viewer could not start in this browser: ' + e.message);
        });
    }

    // A new module instance, as if the page had just been opened: its own
    // memory, the default view, the key list on the console.
    function restart() {
        exports = null;
        if (request)
            cancelAnimationFrame(request);
        request = 0;
        firstKey = null;
        pendingText = '';
        pendingNote = null;
        Object.assign(viewer, { frames: 0, keys: 0, pending: false, stopped: false, last: null, exports: null,
                                view: null, drafting: false, sharp: false });
        draftOn = null;
        begin();
    }

    // Once the page's other scripts have registered what they listen for.
    if (document.readyState === 'loading')
        document.addEventListener('DOMContentLoaded', begin);
    else
        begin();
})();
