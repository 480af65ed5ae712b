// Colours in words: a colour as the user types it read into HSL, and the
// HSL and hex forms the page writes. No state; used by the finder and the
// readout.
(function () {
    'use strict';

    // A number as CSS would take it: at most three decimals, no trailing
    // zeros.
    function num(x) {
        const r = Math.round(x * 1000) / 1000;
        return String(Object.is(r, -0) ? 0 : r);
    }

    function hslText(h, s, l) {
        h = ((h % 360) + 360) % 360;
        return 'hsl(' + num(h) + ' ' + num(s * 100) + '% ' + num(l * 100) + '%)';
    }

    function hex(r, g, b) {
        return '#' + [r, g, b].map((v) => v.toString(16).padStart(2, '0')).join('');
    }

    function rgbToHsl(r, g, b) {
        const max = Math.max(r, g, b), min = Math.min(r, g, b), d = max - min;
        const l = (max + min) / 2;
        if (d === 0)
            return { h: 0, s: 0, l };
        const s = d / (1 - Math.abs(2 * l - 1));
        let h;
        if (max === r)
            h = 60 * (((g - b) / d + 6) % 6);
        else if (max === g)
            h = 60 * ((b - r) / d + 2);
        else
            h = 60 * ((r - g) / d + 4);
        return { h, s: Math.min(s, 1), l };
    }

    // A CSS colour's HSL: hsl() as written, anything else through the
    // browser's own parse into sRGB bytes. Null if it is not a colour.
    function parse(text) {
        text = text.trim();
        const m = /^hsla?\(\s*([-+]?[\d.]+(?:e[-+]?\d+)?)(deg)?\s*(?:,\s*|\s+)([\d.]+)%\s*(?:,\s*|\s+)([\d.]+)%\s*(?:[,/]\s*[\d.]+%?\s*)?\)$/i.exec(text);
        if (m) {
            const h = Number(m[1]), s = Number(m[3]) / 100, l = Number(m[4]) / 100;
            if ([h, s, l].every(Number.isFinite))
                return { h, s: Math.min(s, 1), l: Math.min(l, 1) };
            return null;
        }
        if (text === '')
            return null;
        const c = document.createElement('canvas').getContext('2d');
        c.fillStyle = '#000000';
        c.fillStyle = text;
        const first = c.fillStyle;
        c.fillStyle = '#ffffff';
        c.fillStyle = text;
        if (c.fillStyle !== first)
            return null;
        c.fillRect(0, 0, 1, 1);
        const [r, g, b] = c.getImageData(0, 0, 1, 1).data;
        return rgbToHsl(r / 255, g / 255, b / 255);
    }

    window.hslviewColour = { parse, hslText, hex, rgbToHsl };
})();
