// Where a colour lies: a colour typed or picked is marked over the picture
// where the viewer projects its point, dashed where something nearer covers
// it or it lies inside the solid, and said in words. The colour found is
// this tool's own value: the page's other tools read and set it through
// what it offers and hear of each change ('found'). A list of several
// colours typed is told as such ('list', with the text) for the marks.
'use strict';
window.hslview.define('finder', { needs: ['viewer', 'colour'], emits: ['found', 'list'] },
                      function ({ viewer, colour: colours }, tell) {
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
        // In whole numbers; the exact value in the title.
        found.textContent = target.given + ' is ' + colours.hslText(target.h, target.s, target.l) + ': ' + where +
            '.' + held + alpha;
        found.title = colours.hslExact(target.h, target.s, target.l);
    }

    // The colour picker's box shows the colour found.
    function showPicked() {
        if (target)
            pick.value = colours.hex(...colours.hslToRgb(target.h, target.s, target.l));
    }

    // A colour that cannot be read leaves nothing found: no marker, and no
    // earlier colour that a later frame would bring back.
    function findColour(text) {
        // Several colours are marked as a list (marks.js).
        if (colours.list(text, 2).count > 1) {
            tell('list', text);
            return;
        }
        const c = colours.parse(text);
        if (c.error) {
            target = null;
            marker.hidden = true;
            found.className = 'error';
            found.textContent = c.error;
            found.title = '';
            tell('found');
            return;
        }
        target = { given: text.trim(), ...c };
        show();
        showPicked();
        tell('found');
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

    viewer.on('frame', show);

    // current(): a copy of the colour found ({ h, s, l, given }: hue in
    // degrees, saturation and lightness in [0, 1], the text given) or null;
    // set(h, s, l, given) finds that colour; clear() none.
    return {
        current: () => target && { h: target.h, s: target.s, l: target.l, given: target.given },
        set(h, s, l, given) {
            target = { given, h, s, l, alpha: 1, held: false };
            find.value = given;
            show();
            showPicked();
            tell('found');
        },
        clear() {
            target = null;
            found.className = '';
            found.textContent = '';
            found.title = '';
            show();
            tell('found');
        },
    };
});
