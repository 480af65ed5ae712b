// Full screen keeps the tools at hand: there the key buttons and the views
// stand in a row over the picture's foot, faded once the pointer rests off
// it, shown again at a move, a tap or a key; back in place after.
'use strict';
window.hslview.define('screenbar', {}, function () {
    const stage = document.getElementById('stage');
    const homes = ['keys', 'views'].map((id) => {
        const e = document.getElementById(id);
        return { e, parent: e.parentNode, next: e.nextSibling };
    });
    const bar = document.createElement('div');
    bar.id = 'screen-tools';
    bar.hidden = true;
    stage.appendChild(bar);

    const rest = 2500;  // ms
    let timer = 0, over = false;

    function show() {
        if (bar.hidden)
            return;
        bar.classList.remove('resting');
        clearTimeout(timer);
        timer = over ? 0 : setTimeout(() => bar.classList.add('resting'), rest);
    }

    document.addEventListener('fullscreenchange', () => {
        const on = document.fullscreenElement === stage;
        if (on === !bar.hidden)
            return;
        clearTimeout(timer);
        bar.hidden = !on;
        bar.classList.remove('resting');
        for (const { e, parent, next } of homes)
            on ? bar.appendChild(e) : parent.insertBefore(e, next);
        show();
    });
    stage.addEventListener('pointermove', show);
    stage.addEventListener('pointerdown', show, true);
    document.addEventListener('keydown', show, true);
    bar.addEventListener('pointerenter', () => { over = true; show(); });
    bar.addEventListener('pointerleave', () => { over = false; show(); });
});
