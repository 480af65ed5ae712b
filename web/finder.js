// Where a colour lies: a colour typed or picked is marked over the picture
// where the viewer projects its point, dashed where something nearer covers
// it or it lies inside the solid, and said in words. The page's other tools
// read and set the colour through window.hslviewFinder.
(function () {
    'use strict';

    const viewer = window.hslview;
    const colours = window.hslviewColour;
    const marker = document.getElementById('marker');
    const finder = document.getElementById('finder');
    const find = document.getElementById('find');
    const pick = document.getElementById('pick');
    const found = document.getElementById('found');

    let target = null;  // { given, h, s, l, alpha, held }, null if none

    function show() {
        if (!target || !viewer.exports || viewer.frames === 0) {
            marker.hidden = true;
            return;
        }
        const { x, y, state, hidden } = viewer.place(target.h, target.s, target.l);
        const { width, height } = viewer.size;
        marker.hidden = false;
        marker.style.left = ((x + 0.5) * 100 / width) + '%';
        marker.style.top = ((y + 0.5) * 100 / height) + '%';
        marker.className = hidden ? 'behind' : '';
        marker.dataset.x = x;
        marker.dataset.y = y;
        marker.dataset.hidden = hidden ? 'true' : 'false';
        const where = { inside: 'hidden inside the solid', hidden: 'hidden behind the solid' }[state] || 'in view';
        // The solid holds opaque colours only.
        const alpha = target.alpha < 1
            ? ' Its alpha ' + Math.round(target.alpha * 1000) / 1000 + ' is set aside: the solid holds opaque colours.'
            : '';
        const held = target.held ? ' Saturation and lightness are held to 0..100%, as the solid holds them.' : '';
        found.className = '';
        found.textContent = target.given + ' is ' + colours.hslText(target.h, target.s, target.l) + ': ' + where +
            ' at (' + x + ', ' + y + ').' + held + alpha;
    }

    // A colour that cannot be read leaves nothing found: no marker, and no
    // earlier colour that a later frame would bring back.
    function findColour(text) {
        // Several colours are marked as a list (marks.js).
        if (viewer.marks && colours.list(text, 2).count > 1) {
            viewer.marks.replace(text);
            return;
        }
        const c = colours.parse(text);
        if (c.error) {
            target = null;
            marker.hidden = true;
            found.className = 'error';
            found.textContent = c.error;
            return;
        }
        target = { given: text.trim(), ...c };
        show();
    }

    // The colour found, for the page's other tools: current() gives it
    // ({ h, s, l, given }: hue in degrees, saturation and lightness in
    // [0, 1], the text it was given as) or null; set(h, s, l, given) finds
    // that colour, given as that text; on('change', f) calls f whenever the
    // colour found changes, whoever changed it.
    const changed = [];
    const tell = () => changed.forEach((f) => f());
    window.hslviewFinder = {
        current: () => target && { h: target.h, s: target.s, l: target.l, given: target.given },
        // A marked colour found is moved itself, ring and line with it.
        set(h, s, l, given) {
            const c = { given, h, s, l, alpha: 1, held: false };
            target = target ? Object.assign(target, c) : c;
            find.value = given;
            show();
            if (viewer.marks)
                viewer.marks.show();
            tell();
        },
        on: (type, f) => type === 'change' && changed.push(f),
    };

    finder.addEventListener('submit', (e) => {
        e.preventDefault();
        findColour(find.value);
        tell();
    });
    find.addEventListener('change', () => {
        findColour(find.value);
        tell();
    });
    pick.addEventListener('input', () => {
        find.value = pick.value;
        findColour(pick.value);
        tell();
    });

    viewer.on('frame', show);

    // For the marked colours (marks.js): the one chosen, the same record,
    // is the colour found; null clears it.
    function choose(t) {
        target = t;
        if (!t) {
            found.className = '';
            found.textContent = '';
        }
        show();
        tell();
    }
    viewer.found = { current: () => target, choose, show };
})();
