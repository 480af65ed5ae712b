// The picture fills its place: the canvas gets as many pixels as its box
// has device pixels, and the viewer draws its picture fitted into them; while
// the view moves, quick drafts, and the sharp picture once it rests.
'use strict';
window.hslview.define('fit', { needs: ['viewer', 'pace'] }, function ({ viewer, pace }) {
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
    // 800x600 picture enlarged, and the sharp picture follows once the
    // turns have paused for longer than they repeat (pace.js), in time the
    // page does not spend drawing; a turn after a rest is drawn sharp.
    const arrows = [codes.left, codes.up, codes.right, codes.down];
    const drafts = pace.settler(pace.clock, () => viewer.draft(false));

    viewer.on('key', (special, code) => {
        if (!special || !arrows.includes(code) || viewer.frames === 0)
            return;
        const { width, height } = viewer.size;
        if (!(width > viewer.defaults.width && height > viewer.defaults.height))
            return;
        const drafted = drafts.turn();
        if (drafted !== viewer.drafting)
            viewer.draft(drafted);
    });
    viewer.on('frame', () => drafts.drew(performance.now() - viewer.last.total));
    viewer.on('stop', () => drafts.stop());
});
