// Full screen keeps the tools at hand: while the picture fills the screen,
// the key buttons and the views stand in a compact row over its foot,
// hidden once the pointer has rested a while and shown again by a move, a
// tap or a key. Leaving full screen puts them back in their places.
(function () {
    'use strict';

    const stage = document.getElementById('stage');
    const moved = [document.getElementById('keys'), document.getElementById('views')];
    // Where each stood: its parent and the node after it.
    const homes = moved.map((e) => ({ e, parent: e.parentNode, next: e.nextSibling }));

    const bar = document.createElement('div');
    bar.id = 'screen-tools';
    bar.hidden = true;
    stage.appendChild(bar);

    // How long the pointer rests before the row hides, in ms.
    const rest = 2500;
    let timer = 0;
    let over = false;  // whether the pointer is over the row

    function show() {
        if (bar.hidden)
            return;
        bar.classList.remove('resting');
        clearTimeout(timer);
        timer = over ? 0 : setTimeout(() => bar.classList.add('resting'), rest);
    }

    document.addEventListener('fullscreenchange', () => {
        if (document.fullscreenElement === stage) {
            for (const { e } of homes)
                bar.appendChild(e);
            bar.hidden = false;
            show();
        } else if (!bar.hidden) {
            clearTimeout(timer);
            timer = 0;
            bar.hidden = true;
            bar.classList.remove('resting');
            for (const { e, parent, next } of homes)
                parent.insertBefore(e, next);
        }
    });

    stage.addEventListener('pointermove', show);
    stage.addEventListener('pointerdown', show, true);
    document.addEventListener('keydown', show, true);
    bar.addEventListener('pointerenter', () => { over = true; show(); });
    bar.addEventListener('pointerleave', () => { over = false; show(); });
})();
