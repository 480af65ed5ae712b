"""The web page in a real browser: headless Chromium, real key and pointer
events, the canvas compared pixel for pixel with the native software
renderer's frame for the same keys (tests/web/frames_main.cpp).

  page_test.py PAGE_DIR WEB_FRAMES [unittest arguments, e.g. Page.test_forms]
"""

import math
import os
import struct
import sys
import tempfile
import unittest

import browser

PAGE_DIR = FRAMES = None

# States of the viewer, by the keys that lead there from the start, each a
# picture that the canvas must show exactly.
FORMS = [
    ('surface-pyramid-solid', []),
    ('surface-prism-solid', ['P']),
    ('surface-pyramid-tree', ['T']),
    ('surface-prism-tree', ['p', 't']),
    ('wireframe-pyramid-solid', ['W']),
    ('wireframe-prism-solid', ['w', 'P']),
    ('wireframe-pyramid-tree', ['W', 'T']),
    ('wireframe-prism-tree', ['W', 'P', 'T']),
    ('gamma', ['1']),
    ('gamma-prism-tree', ['P', 'T', '1']),
    ('gamma-wireframe', ['W', '1']),
    ('axes', ['A']),
    ('axes-wireframe-prism', ['a', 'W', 'P']),
    ('axes-from-below', ['A', 'P', 'up*40']),
]
TILTS = [
    ('tilt-0', ['down*75']),
    ('tilt-90', ['up*15']),
    ('tilt-91', ['up*16']),
    ('tilt-180', ['up*105']),
    ('tilt-past-180', ['up*110']),
    ('tilt-past-0', ['down*80']),
]
# Each key draws a frame here, so the long runs are in Wireframe, whose
# frames are the quickest.
AZIMUTHS = [
    ('right-at-0', ['right']),
    ('lefts-360', ['W', 'A', 'left*360']),
    # Angles whose sine or cosine the page's C library rounds otherwise.
    ('tilt-72-azimuth-15', ['down*3', 'left*15']),
    ('tilt-113-azimuth-222', ['W', 'P', 'up*38', 'right*138']),
]
# Keys that change nothing, each after keys that lead to where it changes
# nothing: no frame may be drawn. The last group the page itself ignores.
NO_FRAME = [
    ('unbound x', [], 'x'),
    ('unbound z', [], 'z'),
    ('unbound space', [], ' '),
    ('unbound 2', [], '2'),
    ('S in Surface', [], 'S'),
    ('W in Wireframe', ['W'], 'w'),
    ('1 with gamma on', ['1'], '1'),
    ('0 with gamma off', [], '0'),
    ('up at 180', ['up*105'], 'up'),
    ('down at 0', ['down*75'], 'down'),
    ('F1', [], 'F1'),
    ('Home', [], 'HOME'),
    ('Shift', [], 'SHIFT'),
]
# The buttons under the canvas, by what they are labelled with, and the
# key each stands for.
BUTTONS = [('Left', 'left'), ('Right', 'right'), ('Up', 'up'), ('Down', 'down'),
           ('W', 'W'), ('S', 'S'), ('P', 'P'), ('T', 'T'), ('A', 'A'), ('1', '1'), ('0', '0')]


def counted(keys):
    """How many of these keys the page hands to the viewer."""
    return sum(1 for k in browser.expand(keys) if k in browser.ARROWS or len(k) == 1)


def bits(x):
    return struct.pack('<d', x).hex()


class Viewer(unittest.TestCase):
    """A private browser with the page; from file:// unless a subclass
    sets url."""
    url = None

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory(prefix='hslview-page-')
        self.browser = browser.Browser()
        self.addCleanup(self.browser.close)
        self.addCleanup(self.tmp.cleanup)
        self.url = self.url or 'file://' + os.path.join(PAGE_DIR, 'index.html')

    def open(self):
        self.browser.open(self.url)

    def check_picture(self, keys, name):
        want = browser.expected(FRAMES, browser.expand(keys), self.tmp.name)
        failure = browser.compare(self.browser.canvas(), want, 'web-' + name)
        if failure:
            self.fail(failure)

    def check_states(self, states):
        for name, keys in states:
            with self.subTest(name):
                self.open()
                self.browser.press(keys)
                self.browser.settle(counted(keys))
                self.check_picture(keys, name)

    def check_console_clean(self):
        for level, text in self.browser.console():
            self.assertNotIn(level, ('SEVERE', 'WARNING'), text)


