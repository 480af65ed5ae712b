// Hue, saturation and lightness of the colour found, by sliders: moving one
// moves the colour found and its marker (a copy, where the colour found is
// a marked one: the mark stays), and a colour found otherwise moves them.
// With "follow the colour", the slice and the hue page, where on, follow
// the colour's lightness and hue, and their own sliders wait meanwhile.
'use strict';
window.hslview.define('sliders', { needs: ['viewer', 'colour', 'finder', 'ranges'] },
                      function ({ viewer, colour: colours, finder, ranges }) {
    const byId = (id) => document.getElementById(id);
    const follow = byId('follow');
    const cutInputs = ['slice-level', 'slice-number', 'hue-page-angle', 'hue-page-number'].map(byId);

    // The colour the sliders show: the colour found, else theirs.
    function colour() {
        return finder.current() || { h: h.value(), s: s.value() / 100, l: l.value() / 100 };
    }

    function move(channel, v) {
        const c = { ...colour(), [channel]: channel === 'h' ? v : v / 100 };
        finder.set(c.h, c.s, c.l, colours.hslExact(c.h, c.s, c.l));
    }

    const percent = (v) => v + ' percent';
    const h = ranges.slider(byId('hue'), byId('hue-number'),
                            { big: 30, words: (v) => v + ' degrees', input: (v) => move('h', v) });
    const s = ranges.slider(byId('saturation'), byId('saturation-number'),
                            { big: 10, words: percent, input: (v) => move('s', v) });
    const l = ranges.slider(byId('lightness'), byId('lightness-number'),
                            { big: 10, words: percent, input: (v) => move('l', v) });

    // The whole degrees and percent nearest the colour.
    const whole = (c) => ({ h: Math.round(c.h) % 360, s: Math.round(c.s * 100), l: Math.round(c.l * 100) });

    // The cuts that are on, at the colour's lightness and hue.
    function followColour() {
        const c = finder.current();
        const following = follow.checked && c !== null;
        for (const input of cutInputs)
            input.disabled = following;
        const v = viewer.view;
        if (!following || !v || viewer.stopped)
            return;
        const w = whole(c);
        const slice = v.slice >= 0 ? w.l : -1, hue = v.hue >= 0 ? w.h : -1;
        if (slice !== v.slice || hue !== v.hue)
            viewer.cut(slice, hue);
    }

    viewer.on('found', () => {
        const c = finder.current();
        if (c) {
            const w = whole(c);
            h.set(w.h);
            s.set(w.s);
            l.set(w.l);
        }
        followColour();
    });
    follow.addEventListener('change', followColour);
    // A cut switched on while following starts at the colour.
    viewer.on('frame', followColour);
});
