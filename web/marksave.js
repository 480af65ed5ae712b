// Save with marks: the picture as the viewer drew it, with the image's
// cloud if one is shown, the rings of the marked colours and their numbers
// over it, and a caption strip below it that says the view and lists the
// colours; a PNG file named after the view.
(function () {
    'use strict';

    const viewer = window.hslview;
    const view = document.getElementById('view');

    const font = '13px sans-serif', numberFont = 'bold 12px sans-serif';
    const lineHeight = 18, pad = 8;

    // text broken into lines no wider than width, at spaces.
    function wrap(context, text, width) {
        const lines = [];
        let line = '';
        for (const word of text.split(' ')) {
            const next = line ? line + ' ' + word : word;
            if (line && context.measureText(next).width > width) {
                lines.push(line);
                line = word;
            } else {
                line = next;
            }
        }
        if (line)
            lines.push(line);
        return lines;
    }

    function ring(context, x, y, hidden, number) {
        context.save();
        context.setLineDash(hidden ? [4, 3] : []);
        context.lineWidth = 4;
        context.strokeStyle = '#000';
        context.beginPath();
        context.arc(x + 0.5, y + 0.5, 10, 0, 2 * Math.PI);
        context.stroke();
        context.lineWidth = 2;
        context.strokeStyle = '#fff';
        context.stroke();
        if (number !== null) {
            context.setLineDash([]);
            context.font = numberFont;
            context.textBaseline = 'bottom';
            context.lineWidth = 3;
            context.strokeStyle = '#000';
            context.strokeText(String(number), x + 11, y - 6);
            context.fillStyle = '#fff';
            context.fillText(String(number), x + 11, y - 6);
        }
        context.restore();
    }

    // The picture with its marks and caption, on a canvas of its own.
    function marked() {
        const { width, height } = viewer.size;
        const list = viewer.marks.list();
        const found = viewer.found.current();
        const words = [viewer.describe() + '.'];
        if (viewer.image.current)
            words.push('Dots: the colours of ' + viewer.image.current.text);
        if (list.length)
            words.push('Marked: ' + list.map((m) => m.n + ' ' + m.given + ' ' + m.hsl +
                                             (m.where ? ' ' + m.where : '')).join('; ') + '.');
        const out = document.createElement('canvas');
        const measure = out.getContext('2d');
        measure.font = font;
        const lines = words.flatMap((w) => wrap(measure, w, width - 2 * pad));
        out.width = width;
        out.height = height + 2 * pad + lines.length * lineHeight;
        const c = out.getContext('2d');
        c.drawImage(view, 0, 0);
        if (viewer.cloud.shown())
            c.drawImage(viewer.cloud.canvas, 0, 0);
        for (const m of list)
            if (m.place)
                ring(c, m.place.x, m.place.y, m.place.hidden, m.n);
        // The colour found, when it is not one of the list.
        if (found && viewer.exports && !list.some((m, i) => viewer.marks.entry(i) === found)) {
            const p = viewer.place(found.h, found.s, found.l);
            ring(c, p.x, p.y, p.hidden, null);
        }
        c.fillStyle = '#2b2b2b';
        c.fillRect(0, height, width, out.height - height);
        c.font = font;
        c.fillStyle = '#ddd';
        c.textBaseline = 'top';
        lines.forEach((line, i) => c.fillText(line, pad, height + pad + i * lineHeight));
        return out;
    }

    document.getElementById('save-marked').addEventListener('click', () => {
        if (!viewer.exports || viewer.frames === 0)
            return;
        const name = viewer.saving.fileName(viewer.view).replace(/\.png$/, '-marked.png');
        viewer.saving.saveCanvas(marked(), name);
    });

    viewer.saving.marked = marked;
})();
