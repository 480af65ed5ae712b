// The status line and the view in words: the one writer of the status line
// and the picture's label, which name the view after every frame.
'use strict';
window.hslview.define('status', { needs: ['module', 'frames'] }, function ({ module, frames }) {
    const canvas = document.getElementById('view');
    const status = document.getElementById('status');

    // The view in words: form, modes, angles, cuts, text off.
    function describe(v) {
        const words = [v.prism ? 'Prism' : 'Pyramid', v.tree ? 'Tree' : 'Solid', v.surface ? 'Surface' : 'Wireframe',
                       v.axes ? 'axes on' : 'axes off', v.gamma ? 'gamma curve on' : 'gamma curve off',
                       `tilt ${v.tilt}\u00b0`, `azimuth ${v.azimuth}\u00b0`];
        if (v.slice >= 0)
            words.push(`slice at lightness ${v.slice}%`);
        if (v.hue >= 0)
            words.push(`page of hue ${v.hue}\u00b0`);
        if (v.text === false)
            words.push('text off');
        return words.join(', ');
    }

    // A note after the view's words, kept through the frame pending.
    let pendingNote = null;

    function show(text, className) {
        status.textContent = text;
        status.className = className;
    }

    // Says text in the status line until the next frame names the view.
    function say(text) {
        show(text, '');
    }

    // The view in words and text after it, now and with the frame pending.
    function note(text) {
        // At start-up the first frame is pending before the page has
        // asked for its animation frame.
        const exports = module.exports;
        const coming = frames.pending || (exports !== null && !module.stopped && exports.web_pending() !== 0);
        pendingNote = { text, frames: coming ? 1 : 0 };
        showState();
    }

    function showState() {
        const extra = pendingNote ? ' ' + pendingNote.text : '';
        show(describe(module.view) + '.' + extra, '');
    }

    window.hslview.on('frame', () => {
        canvas.setAttribute('aria-label', 'The HSL colour solid: ' + describe(module.view));
        if (pendingNote && pendingNote.frames-- <= 0)
            pendingNote = null;
        showState();
    });

    window.hslview.on('stop', (why) => {
        pendingNote = null;
        show(why, 'stopped');
    });

    return { describe, say, note, reset: () => { pendingNote = null; } };
});
