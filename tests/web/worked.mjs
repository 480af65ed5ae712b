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

// The hue corners (a, c).
export const RED = [0.5, 0], YELLOW = [0.25, -0.433], GREEN = [-0.25, -0.433], CYAN = [-0.5, 0],
    BLUE = [-0.25, 0.433], MAGENTA = [0.25, 0.433];
