// Printed, the page is the picture as it is and the view in words under it
// (style.css prints nothing else).
'use strict';
window.hslview.define('print', { needs: ['viewer'] }, function ({ viewer }) {
    const caption = document.getElementById('caption');

    viewer.on('frame', () => {
        caption.textContent = 'The HSL colour solid: ' + viewer.describe() + '.';
    });
});
