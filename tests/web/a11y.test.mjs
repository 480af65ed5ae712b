// The page's accessibility: axe-core's WCAG 2.1 A and AA rules and its best
// practices find nothing, at the start, after keys, after q and on a phone;
// the single-letter keys act only while the viewer has the focus, which
// the picture has from the start; the picture is named by what it shows.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import { after, before, test } from 'node:test';

import { launch, pageDir, serve } from './harness.mjs';

const axeSource = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const RULES = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'best-practice'];

let b;
before(async () => { b = await launch(); });
after(() => b && b.close());

// axe-core's violations on the page as it is now, one line each.
async function violations() {
    await b.page.evaluate(axeSource);
    const found = await b.page.evaluate((tags) => window.axe.run(document, { runOnly: { type: 'tag', values: tags } })
        .then((r) => r.violations.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`)),
    RULES);
    return found;
}

test('axe-core finds no violation', async (t) => {
    await t.test('at the start', async () => {
        await b.open();
        assert.deepEqual(await violations(), []);
    });
    await t.test('after a few keys and a button', async () => {
        await b.open();
        await b.press(['P', 'left', 'A', 'up']);
        await b.click('#keys button[aria-keyshortcuts="T"]');
        await b.settle(5);
        assert.deepEqual(await violations(), []);
    });
    await t.test('with a lens on, colours marked and their contrasts, a pixel read out', async () => {
        await b.reopen('#lens=protanopia&mark=ff0000,777777,0000ff');
        await b.page.waitForFunction(() => window.hslview.view.lens === 'protanopia' && !window.hslview.pending &&
                                     document.querySelectorAll('#contrast tbody tr').length === 3);
        const box = await b.page.$eval('#view', (e) => { const r = e.getBoundingClientRect(); return [r.left, r.top]; });
        await b.page.mouse.move(box[0] + 400, box[1] + 300);
        await b.page.waitForFunction(() => document.getElementById('readout-seen').textContent !== '');
        assert.deepEqual(await violations(), []);
    });
    await t.test('after q', async () => {
        await b.open();
        await b.press(['q']);
        await b.wait((s) => s.stopped, 'viewer did not stop');
        assert.deepEqual(await violations(), []);
    });
    await t.test('on a phone, 390 x 844', async () => {
        await b.page.setViewport({ width: 390, height: 844, deviceScaleFactor: 1 });
        try {
            await b.open();
            assert.deepEqual(await violations(), []);
        } finally {
            await b.page.setViewport({ width: 1000, height: 900, deviceScaleFactor: 1 });
        }
    });
});

// The picture shows a ring while it has the focus. A headless browser's
// window never has the system's focus, so :focus never holds there; the
// page's style sheet must have the ring (read over http: a page from disk
// may not read its own style sheet's rules).
async function checkRing() {
    const ring = (style) => style && style.outlineStyle !== 'none' && style.outlineStyle !== '' &&
                            style.outlineWidth !== '0px';
    const server = await serve(pageDir);
    try {
        const page = await b.browser.newPage();
        await page.goto(server.url + 'index.html');
        const style = await page.evaluate(() => {
            for (const sheet of document.styleSheets)
                for (const rule of sheet.cssRules)
                    if (rule.selectorText === '#view:focus')
                        return { outlineStyle: rule.style.outlineStyle, outlineWidth: rule.style.outlineWidth };
            return null;
        });
        await page.close();
        assert.ok(ring(style), `no focus ring for the picture in the style sheet: ${JSON.stringify(style)}`);
    } finally {
        await server.close();
    }
}

test('the keys act only while the picture or the viewer\'s buttons have the focus', async () => {
    await b.open();
    assert.equal(await b.page.evaluate(() => document.activeElement.id), 'view', 'the picture has the focus at start');
    await checkRing();
    // The focus elsewhere: keys are the browser's.
    await b.page.evaluate(() => {
        const p = document.querySelector('h1');
        p.tabIndex = -1;
        p.focus();
    });
    await b.press(['P', 'left', 'W']);
    await b.nextFrames(3);
    assert.equal((await b.state()).keys, 0, 'keys taken without the focus');
    // A button of the viewer has it: keys are the viewer's.
    await b.page.focus('#keys button[aria-keyshortcuts="A"]');
    await b.press(['P']);
    await b.settle(1);
    // Back on the picture.
    await b.page.focus('#view');
    await b.press(['left']);
    await b.settle(2);
    await b.checkPicture(['P', 'left'], 'focus-keys');
});

// The element that the browser's accessibility tree names so, in that role.
const named = (role, name) => b.page.$(`::-p-aria([name="${name}"][role="${role}"])`);

test('the picture is named by what it shows, after every frame', async () => {
    await b.open();
    const picture = 'The HSL colour solid: Pyramid, Solid, Surface, axes off, gamma curve off, tilt 75°, azimuth 0°';
    assert.ok(await named('image', picture), 'no picture named ' + picture);
    await b.press(['P', 'T', 'W', 'A', '1', 'left*3', 'up*2']);
    await b.settle(10);
    const turned = 'The HSL colour solid: Prism, Tree, Wireframe, axes on, gamma curve on, tilt 77°, azimuth 3°';
    assert.ok(await named('image', turned), 'no picture named ' + turned);
    assert.ok(await named('group', 'View controls'), 'no group of the view controls');
    assert.equal(await b.page.$eval('#status', (e) => e.getAttribute('aria-live')), 'polite');
});
