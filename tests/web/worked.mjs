// What the tests expect of the picture's geometry, worked out by hand: the
// viewer's projection at the window's mapping (origin at (500, 440), 300
// pixels a model unit) written anew from its formulas, and the hue
// corners at r0 = 0.5 with the viewer's factor 0.866 for sqrt(3)/2.

// The view angles as the viewer converts them.
export const radians = (deg) => deg * 3.14159265 / 180;

// The pixel of the model point (a, b, c) at azimuth ph and tilt th.
export function project(a, bb, c, ph = 0, th = 75) {
    const cp = Math.cos(radians(ph)), sp = Math.sin(radians(ph));
    const ct = Math.cos(radians(th)), st = Math.sin(radians(th));
    const u = cp * a - sp * c, w = cp * c + sp * a, v = st * bb - w * ct;
    return [Math.trunc(u * 300 + 500 + 0.5), Math.trunc(440 - v * 300 + 0.5)];
}

// The same in the window's picture fitted into width x height pixels: f =
// min(width / 800, height / 600), at most 5, centred; the origin at
// (floor(ox + 500 f + 0.5), floor(oy + 440 f + 0.5)), 300 f pixels a unit.
export function projectIn(width, height, a, bb, c, ph = 0, th = 75) {
    const f = Math.min(width / 800, height / 600, 5);
    const ox = (width - 800 * f) / 2, oy = (height - 600 * f) / 2;
    const ixc = Math.floor(ox + 500 * f + 0.5), iyc = Math.floor(oy + 440 * f + 0.5);
    const cp = Math.cos(radians(ph)), sp = Math.sin(radians(ph));
    const ct = Math.cos(radians(th)), st = Math.sin(radians(th));
    const u = cp * a - sp * c, w = cp * c + sp * a, v = st * bb - w * ct;
    return [Math.trunc(u * 300 * f + ixc + 0.5), Math.trunc(iyc - v * 300 * f + 0.5)];
}

// The hue corners (a, c).
export const RED = [0.5, 0], YELLOW = [0.25, -0.433], GREEN = [-0.25, -0.433], CYAN = [-0.5, 0],
    BLUE = [-0.25, 0.433], MAGENTA = [0.25, 0.433];
