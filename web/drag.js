// Drag to turn: a drag of the picture turns the view as the arrow keys do,
// a drag across the picture's width a full turn.
(function () {
    'use strict';

    const viewer = window.hslview;
    const { codes } = viewer;
    const canvas = document.getElementById('view');

    let drag = null;  // the pointer that turns the view, null if none

    canvas.addEventListener('pointerdown', (e) => {
        if (e.button !== 0 || !viewer.exports || viewer.stopped)
            return;
        drag = { id: e.pointerId, x: e.clientX, y: e.clientY, ax: 0, ay: 0 };
        try {
            canvas.setPointerCapture(e.pointerId);
        } catch (err) {
            // a pointer the browser no longer counts as down: no capture
        }
    });

    function turn(e) {
        const per = 360 / canvas.getBoundingClientRect().width;
        drag.ax += (e.clientX - drag.x) * per;
        drag.ay += (e.clientY - drag.y) * per;
        drag.x = e.clientX;
        drag.y = e.clientY;
        // Whole degrees: the near side follows the pointer, so a drag to
        // the left is the Left arrow, a drag upward the Up arrow.
        const sx = Math.trunc(drag.ax), sy = Math.trunc(drag.ay);
        drag.ax -= sx;
        drag.ay -= sy;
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
})();
