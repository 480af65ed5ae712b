// The lens on the picture: how the solid's colours are shown (as they are,
// as the grey of their perceived lightness, or as eyes without the long,
// middle or short cones see them), chosen here and drawn by the viewer;
// the image's dots go through the same lens (cloud.js).
'use strict';
window.hslview.define('lens', { needs: ['viewer'] }, function ({ viewer }) {
    const choice = document.getElementById('lens');

    choice.addEventListener('change', () => viewer.lens(choice.value));

    // The choice shows the viewer's lens, however it was set (a link, a
    // restart).
    function sync() {
        if (viewer.view && choice.value !== viewer.view.lens)
            choice.value = viewer.view.lens;
    }

    viewer.on('start', sync);
    viewer.on('frame', sync);
});
