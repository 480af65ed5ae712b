// The page's two parsers of what a user types, under random and hostile
// input up to 100 kB: the colour field's and the link's. Every input is
// answered (a parser that backtracks runs into the test's time-out); every
// colour the page accepts is what the browser's own CSS parser makes of
// it; every link's view and note are what its parts say.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launch } from './harness.mjs';

let b;
before(async () => {
    b = await launch();
    await b.open();
});
after(() => b && b.close());

// A small seeded generator, so that a failure comes back on every run.
function random(seed) {
    let s = seed >>> 0;
    const next = () => {
        s = (s + 0x6d2b79f5) >>> 0;
        let t = s;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
    const int = (n) => Math.floor(next() * n);
    const pick = (list) => list[int(list.length)];
    return { next, int, pick };
}

// Colours ---------------------------------------------------------------

const SPACES = [' ', '  ', '\t', '\n', ' \t ', ''];

function colourInputs(r) {
    const out = [];
    const space = () => (r.next() < 0.05 ? ' '.repeat(r.int(300)) : r.pick(SPACES));
    const digits = (n) => Array.from({ length: n }, () => r.int(10)).join('');
    const number = () => {
        const sign = r.pick(['', '', '', '-', '+']);
        const whole = r.next() < 0.2 ? '' : String(r.int(r.pick([2, 101, 256, 361, 1000])));
        const frac = whole === '' || r.next() < 0.3 ? '.' + digits(1 + r.int(4)) : '';
        const exp = r.next() < 0.05 ? r.pick(['e', 'E']) + r.pick(['', '-', '+']) + r.int(4) : '';
        return sign + whole + frac + exp;
    };
    const value = (units) => number() + r.pick(units);
    const hex = '0123456789abcdefABCDEF';
    for (let i = 0; i < 1500; ++i) {
        const kind = r.int(6);
        if (kind === 0) {
            const n = r.pick([3, 4, 6, 8, 3, 6, 0, 1, 5, 7, 9]);
            out.push(space() + '#' + Array.from({ length: n }, () => r.pick(hex)).join('') + space());
        } else if (kind <= 2) {
            // rgb() and hsl() in either form, or with something wrong.
            const rgb = r.next() < 0.5;
            const name = (rgb ? r.pick(['rgb', 'rgba', 'RGB', 'Rgba']) : r.pick(['hsl', 'hsla', 'HSL', 'Hsla']));
            const commas = r.next() < 0.5;
            const units = rgb ? (r.next() < 0.5 ? [''] : ['%'])
                : null;
            const values = rgb ? [0, 1, 2].map(() => value(commas ? units : r.pick([[''], ['%']])))
                : [value(['', 'deg', 'grad', 'rad', 'turn', 'DEG']), value(['%']), value(['%'])];
            if (!rgb && !commas && r.next() < 0.2)
                values[1] = value(['']);
            const alpha = r.next() < 0.5 ? value(['', '%']) : null;
            let inner;
            if (commas)
                inner = [...values, ...(alpha ? [alpha] : [])].join(space() + ',' + space());
            else
                inner = values.join(r.pick([' ', '  ', '\t', ' \n'])) + (alpha ? space() + '/' + space() + alpha : '');
            let text = name + '(' + space() + inner + space() + ')';
            if (r.next() < 0.25) {
                // One thing wrong: a character out, in or changed.
                const at = r.int(text.length);
                const op = r.int(3);
                const c = r.pick(['(', ')', ',', '/', 'x', '%', '.', '-', 'e', ' ', '1']);
                text = op === 0 ? text.slice(0, at) + text.slice(at + 1)
                    : op === 1 ? text.slice(0, at) + c + text.slice(at) : text.slice(0, at) + c + text.slice(at + 1);
            }
            out.push(space() + text + space());
        } else if (kind === 3) {
            out.push(r.pick(['red', 'Red', 'REBECCAPURPLE', 'grean', 'transparent', 'currentcolor', 'none', 'blue ',
                             'lightgoldenrodyellow', 'grey', 'gray', 'darkgrey', 'x', '']));
        } else if (kind === 4) {
            // Random characters from what colours are made of.
            const alphabet = 'rgbhsla()#,/%. -+e0123456789degturnd\t';
            out.push(Array.from({ length: r.int(60) }, () => r.pick(alphabet)).join(''));
        } else {
            // Hostile: long runs where patterns backtrack, nesting, long
            // numbers; some under the length limit, most far over it.
            const n = r.pick([10, 60, 150, 800, 3400, 20000, 50000]);
            out.push(r.pick([
                () => 'hsl(1' + ' '.repeat(n) + '1%' + ' '.repeat(n) + '1%' + ' '.repeat(n) + 'x',
                () => 'rgb(' + '('.repeat(n) + ')'.repeat(n),
                () => 'hsl(' + '1'.repeat(n) + ' 50% 50%)',
                () => 'rgb(0.' + '0'.repeat(n) + '1 0 0)',
                () => '#' + 'f'.repeat(n),
                () => 'rgb(' + '1 '.repeat(n) + ')',
                () => ' '.repeat(n) + 'red' + ' '.repeat(n),
                () => 'hsl(' + '1e'.repeat(n) + ')',
            ])());
        }
    }
    // And some of exactly 100 kB.
    out.push('hsl(' + ' '.repeat(100000 - 6) + '1)');
    out.push('r'.repeat(100000));
    return out;
}

// The page's answers and the browser's for each input: the page's parse,
// whether CSS takes it as a colour, and the canvas's colour of it.
function answers(inputs) {
    return b.page.evaluate((inputs) => inputs.map((text) => {
        const mine = window.hslview.tool('colour').parse(text);
        if (mine.error)
            return { error: mine.error };
        const c = document.createElement('canvas').getContext('2d');
        c.fillStyle = '#010203';
        c.fillStyle = text;
        return { mine, css: CSS.supports('color', text), style: c.fillStyle };
    }), inputs);
}

// The sRGB bytes (unrounded) of an HSL colour, worked out as CSS does.
function rgbOf({ h, s, l }) {
    const a = s * Math.min(l, 1 - l);
    const f = (n) => {
        const k = (n + h / 30) % 12;
        return 255 * (l - a * Math.max(-1, Math.min(k - 3, 9 - k, 1)));
    };
    return [f(0), f(8), f(4)];
}

// The canvas's colour: #rrggbb, or rgba(r, g, b, a).
function styleOf(style) {
    if (style[0] === '#')
        return { rgb: [1, 3, 5].map((i) => parseInt(style.slice(i, i + 2), 16)), alpha: 1 };
    const m = /^rgba?\(([\d.]+), ([\d.]+), ([\d.]+)(?:, ([\d.]+))?\)$/.exec(style);
    assert.ok(m, 'canvas colour ' + style);
    return { rgb: [m[1], m[2], m[3]].map(Number), alpha: m[4] === undefined ? 1 : Number(m[4]) };
}

test('every colour input is answered; every colour taken is the browser\'s, within one unit of 255', async () => {
    const inputs = colourInputs(random(24));
    let taken = 0;
    const kinds = new Set();
    for (let at = 0; at < inputs.length; at += 100) {
        const batch = inputs.slice(at, at + 100);
        const got = await answers(batch);
        got.forEach((g, k) => {
            const text = batch[k], shown = JSON.stringify(text.length > 80 ? text.slice(0, 80) + '…' : text);
            if (text.length > 200) {
                assert.ok(g.error && g.error.includes('at most 200 characters'), `${shown}: ${JSON.stringify(g)}`);
                return;
            }
            if (g.error) {
                assert.ok(typeof g.error === 'string' && g.error.length < 400, `${shown}: ${g.error}`);
                return;
            }
            taken += 1;
            kinds.add(text.trim().slice(0, 3).toLowerCase());
            assert.ok(g.css, `${shown}: taken by the page, not a colour to the browser`);
            const { h, s, l, alpha } = g.mine;
            assert.ok(h >= 0 && h < 360 && s >= 0 && s <= 1 && l >= 0 && l <= 1 && alpha >= 0 && alpha <= 1,
                      `${shown}: ${JSON.stringify(g.mine)}`);
            const page = rgbOf(g.mine), browser = styleOf(g.style);
            // A saturation past 100% the page holds at 100%, as Firefox
            // does; Chromium holds it on some paths of its parser and not
            // on others (hsl(0 150% 30%) and HSL(0 150% 30%) differ), so
            // those are checked in Firefox.
            if (!(g.mine.held && b.name === 'chromium'))
                page.forEach((v, i) => assert.ok(Math.abs(v - browser.rgb[i]) <= 1,
                    `${shown}: the page's ${page.map((x) => x.toFixed(2))}, the browser's ${g.style}`));
            assert.ok(Math.abs(alpha - browser.alpha) <= 0.01, `${shown}: alpha ${alpha}, the browser's ${g.style}`);
        });
    }
    // Enough of every form taken to mean something.
    assert.ok(taken >= 400, `${taken} of ${inputs.length} taken`);
    for (const form of ['#', 'rgb', 'hsl', 'red'])
        assert.ok([...kinds].some((k) => k.startsWith(form)), `no ${form} taken`);
});

test('the named colours are the 148 of CSS, each the browser\'s', async () => {
    const names = await b.page.evaluate(() => window.hslview.tool('colour').names());
    assert.equal(new Set(names).size, 148);
    const got = await answers(names);
    got.forEach((g, k) => {
        assert.ok(!g.error && g.css, `${names[k]}: ${JSON.stringify(g)}`);
        const browser = styleOf(g.style).rgb, page = rgbOf(g.mine);
        page.forEach((v, i) => assert.ok(Math.abs(v - browser[i]) <= 0.5, `${names[k]}: ${page} for ${g.style}`));
    });
});

// Links -----------------------------------------------------------------

const LIMITS = { tilt: 180, azimuth: 359 };
const MODES = ['prism', 'tree', 'wireframe', 'axes', 'gamma'];

// A link's parts, each with what it is: an angle and its value, a mode, or
// a part to be left out.
function linkParts(r) {
    const parts = [];
    const count = r.pick([0, 1, 3, 10, 40, 400]);
    const junk = 'abcxyz=%&_-.0123456789 ';
    for (let i = 0; i < count; ++i) {
        const kind = r.int(5);
        if (kind === 0) {
            const name = r.pick(['tilt', 'azimuth']);
            const value = r.int(LIMITS[name] + 1);
            const zeros = r.next() < 0.1 ? '000' : '';
            const raw = name + '=' + zeros + value;
            parts.push({ raw: r.next() < 0.1 ? encodeURIComponent(raw) : raw, angle: name, value });
        } else if (kind === 1) {
            const name = r.pick(MODES);
            parts.push({ raw: name, mode: name });
        } else if (kind === 2) {
            const name = r.pick(['tilt', 'azimuth']);
            // Among them long digit runs that end in something else, where
            // a pattern that backtracks takes time exponential in the run.
            const value = r.pick([String(LIMITS[name] + 1 + r.int(1000)), '9'.repeat(r.pick([3, 30, 3000])), '1.5', '-3',
                                  '', 'x', ' 1', '1 ', '0x10', '1e2',
                                  '1'.repeat(r.pick([40, 3000])) + r.pick(['x', ' ', '.5'])]);
            parts.push({ raw: name + '=' + encodeURIComponent(value), bad: name + '=' + value });
        } else if (kind === 3) {
            const text = r.pick(['foo', 'prism=1', 'constructor', '__proto__', 'toString=1', 'tilt', 'Tilt=5',
                                 'hasOwnProperty', '%E0%A4%A', '%']);
            parts.push({ raw: text, bad: (() => { try { return decodeURIComponent(text); } catch (e) { return text; } })() });
        } else {
            const n = r.next() < 0.02 ? 50000 : r.pick([1, 10, 100, 1000]);
            let text = '';
            for (let k = 0; k < n; ++k)
                text += r.pick(junk);
            // One part: no '&' inside, not empty, and not a part of another
            // kind by chance.
            text = 'q' + text.replace(/&/g, '');
            parts.push({ raw: encodeURIComponent(text), bad: text });
        }
    }
    return parts;
}

test('every link is answered with its view, and a note of at most five parts, each cut short', async () => {
    const r = random(23);
    const links = [];
    for (let i = 0; i < 300; ++i) {
        const parts = linkParts(r);
        // Empty parts between, and the whole within 100 kB.
        let hash = '#' + parts.map((p) => p.raw + (r.next() < 0.1 ? '&' : '')).join('&');
        if (hash.length > 100000)
            continue;
        links.push({ hash, parts });
    }
    links.push({ hash: '#' + '&'.repeat(99999), parts: [] });
    assert.ok(links.length > 250);
    for (let at = 0; at < links.length; at += 20) {
        const batch = links.slice(at, at + 20);
        const got = await b.page.evaluate((hashes) => hashes.map((hash) => {
            const link = window.hslview.tool('link'), parsed = link.parse(hash);
            return { want: parsed.want, ignored: parsed.ignored.length, note: link.noteOf(parsed) };
        }), batch.map((l) => l.hash));
        got.forEach((g, k) => {
            const { hash, parts } = batch[k];
            const shown = hash.length > 80 ? hash.slice(0, 80) + '…' : hash;
            const want = { tilt: 75, azimuth: 0 };
            const times = {};
            for (const p of parts) {
                if (p.angle)
                    want[p.angle] = p.value;
                const name = p.angle || p.mode;
                if (name)
                    times[name] = (times[name] || 0) + 1;
            }
            const bad = parts.filter((p) => p.bad !== undefined);
            assert.deepEqual([g.want.tilt, g.want.azimuth], [want.tilt, want.azimuth], shown);
            assert.deepEqual([...g.want.modes].sort(), MODES.filter((m) => times[m]).sort(), shown);
            assert.equal(g.ignored, bad.length, shown);
            // The note: the first five left out, each cut to 32 characters,
            // how many more; each name given more than once.
            const cut = (t) => (t.length > 32 ? t.slice(0, 32) + '…' : t);
            let from = 0;
            for (const p of bad.slice(0, 5)) {
                const i = g.note.indexOf(cut(p.bad), from);
                assert.ok(i >= 0, `${shown}: ${JSON.stringify(cut(p.bad))} not in the note ${g.note}`);
                from = i + cut(p.bad).length;
            }
            assert.equal(g.note.includes(`and ${bad.length - 5} more`), bad.length > 5, `${shown}: ${g.note}`);
            for (const [name, n] of Object.entries(times))
                assert.equal(g.note.includes(`${name} given ${n === 2 ? 'twice' : n + ' times'}`), n > 1,
                             `${shown}: ${g.note}`);
            assert.ok(g.note.length <= 5 * 60 + 30 + 7 * 45, `${shown}: a note of ${g.note.length} characters`);
            assert.equal(g.note === '', bad.length === 0 && Object.values(times).every((n) => n === 1), shown);
        });
    }
});
