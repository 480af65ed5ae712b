// The link to the view: the address's fragment says what the page shows
// (#tilt=75&azimuth=0&prism...&slice=50&hue=210&hsl=210,80,40&names&inside
// &turn=30&mark=264653), a link opened is turned into the keys, cuts and tools
// that show it, and the fragment follows them as they change.
'use strict';
window.hslview.define('link', { needs: ['viewer', 'colour', 'finder', 'names', 'marks', 'inside', 'turn'] },
                      function ({ viewer, colour, finder, names, marks, inside, turn }) {
    const { codes, defaults, limits } = viewer;

    // The modes a link names, in the link's order: whether each is on in a
    // view, and the key that switches it (P, T, A) or the keys that set it
    // on and off (W and S, 1 and 0).
    const modes = {
        prism: { on: (v) => v.prism, keys: 'p' },
        tree: { on: (v) => v.tree, keys: 't' },
        wireframe: { on: (v) => !v.surface, keys: ['w', 's'] },
        axes: { on: (v) => v.axes, keys: 'a' },
        gamma: { on: (v) => v.gamma, keys: ['1', '0'] },
    };
    const own = (table, name) => Object.prototype.hasOwnProperty.call(table, name);

    // The values a link gives, with their ranges from 0: the angles, and
    // the cuts (the slice's lightness in whole percent, the hue page's hue
    // in whole degrees).
    const ranges = { ...limits, slice: 100, hue: limits.azimuth };

    // A number as the link writes it: at most three decimals.
    const num = (x) => String(Math.round(x * 1000) / 1000);

    // The colour of hsl=H,S,L (hue in degrees under 360, saturation and
    // lightness in percent): { h, s, l } with s and l in [0, 1], or why not.
    function hslOf(value) {
        const parts = value.split(',');
        if (parts.length !== 3 || !parts.every((p) => /^\d+(\.\d+)?$/.test(p)))
            return 'not three numbers hue,saturation,lightness';
        const [h, s, l] = parts.map(Number);
        if (h >= 360 || s > 100 || l > 100)
            return 'out of range: hue under 360, saturation and lightness 0..100';
        return { h, s: s / 100, l: l / 100 };
    }

    // The web page's own parts of a link: embed (the page in a frame of
    // another, embed.js), text=off or text=on (the overlay text shown or
    // not), lens= one of the viewer's lenses and turn=N (turning by itself
    // at N degrees a second, 20..60 in steps of 5), each with the values it
    // takes.
    const ownParts = { embed: (value) => value === null, text: (value) => value === 'off' || value === 'on',
                       lens: (value) => viewer.lenses.includes(value),
                       turn: (value) => /^\d+$/.test(value) && Number(value) >= 20 && Number(value) <= 60 &&
                                        Number(value) % 5 === 0 };

    // The fragment of view v, without its '#': what the picture shows.
    function fragment(v) {
        const parts = ['tilt=' + v.tilt, 'azimuth=' + v.azimuth];
        for (const name of Object.keys(modes))
            if (modes[name].on(v))
                parts.push(name);
        if (v.slice >= 0)
            parts.push('slice=' + v.slice);
        if (v.hue >= 0)
            parts.push('hue=' + v.hue);
        if (v.text === false)
            parts.push('text=off');
        if (v.lens && v.lens !== 'colours')
            parts.push('lens=' + v.lens);
        return parts.join('&');
    }

    // The link's fragment: view v's, then the colour found, the hue names
    // over the picture and the marked colours.
    function linkFragment(v) {
        const parts = [fragment(v)];
        const marked = marks.hexes();
        const c = finder.current();
        if (c)
            parts.push('hsl=' + [colour.hueExact(c.h), num(c.s * 100), num(c.l * 100)].join(','));
        if (names.shown())
            parts.push('names');
        if (inside.on())
            parts.push('inside');
        if (turn.speed())
            parts.push('turn=' + turn.speed());
        if (marked.length)
            parts.push('mark=' + marked.join(','));
        return parts.join('&');
    }

    // The most colours a link marks: as many as are marked at once.
    const maxMarks = marks.max;

    // A mark= part's colours appended to marks; bad ones and those past the
    // limit left out with why.
    function readMarks(value, into, ignored) {
        const list = value.split(',');
        let past = 0, first = null;
        for (const hex of list) {
            if (!/^[0-9a-fA-F]{6}$/.test(hex)) {
                ignored.push({ text: 'mark=' + hex, why: 'not a colour: six hex digits' });
            } else if (into.length < maxMarks) {
                into.push(hex.toLowerCase());
            } else if (past++ === 0) {
                first = { text: 'mark=' + hex, why: 'past the ' + maxMarks + ' colours a link marks' };
                ignored.push(first);
            }
        }
        if (past > 1)
            first.why += ', as are ' + (past - 1) + ' more after it';
    }

    // The link's view: angles and modes; the parts left out, each with
    // why; and the names given more than once, with how often.
    function parse(hash) {
        const want = { tilt: defaults.tilt, azimuth: defaults.azimuth, modes: [], slice: -1, hue: -1, hsl: null,
                       names: false, inside: false, embed: false, text: true, marks: [], lens: 'colours',
                       turn: 0 };
        const ignored = [];
        const given = new Map();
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
            if (own(ranges, name) && value !== null) {
                if (!/^\d+$/.test(value)) {
                    ignored.push({ text, why: 'not a whole number' });
                    continue;
                }
                if (Number(value) > ranges[name]) {
                    ignored.push({ text, why: 'out of range 0..' + ranges[name] });
                    continue;
                }
                want[name] = Number(value);
            } else if (name === 'hsl' && value !== null) {
                const hsl = hslOf(value);
                if (typeof hsl === 'string') {
                    ignored.push({ text, why: hsl });
                    continue;
                }
                want.hsl = hsl;
            } else if ((name === 'names' || name === 'inside') && value === null) {
                want[name] = true;
            } else if (name === 'mark' && value !== null) {
                readMarks(value, want.marks, ignored);
            } else if (own(modes, name) && value === null) {
                if (!want.modes.includes(name))
                    want.modes.push(name);
            } else if (own(ownParts, name) && ownParts[name](value)) {
                if (name === 'embed')
                    want.embed = true;
                else if (name === 'lens')
                    want.lens = value;
                else if (name === 'turn')
                    want.turn = Number(value);
                else
                    want.text = value === 'on';
            } else {
                // A known name with a value it does not take, or without
                // the one it needs; else a name the link does not know.
                const why = (own(ranges, name) || name === 'hsl' || name === 'mark') && value === null
                    ? 'needs a value'
                    : (own(modes, name) || name === 'names' || name === 'inside' || name === 'embed') && value !== null
                        ? 'takes no value'
                        : name === 'text' ? 'takes off or on' : 'unknown';
                ignored.push({ text, why });
                continue;
            }
            given.set(name, (given.get(name) || 0) + 1);
        }
        const repeated = [];
        for (const [name, times] of given)
            if (times > 1)
                repeated.push({ name, times });
        return { want, ignored, repeated };
    }

    // The status line's note of a link: at most noteParts parts left out,
    // each cut to partLength characters, how many more, the names given
    // more than once; empty if nothing.
    const noteParts = 5, partLength = 32;

    function noteOf({ ignored, repeated }) {
        const out = [];
        if (ignored.length) {
            // Cut short, and its control and direction characters written
            // out as code points, so that none of them reorders or hides
            // the page's own words around it.
            const cut = (text) => (text.length > partLength ? text.slice(0, partLength) + '…' : text).replace(
                /[\u0000-\u001f\u007f-\u009f\u061c\u200e\u200f\u202a-\u202e\u2066-\u2069]/g,
                (c) => '\\u{' + c.charCodeAt(0).toString(16).toUpperCase().padStart(4, '0') + '}');
            const named = ignored.slice(0, noteParts).map((p) => cut(p.text) + ' (' + p.why + ')');
            if (ignored.length > noteParts)
                named.push('and ' + (ignored.length - noteParts) + ' more');
            out.push('Ignored in the link: ' + named.join('; ') + '.');
        }
        for (const { name, times } of repeated)
            out.push(name + ' given ' + (times === 2 ? 'twice' : times + ' times') +
                     (own(ranges, name) || name === 'hsl' ? '; the last one holds.' : '.'));
        return out.join(' ');
    }

    // The keys that take the viewer's view to the link's, the angles the
    // short way round; what the link left out said at once.
    function apply(hash) {
        const parsed = parse(hash);
        const { want } = parsed;
        const v = viewer.view;
        for (const name of Object.keys(modes)) {
            const { on, keys } = modes[name];
            const wanted = want.modes.includes(name);
            if (on(v) !== wanted)
                viewer.press(false, typeof keys === 'string' ? keys : keys[wanted ? 0 : 1]);
        }
        const a = ((want.azimuth - v.azimuth) % 360 + 360) % 360;
        for (let i = 0; i < Math.min(a, 360 - a); ++i)
            viewer.press(true, a <= 180 ? codes.left : codes.right);
        const t = want.tilt - v.tilt;
        for (let i = 0; i < Math.abs(t); ++i)
            viewer.press(true, t > 0 ? codes.up : codes.down);
        viewer.cut(want.slice, want.hue);
        // The marks first: with them the last one is found, unless the
        // link names the colour found.
        marks.fromLink(want.marks);
        if (want.hsl) {
            const { h, s, l } = want.hsl;
            finder.set(h, s, l, colour.hslExact(h, s, l));
        }
        names.show(want.names);
        inside.set(want.inside);
        if (want.text !== v.text)
            viewer.showText(want.text);
        if (want.lens !== v.lens)
            viewer.lens(want.lens);
        // Last: the keys above stop a turn.
        turn.set(want.turn);
        const note = noteOf(parsed);
        if (note)
            viewer.note(note);
    }

    // The link at the first start; a restart starts in the default view.
    let linked = false;
    viewer.on('start', () => {
        if (!linked) {
            apply(location.hash);
            linked = true;
        }
    });
    // The colour found, the names, the marks, colours inside and the turn
    // change without a frame.
    for (const type of ['found', 'names', 'marks', 'inside', 'turn'])
        viewer.on(type, () => { if (linked) follow(); });

    // Opened embedded, the page and its address stay so.
    const embedded = parse(location.hash).want.embed;
    const address = (v) => '#' + linkFragment(v) + (embedded ? '&embed' : '');

    // The address as the page last wrote or took it: one that differs was
    // changed from outside, and its hashchange, which may come after a
    // write already due, is taken before the page writes again.
    let known = location.hash;

    // A link opened on the open page, or the fragment edited.
    window.addEventListener('hashchange', () => {
        known = location.hash;
        if (viewer.view && !viewer.stopped && location.hash !== address(viewer.view))
            apply(location.hash);
    });

    // The fragment follows the view at most every linkEvery ms (WebKit
    // refuses over 100 history changes in 30 s); a change sooner is written
    // when that time is over, as the view is then.
    const linkEvery = 500;
    let linkWritten = -Infinity, linkTimer = 0;

    function write() {
        linkTimer = 0;
        linkWritten = performance.now();
        if (!viewer.view)
            return;
        const frag = address(viewer.view);
        if (location.hash !== known && location.hash !== frag)
            return;
        known = frag;
        if (location.hash === frag)
            return;
        try {
            history.replaceState(history.state, '', frag);
        } catch (e) {
            location.replace(frag);
        }
    }

    // A change not yet written goes in when the viewer stops or the page
    // goes, so that a reload shows it.
    function flush() {
        if (linkTimer) {
            clearTimeout(linkTimer);
            write();
        }
    }

    window.addEventListener('pagehide', flush);
    viewer.on('stop', flush);

    function follow() {
        if (linkTimer)
            return;
        const wait = linkWritten + linkEvery - performance.now();
        if (wait <= 0)
            write();
        else
            linkTimer = setTimeout(write, wait);
    }

    viewer.on('frame', follow);

    // The view's link now, whether or not the address has caught up.
    return { fragment, parse, noteOf, flush, embedded,
             now: () => location.href.replace(/#.*$/, '') + '#' + linkFragment(viewer.view) };
});
