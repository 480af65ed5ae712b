"""The web page in headless Chromium, for the page's tests, its benchmark
and its screenshot: a private browser driven through WebDriver with real
key and pointer events, a local static server, and the page's canvas read
back as RGB.

Debian's chromium, chromium-driver and python3-selenium (scripts/deps.sh
test).
"""

import base64
import json
import os
import re
import struct
import subprocess
import sys
import tempfile
import time
import zlib

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

WIDTH, HEIGHT = 800, 600

# The key list the viewer writes to its standard error stream at start-up,
# byte for byte; on the page it goes to the console.
KEYLIST = ("HSL color model\n"
           "[arrows]: change viewpoint\n"
           "[W/S]: Wireframe/Surface\n"
           "[P]:   Pyramid/Prism\n"
           "[T]:   Tree/Solid\n"
           "[A]:   show/hide Axes\n"
           "[1/0]: gamma correction ON/OFF\n"
           "[ESC]: quit\n")

# Keys by the names web_frames takes: the arrows, and one character each.
ARROWS = {'left': Keys.ARROW_LEFT, 'right': Keys.ARROW_RIGHT,
          'up': Keys.ARROW_UP, 'down': Keys.ARROW_DOWN}


def expand(keys):
    """['left*3', 'P'] -> ['left', 'left', 'left', 'P']"""
    out = []
    for k in keys:
        name, _, times = k.partition('*')
        out += [name] * (int(times) if times else 1)
    return out


def webdriver_key(name):
    if name in ARROWS:
        return ARROWS[name]
    if name == 'x1b':
        return Keys.ESCAPE
    if len(name) == 1:
        return name
    if hasattr(Keys, name):  # F1, HOME, SHIFT, ...: keys the viewer ignores
        return getattr(Keys, name)
    raise ValueError('no such key: ' + name)


class Browser:
    """A headless Chromium of its own, with a fresh profile; close() ends
    it and removes the profile, also after a failure."""

    def __init__(self, width=1000, height=900):
        self.profile = tempfile.TemporaryDirectory(prefix='hslview-chromium-')
        self.driver = None
        options = webdriver.ChromeOptions()
        options.binary_location = '/usr/bin/chromium'
        for arg in ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                    '--disable-background-networking', '--disable-component-update',
                    '--disable-sync', '--force-color-profile=srgb', '--hide-scrollbars',
                    '--user-data-dir=' + self.profile.name,
                    '--window-size=%d,%d' % (width, height)]:
            options.add_argument(arg)
        if os.geteuid() == 0:
            options.add_argument('--no-sandbox')  # the sandbox refuses to run as root
        options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
        try:
            self.driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
        except BaseException:
            self.profile.cleanup()
            raise
        self.driver.set_script_timeout(60)

    def close(self):
        try:
            if self.driver:
                self.driver.quit()
        finally:
            self.driver = None
            self.profile.cleanup()

    # The page ----------------------------------------------------------

    def state(self):
        """The page's record: frames, keys, pending, stopped, last."""
        return self.driver.execute_script(
            'const s = window.hslview; return s ? {frames: s.frames, keys: s.keys, '
            'pending: s.pending, stopped: s.stopped, last: s.last} : null;')

    def wait(self, test, what, timeout=30):
        WebDriverWait(self.driver, timeout, poll_frequency=0.02).until(
            lambda d: test(self.state()), message='page: ' + what)

    def open(self, url):
        """Loads the page and waits for its first frame."""
        self.driver.get(url)
        self.wait(lambda s: s and s['frames'] >= 1 and not s['pending'], 'no first frame')

    def press(self, keys):
        """Real key events, one press and release each, in order."""
        chain = ActionChains(self.driver)
        for k in expand(keys):
            chain.send_keys(webdriver_key(k))
        chain.perform()

    def settle(self, keys):
        """Waits until the page has taken keys keys in all and drawn
        whatever frame they asked for."""
        self.wait(lambda s: s['keys'] == keys and not s['pending'],
                  'keys not taken or frame not drawn (want %d keys)' % keys)
        return self.state()

    def next_frames(self, n=2):
        """Lets n animation frames pass."""
        self.driver.execute_async_script(
            'const done = arguments[arguments.length - 1]; let n = arguments[0];'
            'const step = () => (--n < 0 ? done() : requestAnimationFrame(step)); step();', n)

    def canvas(self):
        """The canvas as RGB bytes, rows top first."""
        data = self.driver.execute_script(
            # Through a copy: reading the page's own canvas again and again
            # would make Chromium warn on the console.
            'const copy = document.createElement("canvas"); copy.width = 800; copy.height = 600;'
            'const c = copy.getContext("2d"); c.drawImage(document.getElementById("view"), 0, 0);'
            'const d = c.getImageData(0, 0, 800, 600).data; let s = "";'
            'for (let i = 0; i < d.length; i += 0x8000)'
            '  s += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));'
            'return btoa(s);')
        rgba = base64.b64decode(data)
        rgb = bytearray(WIDTH * HEIGHT * 3)
        rgb[0::3] = rgba[0::4]
        rgb[1::3] = rgba[1::4]
        rgb[2::3] = rgba[2::4]
        return bytes(rgb)

    def console(self):
        """The console entries since the last call: (level, text)."""
        out = []
        for e in self.driver.get_log('browser'):
            text = e['message']
            m = re.match(r'^\S+ \d+:\d+ (".*")$', text, re.S)
            if m:
                text = json.loads(m.group(1))
            out.append((e['level'], text))
        return out


