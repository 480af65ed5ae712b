// Turning by itself: the azimuth turns at a chosen speed, as many left
// arrow keys as whole degrees are due (the keys' own pictures, drafts at
// large sizes too), until a key, a drag or a button; stopped, it asks for
// no frame; hidden, it pauses. Offers its setting for the link (told when
// it changes, 'turn') and useClock, by which a test counts frames, not time.
'use strict';
window.hslview.define('turn', { needs: ['viewer'], emits: ['turn'] }, function ({ viewer }, tell) {
    const box = document.getElementById('turn-on');
    const choice = document.getElementById('turn-speed');
    const canvas = document.getElementById('view');
    const slowest = 20, fastest = 60, every = 5;  // degrees a second

    // now, next and cancel, as performance.now, requestAnimationFrame and
    // cancelAnimationFrame.
    let clock = { now: () => performance.now(), next: (f) => requestAnimationFrame(f),
                  cancel: (id) => cancelAnimationFrame(id) };
    let speed = 0;      // degrees a second, 0 when stopped
    let request = 0;    // the clock's pending call, 0 if none
    let from = 0, done = 0;  // when the count began, degrees turned since
    let sending = false;     // whether the viewer's key is this one's

    function step() {
        request = 0;
        const due = Math.floor(speed * (clock.now() - from) / 1000);
        sending = true;
        try {
            for (; done < due && speed && !viewer.stopped; ++done)
                viewer.press(true, viewer.codes.left);
        } finally {
            sending = false;
        }
        if (speed && !viewer.stopped)
            request = clock.next(step);
    }

    // The count begun anew from now, if turning and shown.
    function resume() {
        if (request)
            clock.cancel(request);
        request = 0;
        if (speed && !viewer.stopped && !document.hidden) {
            from = clock.now();
            done = 0;
            request = clock.next(step);
        }
    }

    // Turning at rate degrees a second (the nearest offered), 0 stopped.
    function set(rate) {
        const was = speed;
        speed = rate > 0 ? Math.min(fastest, Math.max(slowest, every * Math.round(rate / every))) : 0;
        box.checked = speed > 0;
        if (speed)
            choice.value = String(speed);
        if (speed !== was) {
            resume();
            tell('turn');
        }
    }
    const stop = () => set(0);

    box.addEventListener('change', () => set(box.checked ? Number(choice.value) : 0));
    choice.addEventListener('change', () => { if (speed) set(Number(choice.value)); });

    // Any key, drag or button stops it, but for its own controls.
    const button = (e) => e.target instanceof Element && e.target.closest('button');
    viewer.on('key', () => { if (!sending) stop(); });
    document.addEventListener('keydown', (e) => { if (e.target !== box && e.target !== choice) stop(); }, true);
    document.addEventListener('pointerdown', (e) => { if (e.target === canvas || button(e)) stop(); }, true);
    document.addEventListener('click', (e) => { if (button(e)) stop(); }, true);
    document.addEventListener('visibilitychange', resume);
    viewer.on('stop', () => {
        stop();
        box.disabled = choice.disabled = true;
    });
    viewer.on('start', () => { box.disabled = choice.disabled = false; });

    // Another clock from now on (the count begun anew on it).
    function useClock(c) {
        if (request)
            clock.cancel(request);
        request = 0;
        clock = c;
        resume();
    }

    return { speed: () => speed, set, useClock };
});
