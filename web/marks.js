// Several colours marked at once: a list typed or pasted into the colour
// field, or colours added to it one by one, each marked over the picture
// with a numbered ring where the viewer places it (dashed where it is
// hidden) and listed under the picture with where it lies. One of them is
// the colour found (finder.js): the last given, or the one chosen.
(function () {
    'use strict';

    const viewer = window.hslview;
    const colours = window.hslviewColour;
    const find = document.getElementById('find');
    const rings = document.getElementById('marks');
    const listed = document.getElementById('marked');
    const said = document.getElementById('marked-note');

    // The most colours marked at once, in the list and in a link.
    const maxMarks = 64;

    // The marked colours, in order: { given, h, s, l, alpha, held, ring,
    // item, place } with place the last answer of viewer.place.
    const entries = [];
    const listeners = { change: [] };

    function tell() {
        for (const f of listeners.change)
            f();
    }

    function where(p) {
        return !p.on ? 'hidden inside the solid' : p.hidden ? 'hidden behind the solid' : 'in view';
    }

    // The rings and the list as the last frame has the colours.
    function show() {
        const ready = viewer.exports && viewer.frames > 0;
        const { width, height } = viewer.size;
        const current = viewer.found.current();
        entries.forEach((e, i) => {
            const n = i + 1;
            e.ring.querySelector('span').textContent = n;
            e.item.querySelector('.number').textContent = n + '.';
            e.item.querySelector('.remove').setAttribute('aria-label', 'Remove ' + n + ', ' + e.given);
            if (e === current)
                e.item.setAttribute('aria-current', 'true');
            else
                e.item.removeAttribute('aria-current');
            e.item.querySelector('.hsl').textContent = colours.hslText(e.h, e.s, e.l);
            if (!ready) {
                e.place = null;
                e.ring.hidden = true;
                e.item.querySelector('.where').textContent = '';
                return;
            }
            const p = viewer.place(e.h, e.s, e.l);
            e.place = p;
            e.ring.hidden = false;
            e.ring.style.left = ((p.x + 0.5) * 100 / width) + '%';
            e.ring.style.top = ((p.y + 0.5) * 100 / height) + '%';
            e.ring.className = p.hidden ? 'mark behind' : 'mark';
            e.ring.dataset.x = p.x;
            e.ring.dataset.y = p.y;
            e.ring.dataset.hidden = p.hidden ? 'true' : 'false';
            e.item.querySelector('.where').textContent = where(p) + ' at (' + p.x + ', ' + p.y + ')';
        });
    }

    function entryOf(given, c) {
        const e = { given, ...c, ring: document.createElement('div'), item: document.createElement('li'), place: null };
        e.ring.className = 'mark';
        e.ring.appendChild(document.createElement('span'));
        rings.appendChild(e.ring);
        const choose = document.createElement('button');
        choose.type = 'button';
        choose.className = 'choose';
        for (const part of ['number', 'given', 'hsl', 'where']) {
            const span = document.createElement('span');
            span.className = part;
            choose.appendChild(span);
        }
        choose.querySelector('.given').textContent = given;
        choose.title = 'Make this the colour found';
        choose.addEventListener('click', () => {
            viewer.found.choose(e);
            show();
        });
        const remove = document.createElement('button');
        remove.type = 'button';
        remove.className = 'remove';
        remove.textContent = '\u00d7';
        remove.addEventListener('click', () => removeEntry(e));
        e.item.append(choose, remove);
        listed.appendChild(e.item);
        return e;
    }

    function removeEntry(e) {
        const i = entries.indexOf(e);
        if (i < 0)
            return;
        entries.splice(i, 1);
        e.ring.remove();
        e.item.remove();
        if (viewer.found.current() === e)
            viewer.found.choose(entries.length ? entries[entries.length - 1] : null);
        said.textContent = 'Removed ' + e.given + '.';
        changed();
    }

    function clearAll() {
        const current = viewer.found.current();
        const had = entries.includes(current);
        for (const e of entries.splice(0)) {
            e.ring.remove();
            e.item.remove();
        }
        if (had)
            viewer.found.choose(null);
    }

    function changed() {
        listed.hidden = entries.length === 0;
        show();
        tell();
        if (viewer.link)
            viewer.link.follow();
    }

    // The colours of text appended to the list, as many as there is room
    // for; what could not be read, and what found no room, said.
    function addText(text) {
        const room = maxMarks - entries.length;
        const { entries: texts, count } = colours.list(text, Math.max(room, 0));
        const bad = [];
        let last = null;
        for (const t of texts) {
            const c = colours.parse(t);
            if (c.error) {
                bad.push(c.error);
                continue;
            }
            last = entryOf(t, c);
            entries.push(last);
        }
        const notes = [];
        if (count === 0)
            notes.push('Type one or more colours, separated by commas, spaces or new lines.');
        if (count > room)
            notes.push('At most ' + maxMarks + ' colours are marked at once: ' + (count - Math.max(room, 0)) +
                       ' of the ' + count + ' given ' + (count - room === 1 ? 'was' : 'were') + ' left out.');
        if (bad.length)
            notes.push((bad.length === 1 ? 'One was' : bad.length + ' were') + ' left out: ' +
                       bad.slice(0, 3).join(' ') + (bad.length > 3 ? ' And ' + (bad.length - 3) + ' more.' : ''));
        const kept = texts.length - bad.length;
        said.className = notes.length ? 'error' : '';
        said.textContent = (kept ? kept + (kept === 1 ? ' colour' : ' colours') + ' marked. ' : '') + notes.join(' ');
        if (last)
            viewer.found.choose(last);
        changed();
    }

    // The list becomes the colours of text.
    function replace(text) {
        clearAll();
        addText(text);
    }

    // The list as a link carries it: the colours' sRGB bytes in hex.
    function hexes() {
        return entries.map((e) => colours.hex(...colours.hslToRgb(e.h, e.s, e.l)).slice(1));
    }

    // The list of a link: hex colours without their '#'.
    function fromLink(list) {
        if (list.length === 0 && entries.length === 0)
            return;
        clearAll();
        if (list.length)
            addText(list.map((h) => '#' + h).join(','));
        else
            changed();
    }

    document.getElementById('mark-add').addEventListener('click', () => addText(find.value));
    document.getElementById('mark-clear').addEventListener('click', () => {
        clearAll();
        said.className = '';
        said.textContent = 'No colours marked.';
        changed();
    });

    // A list pasted with new lines: a one-line field would run its lines
    // together, so they go in as commas.
    find.addEventListener('paste', (e) => {
        const text = e.clipboardData && e.clipboardData.getData('text/plain');
        if (!text || !/[\r\n]/.test(text))
            return;
        e.preventDefault();
        find.setRangeText(text.replace(/\s*[\r\n]+\s*/g, ', ').replace(/^, |, $/g, ''),
                          find.selectionStart, find.selectionEnd, 'end');
    });

    viewer.on('frame', show);
    listed.hidden = true;

    // For the link, the saved picture and whoever checks them: the marked
    // colours, each with its number, as given, its hsl() and where it lies.
    viewer.marks = {
        max: maxMarks, replace, add: addText, hexes, fromLink, show, entry: (i) => entries[i],
        on: (type, f) => listeners[type].push(f),
        list: () => entries.map((e, i) => ({ n: i + 1, given: e.given, hsl: colours.hslText(e.h, e.s, e.l),
                                             place: e.place, where: e.place ? where(e.place) : null })),
    };
})();
