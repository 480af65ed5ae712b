// Restart after the viewer stopped (ESC or Q): as it was (the view, its
// cuts and text; the colour found, marks and image stay with their tools),
// or anew in the default view.
'use strict';
window.hslview.define('restart', { needs: ['viewer', 'views'] }, function ({ viewer, views }) {
    const canvas = document.getElementById('view');
    const button = document.getElementById('restart');
    const anew = document.getElementById('restart-default');
    let stoppedIn = null, bringBack = null;

    // Each mode, and its keys on and off (P, T, A switch theirs).
    const modes = [[(v) => v.prism, 'p', 'p'], [(v) => v.tree, 't', 't'], [(v) => v.axes, 'a', 'a'],
                   [(v) => !v.surface, 'w', 's'], [(v) => v.gamma, '1', '0']];

    // View v again before the new viewer's first frame.
    function restore(v) {
        for (const [on, set, unset] of modes)
            if (on(viewer.view) !== on(v))
                viewer.press(false, on(v) ? set : unset);
        views.angles(v.tilt, v.azimuth);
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
});
