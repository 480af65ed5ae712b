// The hue names over a sweep of views: tilt 0 to 180 and azimuth 0 to 345
// by 15 degrees, with and without a slice, at 800x600 and at 1600x1200 (two
// device pixels a CSS pixel), for one form (HSLVIEW_NAMES_FORM: pyramid or
// prism). Each name shown stands beside its own corner's pixel, worked here
// from the projection, or is joined to it by a short leader line; no two
// names overlap, none covers a pixel of the solid (the module's record of
// what drew each pixel, over the box's every device pixel), all lie on the
// picture, and a name is faded exactly where its corner is hidden.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { BLUE, CYAN, GREEN, MAGENTA, RED, YELLOW, launch, pageUrl, projectIn } from './harness.mjs';

const form = process.env.HSLVIEW_NAMES_FORM || 'pyramid';
const CORNERS = [RED, YELLOW, GREEN, CYAN, BLUE, MAGENTA];
// In picture pixels at the window's size, scaled with the picture: the
// distance within which a name stands beside its point, and the longest
// leader line; a pixel's slack for the box's edges.
const NEAR = 4, REACH = 160, SLACK = 1.5;

let b;
before(async () => { b = await launch(); });
after(() => b && b.close());

// The view set by the viewer's keys and cut, once the sharp picture of it
// is drawn; the names then: text, faded, the page's own answer of whether
// the corner is hidden, box and leader in picture pixels, and the pixels of
// the solid under each box.
const namesAt = (tilt, azimuth, slice) => b.page.evaluate(async (tilt, azimuth, slice) => {
    const v = window.hslview, { codes } = v;
    const before = v.frames;
    const a = ((azimuth - v.view.azimuth) % 360 + 360) % 360;
    for (let i = 0; i < Math.min(a, 360 - a); ++i)
        v.press(true, a <= 180 ? codes.left : codes.right);
    for (let t = tilt - v.view.tilt; t !== 0; t -= Math.sign(t))
        v.press(true, t > 0 ? codes.up : codes.down);
    v.cut(slice, -1);
    await new Promise((done) => {
        const wait = () => (v.frames > before ? v.whenSharp(done) : requestAnimationFrame(wait));
        wait();
    });
    const { width, height } = v.size;
    const c = document.getElementById('view').getBoundingClientRect(), k = width / c.width;
    const leaders = [...document.querySelectorAll('#names .leaders line')];
    return { view: { ...v.view }, width, height, shown: !document.getElementById('names').hidden,
             names: [...document.querySelectorAll('#names .hue-name')].map((e, i) => {
        if (e.hidden)
            return null;
        const r = e.getBoundingClientRect();
        const box = [(r.left - c.left) * k, (r.top - c.top) * k, (r.right - c.left) * k, (r.bottom - c.top) * k];
        const hue = Number(e.textContent.match(/(\d+)°$/)[1]);
        let solid = 0;
        for (let y = Math.max(0, Math.floor(box[1])); y < Math.min(height, Math.ceil(box[3])); ++y)
            for (let x = Math.max(0, Math.floor(box[0])); x < Math.min(width, Math.ceil(box[2])); ++x)
                solid += v.pixel(x, y).what === 'solid';
        const l = leaders[i];
        const line = l && l.style.display !== 'none'
            ? ['x1', 'y1', 'x2', 'y2'].map((n) => Number(l.getAttribute(n))) : null;
        return { text: e.textContent, hue, faded: e.classList.contains('behind'), hidden: v.place(hue, 1, 0.5).hidden,
                 box, line, solid };
    }).filter((n) => n) };
}, tilt, azimuth, slice);

// The distance from point p to box b (0 inside).
const distance = (p, b) => Math.hypot(Math.max(b[0] - p[0], 0, p[0] - b[2]), Math.max(b[1] - p[1], 0, p[1] - b[3]));

function crosses(p, q, r, s) {
    const side = (a, b, c) => Math.sign((b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]));
    return side(p, q, r) * side(p, q, s) < 0 && side(r, s, p) * side(r, s, q) < 0;
}

function check(got, tilt, azimuth, slice, what) {
    const { width, height } = got;
    const f = Math.min(width / 800, height / 600);
    const at = `${what} tilt ${tilt} azimuth ${azimuth}${slice >= 0 ? ' slice ' + slice : ''}`;
    assert.deepEqual([got.view.tilt, got.view.azimuth, got.view.slice, got.shown], [tilt, azimuth, slice, true], at);
    // Fewer rather than overprinted, but never too few to read the turn.
    assert.ok(got.names.length >= 3, `${at}: only ${got.names.map((n) => n.text)}`);
    got.names.forEach((n, i) => {
        const corner = CORNERS[n.hue / 60];
        const [x, y] = projectIn(width, height, corner[0], 0.5, corner[1], azimuth, tilt);
        const p = [x + 0.5, y + 0.5];
        const d = distance(p, n.box);
        const where = `${at}: "${n.text}" box ${n.box.map(Math.round)} corner (${x}, ${y})`;
        if (n.line) {
            const [x1, y1, x2, y2] = n.line;
            assert.ok(Math.hypot(x1 - p[0], y1 - p[1]) <= SLACK, `${where}: leader from (${x1}, ${y1})`);
            assert.ok(distance([x2, y2], n.box) <= SLACK, `${where}: leader to (${x2}, ${y2})`);
            assert.ok(Math.hypot(x2 - x1, y2 - y1) <= REACH * f + SLACK, `${where}: leader ${n.line}`);
        } else {
            assert.ok(d <= NEAR * f + SLACK, `${where}: ${d.toFixed(1)} px off its corner, with no leader`);
        }
        assert.equal(n.solid, 0, `${where}: over ${n.solid} pixels of the solid`);
        assert.ok(n.box[0] >= -0.5 && n.box[1] >= -0.5 && n.box[2] <= width + 0.5 && n.box[3] <= height + 0.5,
                  `${where}: off the picture`);
        assert.equal(n.faded, n.hidden, `${where}: faded ${n.faded}, hidden ${n.hidden}`);
        for (const m of got.names.slice(i + 1)) {
            const overlap = Math.min(n.box[2], m.box[2]) - Math.max(n.box[0], m.box[0]) > 0.5 &&
                            Math.min(n.box[3], m.box[3]) - Math.max(n.box[1], m.box[1]) > 0.5;
            assert.ok(!overlap, `${where}: over "${m.text}" ${m.box.map(Math.round)}`);
            if (n.line && m.line)
                assert.ok(!crosses(n.line.slice(0, 2), n.line.slice(2), m.line.slice(0, 2), m.line.slice(2)),
                          `${where}: its leader crosses that of "${m.text}"`);
        }
    });
}

for (const [ratio, size] of [[1, '800x600'], [2, '1600x1200']])
    test(`the names of the ${form} beside their corners at ${size}, clear of the solid and of each other`, async () => {
        await b.page.setViewport({ width: 1000, height: 900, deviceScaleFactor: ratio });
        await b.page.goto('about:blank');
        await b.open(pageUrl + '#names' + (form === 'prism' ? '&prism' : ''));
        const [w, h] = size.split('x').map(Number);
        assert.deepEqual(await b.page.evaluate(() => [window.hslview.size.width, window.hslview.size.height]), [w, h]);
        for (const slice of [-1, 40])
            for (let tilt = 0; tilt <= 180; tilt += 15)
                for (let azimuth = 0; azimuth < 360; azimuth += 15)
                    check(await namesAt(tilt, azimuth, slice), tilt, azimuth, slice, `${form} ${size}`);
        assert.deepEqual(b.errors, []);
    });
