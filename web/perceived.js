// Colours as seen: the relative luminance Y of an sRGB colour, its CIE
// lightness L* (D65 white, Y of white 1) and the WCAG 2 contrast ratio of
// two colours. No state; the formulas are stated in docs/lenses.md.
(function () {
    'use strict';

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

    window.hslviewPerceived = { linear, luminance, lstar, contrast, ratioText, seen };
})();
