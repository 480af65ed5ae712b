// The link to the view: the address's fragment says the view
// (#tilt=75&azimuth=0&prism...), a link opened at load or on the open page
// is turned into the keys that give its view, and the fragment follows the
// view as it changes.
(function () {
    'use strict';

    const viewer = window.hslview;
    const { codes, defaults, limits } = viewer;

    // The modes a link names, in the link's order: whether each is on in a
    // view, and the key that switches it (P, T, A) or the keys that set it
    // on and off (W and S, 1 and 0).
    const modes = {
        prism: { on: (v) => v.prism, keys: 'p' },
        tree: { on: (v) => v.tree, keys: 't' },
        wireframe: { on: (v) => !v.surface, keys: ['w', 's'] },
        axes: { on: (v) => v.axes, keys: 'a' },
        gamma: { on: (v) => v.gamma, keys: ['1', '0'] },
    };
    const own = (table, name) => Object.prototype.hasOwnProperty.call(table, name);

    // The fragment of view v, without its '#'.
    function fragment(v) {
        const parts = ['tilt=' + v.tilt, 'azimuth=' + v.azimuth];
        for (const name of Object.keys(modes))
            if (modes[name].on(v))
                parts.push(name);
        return parts.join('&');
    }

    // The link's view: angles and modes, and the parts left out, each with
    // why.
    function parse(hash) {
        const want = { tilt: defaults.tilt, azimuth: defaults.azimuth, modes: [] };
        const ignored = [];
        for (const part of hash.replace(/^#/, '').split('&')) {
            if (part === '')
                continue;
            let text = part;
            try {
                text = decodeURIComponent(part);
            } catch (e) {
                // not percent-encoded properly: taken as it is
            }
            const eq = text.indexOf('=');
            const name = eq < 0 ? text : text.slice(0, eq);
            const value = eq < 0 ? null : text.slice(eq + 1);
            if (own(limits, name) && value !== null) {
                if (!/^\d+$/.test(value))
                    ignored.push(text + ' (not a whole number)');
                else if (Number(value) > limits[name])
                    ignored.push(text + ' (out of range 0..' + limits[name] + ')');
                else
                    want[name] = Number(value);
            } else if (own(modes, name) && value === null) {
                if (!want.modes.includes(name))
                    want.modes.push(name);
            } else {
                ignored.push(text + ' (unknown)');
            }
        }
        return { want, ignored };
    }

    // The keys that take the viewer's view to the link's, the angles the
    // short way round.
    function apply(hash) {
        const { want, ignored } = parse(hash);
        const v = viewer.view;
        for (const name of Object.keys(modes)) {
            const { on, keys } = modes[name];
            const wanted = want.modes.includes(name);
            if (on(v) !== wanted)
                viewer.press(false, typeof keys === 'string' ? keys : keys[wanted ? 0 : 1]);
        }
        const a = ((want.azimuth - v.azimuth) % 360 + 360) % 360;
        for (let i = 0; i < Math.min(a, 360 - a); ++i)
            viewer.press(true, a <= 180 ? codes.left : codes.right);
        const t = want.tilt - v.tilt;
        for (let i = 0; i < Math.abs(t); ++i)
            viewer.press(true, t > 0 ? codes.up : codes.down);
        if (ignored.length)
            viewer.note('Ignored in the link: ' + ignored.join('; ') + '.');
    }

    // The link of the first start's view; a restart starts in the default
    // view.
    let linked = false;
    viewer.on('start', () => {
        if (!linked) {
            linked = true;
            apply(location.hash);
        }
    });

    // A link opened on the open page, or the address's fragment edited.
    window.addEventListener('hashchange', () => {
        if (viewer.view && !viewer.stopped && viewer.frames > 0 && location.hash !== '#' + fragment(viewer.view))
            apply(location.hash);
    });

    // The fragment follows the view, at most every linkEvery ms: WebKit
    // refuses more than 100 history changes in 30 s (a held key draws 30
    // frames a second), so a change within that time of the last one is
    // written when it is over, the latest view then.
    const linkEvery = 500;
    let linkWritten = -Infinity, linkTimer = 0;

    function write() {
        linkTimer = 0;
        linkWritten = performance.now();
        if (!viewer.view)
            return;
        const frag = '#' + fragment(viewer.view);
        if (location.hash === frag)
            return;
        try {
            history.replaceState(history.state, '', frag);
        } catch (e) {
            location.replace(frag);
        }
    }

    // A change not yet written goes in at once when the viewer stops or the
    // page goes, so that a reload shows it.
    function flush() {
        if (linkTimer) {
            clearTimeout(linkTimer);
            write();
        }
    }

    window.addEventListener('pagehide', flush);
    viewer.on('stop', flush);

    viewer.on('frame', () => {
        if (linkTimer)
            return;
        const wait = linkWritten + linkEvery - performance.now();
        if (wait <= 0)
            write();
        else
            linkTimer = setTimeout(write, wait);
    });

    // For the page's other tools: the view's link as it is now, whether or
    // not the address has caught up with it yet.
    viewer.link = { fragment, parse, flush,
                    now: () => location.href.replace(/#.*$/, '') + '#' + fragment(viewer.view) };
})();
