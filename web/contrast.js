// Contrast between the marked colours: a table of the WCAG 2 contrast
// ratio of every pair, each cell marked where it reaches 3:1 (large text,
// parts of a control) and 4.5:1 (body text), built anew whenever the marks
// change; and the marks with their lightness and contrasts saved as CSV.
'use strict';
window.hslview.define('contrast', { needs: ['viewer', 'colour', 'marks', 'perceived'] },
                      function ({ viewer, colour: colours, marks, perceived }) {
    const box = document.getElementById('contrasts');
    const table = document.getElementById('contrast');

    // The marks as colours: number, as given, sRGB bytes, luminance.
    function marked() {
        return marks.list().map((m) => {
            const rgb = colours.hslToRgb(m.h, m.s, m.l);
            return { ...m, rgb, y: perceived.luminance(rgb) };
        });
    }

    // What a ratio reaches: '4.5', '3' or ''.
    const reach = (k) => (k >= 4.5 ? '4.5' : k >= 3 ? '3' : '');
    const signs = { '4.5': ' \u25cf', 3: ' \u25cb', '': '' };

    function cell(tag, text, scope) {
        const c = document.createElement(tag);
        c.textContent = text;
        if (scope)
            c.scope = scope;
        return c;
    }

    function build() {
        const list = marked();
        box.hidden = list.length < 2;
        while (table.rows.length)
            table.deleteRow(0);
        if (list.length < 2)
            return;
        const head = table.createTHead().insertRow();
        head.appendChild(cell('td', ''));
        for (const m of list)
            head.appendChild(cell('th', m.n, 'col')).title = m.given;
        const body = table.tBodies[0] || table.createTBody();
        for (const a of list) {
            const row = body.insertRow();
            row.appendChild(cell('th', a.n + '. ' + a.given, 'row'));
            for (const b of list) {
                if (a === b) {
                    row.appendChild(cell('td', '\u2014'));
                    continue;
                }
                const k = perceived.contrast(a.y, b.y);
                const c = row.appendChild(cell('td', perceived.ratioText(k) + signs[reach(k)]));
                c.dataset.reach = reach(k);
            }
        }
    }

    // The marks as CSV: one line each with its colour, HSL and perceived
    // lightness, luminance and its contrast with every mark.
    function csv() {
        const list = marked();
        const quote = (text) => '"' + String(text).replace(/"/g, '""') + '"';
        const lines = [['n', 'given', 'hex', 'hsl', 'HSL L %', 'L*', 'luminance', ...list.map((m) => 'contrast with ' + m.n)]
            .map(quote).join(',')];
        for (const a of list)
            lines.push([a.n, quote(a.given), colours.hex(...a.rgb), quote(a.hsl), Math.round(a.l * 1000) / 10,
                        Math.round(perceived.lstar(a.y) * 10) / 10, Math.round(a.y * 10000) / 10000,
                        ...list.map((b) => Math.round(perceived.contrast(a.y, b.y) * 100) / 100)].join(','));
        return lines.join('\r\n') + '\r\n';
    }

    document.getElementById('save-contrast').addEventListener('click', () => {
        const link = document.createElement('a');
        link.href = URL.createObjectURL(new Blob([csv()], { type: 'text/csv' }));
        link.download = 'hslview-marks.csv';
        link.click();
        setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    });

    viewer.on('marks', build);
    return { csv };
});
