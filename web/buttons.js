// The buttons under the picture: each hands the viewer its key, an arrow
// held down repeats like a held key, and a mode button says whether its
// mode is on.
'use strict';
window.hslview.define('buttons', { needs: ['viewer', 'pace'] }, function ({ viewer, pace }) {
    const buttons = Array.from(document.querySelectorAll('#keys button'));

    // An arrow held down repeats like a held key: once at once, then after
    // a pause at a key's repeat rate, for as long as its press lasts. The
    // press ends wherever it ends: the pointer released or cancelled
    // anywhere in the document, its capture lost; and a press the page can
    // no longer follow ends too, when the page loses the focus or is
    // hidden.
    let hold = null;         // the held arrow's repeat (pace.js), null if none
    let holdPointer = null;  // the pointer whose press repeats, null if none

    function release() {
        if (hold)
            hold.stop();
        hold = null;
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
        const { special, code } = viewer.key(b.getAttribute('aria-keyshortcuts'));
        const send = () => viewer.press(special, code);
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
            hold = pace.repeater(pace.clock, send);
        });
        b.addEventListener('lostpointercapture', released);
        // Enter or Space on a focused arrow button: one step a press.
        b.addEventListener('click', (e) => { if (e.detail === 0) send(); });
    }

    // Which mode each button's key sets or switches on.
    const pressedBy = {
        W: (v) => !v.surface, S: (v) => v.surface, P: (v) => v.prism, T: (v) => v.tree,
        A: (v) => v.axes, 1: (v) => v.gamma, 0: (v) => !v.gamma,
    };

    viewer.on('frame', () => {
        for (const b of buttons) {
            const on = pressedBy[b.getAttribute('aria-keyshortcuts')];
            if (on)
                b.setAttribute('aria-pressed', on(viewer.view) ? 'true' : 'false');
        }
    });

    // A stopped viewer takes no presses; a started one does.
    viewer.on('stop', () => {
        release();
        for (const b of buttons)
            b.disabled = true;
    });
    viewer.on('start', () => {
        for (const b of buttons)
            b.disabled = false;
    });
});
