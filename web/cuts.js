// The solid cut open: the slice at one lightness (the solid drawn up to it,
// its section there) and the page of one hue in place of the solid, each
// switched on and off and set by a slider, through the viewer's cuts.
'use strict';
window.hslview.define('cuts', { needs: ['viewer', 'ranges'] }, function ({ viewer, ranges }) {
    const byId = (id) => document.getElementById(id);
    const sliceOn = byId('slice-on');
    const huePageOn = byId('hue-page-on');

    function apply() {
        viewer.cut(sliceOn.checked ? level.value() : -1, huePageOn.checked ? hue.value() : -1);
    }

    const level = ranges.slider(byId('slice-level'), byId('slice-number'),
                                { big: 10, words: (v) => v + ' percent', input: apply });
    const hue = ranges.slider(byId('hue-page-angle'), byId('hue-page-number'),
                              { big: 30, words: (v) => v + ' degrees', input: apply });
    sliceOn.addEventListener('change', apply);
    huePageOn.addEventListener('change', apply);

    // The controls show the viewer's cuts, however they were set (a link,
    // the colour followed, a restart); a cut switched off keeps its value.
    function sync() {
        const v = viewer.view;
        if (!v)
            return;
        sliceOn.checked = v.slice >= 0;
        if (v.slice >= 0 && v.slice !== level.value())
            level.set(v.slice);
        huePageOn.checked = v.hue >= 0;
        if (v.hue >= 0 && v.hue !== hue.value())
            hue.set(v.hue);
    }

    viewer.on('start', sync);
    viewer.on('frame', sync);
});
