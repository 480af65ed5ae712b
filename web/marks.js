// Several colours marked: a list in the colour field, or colours added one
// by one, each with a numbered ring where it lies (dashed where hidden) and
// a line under the picture. The last given, or the one chosen, is the
// colour found (finder.js).
(function () {
    'use strict';

    const viewer = window.hslview;
    const colours = window.hslviewColour;
    const $ = (id) => document.getElementById(id);
    const find = $('find'), rings = $('marks'), listed = $('marked'), said = $('marked-note'), order = $('mark-order');
    const perceived = window.hslviewPerceived;
    const maxMarks = 64;

    // { given, h, s, l, alpha, held, ring, item, place }, place as the
    // last frame has it. Each change of the list is told to the page's
    // other tools as the event hslview-marks on the document, its detail
    // { added } the last colour added, if one was.
    const entries = [];

    const where = (p) => (!p.on ? 'hidden inside the solid' : p.hidden ? 'hidden behind the solid' : 'in view');
    const part = (e, name) => e.item.querySelector('.' + name);

    // The rings and the lines as the last frame has the colours.
    function show() {
        const ready = viewer.exports && viewer.frames > 0;
        const { width, height } = viewer.size;
        entries.forEach((e, i) => {
            e.ring.firstChild.textContent = i + 1;
            part(e, 'number').textContent = i + 1 + '.';
            e.item.setAttribute('aria-current', e === viewer.found.current());
            part(e, 'hsl').textContent = colours.hslText(e.h, e.s, e.l);
            const p = e.place = ready ? viewer.place(e.h, e.s, e.l) : null;
            e.ring.hidden = !p;
            part(e, 'where').textContent = p ? where(p) + ' at (' + p.x + ', ' + p.y + ')' : '';
            const rgb = colours.hslToRgb(e.h, e.s, e.l);
            e.y = perceived.luminance(rgb);
            part(e, 'seen').textContent = p ? perceived.words(e.h, e.s, e.l, viewer.view, p, rgb) : '';
            if (!p)
                return;
            e.ring.style.left = ((p.x + 0.5) * 100 / width) + '%';
            e.ring.style.top = ((p.y + 0.5) * 100 / height) + '%';
            e.ring.className = p.hidden ? 'mark behind' : 'mark';
            Object.assign(e.ring.dataset, { x: p.x, y: p.y, hidden: p.hidden });
        });
        // The lines in the order chosen, the numbers as given; equal ones
        // as given.
        const by = { hsl: (e) => e.l, lstar: (e) => e.y }[order.value];
        const lines = by ? entries.slice().sort((a, b) => by(a) - by(b)) : entries;
        lines.forEach((e) => listed.appendChild(e.item));
    }

    function entryOf(given, c) {
        const e = { given, ...c, ring: document.createElement('div'), item: document.createElement('li'), place: null };
        e.ring.className = 'mark';
        e.ring.appendChild(document.createElement('span'));
        rings.appendChild(e.ring);
        const button = (name) => Object.assign(document.createElement('button'), { type: 'button', className: name });
        const choose = button('choose');
        choose.title = 'Make this the colour found';
        for (const name of ['number', 'given', 'hsl', 'where', 'seen'])
            choose.appendChild(document.createElement('span')).className = name;
        const remove = button('remove');
        remove.textContent = '\u00d7';
        e.item.append(choose, remove);
        part(e, 'given').textContent = given;
        part(e, 'remove').setAttribute('aria-label', 'Remove ' + given);
        part(e, 'choose').addEventListener('click', () => {
            viewer.found.choose(e);
            show();
        });
        part(e, 'remove').addEventListener('click', () => {
            if (!entries.includes(e))
                return;
            entries.splice(entries.indexOf(e), 1);
            drop([e]);
            said.textContent = 'Removed ' + e.given + '.';
            changed();
        });
        listed.appendChild(e.item);
        return e;
    }

    // Entries gone: their rings and lines too; the colour found, if one of
    // them, is now the last one left.
    function drop(gone) {
        for (const e of gone) {
            e.ring.remove();
            e.item.remove();
        }
        if (gone.includes(viewer.found.current()))
            viewer.found.choose(entries[entries.length - 1] || null);
    }

    function changed(added = null) {
        listed.hidden = entries.length === 0;
        show();
        document.dispatchEvent(new CustomEvent('hslview-marks', { detail: { added } }));
        if (viewer.link)
            viewer.link.follow();
    }

    // The colours of text appended while there is room; what could not be
    // read or found no room said.
    function add(text) {
        const room = maxMarks - entries.length;
        const { entries: texts, count } = colours.list(text, room);
        const bad = [];
        let last = null;
        for (const t of texts) {
            const c = colours.parse(t);
            if (c.error)
                bad.push(c.error);
            else
                entries.push(last = entryOf(t, c));
        }
        const kept = texts.length - bad.length;
        const notes = kept ? [kept + (kept === 1 ? ' colour' : ' colours') + ' marked.'] : [];
        if (count > room)
            notes.push('At most ' + maxMarks + ' colours are marked at once: ' + (count - room) + ' of the ' + count +
                       ' given ' + (count - room === 1 ? 'was' : 'were') + ' left out.');
        if (bad.length)
            notes.push((bad.length === 1 ? 'One was' : bad.length + ' were') + ' left out: ' + bad[0] +
                       (bad.length > 1 ? ' And more.' : ''));
        said.className = notes.length > (kept ? 1 : 0) ? 'error' : '';
        said.textContent = notes.join(' ');
        if (last)
            viewer.found.choose(last);
        changed(last);
    }

    // The list becomes the colours of text.
    function replace(text) {
        drop(entries.splice(0));
        add(text);
    }

    // The list as a link carries it: the sRGB bytes in hex; and back.
    const hexes = () => entries.map((e) => colours.hex(...colours.hslToRgb(e.h, e.s, e.l)).slice(1));

    function fromLink(list) {
        if (list.length)
            return replace(list.map((h) => '#' + h).join(','));
        drop(entries.splice(0));
        changed();
    }

    $('mark-add').addEventListener('click', () => add(find.value));
    $('mark-clear').addEventListener('click', () => {
        drop(entries.splice(0));
        said.className = '';
        said.textContent = 'No colours marked.';
        changed();
    });

    viewer.on('frame', show);
    order.addEventListener('change', show);
    listed.hidden = true;

    // For the link, the saved picture and whoever checks them.
    viewer.marks = {
        replace, add, hexes, fromLink, show,
        list: () => entries.map((e, i) => ({ n: i + 1, given: e.given, hsl: colours.hslText(e.h, e.s, e.l),
                                             h: e.h, s: e.s, l: e.l, place: e.place,
                                             where: e.place && where(e.place) })),
    };
})();
