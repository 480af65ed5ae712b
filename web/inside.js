// Colours inside: while on, the solid is drawn as its wireframe, so that
// what lies inside it shows, and the image's dots are drawn in full and
// larger, the nearer over the farther (cloud.js). The surface, if the mode
// turned it off, comes back with the mode off. Offered for the link and
// told when it changes ('inside').
'use strict';
window.hslview.define('inside', { needs: ['viewer'], emits: ['inside'] }, function ({ viewer }, tell) {
    const toggle = document.getElementById('inside');
    let surfaceBefore = false;

    function apply(on) {
        const v = viewer.view;
        if (!v || viewer.stopped)
            return;
        if (on && v.surface) {
            surfaceBefore = true;
            viewer.press(false, 'w');
        } else if (!on && surfaceBefore) {
            surfaceBefore = false;
            if (!v.surface)
                viewer.press(false, 's');
        }
    }

    toggle.addEventListener('change', () => {
        apply(toggle.checked);
        tell('inside');
    });

    return {
        on: () => toggle.checked,
        set(on) {
            if (toggle.checked !== on) {
                toggle.checked = on;
                apply(on);
                tell('inside');
            }
        },
    };
});
