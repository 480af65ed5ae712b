// The page layer: runs the viewer's WebAssembly module, hands it the keys
// and the buttons, and copies its picture to the canvas when it drew one.
//
// The module is the desktop program's library with the software renderer
// in place of GL and GLUT. The page plays GLUT's part: the idle callback's
// registration becomes one pending animation frame, in which the module
// runs idle and, if that asked for a redisplay, draws the frame.
(function () {
    'use strict';

    const width = 800, height = 600;

    // The viewer's keys, by the names the browser gives them (the key of a
    // keyboard event; each button names its key the same way in its
    // aria-keyshortcuts): the arrows are GLUT's special keys with its codes,
    // Escape is character 27, and any other key of one Latin-1 character is
    // that character.
    const specialKeys = { ArrowLeft: 100, ArrowUp: 101, ArrowRight: 102, ArrowDown: 103 };
    const characterKeys = { Escape: 27 };

    // The key of that name as GLUT hands it over, or null if the viewer
    // has no such key.
    function viewerKey(name) {
        if (name in specialKeys)
            return { special: true, code: specialKeys[name] };
        if (name in characterKeys)
            return { special: false, code: characterKeys[name] };
        if (name.length === 1 && name.charCodeAt(0) < 256)
            return { special: false, code: name.charCodeAt(0) };
        return null;
    }

    const canvas = document.getElementById('view');
    const context = canvas.getContext('2d');
    const status = document.getElementById('status');
    const buttons = Array.from(document.querySelectorAll('#keys button'));

    // What the page has done, for whoever looks and for the page itself:
    // frames drawn, keys handed to the viewer, whether a frame is pending,
    // whether the viewer has stopped, and the times of the last frame in
    // milliseconds (the module's frame, the copy into RGBA, the canvas
    // update, all three, and from the first key of the frame to the canvas
    // updated).
    //
    // And a few calls for the page's other scripts: press(special, code)
    // hands the viewer a key as the keyboard does; on(type, f) calls f on
    // 'start' (the viewer started, no frame drawn yet), 'frame' (a frame
    // was drawn onto the canvas) and 'stop' (the viewer stopped);
    // restart() starts the viewer anew.
    const listeners = { start: [], frame: [], stop: [] };
    const state = {
        frames: 0, keys: 0, pending: false, stopped: false, last: null, exports: null,
        press: (special, code) => press(special, code, performance.now()),
        on: (type, f) => listeners[type].push(f),
        restart: () => restart(),
    };
    window.hslview = state;

    function tell(type) {
        for (const f of listeners[type])
            f();
    }

    let exports = null;
    let memory = null;
    let picture = null;      // ImageData on the module's RGBA buffer
    let request = 0;         // the pending animation frame, 0 if none
    let firstKey = null;     // when the first key since the last frame came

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

    function say(text, stoppedClass) {
        status.textContent = text;
        status.className = stoppedClass ? 'stopped' : '';
    }

    // Stops the viewer for good: no more frames, keys or button presses.
    function stop() {
        state.stopped = true;
        if (request)
            cancelAnimationFrame(request);
        request = 0;
        state.pending = false;
        release();
        for (const b of buttons)
            b.disabled = true;
        say('The viewer has stopped.', true);
        tell('stop');
    }

    // One call into the module; the viewer's exit stops the page.
    function call(f, ...args) {
        try {
            return f(...args);
        } catch (e) {
            if (e instanceof Exit) {
                stop();
                return 0;
            }
            throw e;
        }
    }

    // After each call into the module: a registered idle callback is one
    // pending animation frame, an unregistered one none.
    function schedule() {
        const want = !state.stopped && exports.web_pending() !== 0;
        if (want && !request)
            request = requestAnimationFrame(frame);
        else if (!want && request) {
            cancelAnimationFrame(request);
            request = 0;
        }
        // A key that asked for no frame is not the start of the next one.
        if (!want)
            firstKey = null;
        state.pending = request !== 0;
    }

    function frame() {
        request = 0;
        state.pending = false;
        const t0 = performance.now();
        const drawn = call(exports.web_frame);
        if (state.stopped)
            return;
        if (drawn) {
            const t1 = performance.now();
            const rgba = exports.web_rgba();
            const t2 = performance.now();
            if (!picture || picture.data.buffer !== memory.buffer)
                picture = new ImageData(new Uint8ClampedArray(memory.buffer, rgba, width * height * 4), width, height);
            context.putImageData(picture, 0, 0);
            const t3 = performance.now();
            state.frames += 1;
            state.last = { frame: t1 - t0, rgba: t2 - t1, canvas: t3 - t2, total: t3 - t0,
                           fromKey: firstKey === null ? null : t3 - firstKey };
            firstKey = null;
            canvas.setAttribute('aria-label', 'The HSL colour solid: ' + describe());
            tell('frame');
        }
        schedule();
    }

    // The view in words, as the viewer holds it: the form, Solid or Tree,
    // Surface or Wireframe, axes and gamma curve, the two angles.
    function describe() {
        const v = (which) => exports.web_view(which);
        return [v(1) ? 'Prism' : 'Pyramid', v(2) ? 'Tree' : 'Solid', v(0) ? 'Surface' : 'Wireframe',
                v(3) ? 'axes on' : 'axes off', v(4) ? 'gamma curve on' : 'gamma curve off',
                `tilt ${v(5)}\u00b0`, `azimuth ${v(6)}\u00b0`].join(', ');
    }
    state.describe = describe;

    // A key for the viewer: a character code for keyboard, or a GLUT
    // special-key code for specialkey.
    function press(special, code, when) {
        if (state.stopped || !exports)
            return;
        if (firstKey === null)
            firstKey = when;
        state.keys += 1;
        call(special ? exports.web_special : exports.web_key, code);
        if (!state.stopped)
            schedule();
    }

    // The viewer takes keys only while it has the focus: the picture or one
    // of its buttons. The picture has it from the start, so keys work at
    // once; elsewhere on the page they are the browser's.
    function takesKeys(target) {
        return target === canvas || buttons.includes(target);
    }

    document.addEventListener('keydown', (e) => {
        if (state.stopped || !takesKeys(e.target) || e.ctrlKey || e.altKey || e.metaKey || e.isComposing)
            return;
        // Space on a focused button presses that button.
        if (e.key === ' ' && e.target instanceof HTMLButtonElement)
            return;
        const key = viewerKey(e.key);
        if (!key)
            return;
        e.preventDefault();
        press(key.special, key.code, e.timeStamp);
    });

    // The buttons. An arrow held down repeats like a held key: once at
    // once, then after a pause at a key's repeat rate, for as long as its
    // press lasts. The press ends wherever it ends: the pointer released
    // or cancelled anywhere in the document, its capture lost; and a press
    // the page can no longer follow ends too, when the page loses the
    // focus or is hidden.
    const repeatDelay = 400, repeatEvery = 35;
    let holdDelay = 0;       // the pause before the repeat, 0 if none
    let holdRepeat = 0;      // the repeat, 0 if none
    let holdPointer = null;  // the pointer whose press repeats, null if none

    function release() {
        clearTimeout(holdDelay);
        clearInterval(holdRepeat);
        holdDelay = 0;
        holdRepeat = 0;
        holdPointer = null;
    }

    function released(e) {
        if (e.pointerId === holdPointer)
            release();
    }

    // In the capture phase, so that no handler of the page can hide the end
    // of a press.
    document.addEventListener('pointerup', released, true);
    document.addEventListener('pointercancel', released, true);
    window.addEventListener('blur', release);
    document.addEventListener('visibilitychange', () => { if (document.hidden) release(); });

    for (const b of buttons) {
        const { special, code } = viewerKey(b.getAttribute('aria-keyshortcuts'));
        const send = () => press(special, code, performance.now());
        b.addEventListener('contextmenu', (e) => e.preventDefault());
        if (!special) {
            b.addEventListener('click', send);
            continue;
        }
        b.addEventListener('pointerdown', (e) => {
            if (e.button !== 0)
                return;
            e.preventDefault();
            release();
            holdPointer = e.pointerId;
            b.setPointerCapture(e.pointerId);
            send();
            holdDelay = setTimeout(() => {
                holdDelay = 0;
                holdRepeat = setInterval(send, repeatEvery);
            }, repeatDelay);
        });
        b.addEventListener('lostpointercapture', released);
        // Enter or Space on a focused arrow button: one step a press.
        b.addEventListener('click', (e) => { if (e.detail === 0) send(); });
    }

    function decode(base64) {
        const text = atob(base64);
        const bytes = new Uint8Array(text.length);
        for (let i = 0; i < text.length; ++i)
            bytes[i] = text.charCodeAt(i);
        return bytes;
    }

    let compiled = null;

    canvas.focus({ preventScroll: true });

    async function main() {
        compiled = compiled || await WebAssembly.compile(decode(window.hslviewWasm));
        const instance = await WebAssembly.instantiate(compiled, wasi(compiled));
        exports = instance.exports;
        memory = exports.memory;
        picture = null;
        state.exports = exports;
        exports._initialize();
        say('While the picture or a button has the focus, arrow keys turn the view and W, S, P, T, A, 1 and 0 switch modes, as the buttons do. ESC or Q stops the viewer.');
        call(exports.web_start);
        if (state.stopped)
            return;
        tell('start');
        if (!state.stopped)
            schedule();
    }

    function begin() {
        main().catch((e) => {
            console.error(e);
            stop();
            say('The viewer could not start in this browser: ' + e.message, true);
        });
    }

    // A new module instance, as if the page had just been opened: its own
    // memory, the default view, the key list on the console.
    function restart() {
        exports = null;
        state.exports = null;
        if (request)
            cancelAnimationFrame(request);
        request = 0;
        release();
        firstKey = null;
        pendingText = '';
        Object.assign(state, { frames: 0, keys: 0, pending: false, stopped: false, last: null });
        for (const b of buttons)
            b.disabled = false;
        begin();
    }

    // Once the page's other scripts have registered what they listen for.
    if (document.readyState === 'loading')
        document.addEventListener('DOMContentLoaded', begin);
    else
        begin();
})();
