// The key list and the angles over the picture, on or off (text=off in
// the link); without them the solid stands in the middle.
'use strict';
window.hslview.define('text', { needs: ['viewer'] }, function ({ viewer }) {
    const box = document.getElementById('show-text');
    box.addEventListener('change', () => viewer.showText(box.checked));
    viewer.on('frame', () => { box.checked = viewer.view.text; });
    viewer.on('stop', () => { box.disabled = true; });
    viewer.on('start', () => { box.disabled = false; });
});
