// Hue names on the picture: at each of the six rim corners at mid-height
// (or at the rim point of the hue page alone) its hue's name and degrees,
// as text over the canvas where the viewer projects the corner, moved out
// from the axis until it clears the solid's outline, and faded where the
// corner is hidden. The canvas's own pixels stay the viewer's. A setting
// shows and hides them, offered for the link and told when it changes
// ('names').
'use strict';
window.hslview.define('names', { needs: ['viewer'], emits: ['names'] }, function ({ viewer }, tell) {
    const canvas = document.getElementById('view');
    const box = document.getElementById('names');
    const toggle = document.getElementById('show-names');

    // Hue names every 30 degrees; a hue between two is named by both.
    const named = ['red', 'orange', 'yellow', 'chartreuse', 'green', 'spring green', 'cyan', 'azure', 'blue',
                   'violet', 'magenta', 'rose'];
    function nameOf(hue) {
        if (hue % 30 === 0)
            return named[hue / 30];
        const k = Math.floor(hue / 30);
        return named[k] + '–' + named[(k + 1) % 12];
    }

    const corners = [0, 60, 120, 180, 240, 300];

    // The solid's outline in the picture: the convex hull of the pixels of
    // the corners of what the viewer draws now, as it gives them.
    function outline() {
        return hull(viewer.outline().map((p) => [p.x, p.y]));
    }

    // Andrew's monotone chain, counter-clockwise in screen terms.
    function hull(points) {
        const p = points.slice().sort((a, b) => a[0] - b[0] || a[1] - b[1]);
        const cross = (o, a, b) => (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
        const half = (list) => {
            const out = [];
            for (const q of list) {
                while (out.length >= 2 && cross(out[out.length - 2], out[out.length - 1], q) <= 0)
                    out.pop();
                out.push(q);
            }
            out.pop();
            return out;
        };
        const all = half(p).concat(half(p.slice().reverse()));
        return all.length ? all : p.slice(0, 1);
    }

    // Whether the box [x0, x1] x [y0, y1] meets the convex polygon: no
    // axis of the box's or of the polygon's edges separates them.
    function meets(x0, y0, x1, y1, poly) {
        const rect = [[x0, y0], [x1, y0], [x1, y1], [x0, y1]];
        const axes = [[1, 0], [0, 1]];
        for (let i = 0; i < poly.length; ++i) {
            const p = poly[i], q = poly[(i + 1) % poly.length];
            if (p[0] !== q[0] || p[1] !== q[1])
                axes.push([q[1] - p[1], p[0] - q[0]]);
        }
        for (const [ax, ay] of axes) {
            const span = (list) => {
                let lo = Infinity, hi = -Infinity;
                for (const [x, y] of list) {
                    const d = x * ax + y * ay;
                    lo = Math.min(lo, d);
                    hi = Math.max(hi, d);
                }
                return [lo, hi];
            };
            const [a0, a1] = span(rect), [b0, b1] = span(poly);
            if (a1 < b0 || b1 < a0)
                return false;
        }
        return true;
    }

    // Room kept between a name and the outline, in picture pixels, and the
    // step by which a name moves out.
    const clear = 3, step = 2;

    const labels = [];
    function label(i) {
        if (!labels[i]) {
            const e = document.createElement('span');
            e.className = 'hue-name';
            box.appendChild(e);
            labels[i] = e;
        }
        return labels[i];
    }

    function layout() {
        const v = viewer.view;
        const on = toggle.checked && v && viewer.exports && viewer.frames > 0;
        box.hidden = !on;
        if (!on)
            return;
        const { width, height } = viewer.size;
        const shown = canvas.getBoundingClientRect();
        // CSS pixels to picture pixels.
        const k = shown.width > 0 ? width / shown.width : 1;
        const poly = outline();
        const centre = viewer.place(0, 0, 0.5);
        const hues = v.hue >= 0 ? [v.hue] : corners;
        labels.forEach((e, i) => { e.hidden = i >= hues.length; });
        hues.forEach((hue, i) => {
            const e = label(i);
            e.hidden = false;
            e.textContent = nameOf(hue) + ' ' + hue + '\u00b0';
            const p = viewer.place(hue, 1, 0.5);
            e.classList.toggle('behind', p.hidden);
            e.dataset.hue = hue;
            e.dataset.x = p.x;
            e.dataset.y = p.y;
            e.dataset.hidden = p.hidden ? 'true' : 'false';
            const w = e.offsetWidth * k, h = e.offsetHeight * k;
            // Out from the axis through the corner; where the corner lies
            // on the axis, up if in view, else down.
            let dx = p.x - centre.x, dy = p.y - centre.y;
            const n = Math.hypot(dx, dy);
            if (n < 1e-9) {
                dx = 0;
                dy = p.hidden ? 1 : -1;
            } else {
                dx /= n;
                dy /= n;
            }
            // The box's centre, starting with the box just off the corner.
            const reach = Math.abs(dx) * w / 2 + Math.abs(dy) * h / 2 + clear;
            let cx = p.x + 0.5 + dx * reach, cy = p.y + 0.5 + dy * reach;
            for (let moved = 0; moved < width + height &&
                 meets(cx - w / 2 - clear, cy - h / 2 - clear, cx + w / 2 + clear, cy + h / 2 + clear, poly);
                 moved += step) {
                cx += dx * step;
                cy += dy * step;
            }
            // Kept on the picture.
            const left = Math.min(Math.max(cx - w / 2, 0), Math.max(width - w, 0));
            const top = Math.min(Math.max(cy - h / 2, 0), Math.max(height - h, 0));
            e.style.left = (left * 100 / width) + '%';
            e.style.top = (top * 100 / height) + '%';
        });
    }

    toggle.addEventListener('change', () => {
        layout();
        tell('names');
    });
    viewer.on('frame', layout);
    viewer.on('stop', () => { box.hidden = true; });
    window.addEventListener('resize', layout);
    if (window.ResizeObserver)
        new ResizeObserver(layout).observe(canvas);

    return {
        shown: () => toggle.checked,
        show(on) {
            if (toggle.checked !== on) {
                toggle.checked = on;
                layout();
            }
        },
    };
});
