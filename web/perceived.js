// Colours as seen: the relative luminance Y of an sRGB colour, its CIE
// lightness L* (D65 white, Y of white 1), the WCAG 2 contrast ratio of two
// colours, and an HSL colour's hue and place in the solid in words. No
// state; the formulas are stated in docs/lenses.md.
'use strict';
window.hslview.define('perceived', { needs: ['names'] }, function ({ names }) {
    const linear = (c) => (c / 255 <= 0.04045 ? c / 255 / 12.92 : Math.pow((c / 255 + 0.055) / 1.055, 2.4));

    // Y of the colour [r, g, b] (bytes).
    const luminance = (rgb) => 0.2126 * linear(rgb[0]) + 0.7152 * linear(rgb[1]) + 0.0722 * linear(rgb[2]);

    // L* of luminance y: 116 f(y) - 16, f the cube root above (6/29)^3,
    // a straight line below.
    function lstar(y) {
        const d = 6 / 29;
        return 116 * (y > d * d * d ? Math.cbrt(y) : y / (3 * d * d) + 4 / 29) - 16;
    }

    // The contrast ratio of two luminances, at least 1.
    const contrast = (y1, y2) => (Math.max(y1, y2) + 0.05) / (Math.min(y1, y2) + 0.05);

    // A ratio as the page writes it: two decimals at most, "4.48:1".
    const ratioText = (k) => String(Math.round(k * 100) / 100) + ':1';

    // How light the colour of HSL lightness l and sRGB bytes rgb is and
    // looks: "HSL lightness 50 %, L* 53.2, luminance 0.213".
    function seen(l, rgb) {
        const y = luminance(rgb);
        return 'HSL lightness ' + Math.round(l * 100) + ' %, L* ' + Math.round(lstar(y) * 10) / 10 + ', luminance ' +
            Math.round(y * 1000) / 1000;
    }

    const eps = 1e-9;

    // The hue of (h, s, l) in words: "white" and "black" at the ends,
    // "grey" on the axis, else the hue names' own.
    function hueWords(h, s, l) {
        if (l > 1 - eps)
            return 'white';
        if (l < eps)
            return 'black';
        if (s < eps)
            return 'grey';
        return names.nameOf(Math.round(((h % 360) + 360) % 360) % 360);
    }

    // Where (h, s, l) lies in view v, placed at p (viewer.place): on the
    // section or cut away above it, on the hue page or off it, at an end,
    // on the axis, on the rim at mid-height or the surface above or below
    // it, on a page of the tree, or inside; then as the place is seen
    // (p.state): in front, hidden behind the solid, or inside it, said
    // for the axis only.
    function placeWords(h, s, l, v, p) {
        const pct = Math.round(l * 100);
        let where;
        if (v.slice >= 0 && Math.abs(l - v.slice / 100) < eps)
            where = 'on the section at lightness ' + v.slice + ' %';
        else if (v.slice >= 0 && l > v.slice / 100)
            where = 'cut away above the section at lightness ' + v.slice + ' %';
        else if (v.hue >= 0)
            where = (p.on ? 'on' : 'off') + ' the page of hue ' + v.hue + '\u00b0';
        else if (l > 1 - eps || l < eps)
            where = (l < eps ? 'at the bottom' : 'at the top') + (v.prism ? ' of the prism' : ' apex');
        else if (s < eps)
            where = 'on the grey axis at lightness ' + pct + ' %';
        else if (s > 1 - eps && !v.tree)
            where = Math.abs(l - 0.5) < eps ? 'on the rim at mid-height'
                : 'on the ' + (v.prism ? 'side' : l > 0.5 ? 'upper surface' : 'lower surface') + ' at lightness ' +
                  pct + ' %';
        else
            where = p.on ? 'on the page of hue ' + Math.round(h) + '\u00b0' : 'inside the solid';
        if (p.state === 'inside')
            return where + (s < eps ? ', inside the solid' : '');
        return where + (p.state === 'hidden' ? ', hidden behind the solid' : ', in front');
    }

    // The colour (h, s, l) in words, for the readout, a mark's line and
    // what is said: its hue, where it lies, and how light it looks.
    function words(h, s, l, v, p, rgb) {
        return hueWords(h, s, l) + ', ' + placeWords(h, s, l, v, p) + '; ' + seen(l, rgb);
    }

    return { luminance, lstar, contrast, ratioText, words };
});
