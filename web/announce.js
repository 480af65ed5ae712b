// What is said to a screen reader, politely: the colour found and each
// colour marked, in words (its hue, where it lies, how light it looks),
// once when it is found or added, never as the view turns.
'use strict';
window.hslview.define('announce', { needs: ['viewer', 'colour', 'finder', 'marks', 'perceived'] },
                      function ({ viewer, colour, finder, perceived }) {
    const said = document.getElementById('said');

    function say(prefix, c) {
        if (!c || !viewer.exports || !viewer.view)
            return;
        said.textContent = prefix + c.given + ': ' +
            perceived.words(c.h, c.s, c.l, viewer.view, viewer.place(c.h, c.s, c.l), colour.hslToRgb(c.h, c.s, c.l)) +
            '.';
    }

    viewer.on('found', () => say('Found ', finder.current()));
    viewer.on('marks', (added) => say('Marked ', added));
});
