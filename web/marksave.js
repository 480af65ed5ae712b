// Save with marks: the picture, the cloud if shown, the numbered rings, and
// a caption below (the view in words, the colours); named after the view.
'use strict';
window.hslview.define('marksave', { needs: ['viewer', 'save', 'marks', 'image', 'cloud'] },
                      function ({ viewer, save, marks, image, cloud }) {

    function ring(c, x, y, hidden, number) {
        c.setLineDash(hidden ? [4, 3] : []);
        c.beginPath();
        c.arc(x + 0.5, y + 0.5, 10, 0, 2 * Math.PI);
        for (const [width, colour] of [[4, '#000'], [2, '#fff']]) {
            c.lineWidth = width;
            c.strokeStyle = colour;
            c.stroke();
        }
        if (number) {
            c.setLineDash([]);
            c.lineWidth = 3;
            c.strokeStyle = '#000';
            c.strokeText(number, x + 11, y - 6);
            c.fillStyle = '#fff';
            c.fillText(number, x + 11, y - 6);
        }
    }

    // The picture with its marks and caption, on a canvas of its own.
    function marked() {
        const { width, height } = viewer.size;
        const list = marks.list();
        const words = [viewer.describe() + '.'];
        if (image.current)
            words.push('Dots: the colours of ' + image.current.text);
        if (list.length)
            words.push('Marked: ' + list.map((m) => [m.n, m.given, m.hsl, m.where].join(' ')).join('; ') + '.');
        const out = document.createElement('canvas');
        const c = out.getContext('2d');
        c.font = '13px sans-serif';
        // The words broken into lines that fit, at spaces.
        const lines = [];
        for (const w of words) {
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
        c.font = 'bold 12px sans-serif';
        c.textBaseline = 'bottom';
        for (const m of list)
            if (m.place)
                ring(c, m.place.x, m.place.y, m.place.hidden, String(m.n));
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
});