class Page(Viewer):

    def test_forms(self):
        """Eight forms, gamma and axes, each pixel for pixel."""
        self.check_states(FORMS)

    def test_tilts(self):
        """Tilts at and past their limits."""
        self.check_states(TILTS)

    def test_azimuths(self):
        """The azimuth's wrap both ways, and angles whose sine or cosine
        the page's C library rounds otherwise."""
        self.check_states(AZIMUTHS)

    def test_no_frame(self):
        """Keys that change nothing draw no frame."""
        for name, before, key in NO_FRAME:
            with self.subTest(name):
                self.open()
                self.browser.press(before)
                s = self.browser.settle(counted(before))
                self.browser.press([key])
                s2 = self.browser.settle(s['keys'] + counted([key]))
                self.browser.next_frames(3)
                s3 = self.browser.state()
                self.assertEqual((s2['frames'], s3['frames']), (s['frames'], s['frames']), name)
                self.assertFalse(s3['pending'])
                self.check_picture(before, 'noframe-' + name.replace(' ', '-'))

    def test_burst(self):
        """Keys taken before the next animation frame give one frame with all
        of their changes; a burst of real key events gives the right picture."""
        keys = ['P', 'left', 'left', 'T', 'A', 'up', '1', 'W', 'right', 's', '0', 'p', 'down']
        self.open()
        before = self.browser.state()['frames']
        # All at once, in one task, so that no animation frame comes between.
        self.browser.driver.execute_script(
            'for (const key of arguments[0])'
            '  document.dispatchEvent(new KeyboardEvent("keydown", {key: key, bubbles: true}));',
            ['p', 'ArrowLeft', 'ArrowLeft', 'a'])
        s = self.browser.settle(4)
        self.assertEqual(s['frames'], before + 1)
        self.check_picture(['p', 'left', 'left', 'a'], 'burst-one-frame')

        self.open()
        self.browser.press(keys)
        s = self.browser.settle(counted(keys))
        self.assertLessEqual(s['frames'], 1 + len(keys))
        self.check_picture(keys, 'burst')

    def test_buttons(self):
        """Every button is its key; a held arrow repeats like a held key."""
        self.open()
        d = self.browser.driver
        press = []
        for label, key in BUTTONS + [('P', 'P'), ('Left', 'left')]:
            button = d.find_element('xpath', '//div[@id="keys"]/button[@aria-label="%s" or '
                                    'normalize-space(text())="%s"]' % (label, label))
            browser.ActionChains(d).click(button).perform()
            press.append(key)
            with self.subTest(label):
                self.browser.settle(len(press))
                self.check_picture(press, 'button-' + label)

        left = d.find_element('css selector', '#keys button[aria-label="Left"]')
        keys = self.browser.state()['keys']
        browser.ActionChains(d).click_and_hold(left).pause(1.2).release().perform()
        s = self.browser.settle(self.browser.state()['keys'])
        held = s['keys'] - keys
        self.assertGreaterEqual(held, 5, 'a held arrow button should repeat')
        self.check_picture(press + ['left*%d' % held], 'button-held-left')

    def test_quit(self):
        """ESC, q and Q stop the viewer: no more frames, keys or buttons; the
        page says so and offers Restart; reloading starts it again."""
        for key in ['x1b', 'q', 'Q']:
            with self.subTest(key):
                self.open()
                self.browser.press(['P'])
                s = self.browser.settle(1)
                self.browser.press([key])
                self.browser.wait(lambda s: s['stopped'], 'viewer did not stop')
                self.browser.press(['T', 'left'])
                left = self.browser.driver.find_element('css selector', '#keys button[aria-label="Left"]')
                self.assertFalse(left.is_enabled())
                self.browser.next_frames(3)
                s2 = self.browser.state()
                self.assertEqual((s2['frames'], s2['keys'], s2['pending']), (s['frames'], 2, False))
                status = self.browser.driver.find_element('id', 'status').text
                self.assertIn('stopped', status)
                self.assertIn('Restart', status)
                self.check_picture(['P'], 'quit')
                self.check_console_clean()
                self.browser.driver.refresh()
                self.browser.wait(lambda s: s and s['frames'] == 1 and not s['stopped'],
                                  'no viewer after reloading')
                # The link in the address keeps the view across the reload.
                self.check_picture(['P'], 'quit-reloaded')

    def test_layout(self):
        """The title; the canvas 1:1 in a wide window, scaled down with its
        shape and pixelated sampling in a narrow one; a button for each
        key."""
        self.open()
        d = self.browser.driver
        self.assertEqual(d.title, 'HSL color model')
        size = 'const r = document.getElementById("view").getBoundingClientRect(); return [r.width, r.height];'
        self.assertEqual(d.execute_script(size), [800, 600])
        self.assertEqual(d.execute_script(
            'return getComputedStyle(document.getElementById("view")).imageRendering;'), 'pixelated')
        self.assertEqual(len(d.find_elements('css selector', '#keys button')), len(BUTTONS))
        d.set_window_size(500, 900)
        self.browser.wait(lambda s: d.execute_script(size)[0] < 800, 'canvas not scaled down')
        w, h = d.execute_script(size)
        self.assertLessEqual(w, 500)
        self.assertAlmostEqual(h, w * 0.75, delta=1)

    def test_console(self):
        """The key list goes to the console at start-up, and nothing else."""
        self.open()
        self.browser.press(['P', 'left'])
        self.browser.settle(2)
        logs = self.browser.console()
        self.assertEqual(logs, [('INFO', browser.KEYLIST.rstrip('\n'))])

    def test_angle_cache(self):
        """The page's cosines and sines of every whole-degree azimuth and
        tilt are the desktop's (this Python's math library is the desktop
        program's C library)."""
        self.open()
        got = self.browser.driver.execute_script('''
            const x = window.hslview.exports, out = {azimuth: [], tilt: []};
            const hex = (v) => { const d = new DataView(new ArrayBuffer(8));
                d.setFloat64(0, v, true); let s = '';
                for (let i = 0; i < 8; ++i) s += d.getUint8(i).toString(16).padStart(2, '0');
                return s; };
            for (let deg = 0; deg < 360; ++deg) {
                out.azimuth.push([hex(x.web_cache(0)), hex(x.web_cache(1))]);
                x.web_special(100);
            }
            for (let i = 0; i < 75; ++i) x.web_special(103);
            for (let deg = 0; deg <= 180; ++deg) {
                out.tilt.push([hex(x.web_cache(2)), hex(x.web_cache(3))]);
                x.web_special(101);
            }
            return out;''')
        wrong = []
        for name, table in got.items():
            for deg, (c, s) in enumerate(table):
                r = deg * 3.14159265 / 180
                if (c, s) != (bits(math.cos(r)), bits(math.sin(r))):
                    wrong.append('%s %d: cos %s sin %s, desktop %s %s'
                                 % (name, deg, c, s, bits(math.cos(r)), bits(math.sin(r))))
        self.assertEqual(len(got['azimuth']) + len(got['tilt']), 360 + 181)
        self.assertEqual(wrong, [], '%d angles differ' % len(wrong))


class Served(Viewer):
    """The same page from a static web server on 127.0.0.1."""

    def setUp(self):
        self.server = browser.Server(PAGE_DIR)
        self.addCleanup(self.server.stop)
        self.url = self.server.url + 'index.html'
        super().setUp()

    def test_served(self):
        self.open()
        self.check_picture([], 'served-start')
        self.browser.press(['P', 'T', 'left'])
        self.browser.settle(3)
        self.check_picture(['P', 'T', 'left'], 'served-keys')
        self.assertEqual(self.browser.console(), [('INFO', browser.KEYLIST.rstrip('\n'))])


class Files(unittest.TestCase):
    def test_size(self):
        """The page's files together stay within 200 kB."""
        total = sum(os.path.getsize(os.path.join(PAGE_DIR, f)) for f in os.listdir(PAGE_DIR))
        self.assertLessEqual(total, 200 * 1000, 'build/web is %d bytes' % total)


if __name__ == '__main__':
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    PAGE_DIR, FRAMES = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    if not os.path.exists(os.path.join(PAGE_DIR, 'index.html')):
        sys.exit('page_test: no page in %s; build it with make web' % PAGE_DIR)
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
