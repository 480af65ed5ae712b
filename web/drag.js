// Drag to turn: a drag of the picture turns the view as the arrow keys do,
// a drag across the picture's width a full turn.
'use strict';
window.hslview.define('drag', { needs: ['viewer'] }, function ({ viewer }) {
    const { codes } = viewer;
    const canvas = document.getElementById('view');

    // The pointer that turns the view, where it was pressed and how many
    // whole degrees across and down it has turned since; null if none.
    let drag = null;

    canvas.addEventListener('pointerdown', (e) => {
        if (e.button !== 0 || !viewer.exports || viewer.stopped)
            return;
        drag = { id: e.pointerId, x: e.clientX, y: e.clientY, across: 0, down: 0 };
        try {
            canvas.setPointerCapture(e.pointerId);
        } catch (err) {
            // a pointer the browser no longer counts as down: no capture
        }
    });

    // Whole degrees of a distance of d CSS pixels on a picture w wide. The
    // product goes first, so that a distance of w is 360 exactly; the
    // last bit of rounding is forgiven, so that no degree is lost to it.
    const degrees = (d, w) => Math.trunc(d * 360 / w + Math.sign(d) * 1e-9);

    // The keys from the total distance since the press, not a sum of
    // steps, so that no fraction of a degree is lost between them. The
    // near side follows the pointer: a drag to the left is the Left arrow,
    // a drag upward the Up arrow.
    function turn(e) {
        const w = canvas.getBoundingClientRect().width;
        const across = degrees(e.clientX - drag.x, w), down = degrees(e.clientY - drag.y, w);
        const sx = across - drag.across, sy = down - drag.down;
        drag.across = across;
        drag.down = down;
        for (let i = 0; i < Math.abs(sx); ++i)
            viewer.press(true, sx < 0 ? codes.left : codes.right);
        for (let i = 0; i < Math.abs(sy); ++i)
            viewer.press(true, sy < 0 ? codes.up : codes.down);
    }

    canvas.addEventListener('pointermove', (e) => {
        if (drag && e.pointerId === drag.id && !viewer.stopped)
            turn(e);
    });

    for (const type of ['pointerup', 'pointercancel', 'lostpointercapture'])
        canvas.addEventListener(type, (e) => { if (drag && e.pointerId === drag.id) drag = null; });
});
