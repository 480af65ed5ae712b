// A slider with its number: the two kept equal, the slider's value named
// for screen readers (aria-valuetext), Page Up and Page Down moving it by
// a big step alike in every browser, and each value the user sets handed
// on. The arrows, Home and End are the browser's own.
'use strict';
window.hslview.define('ranges', { needs: [] }, function () {
    // range and number: the two inputs, with their min and max; big: the
    // step of Page Up and Page Down; words(v): the value as a screen reader
    // says it; input(v): called with each whole value the user sets.
    // Returns value() and set(v), which shows v without calling input.
    function slider(range, number, { big, words, input }) {
        const min = Number(range.min), max = Number(range.max);

        function show(v) {
            range.value = v;
            number.value = v;
            range.setAttribute('aria-valuetext', words(v));
        }

        function take(v) {
            show(v);
            input(v);
        }

        range.addEventListener('input', () => take(Number(range.value)));
        range.addEventListener('keydown', (e) => {
            if (e.key !== 'PageUp' && e.key !== 'PageDown')
                return;
            e.preventDefault();
            const now = Number(range.value);
            const v = Math.min(max, Math.max(min, now + (e.key === 'PageUp' ? big : -big)));
            if (v !== now)
                take(v);
        });
        // A whole number in range is taken as it is typed; anything else
        // goes back to the slider's value once the field is left.
        const typed = () => (number.value === '' ? NaN : Number(number.value));
        number.addEventListener('input', () => {
            const v = typed();
            if (Number.isInteger(v) && v >= min && v <= max) {
                range.value = v;
                range.setAttribute('aria-valuetext', words(v));
                input(v);
            }
        });
        number.addEventListener('change', () => {
            if (typed() !== Number(range.value))
                number.value = range.value;
        });
        show(Number(range.value));
        return { value: () => Number(range.value), set: show };
    }

    return { slider };
});
