// The viewer's states that the page's pictures are checked in, by the keys
// that lead there from the start: every form, the tilts at and past their
// limits, the azimuth's wrap.

// States of the viewer, by the keys that lead there from the start.
export const FORMS = [
    ['surface-pyramid-solid', []],
    ['surface-prism-solid', ['P']],
    ['surface-pyramid-tree', ['T']],
    ['surface-prism-tree', ['p', 't']],
    ['wireframe-pyramid-solid', ['W']],
    ['wireframe-prism-solid', ['w', 'P']],
    ['wireframe-pyramid-tree', ['W', 'T']],
    ['wireframe-prism-tree', ['W', 'P', 'T']],
    ['gamma', ['1']],
    ['gamma-prism-tree', ['P', 'T', '1']],
    ['gamma-wireframe', ['W', '1']],
    ['axes', ['A']],
    ['axes-wireframe-prism', ['a', 'W', 'P']],
    ['axes-from-below', ['A', 'P', 'up*40']],
];
export const TILTS = [
    ['tilt-0', ['down*75']],
    ['tilt-90', ['up*15']],
    ['tilt-91', ['up*16']],
    ['tilt-180', ['up*105']],
    ['tilt-past-180', ['up*110']],
    ['tilt-past-0', ['down*80']],
];
// Each key draws a frame here, so the long runs are in Wireframe, whose
// frames are the quickest.
export const AZIMUTHS = [
    ['right-at-0', ['right']],
    ['lefts-360', ['W', 'A', 'left*360']],
    // Angles whose sine or cosine the page's C library rounds otherwise.
    ['tilt-72-azimuth-15', ['down*3', 'left*15']],
    ['tilt-113-azimuth-222', ['W', 'P', 'up*38', 'right*138']],
];
