// The text over the picture, the key list and the two angles, shown or
// not by a check box, as text=off in the link has it; without the text the
// module draws the solid in the middle of the picture.
(function () {
    'use strict';

    const viewer = window.hslview;
    const box = document.getElementById('show-text');

    box.addEventListener('change', () => viewer.showText(box.checked));

    // The box says what the picture shows, however the text was set.
    viewer.on('frame', () => { box.checked = viewer.view.text; });
    viewer.on('stop', () => { box.disabled = true; });
    viewer.on('start', () => { box.disabled = false; });
})();