class Server:
    """python3 -m http.server on 127.0.0.1 and a port the system chose,
    serving directory; stop() ends it."""

    def __init__(self, directory):
        self.process = subprocess.Popen(
            [sys.executable, '-u', '-m', 'http.server', '0', '--bind', '127.0.0.1',
             '--directory', directory],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        line = self.process.stdout.readline()
        m = re.search(r'port (\d+)', line)
        if not m:
            self.stop()
            raise RuntimeError('http.server did not start: ' + line)
        self.url = 'http://127.0.0.1:%s/' % m.group(1)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.process.stdout.close()


# Pictures ----------------------------------------------------------------

def expected(frames_tool, keys, directory):
    """The native software renderer's frame after keys, as RGB bytes."""
    path = os.path.join(directory, 'expected.rgb')
    subprocess.run([frames_tool, path] + list(keys), check=True, stderr=subprocess.DEVNULL)
    with open(path, 'rb') as f:
        return f.read()


def write_png(path, rgb, width=WIDTH, height=HEIGHT):
    rows = b''.join(b'\0' + rgb[y * width * 3:(y + 1) * width * 3] for y in range(height))

    def chunk(kind, data):
        return (struct.pack('>I', len(data)) + kind + data
                + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff))

    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n'
                + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0))
                + chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b''))


def artifact_path(name):
    """Where a test leaves pictures of a failure: HSLVIEW_ARTIFACTS, else
    the current directory."""
    return os.path.join(os.environ.get('HSLVIEW_ARTIFACTS', '.'), name)


def compare(observed, want, name):
    """None if the pictures are the same; else saves the expected and the
    observed picture and a difference image (differing pixels red, the
    rest dimmed) and says where they differ."""
    if observed == want:
        return None
    diff = bytearray(want)
    count, first = 0, None
    for i in range(0, len(want), 3):
        if observed[i:i + 3] != want[i:i + 3]:
            count += 1
            if first is None:
                first = i // 3
            diff[i:i + 3] = b'\xff\0\0'
        else:
            diff[i:i + 3] = bytes(v // 4 for v in want[i:i + 3])
    paths = [artifact_path(name + s) for s in ('-expected.png', '-observed.png', '-diff.png')]
    for path, picture in zip(paths, (want, observed, bytes(diff))):
        write_png(path, picture)
    return ('%s: %d pixels differ; first at (%d, %d) expected %s observed %s\n  pictures: %s'
            % (name, count, first % WIDTH, first // WIDTH, tuple(want[3 * first:3 * first + 3]),
               tuple(observed[3 * first:3 * first + 3]), '\n            '.join(paths)))
