"""The web page's frame time in headless Chromium, for the start view and
the heaviest view (Surface, Prism, Solid), turned back and forth by Left
and Right. The page's own clock gives, per frame, the module's frame (idle
and display), the copy into RGBA, the canvas update, their sum, and the
time from the key event to the canvas updated.

Two ways: real key events one at a time, each sent once the frame of the
one before is on the canvas, so the page sits idle for a moment between
frames, as between a user's presses; and held, the next key sent in the
animation frame that drew the last one, frames back to back, as under a
held key and as the desktop's real frame is measured. The first frames
are left out: the browser runs the module's code unoptimised at first and
swaps in optimised code over about the first ten frames.

Prints the medians in ms as CSV lines page/VIEW/WAY/PART,MEDIAN.
  page_bench.py PAGE_DIR [FRAMES]
"""

import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'web'))
import browser  # noqa: E402

VIEWS = [('start_surface_pyramid_solid', []), ('heaviest_surface_prism_solid', ['P'])]
PARTS = ['fromKey', 'total', 'frame', 'rgba', 'canvas']
WARMUP = 16

# Frames back to back: each key goes in right after the frame of the last
# one, from an animation frame callback that runs after the page's own.
HELD = '''
const done = arguments[arguments.length - 1], count = arguments[0], parts = arguments[1];
const s = window.hslview, out = [];
let i = 0;
const key = () => document.dispatchEvent(new KeyboardEvent('keydown',
    {key: i % 2 ? 'ArrowRight' : 'ArrowLeft', bubbles: true}));
const step = () => {
    if (i > 0) out.push(parts.map((p) => s.last[p]));
    if (++i > count) return done(out);
    key();
    requestAnimationFrame(step);
};
step();
'''


def medians(rows):
    return {p: statistics.median(r[k] for r in rows) for k, p in enumerate(PARTS)}


def main():
    page = os.path.abspath(sys.argv[1])
    frames = int(sys.argv[2]) if len(sys.argv) > 2 else 31
    b = browser.Browser()
    try:
        for name, keys in VIEWS:
            b.open('file://' + os.path.join(page, 'index.html'))
            b.press(keys)
            taken = b.settle(len(keys))['keys']
            rows = []
            for i in range(WARMUP + frames):
                b.press(['left' if i % 2 == 0 else 'right'])
                taken += 1
                last = b.settle(taken)['last']
                if i >= WARMUP:
                    rows.append([last[p] for p in PARTS])
            held = b.driver.execute_async_script(HELD, frames, PARTS)
            for way, m in (('key', medians(rows)), ('held', medians(held))):
                for p in PARTS:
                    print('page/%s/%s/%s,%.2f' % (name, way, p, m[p]))
    finally:
        b.close()


if __name__ == '__main__':
    main()
