// Save with marks: the picture as shown, with the cloud if shown, the
// numbered rings, the found colour's ring and the hue names, and a caption
// below (the view in words, the colour found, the dots, the marks); named
// after the view. The caption is also the printed page's (print.js).
'use strict';
window.hslview.define('marksave', { needs: ['viewer', 'save', 'marks', 'image', 'cloud', 'finder', 'names'] },
                      function ({ viewer, save, marks, image, cloud, finder, names }) {

    // A ring of radius r about pixel (x, y), k picture pixels a CSS pixel,
    // dashed where hidden, with its number if any.
    function ring(c, x, y, hidden, number, r, k) {
        c.setLineDash(hidden ? [4 * k, 3 * k] : []);
        c.beginPath();
        c.arc(x + 0.5, y + 0.5, r * k, 0, 2 * Math.PI);
        for (const [width, colour] of [[4, '#000'], [2, '#fff']]) {
            c.lineWidth = width * k;
            c.strokeStyle = colour;
            c.stroke();
        }
        if (number) {
            c.setLineDash([]);
            c.lineWidth = 3 * k;
            c.strokeStyle = '#000';
            c.strokeText(number, x + 11 * k, y - 6 * k);
            c.fillStyle = '#fff';
            c.fillText(number, x + 11 * k, y - 6 * k);
        }
    }

    // The hue names where the page lays them out, with their leader lines,
    // in the names' colours (style.css).
    function drawNames(c, k) {
        c.setLineDash([]);
        c.textBaseline = 'middle';
        for (const n of names.placed()) {
            const ink = n.hidden ? '#d4d4d4' : '#fff';
            if (n.line) {
                const [[x1, y1], [x2, y2]] = n.line;
                c.setLineDash(n.hidden ? [4 * k, 3 * k] : []);
                for (const [width, colour] of [[3, '#000'], [1.5, ink]]) {
                    c.beginPath();
                    c.moveTo(x1, y1);
                    c.lineTo(x2, y2);
                    c.lineWidth = width * k;
                    c.strokeStyle = colour;
                    c.stroke();
                }
                c.setLineDash([]);
            }
            c.font = (n.hidden ? 'italic ' : '') + 13 * k + 'px sans-serif';
            c.fillStyle = ink;
            c.fillText(n.text, n.box[0], (n.box[1] + n.box[3]) / 2);
        }
    }

    // The caption's sentences: the view, the colour found, the dots, the
    // marks.
    function words() {
        const list = marks.list();
        const out = [viewer.describe() + '.'];
        const found = document.getElementById('found');
        if (finder.current() && found.textContent)
            out.push('Found: ' + found.textContent.replace(/\.?$/, '.'));
        if (image.current)
            out.push('Dots: the colours of ' + image.current.text);
        if (list.length)
            out.push('Marked: ' + list.map((m) => [m.n, m.given, m.hsl, m.where].join(' ')).join('; ') + '.');
        return out;
    }

    // The picture with its marks and caption, on a canvas of its own.
    function marked() {
        const { width, height } = viewer.size;
        const view = document.getElementById('view');
        const shown = view.getBoundingClientRect().width;
        const k = shown > 0 ? width / shown : 1;
        const list = marks.list();
        const out = document.createElement('canvas');
        const c = out.getContext('2d');
        c.font = '13px sans-serif';
        // The words broken into lines that fit, at spaces.
        const lines = [];
        for (const w of words()) {
            let line = '';
            for (const word of w.split(' ')) {
                if (line && c.measureText(line + ' ' + word).width > width - 16) {
                    lines.push(line);
                    line = word;
                } else {
                    line = line ? line + ' ' + word : word;
                }
            }
            lines.push(line);
        }
        out.width = width;
        out.height = height + 16 + lines.length * 18;
        c.drawImage(document.getElementById('view'), 0, 0);
        if (cloud.shown())
            c.drawImage(cloud.canvas, 0, 0);
        if (names.shown())
            drawNames(c, k);
        c.font = 'bold ' + 12 * k + 'px sans-serif';
        c.textBaseline = 'bottom';
        const f = finder.current();
        if (f) {
            const p = viewer.place(f.h, f.s, f.l);
            ring(c, p.x, p.y, p.hidden, '', 8, k);
        }
        for (const m of list)
            if (m.place)
                ring(c, m.place.x, m.place.y, m.place.hidden, String(m.n), 10, k);
        c.fillStyle = '#2b2b2b';
        c.fillRect(0, height, width, out.height - height);
        c.font = '13px sans-serif';
        c.fillStyle = '#ddd';
        c.textBaseline = 'top';
        lines.forEach((line, i) => c.fillText(line, 8, height + 8 + i * 18));
        return out;
    }

    document.getElementById('save-marked').addEventListener('click', () => {
        if (viewer.exports && viewer.frames > 0)
            save.saveCanvas(marked(), save.fileName(viewer.view).replace(/\.png$/, '-marked.png'));
    });

    return { words };
});
