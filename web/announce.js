// What is said to a screen reader, politely: the colour found and each
// colour marked, in words (its hue, where it lies, how light it looks),
// once when it is found or added, never as the view turns.
(function () {
    'use strict';

    const viewer = window.hslview;
    const perceived = window.hslviewPerceived;
    const said = document.getElementById('said');

    function say(prefix, c) {
        if (!c || !viewer.exports || !viewer.view)
            return;
        const rgb = window.hslviewColour.hslToRgb(c.h, c.s, c.l);
        said.textContent = prefix + c.given + ': ' +
            perceived.words(c.h, c.s, c.l, viewer.view, viewer.place(c.h, c.s, c.l), rgb) + '.';
    }

    window.hslviewFinder.on('change', () => say('Found ', window.hslviewFinder.current()));
    document.addEventListener('hslview-marks', (e) => {
        if (e.detail.added)
            say('Marked ', e.detail.added);
    });
})();
