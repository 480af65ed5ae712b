// Colours in words: a colour or a list of them as the user types it, read
// into HSL by the page's own parser, and the HSL and hex forms the page
// writes. No state; used by the finder, the marks, the sliders, the
// readout, the image's colours and the link.
//
// The parser reads #rgb, #rrggbb (or rrggbb), #rgba, #rrggbbaa; rgb(),
// rgba(), hsl() and hsla(), values separated by commas or by white space
// (then / before the alpha); hues as numbers or in deg, grad, rad or turn;
// the named colours of CSS. It reads each character at most once and
// refuses anything longer than maxLength before it looks at it.
'use strict';
window.hslview.define('colour', { needs: [] }, function () {
    const maxLength = 200;

    // The largest number the parser takes: past it, browsers' colours
    // already differ from each other (a hue of 1e10 degrees).
    const maxNumber = 1e6;

    // The named colours of CSS, with their sRGB bytes.
    const named = new Map();
    const table =
        'aliceblue f0f8ff antiquewhite faebd7 aqua 00ffff aquamarine 7fffd4 azure f0ffff beige f5f5dc ' +
        'bisque ffe4c4 black 000000 blanchedalmond ffebcd blue 0000ff blueviolet 8a2be2 brown a52a2a ' +
        'burlywood deb887 cadetblue 5f9ea0 chartreuse 7fff00 chocolate d2691e coral ff7f50 ' +
        'cornflowerblue 6495ed cornsilk fff8dc crimson dc143c cyan 00ffff darkblue 00008b darkcyan 008b8b ' +
        'darkgoldenrod b8860b darkgray a9a9a9 darkgreen 006400 darkgrey a9a9a9 darkkhaki bdb76b ' +
        'darkmagenta 8b008b darkolivegreen 556b2f darkorange ff8c00 darkorchid 9932cc darkred 8b0000 ' +
        'darksalmon e9967a darkseagreen 8fbc8f darkslateblue 483d8b darkslategray 2f4f4f ' +
        'darkslategrey 2f4f4f darkturquoise 00ced1 darkviolet 9400d3 deeppink ff1493 deepskyblue 00bfff ' +
        'dimgray 696969 dimgrey 696969 dodgerblue 1e90ff firebrick b22222 floralwhite fffaf0 ' +
        'forestgreen 228b22 fuchsia ff00ff gainsboro dcdcdc ghostwhite f8f8ff gold ffd700 goldenrod daa520 ' +
        'gray 808080 green 008000 greenyellow adff2f grey 808080 honeydew f0fff0 hotpink ff69b4 ' +
        'indianred cd5c5c indigo 4b0082 ivory fffff0 khaki f0e68c lavender e6e6fa lavenderblush fff0f5 ' +
        'lawngreen 7cfc00 lemonchiffon fffacd lightblue add8e6 lightcoral f08080 lightcyan e0ffff ' +
        'lightgoldenrodyellow fafad2 lightgray d3d3d3 lightgreen 90ee90 lightgrey d3d3d3 lightpink ffb6c1 ' +
        'lightsalmon ffa07a lightseagreen 20b2aa lightskyblue 87cefa lightslategray 778899 ' +
        'lightslategrey 778899 lightsteelblue b0c4de lightyellow ffffe0 lime 00ff00 limegreen 32cd32 ' +
        'linen faf0e6 magenta ff00ff maroon 800000 mediumaquamarine 66cdaa mediumblue 0000cd ' +
        'mediumorchid ba55d3 mediumpurple 9370db mediumseagreen 3cb371 mediumslateblue 7b68ee ' +
        'mediumspringgreen 00fa9a mediumturquoise 48d1cc mediumvioletred c71585 midnightblue 191970 ' +
        'mintcream f5fffa mistyrose ffe4e1 moccasin ffe4b5 navajowhite ffdead navy 000080 oldlace fdf5e6 ' +
        'olive 808000 olivedrab 6b8e23 orange ffa500 orangered ff4500 orchid da70d6 palegoldenrod eee8aa ' +
        'palegreen 98fb98 paleturquoise afeeee palevioletred db7093 papayawhip ffefd5 peachpuff ffdab9 ' +
        'peru cd853f pink ffc0cb plum dda0dd powderblue b0e0e6 purple 800080 rebeccapurple 663399 red ff0000 ' +
        'rosybrown bc8f8f royalblue 4169e1 saddlebrown 8b4513 salmon fa8072 sandybrown f4a460 ' +
        'seagreen 2e8b57 seashell fff5ee sienna a0522d silver c0c0c0 skyblue 87ceeb slateblue 6a5acd ' +
        'slategray 708090 slategrey 708090 snow fffafa springgreen 00ff7f steelblue 4682b4 tan d2b48c ' +
        'teal 008080 thistle d8bfd8 tomato ff6347 turquoise 40e0d0 violet ee82ee wheat f5deb3 white ffffff ' +
        'whitesmoke f5f5f5 yellow ffff00 yellowgreen 9acd32';
    {
        const words = table.split(' ');
        for (let i = 0; i < words.length; i += 2)
            named.set(words[i], words[i + 1]);
    }

    // A number as CSS would take it: at most three decimals, no trailing
    // zeros.
    function num(x) {
        const r = Math.round(x * 1000) / 1000;
        return String(Object.is(r, -0) ? 0 : r);
    }

    // A colour as hsl() in whole degrees and percent, as people read it
    // (a hue that rounds to 360 is 0); hslExact with three decimals, as
    // exact as the page gives it.
    function hslText(h, s, l) {
        return 'hsl(' + Math.round(hueOf(h)) % 360 + ' ' + Math.round(s * 100) + '% ' + Math.round(l * 100) + '%)';
    }

    function hslExact(h, s, l) {
        return 'hsl(' + num(hueOf(h)) + ' ' + num(s * 100) + '% ' + num(l * 100) + '%)';
    }

    const hueOf = (h) => ((h % 360) + 360) % 360;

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

    const clamp = (x, low, high) => Math.min(Math.max(x, low), high);
    const quote = (text) => '“' + (text.length > 40 ? text.slice(0, 40) + '…' : text) + '”';
    const isSpace = (c) => c === ' ' || c === '\t' || c === '\n' || c === '\r' || c === '\f';
    const isDigit = (c) => c >= '0' && c <= '9';
    const isLetter = (c) => c >= 'a' && c <= 'z';
    const isHex = (c) => isDigit(c) || (c >= 'a' && c <= 'f');

    // The values between a function's parentheses: numbers with their unit
    // ('' for none, '%' or letters), commas and slashes, in order; or the
    // first thing that is none of these.
    function tokens(inner) {
        const out = [];
        let i = 0;
        while (i < inner.length) {
            const c = inner[i];
            if (isSpace(c)) {
                ++i;
                continue;
            }
            if (c === ',' || c === '/') {
                out.push({ sep: c });
                ++i;
                continue;
            }
            const start = i;
            if (c === '+' || c === '-')
                ++i;
            let digits = 0;
            while (i < inner.length && isDigit(inner[i])) {
                ++i;
                ++digits;
            }
            if (inner[i] === '.' && isDigit(inner[i + 1] || '')) {
                ++i;
                while (i < inner.length && isDigit(inner[i])) {
                    ++i;
                    ++digits;
                }
            }
            if (digits > 0 && inner[i] === 'e') {
                const sign = inner[i + 1] === '+' || inner[i + 1] === '-' ? 1 : 0;
                if (isDigit(inner[i + 1 + sign] || '')) {
                    i += 1 + sign;
                    while (i < inner.length && isDigit(inner[i]))
                        ++i;
                }
            }
            const number = inner.slice(start, i);
            const unitStart = i;
            if (inner[i] === '%')
                ++i;
            else
                while (i < inner.length && isLetter(inner[i]))
                    ++i;
            const unit = inner.slice(unitStart, i);
            // A value ends at white space, a comma, a slash or the end.
            let end = i;
            while (end < inner.length && !isSpace(inner[end]) && inner[end] !== ',' && inner[end] !== '/')
                ++end;
            const whole = inner.slice(start, end);
            if (digits === 0 || end !== i)
                return { bad: whole || inner[start] };
            const value = Number(number);
            if (!(Math.abs(value) <= maxNumber))
                return { bad: whole, why: 'a number past ' + maxNumber };
            out.push({ value, unit, text: whole });
        }
        return { list: out };
    }

    // Three values and an optional alpha, all separated by commas, or all by
    // white space with a slash before the alpha: { values, alpha, commas }.
    function arguments_(list) {
        const values = [], seps = [];
        let sep = null;  // the comma or slash since the last value, if any
        for (const t of list) {
            if (t.sep !== undefined) {
                if (sep !== null || values.length === 0)
                    return null;
                sep = t.sep;
            } else {
                if (values.length > 0)
                    seps.push(sep === null ? ' ' : sep);
                values.push(t);
                sep = null;
            }
        }
        if (sep !== null || (values.length !== 3 && values.length !== 4))
            return null;
        const commas = seps[0] === ',';
        const wanted = commas ? [',', ',', ','] : [' ', ' ', '/'];
        for (let k = 0; k < seps.length; ++k)
            if (seps[k] !== wanted[k])
                return null;
        return { values: values.slice(0, 3), alpha: values[3], commas };
    }

    const hueUnits = { '': 1, deg: 1, grad: 0.9, rad: 180 / Math.PI, turn: 360 };

    // A channel, saturation, lightness or alpha as a fraction, or null if
    // its unit does not fit: percentages, or numbers scaled by full (0: no
    // numbers).
    function fraction(t, full) {
        if (t.unit === '%')
            return t.value / 100;
        if (t.unit === '' && full)
            return t.value / full;
        return null;
    }

    // What text is, as a colour: { h, s, l, alpha, held } with the hue in
    // degrees [0, 360), saturation, lightness and alpha in [0, 1], and held
    // true if an hsl() saturation past 100% or lightness outside 0..100%
    // was held to those; or { error } saying what could not be read.
    function parse(input) {
        if (input.length > maxLength)
            return { error: 'A colour has at most ' + maxLength + ' characters; this has ' + input.length + '.' };
        const given = input.trim();
        const text = given.toLowerCase();
        const tryThese = ': try #ff0000, rgb(255 0 0), hsl(0 100% 50%) or red.';
        if (text === '')
            return { error: 'Type a colour' + tryThese };
        // A bare six-digit hex, as a link's mark= writes it, is #rrggbb.
        if (text[0] === '#' || /^[0-9a-f]{6}$/.test(text)) {
            const digits = text[0] === '#' ? text.slice(1) : text;
            for (const c of digits)
                if (!isHex(c))
                    return { error: quote(given) + ' is not a colour: ' + quote(c) + ' is not a hex digit.' };
            if (![3, 4, 6, 8].includes(digits.length))
                return { error: quote(given) + ' is not a colour: a hex colour has 3, 4, 6 or 8 digits.' };
            const wide = digits.length > 4 ? digits : digits.replace(/./g, '$&$&');
            const byte = (k) => parseInt(wide.slice(2 * k, 2 * k + 2), 16);
            return opaque(byte(0) / 255, byte(1) / 255, byte(2) / 255, wide.length === 8 ? byte(3) / 255 : 1);
        }
        let n = 0;
        while (n < text.length && isLetter(text[n]))
            ++n;
        const name = text.slice(0, n);
        if (n === text.length) {
            if (name === 'transparent')
                return { error: quote(given) + ' is no colour to find: it lets what is behind show through.' };
            if (name === 'currentcolor')
                return { error: quote(given) + ' is the colour of the text around it, not a colour of its own.' };
            const bytes = named.get(name);
            if (!bytes)
                return { error: quote(given) + ' is not a colour name' + tryThese };
            const byte = (k) => parseInt(bytes.slice(2 * k, 2 * k + 2), 16) / 255;
            return opaque(byte(0), byte(1), byte(2), 1);
        }
        if (text[n] === '(' && !['rgb', 'rgba', 'hsl', 'hsla'].includes(name))
            return { error: quote(given) + ' is not a colour: ' + quote(name + '()') + ' is not a form the finder ' +
                            'reads' + tryThese };
        if (text[n] !== '(')
            return { error: quote(given) + ' is not a colour: could not read ' + quote(given.slice(0, n + 1)) +
                            tryThese };
        if (text[text.length - 1] !== ')')
            return { error: quote(given) + ' is not a colour: it does not end with “)”.' };
        const read = tokens(text.slice(n + 1, -1));
        if (read.bad !== undefined)
            return { error: quote(given) + ' is not a colour: could not read ' + quote(read.bad) +
                            (read.why ? ', ' + read.why : '') + '.' };
        const args = arguments_(read.list);
        const form = name.slice(0, 3) + '()';
        if (!args)
            return { error: quote(given) + ' is not a colour: ' + form + ' takes three values and an alpha if ' +
                            'wanted, all separated by commas, or by spaces with “/” before the alpha.' };
        let alpha = 1;
        if (args.alpha) {
            alpha = fraction(args.alpha, 1);
            if (alpha === null)
                return { error: quote(given) + ' is not a colour: could not read the alpha ' +
                                quote(args.alpha.text) + '.' };
            alpha = clamp(alpha, 0, 1);
        }
        const [a, b, c] = args.values;
        if (form === 'rgb()') {
            const channels = args.values.map((t) => fraction(t, 255));
            if (channels.includes(null) || (args.commas && (a.unit !== b.unit || b.unit !== c.unit)))
                return { error: quote(given) + ' is not a colour: rgb() takes numbers 0 to 255 or ' +
                                'percentages, all of one kind when separated by commas.' };
            return opaque(...channels.map((v) => clamp(v, 0, 1)), alpha);
        }
        const per = Object.prototype.hasOwnProperty.call(hueUnits, a.unit) ? hueUnits[a.unit] : null;
        // Saturation and lightness as percentages only: as plain numbers
        // browsers differ on whether they are held to 0..100.
        const s = fraction(b, 0), l = fraction(c, 0);
        if (per === null || s === null || l === null)
            return { error: quote(given) + ' is not a colour: hsl() takes a hue (a number, or in deg, grad, ' +
                            'rad or turn) and saturation and lightness as percentages.' };
        const h = ((a.value * per) % 360 + 360) % 360;
        // The solid holds nothing more saturated than its shell.
        const held = s > 1 || l < 0 || l > 1;
        return { h: h === 360 ? 0 : h, s: clamp(s, 0, 1), l: clamp(l, 0, 1), alpha, held };
    }

    function opaque(r, g, b, alpha) {
        return { ...rgbToHsl(r, g, b), alpha, held: false };
    }

    // The named colours it knows, for whoever checks them.
    const names = () => Array.from(named.keys());

    // A list of colours: entries separated by commas outside parentheses or
    // by white space; the first keep of them, and how many there were.
    function list(input, keep = Infinity) {
        const entries = [];
        let count = 0, depth = 0, start = -1;
        for (let i = 0; i <= input.length; ++i) {
            const c = input[i];
            if (i === input.length || (depth === 0 && (c === ',' || isSpace(c)))) {
                if (start >= 0 && count++ < keep)
                    entries.push(input.slice(start, i));
                start = -1;
                continue;
            }
            if (start < 0)
                start = i;
            if (c === '(')
                ++depth;
            else if (c === ')' && depth > 0)
                --depth;
        }
        return { entries, count };
    }

    // The sRGB bytes of an HSL colour, rounded.
    function hslToRgb(h, s, l) {
        const c = (1 - Math.abs(2 * l - 1)) * s;
        const hh = (((h % 360) + 360) % 360) / 60;
        const x = c * (1 - Math.abs((hh % 2) - 1));
        const rgb = [[c, x, 0], [x, c, 0], [0, c, x], [0, x, c], [x, 0, c], [c, 0, x]][Math.floor(hh) % 6];
        const m = l - c / 2;
        return rgb.map((v) => Math.round(clamp(v + m, 0, 1) * 255));
    }

    return { parse, maxLength, names, hslText, hslExact, hex, rgbToHsl, list, hslToRgb };
});
