// Printed, the page is the picture as it is shown, with its rings, names
// and dots, and under it the caption Save with marks writes (marksave.js);
// style.css prints nothing else.
'use strict';
window.hslview.define('print', { needs: ['viewer', 'marksave'] }, function ({ viewer, marksave }) {
    const caption = document.getElementById('caption');

    const write = () => {
        if (viewer.view)
            caption.textContent = 'The HSL colour solid: ' + marksave.words().join(' ');
    };
    viewer.on('frame', write);
    for (const type of ['found', 'marks'])
        viewer.on(type, write);
    window.addEventListener('beforeprint', write);
});
