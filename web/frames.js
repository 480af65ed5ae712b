// The frame loop and painting: the idle callback's registration is one
// pending animation frame, in which the module runs idle and, if that asked
// for a redisplay, draws the frame, painted then onto the canvas, sharp or
// as a draft enlarged, and told ('frame').
'use strict';
window.hslview.define('frames', { needs: ['module'], emits: ['frame'] }, function ({ module }, tell) {
    const canvas = document.getElementById('view');
    const context = canvas.getContext('2d');

    // Frames drawn, one pending, the last one's times (ms), drafts, sharp.
    const state = { frames: 0, pending: false, last: null, drafting: false, sharp: false };

    let picture = null;      // ImageData on the module's RGBA buffer
    let request = 0;         // the pending animation frame, 0 if none
    let firstKey = null;     // when the first key since the last frame came
    // The size the canvas is to have: the window's picture until fitted.
    let wanted = { width: module.defaults.width, height: module.defaults.height };
    let draftCanvas = null;  // the draft at its own size, before it is enlarged
    const sharpWaiting = [];

    // After each call into the module.
    function schedule() {
        const want = !module.stopped && module.exports.web_pending() !== 0;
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
        const exports = module.exports, memory = module.memory;
        const t0 = performance.now();
        const drawn = module.call(exports.web_frame);
        if (module.stopped)
            return;
        if (drawn) {
            const t1 = performance.now();
            const rgba = exports.web_rgba();
            const t2 = performance.now();
            const drawnSize = exports.web_size(), w = drawnSize >>> 16, h = drawnSize & 0xffff;
            if (!picture || picture.data.buffer !== memory.buffer || picture.data.byteOffset !== rgba ||
                    picture.width !== w || picture.height !== h)
                picture = new ImageData(new Uint8ClampedArray(memory.buffer, rgba, w * h * 4), w, h);
            paint(picture, memory, rgba);
            const t3 = performance.now();
            state.frames += 1;
            state.last = { frame: t1 - t0, rgba: t2 - t1, canvas: t3 - t2, total: t3 - t0,
                           fromKey: firstKey === null ? null : t3 - firstKey };
            firstKey = null;
            tell('frame');
        }
        schedule();
        if (state.sharp && !state.pending && !state.drafting)
            for (const f of sharpWaiting.splice(0))
                f();
    }

    // The frame onto the canvas at the size wanted: as it is, or a draft
    // enlarged as the module fits its picture (scaled, centred), pixel by
    // pixel, on the background grey of the draft's top right corner.
    function paint(image, memory, rgba) {
        if (canvas.width !== wanted.width)
            canvas.width = wanted.width;
        if (canvas.height !== wanted.height)
            canvas.height = wanted.height;
        const W = canvas.width, H = canvas.height;
        state.sharp = image.width === W && image.height === H;
        if (state.sharp) {
            module.placeDraft(null);
            context.putImageData(image, 0, 0);
            return;
        }
        draftCanvas = draftCanvas || document.createElement('canvas');
        if (draftCanvas.width !== image.width || draftCanvas.height !== image.height) {
            draftCanvas.width = image.width;
            draftCanvas.height = image.height;
        }
        draftCanvas.getContext('2d').putImageData(image, 0, 0);
        const f = Math.min(W / image.width, H / image.height, module.maxFit);
        const on = { f, x: (W - image.width * f) / 2, y: (H - image.height * f) / 2 };
        module.placeDraft(on);
        const corner = new Uint8Array(memory.buffer, rgba + 4 * (image.width - 1), 3);
        context.fillStyle = `rgb(${corner[0]}, ${corner[1]}, ${corner[2]})`;
        context.fillRect(0, 0, W, H);
        context.imageSmoothingEnabled = false;
        context.drawImage(draftCanvas, on.x, on.y, image.width * f, image.height * f);
    }

    // The picture at width x height pixels (whole, at least 1; the module
    // may take less on either side); a frame follows. Returns the size
    // taken, null without a viewer.
    function resize(width, height) {
        if (module.stopped || !module.exports)
            return null;
        const taken = module.exports.web_resize(width, height);
        wanted = { width: taken >>> 16, height: taken & 0xffff };
        schedule();
        return wanted;
    }

    // Drafts while the view moves (the module's 800x600 picture
    // enlarged), or not.
    function draft(on) {
        if (module.stopped || !module.exports)
            return;
        state.drafting = on;
        module.exports.web_draft(on ? 1 : 0);
        schedule();
    }

    // f once the canvas shows the sharp picture, no frame pending.
    function whenSharp(f) {
        if (module.stopped || state.sharp && !state.pending && !state.drafting)
            f();
        else
            sharpWaiting.push(f);
    }

    function keyCame(when) {
        if (firstKey === null)
            firstKey = when;
    }

    window.hslview.on('stop', () => {
        if (request)
            cancelAnimationFrame(request);
        request = 0;
        state.pending = false;
    });

    function reset() {
        if (request)
            cancelAnimationFrame(request);
        request = 0;
        firstKey = null;
        picture = null;
        Object.assign(state, { frames: 0, pending: false, last: null, drafting: false, sharp: false });
    }

    return {
        schedule, resize, draft, whenSharp, keyCame, reset,
        get frames() { return state.frames; },
        get pending() { return state.pending; },
        get last() { return state.last; },
        get drafting() { return state.drafting; },
        get sharp() { return state.sharp; },
    };
});
