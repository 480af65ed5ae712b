// Restart: after the viewer stopped (ESC or Q), a button that starts it
// again as it was, the view, its cuts and the text over the picture (the
// colour found, the marks and the image's colours stay with their own
// tools through a restart), and one that starts it anew in the default
// view.
(function () {
    'use strict';

    const viewer = window.hslview;
    const canvas = document.getElementById('view');
    const button = document.getElementById('restart');
    const anew = document.getElementById('restart-default');

    // The view when the viewer stopped, and the view a restart is to bring
    // back (null for the default view).
    let stoppedIn = null;
    let bringBack = null;

    // The keys that set each mode of view v, as the viewer takes them:
    // P, T and A switch theirs, W and S, 1 and 0 set theirs.
    const modes = [
        [(v) => v.prism, 'p', 'p'], [(v) => v.tree, 't', 't'], [(v) => v.axes, 'a', 'a'],
        [(v) => !v.surface, 'w', 's'], [(v) => v.gamma, '1', '0'],
    ];

    // The view v brought back, before the new viewer's first frame: its
    // modes by keys, its angles, cuts and text by the facade's calls.
    function restore(v) {
        for (const [on, set, unset] of modes)
            if (on(viewer.view) !== on(v))
                viewer.press(false, on(v) ? set : unset);
        viewer.turn(v.tilt, v.azimuth);
        viewer.cut(v.slice, v.hue);
        if (viewer.view.text !== v.text)
            viewer.showText(v.text);
        viewer.note('Restarted as it was when it stopped.');
    }

    viewer.on('stop', () => {
        stoppedIn = viewer.view;
        button.hidden = anew.hidden = false;
        button.focus();
    });

    viewer.on('start', () => {
        const v = bringBack;
        bringBack = null;
        if (v)
            restore(v);
    });

    function start(v) {
        button.hidden = anew.hidden = true;
        bringBack = v;
        viewer.restart();
        canvas.focus();
    }

    button.addEventListener('click', () => start(stoppedIn));
    anew.addEventListener('click', () => start(null));
})();
