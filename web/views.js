// Views one click away: the start view, from above, the side, below, and
// the chosen hue's page facing the viewer; one frame each, named in the
// status line. Offers angles(tilt, azimuth), both set at once in one
// frame, for the tools that bring a view back.
'use strict';
window.hslview.define('views', { needs: ['viewer', 'module', 'frames'] }, function ({ viewer, module, frames }) {
    // The view from tilt and azimuth (whole degrees), at once, in one frame;
    // -1 or another value out of range leaves its angle as it is. Returns
    // whether the view changed.
    function angles(tilt, azimuth) {
        if (module.stopped || !module.exports)
            return false;
        const whole = (v) => Number.isInteger(v) && v >= -1 && v <= 0x7fffffff;
        const changed = module.call(module.exports.web_angles, whole(tilt) ? tilt : -1,
                                    whole(azimuth) ? azimuth : -1) !== 0;
        module.readView();
        frames.schedule();
        return changed;
    }

    const buttons = Array.from(document.querySelectorAll('#views button'));

    // The hexagon's corners (a, c) over its radius, as the module has them.
    const corners = [[1, 0], [0.5, -0.866], [-0.5, -0.866], [-1, 0], [-0.5, 0.866], [0.5, 0.866]];

    // The azimuth in whole degrees at which the page of hue h faces the
    // viewer, grey on the left: its rim point (a, c), on the edge between
    // the corners either side of h, lands u = a cos(phi) - c sin(phi)
    // across the picture, all of its length at phi = atan2(-c, a).
    function facing(h) {
        const k = Math.floor(h / 60), f = h / 60 - k, p = corners[k % 6], q = corners[(k + 1) % 6];
        const phi = Math.atan2(-((1 - f) * p[1] + f * q[1]), (1 - f) * p[0] + f * q[0]) * 180 / Math.PI;
        return (Math.round(phi) % 360 + 360) % 360;
    }

    // Each view's tilt and azimuth (-1 keeps it) and its name.
    const views = {
        start: [() => [viewer.defaults.tilt, viewer.defaults.azimuth], () => 'Start view.'],
        above: [() => [0, -1], () => 'From above.'],
        side: [() => [90, -1], () => 'From the side.'],
        below: [() => [180, -1], () => 'From below.'],
        face: [(v) => [-1, facing(v.hue)], (v) => `The page of hue ${v.hue}\u00b0 faces you.`],
    };

    for (const b of buttons)
        b.addEventListener('click', () => {
            const v = viewer.view, [view, name] = views[b.dataset.view];
            if (!b.disabled && v) {
                angles(...view(v));
                viewer.note(name(v));
            }
        });

    // Face the page only with a page of one hue on; none while stopped.
    const enable = () => buttons.forEach((b) => {
        b.disabled = viewer.stopped || (b.dataset.view === 'face' && !(viewer.view && viewer.view.hue >= 0));
    });
    ['frame', 'start', 'stop'].forEach((type) => viewer.on(type, enable));

    return { angles, facing };
});
