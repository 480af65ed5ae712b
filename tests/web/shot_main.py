"""A picture of the web page for the README, taken from the real page in
headless Chromium: the canvas at the start view with the buttons under it.

  shot_main.py PAGE_DIR OUT.png
"""

import base64
import os
import sys

import browser


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    page, out = os.path.abspath(sys.argv[1]), sys.argv[2]
    b = browser.Browser(width=816, height=740)
    try:
        b.open('file://' + os.path.join(page, 'index.html'))
        b.next_frames(2)
        # The page's content: canvas, buttons and the line under them.
        r = b.driver.execute_script(
            'const r = document.querySelector("main").getBoundingClientRect();'
            'return {x: 0, y: 0, width: r.right + r.left, height: r.bottom + r.top};')
        shot = b.driver.execute_cdp_cmd('Page.captureScreenshot', {
            'format': 'png', 'captureBeyondViewport': True,
            'clip': dict(r, scale=1)})
        with open(out, 'wb') as f:
            f.write(base64.b64decode(shot['data']))
    finally:
        b.close()
    print(out)


if __name__ == '__main__':
    main()
