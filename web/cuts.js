// The solid cut open: the slice at one lightness (the solid drawn up to it,
// its section there) and the page of one hue in place of the solid, each
// switched on and off and set by a slider, through the viewer's cuts.
(function () {
    'use strict';

    const viewer = window.hslview;
    const byId = (id) => document.getElementById(id);
    const sliceOn = byId('slice-on');
    const pageOn = byId('page-on');

    function apply() {
        viewer.cut(sliceOn.checked ? level.value() : -1, pageOn.checked ? hue.value() : -1);
    }

    const level = window.hslviewRange(byId('slice-level'), byId('slice-number'),
                                      { big: 10, words: (v) => v + ' percent', input: apply });
    const hue = window.hslviewRange(byId('page-hue'), byId('page-number'),
                                    { big: 30, words: (v) => v + ' degrees', input: apply });
    sliceOn.addEventListener('change', apply);
    pageOn.addEventListener('change', apply);

    // The controls show the viewer's cuts, however they were set (a link,
    // the colour followed, a restart); a cut switched off keeps its value.
    function sync() {
        const v = viewer.view;
        if (!v)
            return;
        sliceOn.checked = v.slice >= 0;
        if (v.slice >= 0 && v.slice !== level.value())
            level.set(v.slice);
        pageOn.checked = v.hue >= 0;
        if (v.hue >= 0 && v.hue !== hue.value())
            hue.set(v.hue);
    }

    viewer.on('start', sync);
    viewer.on('frame', sync);
})();
