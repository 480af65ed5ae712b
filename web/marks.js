// Several colours marked: a list in the colour field, or colours added one
// by one, each with a numbered ring where it lies (dashed where hidden) and
// a line with its swatch. A mark keeps its colour: choosing one finds a copy
// (finder.js), which the sliders move. Replacing or clearing the marks says
// how many and offers one Undo. Each change is told ('marks').
'use strict';
window.hslview.define('marks', { needs: ['viewer', 'colour', 'finder'], emits: ['marks'] },
                      function ({ viewer, colour: colours, finder }, tell) {
    const $ = (id) => document.getElementById(id);
    const find = $('find'), rings = $('marks'), listed = $('marked'), said = $('marked-note'), undo = $('mark-undo');
    // The most colours marked at once; a link marks as many.
    const maxMarks = 64;

    // { given, h, s, l, alpha, held, ring, item, place (the last frame's) }
    const entries = [];

    const where = (p) => ({ inside: 'hidden inside the solid', hidden: 'hidden behind the solid' }[p.state] || 'in view');
    const part = (e, name) => e.item.querySelector('.' + name);
    const hexOf = (c) => colours.hex(...colours.hslToRgb(c.h, c.s, c.l));

    // Whether entry e is the colour found: the same colour, as shown.
    function isFound(e) {
        const c = finder.current();
        return c !== null && hexOf(c) === hexOf(e);
    }

    // The rings and the lines as the last frame has the colours.
    function show() {
        const ready = viewer.exports && viewer.frames > 0;
        const { width, height } = viewer.size;
        entries.forEach((e, i) => {
            e.ring.firstChild.textContent = i + 1;
            part(e, 'number').textContent = i + 1 + '.';
            e.item.setAttribute('aria-current', isFound(e));
            const p = e.place = ready ? viewer.place(e.h, e.s, e.l) : null;
            e.ring.hidden = !p;
            part(e, 'where').textContent = p ? where(p) : '';
            if (!p)
                return;
            e.ring.style.left = ((p.x + 0.5) * 100 / width) + '%';
            e.ring.style.top = ((p.y + 0.5) * 100 / height) + '%';
            e.ring.className = p.hidden ? 'mark behind' : 'mark';
            Object.assign(e.ring.dataset, { x: p.x, y: p.y, hidden: p.hidden });
        });
    }

    function entryOf(given, c) {
        const e = { given, h: c.h, s: c.s, l: c.l, alpha: c.alpha, held: c.held, place: null,
                    ring: document.createElement('div'), item: document.createElement('li') };
        e.ring.className = 'mark';
        e.ring.appendChild(document.createElement('span'));
        rings.appendChild(e.ring);
        // Built element by element, no HTML string: the page runs where the
        // policy requires Trusted Types.
        const button = (name) => Object.assign(document.createElement('button'), { type: 'button', className: name });
        const choose = button('choose'), remove = button('remove');
        choose.title = 'Find this colour';
        for (const name of ['number', 'swatch', 'given', 'hsl', 'where'])
            choose.appendChild(document.createElement('span')).className = name;
        remove.textContent = '\u00d7';
        e.item.append(choose, remove);
        part(e, 'given').textContent = given;
        // Its line's words in whole numbers, the exact value in the title.
        part(e, 'hsl').textContent = colours.hslText(e.h, e.s, e.l);
        part(e, 'hsl').title = colours.hslExact(e.h, e.s, e.l);
        part(e, 'swatch').style.background = hexOf(e);
        part(e, 'remove').setAttribute('aria-label', 'Remove ' + given);
        part(e, 'choose').addEventListener('click', () => finder.set(e.h, e.s, e.l, e.given));
        part(e, 'remove').addEventListener('click', () => {
            if (!entries.includes(e))
                return;
            entries.splice(entries.indexOf(e), 1);
            drop([e]);
            say('Removed ' + e.given + '.');
            changed();
        });
        listed.appendChild(e.item);
        return e;
    }

    // Entries gone with their rings and lines; the colour found, if one of
    // them, is now the last one left.
    function drop(gone) {
        const wasFound = gone.some(isFound);
        for (const e of gone) {
            e.ring.remove();
            e.item.remove();
        }
        if (wasFound) {
            const last = entries[entries.length - 1];
            if (last)
                finder.set(last.h, last.s, last.l, last.given);
            else
                finder.clear();
        }
    }

    function changed() {
        listed.hidden = entries.length === 0;
        show();
        tell('marks');
    }

    // The note; with an Undo, what it brings back.
    let undone = null;  // { marks: [{ given, c }], found }, null if nothing to undo
    function say(text, error = false, keep = null) {
        said.className = error ? 'error' : '';
        said.textContent = text;
        undone = keep;
        undo.hidden = !keep;
    }

    // The colours of text appended while there is room; what could not be
    // read or found no room said, then more.
    function add(text, more = '', keep = null) {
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
        const error = notes.length > (kept ? 1 : 0);
        if (more)
            notes.push(more);
        say(notes.join(' '), error, keep);
        if (last)
            finder.set(last.h, last.s, last.l, last.given);
        changed();
    }

    const colourCount = (n) => n + (n === 1 ? ' colour' : ' colours');

    // The marks as they are, for an Undo.
    const kept = () => ({ marks: entries.map((e) => ({ given: e.given, c: { ...e } })), found: finder.current() });

    // The list becomes the colours of text; the marks replaced kept.
    function replace(text) {
        const before = entries.length ? kept() : null;
        drop(entries.splice(0));
        add(text, before ? 'They replace the ' + colourCount(before.marks.length) + ' marked before.' : '', before);
    }

    function clear() {
        const before = entries.length ? kept() : null;
        drop(entries.splice(0));
        say(before ? 'Cleared the ' + colourCount(before.marks.length) + ' marked.' : 'No colours marked.', false,
            before);
        changed();
    }

    // Undo: the marks replaced or cleared back, and the colour found then.
    undo.addEventListener('click', () => {
        const back = undone;
        if (!back)
            return;
        drop(entries.splice(0));
        for (const { given, c } of back.marks)
            entries.push(entryOf(given, c));
        if (back.found)
            finder.set(back.found.h, back.found.s, back.found.l, back.found.given);
        else
            finder.clear();
        say('The ' + colourCount(back.marks.length) + ' marked before ' + (back.marks.length === 1 ? 'is' : 'are') +
            ' back.');
        changed();
    });

    // The list as a link carries it: the sRGB bytes in hex; and back.
    const hexes = () => entries.map((e) => hexOf(e).slice(1));

    function fromLink(list) {
        drop(entries.splice(0));
        if (list.length)
            return add(list.map((h) => '#' + h).join(','));
        changed();
    }

    $('mark-add').addEventListener('click', () => add(find.value));
    $('mark-clear').addEventListener('click', clear);

    viewer.on('list', replace);
    viewer.on('found', show);
    viewer.on('frame', show);
    listed.hidden = true;

    // For the link, the saved picture and whoever checks them.
    return {
        max: maxMarks, hexes, fromLink,
        list: () => entries.map((e, i) => ({ n: i + 1, given: e.given, hsl: colours.hslText(e.h, e.s, e.l),
                                             place: e.place, where: e.place && where(e.place) })),
    };
});
