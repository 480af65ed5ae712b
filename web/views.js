// Views one click away: the start view, from above, from the side, from
// below, and the page of the chosen hue turned to face the viewer. Each
// sets the two angles at once, one frame, and the status line names it.
(function () {
    'use strict';

    const viewer = window.hslview;
    const { defaults } = viewer;
    const buttons = Array.from(document.querySelectorAll('#views button'));

    // The hue hexagon's corners as the module has them, (a, c) over its
    // radius, red first, with 0.866 standing in for sqrt(3)/2.
    const corners = [[1, 0], [0.5, -0.866], [-0.5, -0.866], [-1, 0], [-0.5, 0.866], [0.5, 0.866]];

    // The azimuth in whole degrees at which the page of hue h faces the
    // viewer, grey on the left: the page runs from the axis to its rim
    // point (a, c), on the edge between the corners either side of h, and
    // a point of the horizontal plane lands at u = a cos(phi) - c sin(phi)
    // across the picture, which is the whole length of (a, c) at phi =
    // atan2(-c, a).
    function facing(h) {
        const k = Math.floor(h / 60), f = h / 60 - k;
        const [a1, c1] = corners[k % 6], [a2, c2] = corners[(k + 1) % 6];
        const a = (1 - f) * a1 + f * a2, c = (1 - f) * c1 + f * c2;
        const phi = Math.atan2(-c, a) * 180 / Math.PI;
        return ((Math.round(phi) % 360) + 360) % 360;
    }

    // Each view: its tilt and azimuth from the view now (-1 keeps the
    // angle), and its name in the status line.
    const views = {
        start: { angles: () => [defaults.tilt, defaults.azimuth], name: () => 'Start view.' },
        above: { angles: () => [0, -1], name: () => 'From above.' },
        side: { angles: () => [90, -1], name: () => 'From the side.' },
        below: { angles: () => [180, -1], name: () => 'From below.' },
        face: { angles: (v) => [-1, facing(v.hue)], name: (v) => `The page of hue ${v.hue}\u00b0 faces you.` },
    };

    for (const b of buttons) {
        const view = views[b.dataset.view];
        b.addEventListener('click', () => {
            const v = viewer.view;
            if (viewer.stopped || !v || (b.dataset.view === 'face' && v.hue < 0))
                return;
            viewer.turn(...view.angles(v));
            viewer.note(view.name(v));
        });
    }

    // Face the page only with a page of one hue on; none while stopped.
    const face = buttons.find((b) => b.dataset.view === 'face');
    function enable() {
        for (const b of buttons)
            b.disabled = viewer.stopped || (b === face && !(viewer.view && viewer.view.hue >= 0));
    }
    viewer.on('frame', enable);
    viewer.on('start', enable);
    viewer.on('stop', enable);
})();
