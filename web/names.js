// Hue names on the picture: at each of the six rim corners at mid-height
// (or at the rim point of the hue page alone) its hue's name and degrees,
// as text over the canvas beside the point where the viewer projects the
// corner, clear of the solid's outline and of the other names, joined to the
// point by a short leader line where it cannot stand next to it, and faded
// where the corner is hidden; a name that finds no such place is left out. The canvas's own pixels stay the viewer's. A setting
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

    // In picture pixels at the window's size (scaled with the picture):
    // room kept between a name and the outline and between two names; the
    // distance within which a name stands beside its corner without a
    // leader line; the longest leader; the step of the search; two corners
    // nearer than half a name's height share one place, and only one of
    // them (the one in view) is named.
    const clear = 3, gap = 2, near = 4, reach = 160, step = 2;
    // The directions a name is tried in from its corner, from straight out.
    const turns = 16;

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
    const svg = 'http://www.w3.org/2000/svg';
    const lines = document.createElementNS(svg, 'svg');
    lines.setAttribute('class', 'leaders');
    lines.setAttribute('preserveAspectRatio', 'none');
    box.appendChild(lines);
    const leaders = [];
    function leader(i) {
        if (!leaders[i]) {
            leaders[i] = document.createElementNS(svg, 'line');
            lines.appendChild(leaders[i]);
        }
        return leaders[i];
    }

    // Whether two boxes [x0, y0, x1, y1] meet, g apart at least otherwise.
    const overlap = (a, b, g) => a[0] < b[2] + g && b[0] < a[2] + g && a[1] < b[3] + g && b[1] < a[3] + g;
    // Whether segments pq and rs cross.
    function cross(p, q, r, s) {
        const side = (a, b, c) => Math.sign((b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]));
        return side(p, q, r) * side(p, q, s) < 0 && side(r, s, p) * side(r, s, q) < 0;
    }
    // Whether segment pq passes through box b (sampled a pixel apart).
    function through(p, q, b) {
        const n = Math.ceil(Math.hypot(q[0] - p[0], q[1] - p[1]));
        for (let i = 0; i <= n; ++i) {
            const x = p[0] + (q[0] - p[0]) * i / Math.max(n, 1), y = p[1] + (q[1] - p[1]) * i / Math.max(n, 1);
            if (x > b[0] && x < b[2] && y > b[1] && y < b[3])
                return true;
        }
        return false;
    }
    // The point of box b nearest to p.
    const nearest = (p, b) => [Math.min(Math.max(p[0], b[0]), b[2]), Math.min(Math.max(p[1], b[1]), b[3])];

    // The place of a name of w x h beside its corner's point p (the pixel's
    // centre): the box nearest to p clear of the outline poly, of the
    // picture's edges, of the names placed and their leaders and of the
    // other corners' points, the direction out from the axis through p
    // first where two are as near; its leader line where it stands off p.
    // null if there is none within the longest leader.
    function seat(p, w, h, out, poly, placed, points, f, width, height) {
        let best = null;
        for (let k = 0; k < turns; ++k) {
            const a = Math.atan2(out[1], out[0]) + (k % 2 ? 1 : -1) * Math.ceil(k / 2) * 2 * Math.PI / turns;
            const dx = Math.cos(a), dy = Math.sin(a);
            // The box's centre at distance d from p along the direction,
            // measured from the box's edge.
            const edge = Math.abs(dx) * w / 2 + Math.abs(dy) * h / 2;
            for (let d = 0; d <= reach * f && (!best || d < best.d); d += step * f) {
                const cx = p[0] + dx * (edge + d), cy = p[1] + dy * (edge + d);
                const b = [cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2];
                if (b[0] < 0 || b[1] < 0 || b[2] > width || b[3] > height)
                    continue;
                if (meets(b[0] - clear * f, b[1] - clear * f, b[2] + clear * f, b[3] + clear * f, poly))
                    continue;
                if (placed.some((o) => overlap(b, o.box, gap * f)))
                    continue;
                if (points.some((q) => q !== p && q[0] > b[0] - clear * f && q[0] < b[2] + clear * f &&
                                q[1] > b[1] - clear * f && q[1] < b[3] + clear * f))
                    continue;
                const end = nearest(p, b);
                const line = Math.hypot(end[0] - p[0], end[1] - p[1]) > near * f ? [p, end] : null;
                if (line && placed.some((o) => through(p, end, o.box) ||
                                        (o.line && cross(p, end, o.line[0], o.line[1]))))
                    continue;
                if (placed.some((o) => o.line && through(o.line[0], o.line[1], b)))
                    continue;
                best = { d, box: b, line };
                break;
            }
        }
        return best;
    }

    // The names laid out: [{ hue, text, hidden, point, box, line }] in
    // picture pixels, each box's leader line (from its corner's point to
    // the box) or null; the last layout's, for the saved picture.
    let laidOut = [];

    function layout() {
        const v = viewer.view;
        const on = toggle.checked && v && viewer.exports && viewer.frames > 0;
        box.hidden = !on;
        if (!on) {
            laidOut = [];
            return;
        }
        const { width, height } = viewer.size;
        const shown = canvas.getBoundingClientRect();
        // CSS pixels to picture pixels, and the picture's scale against
        // the window's.
        const k = shown.width > 0 ? width / shown.width : 1;
        const f = Math.min(width / viewer.defaults.width, height / viewer.defaults.height);
        lines.setAttribute('viewBox', `0 0 ${width} ${height}`);
        const poly = outline();
        const centre = viewer.place(0, 0, 0.5);
        const hues = v.hue >= 0 ? [v.hue] : corners;
        const names = hues.map((hue, i) => {
            const e = label(i);
            e.hidden = false;
            e.textContent = nameOf(hue) + ' ' + hue + '\u00b0';
            const p = viewer.place(hue, 1, 0.5);
            e.classList.toggle('behind', p.hidden);
            Object.assign(e.dataset, { hue, x: p.x, y: p.y, hidden: p.hidden ? 'true' : 'false' });
            return { e, i, hue, text: e.textContent, hidden: p.hidden, point: [p.x + 0.5, p.y + 0.5],
                     w: e.offsetWidth * k, h: e.offsetHeight * k };
        });
        // Those in view first, each in its corners' order; of two corners
        // at one place, the first alone.
        const order = names.filter((n) => !n.hidden).concat(names.filter((n) => n.hidden));
        const kept = [];
        for (const n of order)
            if (!kept.some((o) => Math.hypot(o.point[0] - n.point[0], o.point[1] - n.point[1]) < n.h / 2))
                kept.push(n);
        const points = kept.map((n) => n.point);
        const placed = [];
        for (const n of kept) {
            let out = [n.point[0] - centre.x - 0.5, n.point[1] - centre.y - 0.5];
            if (Math.hypot(out[0], out[1]) < 1)
                out = [0, n.hidden ? 1 : -1];
            const s = seat(n.point, n.w, n.h, out, poly, placed, points, f, width, height);
            if (s)
                placed.push(Object.assign(n, s));
        }
        laidOut = names.filter((n) => placed.includes(n))
            .map(({ hue, text, hidden, point, box, line }) => ({ hue, text, hidden, point, box, line }));
        labels.forEach((e, i) => {
            const n = names.find((m) => m.i === i);
            e.hidden = !n || !placed.includes(n);
            const line = leader(i);
            line.style.display = e.hidden || !n.line ? 'none' : '';
            line.classList.toggle('behind', !!n && n.hidden);
            if (e.hidden)
                return;
            e.style.left = (n.box[0] * 100 / width) + '%';
            e.style.top = (n.box[1] * 100 / height) + '%';
            if (n.line) {
                const [[x1, y1], [x2, y2]] = n.line;
                Object.entries({ x1, y1, x2, y2 }).forEach(([a, value]) => line.setAttribute(a, value));
            }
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
        nameOf,
        shown: () => toggle.checked,
        placed: () => laidOut.map((n) => ({ ...n })),
        show(on) {
            if (toggle.checked !== on) {
                toggle.checked = on;
                layout();
            }
        },
    };
});
