"""The web page's frame time in headless Chromium: for the start view and
the heaviest view (Surface, Prism, Solid), real Left and Right key events
turn the view back and forth, and the page's own clock gives, per frame,
the module's frame (idle and display), the copy into RGBA, the canvas
update, their sum, and the time from the key event to the canvas
updated. The first frames are left out: the browser runs the module's
code unoptimised at first and swaps in its optimised code over the first
ten frames or so. Prints the medians in ms as CSV lines:
  page/NAME/PART,MEDIAN

  page_bench.py PAGE_DIR [FRAMES]
"""

import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'web'))
import browser  # noqa: E402

VIEWS = [('start_surface_pyramid_solid', []), ('heaviest_surface_prism_solid', ['P'])]
PARTS = ['fromKey', 'total', 'frame', 'rgba', 'canvas']
warmup = 16


def main():
    page = os.path.abspath(sys.argv[1])
    frames = int(sys.argv[2]) if len(sys.argv) > 2 else 31
    b = browser.Browser()
    try:
        for name, keys in VIEWS:
            b.open('file://' + os.path.join(page, 'index.html'))
            b.press(keys)
            taken = b.settle(len(keys))['keys']
            times = {p: [] for p in PARTS}
            for i in range(warmup + frames):
                b.press(['left' if i % 2 == 0 else 'right'])
                taken += 1
                last = b.settle(taken)['last']
                if i < warmup:
                    continue
                for p in PARTS:
                    times[p].append(last[p])
            for p in PARTS:
                print('page/%s/%s,%.2f' % (name, p, statistics.median(times[p])))
    finally:
        b.close()


if __name__ == '__main__':
    main()
