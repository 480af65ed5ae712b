// The page as a colour tool, around the viewer's picture: the state in
// words, a link to the view, drag to turn, the colour under the pointer,
// where a colour lies, the picture saved, and a restart after the viewer
// stopped. Every change of the view is a key handed to the viewer
// (hslview.press), so that the picture is always the one the keys give.
(function () {
    'use strict';

    const viewer = window.hslview;
    const width = 800, height = 600;

    // Key codes as the viewer takes them: GLUT's arrows, and characters.
    const left = 100, up = 101, right = 102, down = 103;
    const keyOf = { prism: 'p', tree: 't', wireframe: 'w', axes: 'a', gamma: '1' };
    const defaults = { tilt: 75, azimuth: 0 };

    const canvas = document.getElementById('view');
    const status = document.getElementById('status');
    const readout = document.getElementById('readout');
    const marker = document.getElementById('marker');
    const finder = document.getElementById('finder');
    const find = document.getElementById('find');
    const pick = document.getElementById('pick');
    const found = document.getElementById('found');
    const restartButton = document.getElementById('restart');
    const modeButtons = Array.from(document.querySelectorAll('#keys button[aria-keyshortcuts]'));

    // The view state, read from the viewer.
    function view() {
        const e = viewer.exports;
        const v = (i) => e.web_view(i);
        return { surface: v(0), prism: v(1), tree: v(2), axis: v(3), gamma: v(4), tilt: v(5), azimuth: v(6) };
    }

    function press(special, code) {
        viewer.press(special, typeof code === 'string' ? code.charCodeAt(0) : code);
    }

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

    // ---- The state in words, and the mode buttons' state ----

    // Which mode each button's key sets or switches on.
    const pressedBy = {
        W: (v) => !v.surface, S: (v) => !!v.surface, P: (v) => !!v.prism, T: (v) => !!v.tree,
        A: (v) => !!v.axis, 1: (v) => !!v.gamma, 0: (v) => !v.gamma,
    };

    let note = '';  // said once after the state, with the first frame

    function showState(v) {
        status.className = '';
        status.textContent = viewer.describe() + '.' + (note ? ' ' + note : '');
        note = '';
        for (const b of modeButtons) {
            const on = pressedBy[b.getAttribute('aria-keyshortcuts')];
            if (on)
                b.setAttribute('aria-pressed', on(v) ? 'true' : 'false');
        }
    }

    // ---- The link ----

    function fragment(v) {
        const parts = ['tilt=' + v.tilt, 'azimuth=' + v.azimuth];
        const on = { prism: v.prism, tree: v.tree, wireframe: !v.surface, axes: v.axis, gamma: v.gamma };
        for (const name of Object.keys(keyOf))
            if (on[name])
                parts.push(name);
        return parts.join('&');
    }

    // The link's view: angles and modes, and the parts left out, each with
    // why.
    function parseLink(hash) {
        const want = { tilt: defaults.tilt, azimuth: defaults.azimuth, modes: [] };
        const ignored = [];
        const limits = { tilt: 180, azimuth: 359 };
        for (const part of hash.replace(/^#/, '').split('&')) {
            if (part === '')
                continue;
            let text = part;
            try {
                text = decodeURIComponent(part);
            } catch (e) {
                // not percent-encoded properly: taken as it is
            }
            const eq = text.indexOf('=');
            const name = eq < 0 ? text : text.slice(0, eq);
            const value = eq < 0 ? null : text.slice(eq + 1);
            const own = (table) => Object.prototype.hasOwnProperty.call(table, name);
            if (own(limits) && value !== null) {
                if (!/^\d+$/.test(value))
                    ignored.push(text + ' (not a whole number)');
                else if (Number(value) > limits[name])
                    ignored.push(text + ' (out of range 0..' + limits[name] + ')');
                else
                    want[name] = Number(value);
            } else if (own(keyOf) && value === null) {
                if (!want.modes.includes(name))
                    want.modes.push(name);
            } else {
                ignored.push(text + ' (unknown)');
            }
        }
        return { want, ignored };
    }

    // The keys that take the viewer's view to the link's, the angles the
    // short way round.
    function applyLink() {
        const { want, ignored } = parseLink(location.hash);
        const v = view();
        const on = { prism: v.prism, tree: v.tree, wireframe: !v.surface, axes: v.axis, gamma: v.gamma };
        // P, T and A switch their mode; W and S, 1 and 0 set theirs.
        const setting = { wireframe: ['w', 's'], gamma: ['1', '0'] };
        for (const name of Object.keys(keyOf)) {
            const wanted = want.modes.includes(name);
            if (!!on[name] !== wanted)
                press(false, name in setting ? setting[name][wanted ? 0 : 1] : keyOf[name]);
        }
        const a = ((want.azimuth - v.azimuth) % 360 + 360) % 360;
        for (let i = 0; i < Math.min(a, 360 - a); ++i)
            press(true, a <= 180 ? left : right);
        const t = want.tilt - v.tilt;
        for (let i = 0; i < Math.abs(t); ++i)
            press(true, t > 0 ? up : down);
        if (ignored.length)
            note = 'Ignored in the link: ' + ignored.join('; ') + '.';
    }

    // A link opened on the open page, or the address's fragment edited.
    window.addEventListener('hashchange', () => {
        if (viewer.exports && !viewer.stopped && viewer.frames > 0 && location.hash !== '#' + fragment(view()))
            applyLink();
    });

    // The fragment follows the view, at most every linkEvery ms: WebKit
    // refuses more than 100 history changes in 30 s (a held key draws 30
    // frames a second), so a change within that time of the last one is
    // written when it is over, the latest view then.
    const linkEvery = 500;
    let linkWritten = -Infinity, linkTimer = 0;

    function writeLink() {
        linkTimer = 0;
        linkWritten = performance.now();
        if (!viewer.exports)
            return;
        const frag = '#' + fragment(view());
        if (location.hash === frag)
            return;
        try {
            history.replaceState(history.state, '', frag);
        } catch (e) {
            location.replace(frag);
        }
    }

    // A change not yet written goes in at once when the viewer stops or the
    // page goes, so that a reload shows it.
    function flushLink() {
        if (linkTimer) {
            clearTimeout(linkTimer);
            writeLink();
        }
    }

    window.addEventListener('pagehide', flushLink);

    function keepLink() {
        if (linkTimer)
            return;
        const wait = linkWritten + linkEvery - performance.now();
        if (wait <= 0)
            writeLink();
        else
            linkTimer = setTimeout(writeLink, wait);
    }

    function copyText(text) {
        if (navigator.clipboard && window.isSecureContext)
            return navigator.clipboard.writeText(text);
        return new Promise((resolve, reject) => {
            const field = document.createElement('textarea');
            field.value = text;
            field.className = 'offscreen';
            document.body.appendChild(field);
            field.select();
            const ok = document.execCommand('copy');
            field.remove();
            (ok ? resolve : reject)(new Error('copy refused'));
        });
    }

    // The link to the view as it is now, whether or not the address has
    // caught up with it yet.
    document.getElementById('copy').addEventListener('click', () => {
        if (!viewer.exports)
            return;
        flushLink();
        const link = location.href.replace(/#.*$/, '') + '#' + fragment(view());
        copyText(link).then(
            () => { status.textContent = 'Link copied: ' + link; },
            () => { status.textContent = 'The browser refused to copy; the link is ' + link; });
    });

    // ---- Save the picture ----

    function fileName(v) {
        return 'hslview-' + fragment(v).replace(/&/g, '-').replace(/=/g, '') + '.png';
    }

    document.getElementById('save').addEventListener('click', () => {
        if (!viewer.exports)
            return;
        const name = fileName(view());
        canvas.toBlob((blob) => {
            const url = URL.createObjectURL(blob);
            const a = document.createElement('a');
            a.href = url;
            a.download = name;
            document.body.appendChild(a);
            a.click();
            a.remove();
            setTimeout(() => URL.revokeObjectURL(url), 60000);
        }, 'image/png');
    });

    // ---- The pixel under the pointer ----

    // The canvas pixel under a pointer event, or null off the picture.
    function pixelAt(e) {
        const box = canvas.getBoundingClientRect();
        const x = Math.floor((e.clientX - box.left) * width / box.width);
        const y = Math.floor((e.clientY - box.top) * height / box.height);
        return x >= 0 && x < width && y >= 0 && y < height ? { x, y } : null;
    }

    const partNames = ['shell', 'page', 'cap'];
    const hueNames = ['red', 'yellow', 'green', 'cyan', 'blue', 'magenta'];

    // What pixel (x, y) shows, from the viewer's record of the last frame.
    function pixelRecord(x, y) {
        const e = viewer.exports;
        const r = new Float64Array(e.memory.buffer, e.web_pixel(x, y), 12);
        return Array.from(r);
    }

    function describe(x, y) {
        const r = pixelRecord(x, y);
        const colour = hex(r[9], r[10], r[11]);
        const at = ' at (' + x + ', ' + y + ')';
        switch (r[0]) {
        case 5: {
            const part = partNames[r[1]];
            let where;
            if (part === 'shell')
                where = hueNames[r[2]] + '–' + hueNames[(r[2] + 1) % 6] + ' face';
            else if (part === 'page')
                where = hueNames[r[2]] + ' page';
            else
                where = (r[3] === 0 ? 'white top' : 'black bottom') + ' cap';
            return hslText(r[6], r[7], r[8]) + ' shown as ' + colour + ' (' + where + ')' + at;
        }
        case 4:
            return 'lightness axis, ' + hslText(0, 0, r[8]) + ' shown as ' + colour + at;
        case 3:
            return 'axis label L, ' + colour + at;
        case 2:
            return 'hue spoke toward ' + hueNames[r[1]] + ', ' + colour + at;
        case 1:
            return 'text, ' + colour + at;
        default:
            return 'background, ' + colour + at;
        }
    }

    let pointed = null;  // the pixel last read out

    function showReadout() {
        if (pointed && viewer.exports && viewer.frames > 0)
            readout.textContent = describe(pointed.x, pointed.y);
    }

    // ---- Drag to turn ----

    // Degrees per CSS pixel: a drag across the picture is a full turn.
    let drag = null;

    canvas.addEventListener('pointerdown', (e) => {
        if (e.button !== 0 || !viewer.exports || viewer.stopped)
            return;
        drag = { id: e.pointerId, x: e.clientX, y: e.clientY, ax: 0, ay: 0 };
        try {
            canvas.setPointerCapture(e.pointerId);
        } catch (err) {
            // a pointer the browser no longer counts as down: no capture
        }
        pointed = pixelAt(e);
        showReadout();
    });

    function turn(e) {
        const per = 360 / canvas.getBoundingClientRect().width;
        drag.ax += (e.clientX - drag.x) * per;
        drag.ay += (e.clientY - drag.y) * per;
        drag.x = e.clientX;
        drag.y = e.clientY;
        // Whole degrees: the near side follows the pointer, so a drag to
        // the left is the Left arrow, a drag upward the Up arrow.
        const sx = Math.trunc(drag.ax), sy = Math.trunc(drag.ay);
        drag.ax -= sx;
        drag.ay -= sy;
        for (let i = 0; i < Math.abs(sx); ++i)
            press(true, sx < 0 ? left : right);
        for (let i = 0; i < Math.abs(sy); ++i)
            press(true, sy < 0 ? up : down);
    }

    canvas.addEventListener('pointermove', (e) => {
        if (drag && e.pointerId === drag.id && !viewer.stopped)
            turn(e);
        const p = pixelAt(e);
        if (p) {
            pointed = p;
            showReadout();
        }
    });

    for (const type of ['pointerup', 'pointercancel', 'lostpointercapture'])
        canvas.addEventListener(type, (e) => { if (drag && e.pointerId === drag.id) drag = null; });

    // ---- Where a colour lies ----

    let target = null;  // { given, h, s, l }

    // A CSS colour's HSL: hsl() as written, anything else through the
    // browser's own parse into sRGB bytes. Null if it is not a colour.
    function parseColour(text) {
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

    // The marker over the canvas, where the viewer projects the colour's
    // point; dashed where something nearer covers it or it lies inside.
    function showMarker() {
        if (!target || !viewer.exports || viewer.frames === 0) {
            marker.hidden = true;
            return;
        }
        const e = viewer.exports;
        const r = new Float64Array(e.memory.buffer, e.web_place(target.h, target.s, target.l), 12);
        const [x, y, , on, hidden] = r;
        marker.hidden = false;
        marker.style.left = ((x + 0.5) * 100 / width) + '%';
        marker.style.top = ((y + 0.5) * 100 / height) + '%';
        marker.className = hidden ? 'behind' : '';
        marker.dataset.x = x;
        marker.dataset.y = y;
        marker.dataset.hidden = hidden ? 'true' : 'false';
        const where = !on ? 'hidden inside the solid' : hidden ? 'hidden behind the solid' : 'in view';
        found.className = '';
        found.textContent = target.given + ' is ' + hslText(target.h, target.s, target.l) + ': ' + where +
            ' at (' + x + ', ' + y + ').';
    }

    function findColour(text) {
        const c = parseColour(text);
        if (!c) {
            found.className = 'error';
            found.textContent = '“' + text.trim() + '” is not a colour: try #ff0000, rgb(255 0 0), hsl(0 100% 50%) or red.';
            return;
        }
        target = { given: text.trim(), h: c.h, s: c.s, l: c.l };
        showMarker();
    }

    finder.addEventListener('submit', (e) => {
        e.preventDefault();
        findColour(find.value);
    });
    find.addEventListener('change', () => findColour(find.value));
    pick.addEventListener('input', () => {
        find.value = pick.value;
        findColour(pick.value);
    });

    // ---- Restart ----

    viewer.on('stop', () => {
        flushLink();
        status.textContent = 'The viewer has stopped (ESC or Q). Restart starts it anew in the default view.';
        restartButton.hidden = false;
        restartButton.focus();
    });

    restartButton.addEventListener('click', () => {
        restartButton.hidden = true;
        viewer.restart();
        canvas.focus();
    });

    // ---- Each start and each frame ----

    let linked = false;  // the link is the first start's view only

    viewer.on('start', () => {
        if (!linked) {
            linked = true;
            applyLink();
        }
    });

    viewer.on('frame', () => {
        const v = view();
        showState(v);
        keepLink();
        showReadout();
        showMarker();
    });
})();
