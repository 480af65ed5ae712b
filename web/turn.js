// Turning by itself: the azimuth turns steadily at a chosen speed, whole
// degrees a step as the left arrow key turns it (so that the pictures are
// the keys' own, drafts at large sizes included), until any key, a drag or
// a button stops it. Stopped, it asks for no frame at all; while the page is
// hidden it pauses. window.hslviewTurn is its setting for the link and its
// clock, which a test may replace to count frames instead of time.
(function () {
    'use strict';

    const viewer = window.hslview;
    const box = document.getElementById('turn-on');
    const speedInput = document.getElementById('turn-speed');
    const canvas = document.getElementById('view');

    // The speeds, degrees a second, as the choice offers them.
    const slowest = 20, fastest = 60, every = 5;

    // The clock: the time in milliseconds, and a call at the next animation
    // frame, which cancel takes back.
    const turn = {
        clock: {
            now: () => performance.now(),
            next: (f) => requestAnimationFrame(f),
            cancel: (id) => cancelAnimationFrame(id),
        },
    };

    let speed = 0;       // degrees a second while turning, 0 when stopped
    let request = 0;     // the pending call of the clock, 0 if none
    let from = 0;        // when the degrees counted since began
    let done = 0;        // degrees turned since then
    let sending = false; // whether the keys the viewer takes are this one's
    const listeners = [];

    const changed = () => listeners.forEach((f) => f());

    function step() {
        request = 0;
        if (!speed || viewer.stopped)
            return;
        const due = Math.floor(speed * (turn.clock.now() - from) / 1000);
        sending = true;
        try {
            for (; done < due && speed; ++done)
                viewer.press(true, viewer.codes.left);
        } finally {
            sending = false;
        }
        if (speed && !viewer.stopped)
            request = turn.clock.next(step);
    }

    // Counts the degrees anew from now, if turning and shown.
    function resume() {
        if (request)
            turn.clock.cancel(request);
        request = 0;
        if (!speed || viewer.stopped || document.hidden)
            return;
        from = turn.clock.now();
        done = 0;
        request = turn.clock.next(step);
    }

    // Turning at rate degrees a second (slowest..fastest in steps of every;
    // others are brought to the nearest), or stopped for 0.
    function set(rate) {
        const was = speed;
        speed = rate > 0 ? Math.min(fastest, Math.max(slowest, every * Math.round(rate / every))) : 0;
        box.checked = speed > 0;
        if (speed)
            speedInput.value = String(speed);
        if (speed !== was) {
            resume();
            changed();
        }
    }

    function stop() {
        if (speed)
            set(0);
    }

    box.addEventListener('change', () => set(box.checked ? Number(speedInput.value) || slowest : 0));
    speedInput.addEventListener('change', () => {
        if (speed)
            set(Number(speedInput.value));
    });

    // Any key, drag or button stops it: the viewer's keys that are not its
    // own, and, before the page's handlers see them, keys pressed and
    // pointers pressed on the picture or a button anywhere but on its own
    // controls.
    const own = (target) => target === box || target === speedInput;
    viewer.on('key', () => { if (!sending) stop(); });
    document.addEventListener('keydown', (e) => { if (!own(e.target)) stop(); }, true);
    document.addEventListener('pointerdown', (e) => {
        if (e.target === canvas || (e.target instanceof Element && e.target.closest('button')))
            stop();
    }, true);
    document.addEventListener('click', (e) => {
        if (e.target instanceof Element && e.target.closest('button'))
            stop();
    }, true);
    document.addEventListener('visibilitychange', resume);
    viewer.on('stop', () => {
        stop();
        box.disabled = speedInput.disabled = true;
    });
    viewer.on('start', () => { box.disabled = speedInput.disabled = false; });

    // For the link: the speed while turning (0 when stopped), a new one, and
    // a call at every change of it.
    turn.speed = () => speed;
    turn.set = set;
    turn.on = (type, f) => { if (type === 'change') listeners.push(f); };
    window.hslviewTurn = turn;
})();
