// Restart: after the viewer stopped (ESC or Q), a button that starts it
// anew in the default view.
'use strict';
window.hslview.define('restart', { needs: ['viewer'] }, function ({ viewer }) {
    const canvas = document.getElementById('view');
    const button = document.getElementById('restart');

    viewer.on('stop', () => {
        button.hidden = false;
        button.focus();
    });

    button.addEventListener('click', () => {
        button.hidden = true;
        viewer.restart();
        canvas.focus();
    });
});
