// The pace of turns, on a clock handed in (now, later, cancel, as
// performance.now, setTimeout and clearTimeout): a held arrow button's
// repeat, and when the drafts of turns give way to the sharp picture.
'use strict';
window.hslview.define('pace', {}, function () {

    // A held key's pace: the pause before the repeat, then a step every
    // 33 ms (30 a second), each due a whole number of steps after the
    // repeat began, so that a late step does not put off the ones after it;
    // after one held up by more than a step the steps go on from it.
    const repeatDelay = 400, repeatEvery = 33;

    // Calls step at once, then repeatedly after the pause, until stop().
    function repeater(clock, step) {
        let timer = null, begun = 0, steps = 0;
        const next = () => {
            const now = clock.now();
            if (now - (begun + steps * repeatEvery) > repeatEvery)
                begun = now - steps * repeatEvery;
            steps += 1;
            timer = clock.later(tick, Math.max(0, begun + steps * repeatEvery - now));
        };
        const tick = () => {
            step();
            next();
        };
        step();
        timer = clock.later(() => {
            begun = clock.now();
            tick();
        }, repeatDelay);
        return { stop: () => clock.cancel(timer) };
    }

    // Drafts while turns keep coming, and the sharp picture once they have
    // stopped for longer than their repeat. Time counts only while the page
    // is not drawing: a frame's time, and the browser's work on the canvas
    // after it up to the page's next task, would otherwise pass for a pause
    // and let a sharp picture in before a turn that was held up behind it.
    //
    // The pause waited for, in time not spent drawing, is one and a half
    // times the longest time between turns among the last few (whatever
    // filled it: turns held up behind a frame come together, and the time
    // from the one before says little), at least minSettle (half as long
    // again as a held key's repeat) and at most maxSettle. A turn more than
    // maxSettle not spent drawing after the one before came on its own and
    // begins anew; it waits minSettle. A turn after more than rested ms
    // not spent drawing is drawn sharp at once, with no draft: a held key's
    // or button's first repeat comes sooner after its press, so that the
    // frame holds up no turn of a hold.
    const minSettle = 50, maxSettle = 200, paced = 4, rested = 1000;

    // turn(): a turn came now; returns whether it is to be drafted (else
    // sharp() does not follow). drew(start): the page has drawn from start
    // until now, and draws on until its next task. sharp() is called once
    // the last turn's pause is over, with no turn after it. stop(): no
    // sharp picture is due.
    function settler(clock, sharp) {
        let last = -Infinity;   // when the last turn came
        let drawn = 0;          // ms spent drawing since then, drawing under way aside
        let drawing = null;     // when the drawing under way began, null if none
        let wait = 0;           // the pause the last turn waits for, 0 if none
        let gaps = [];          // the times between the last few turns, latest last
        let timer = null;

        // The time since the last turn not spent drawing.
        const quiet = (now) => now - last - drawn - (drawing === null ? 0 : now - Math.max(drawing, last));

        const arm = (ms) => {
            clock.cancel(timer);
            timer = clock.later(check, Math.max(0, ms));
        };
        // Drawing under way holds the pause, and its end looks again.
        const check = () => {
            timer = null;
            if (!wait || drawing !== null)
                return;
            // Timers keep whole milliseconds.
            const left = wait - quiet(clock.now());
            if (left >= 1)
                return arm(left);
            wait = 0;
            sharp();
        };
        const ended = () => {
            const now = clock.now();
            drawn += now - Math.max(drawing, last);
            drawing = null;
            if (wait)
                arm(wait - quiet(now));
        };

        return {
            turn() {
                const now = clock.now(), q = quiet(now);
                gaps = q > maxSettle ? [] : [...gaps.slice(1 - paced), now - last];
                wait = q > rested ? 0 : Math.min(maxSettle, Math.max(minSettle, 1.5 * Math.max(0, ...gaps)));
                last = now;
                drawn = 0;
                if (wait)
                    arm(wait);
                return wait > 0;
            },
            drew(start) {
                if (drawing !== null)
                    return;
                drawing = start;
                clock.later(ended, 0);
            },
            stop() {
                wait = 0;
                clock.cancel(timer);
            },
        };
    }

    // The page's clock.
    const clock = { now: () => performance.now(), later: (f, ms) => setTimeout(f, ms), cancel: (t) => clearTimeout(t) };

    return { clock, repeater, settler };
});
