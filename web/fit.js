// The picture fills its place: the canvas gets as many pixels as its box
// has device pixels, and the viewer draws its picture fitted into them; while
// the view moves, quick drafts, and the sharp picture once it rests.
(function () {
    'use strict';

    const viewer = window.hslview;
    const { codes } = viewer;
    const canvas = document.getElementById('view');

    // The box's size in device pixels, whole; null before it is known or
    // while the canvas has no box (not shown).
    let box = null;

    // The box's CSS size times the device pixel ratio, rounded; where the
    // browser gives the box's device pixels as it snaps them, those, unless
    // they are not that size give or take a pixel (an emulated ratio, as in
    // a browser's device mode, leaves them at the real screen's).
    function boxOf(entry) {
        const r = canvas.getBoundingClientRect();
        const ratio = window.devicePixelRatio || 1;
        const width = Math.round(r.width * ratio), height = Math.round(r.height * ratio);
        const d = entry && entry.devicePixelContentBoxSize && entry.devicePixelContentBoxSize[0];
        if (d && Math.abs(d.inlineSize - width) <= 1 && Math.abs(d.blockSize - height) <= 1)
            return { width: d.inlineSize, height: d.blockSize };
        return { width, height };
    }

    // A new size goes to the viewer once the box has kept it for settleBox
    // ms: a window resized by hand changes its box in every animation frame,
    // and each picture at a new size costs as much as a sharp frame. The
    // first size goes at once, so that the first frame has it.
    const settleBox = 100;
    let boxTimer = 0;
    let applied = false;

    // The module draws at most a size of its own on a side: where it takes
    // less than the box on either side, both sides are scaled by the one
    // factor that brings the larger into its limit, so that the picture
    // keeps the box's shape (the browser stretches the canvas to its box).
    function apply() {
        boxTimer = 0;
        if (!box || !viewer.exports || viewer.stopped)
            return;
        applied = true;
        if (box.width === viewer.size.width && box.height === viewer.size.height && !viewer.drafting)
            return;
        const taken = viewer.resize(box.width, box.height);
        if (taken && (taken.width < box.width || taken.height < box.height)) {
            const f = Math.min(taken.width / box.width, taken.height / box.height);
            viewer.resize(Math.max(1, Math.min(taken.width, Math.round(box.width * f))),
                          Math.max(1, Math.min(taken.height, Math.round(box.height * f))));
        }
    }

    function measured(entry) {
        const b = boxOf(entry);
        if (b.width < 1 || b.height < 1)
            return;
        if (box && b.width === box.width && b.height === box.height)
            return;
        box = b;
        clearTimeout(boxTimer);
        if (!applied)
            apply();
        else
            boxTimer = setTimeout(apply, settleBox);
    }

    if (window.ResizeObserver) {
        const observer = new ResizeObserver((entries) => measured(entries[entries.length - 1]));
        try {
            observer.observe(canvas, { box: 'device-pixel-content-box' });
        } catch (e) {
            observer.observe(canvas);
        }
    }
    // A change of the device pixel ratio alone (zoom, another screen) comes
    // as a resize of the window.
    window.addEventListener('resize', () => measured(null));

    // A new module instance draws at the box's size from its first frame.
    viewer.on('start', () => {
        applied = false;
        if (!box)
            measured(null);
        else
            apply();
    });

    // Drafts: a turn (an arrow key, held or not, a held arrow button, a
    // drag) on a picture larger than the window's shows the module's quick
    // 800x600 picture enlarged; once no turn has come for a while, the sharp
    // picture follows, one frame later. The while is minSettle ms after a
    // turn that came on its own, else one and a half times the time since
    // the turn before, at most maxSettle ms: a single key's sharp picture
    // comes soon, while the turns of a held key or button (every 35 ms or
    // so) or of a drag keep the drafts coming until they stop.
    const minSettle = 20, maxSettle = 60;
    const arrows = [codes.left, codes.up, codes.right, codes.down];
    let draftTimer = 0;
    let lastTurn = -Infinity;

    viewer.on('key', (special, code) => {
        if (!special || !arrows.includes(code) || viewer.frames === 0)
            return;
        const { width, height } = viewer.size;
        if (!(width > 800 && height > 600))
            return;
        const now = performance.now();
        const since = now - lastTurn;
        const settle = since > maxSettle ? minSettle : Math.min(maxSettle, Math.max(minSettle, 1.5 * since));
        lastTurn = now;
        if (!viewer.drafting)
            viewer.draft(true);
        clearTimeout(draftTimer);
        draftTimer = setTimeout(() => {
            draftTimer = 0;
            viewer.draft(false);
        }, settle);
    });
    viewer.on('stop', () => {
        clearTimeout(draftTimer);
        draftTimer = 0;
    });
})();
