// Colours as seen, on the page: CIE L* and the relative luminance beside
// HSL's L in the readout and the marks' lines, the list ordered by either,
// the WCAG 2 contrast of every pair of marks and of the pointed pixel with
// the colour found, saved as CSV; the solid's words for a colour (its hue,
// where it lies) in the readout, the lines and what is said politely once
// a colour is found or marked, and never as the view turns.
//
// Worked: #777 (119 / 255) decodes to Y 0.18448, white is Y 1, black 0;
// L* is 116 Y^(1/3) - 16: 100 for white, 0 for black, 50.05 for #777.
// White on black is 1.05 / 0.05 = 21:1; #777 on white 1.05 / 0.23448 =
// 4.478:1, just short of 4.5:1; pure yellow (Y 0.9278) against pure blue
// (0.0722) 0.9778 / 0.1222 = 8.0016:1.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launch } from './harness.mjs';

let b;
before(async () => { b = await launch(); });
after(() => b && b.close());

const text = (selector) => b.page.$eval(selector, (e) => e.textContent);

const linear = (c) => (c / 255 <= 0.04045 ? c / 255 / 12.92 : Math.pow((c / 255 + 0.055) / 1.055, 2.4));
const Y = ([r, g, bl]) => 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(bl);
const ratio = (a, c) => (Math.max(Y(a), Y(c)) + 0.05) / (Math.min(Y(a), Y(c)) + 0.05);
const twoPlaces = (k) => Math.round(k * 100) / 100;

// The contrast table's cells, rows of text.
const table = () => b.page.$$eval('#contrast tbody tr', (rows) => rows.map((r) =>
    Array.from(r.cells, (c) => c.textContent)));

// The readout after pointing at canvas pixel (x, y), the canvas 1:1.
async function pointAt(x, y) {
    const p = await b.page.$eval('#view', (e, x, y) => {
        const r = e.getBoundingClientRect();
        return { x: Math.ceil(r.left + x), y: Math.ceil(r.top + y) };
    }, x, y);
    await b.page.mouse.move(p.x, p.y);
    await b.page.waitForFunction((x, y) => {
        const r = document.getElementById('readout');
        return r.dataset.x === String(x) && r.dataset.y === String(y);
    }, {}, x, y);
    return text('#readout-seen');
}

test('L* and the luminance beside HSL\'s L: worked colours in the lines and the readout', async () => {
    await b.reopen('#mark=ffffff,000000,777777,ffff00,0000ff');
    await b.page.waitForFunction(() => document.querySelectorAll('#marked li').length === 5);
    // The lines' lightness, after their words (below).
    const lines = await b.page.$$eval('#marked li .seen', (all) => all.map((e) => e.textContent.replace(/^.*; /, '')));
    assert.deepEqual(lines.slice(0, 3), ['HSL lightness 100 %, L* 100, luminance 1', 'HSL lightness 0 %, L* 0, luminance 0',
                                         'HSL lightness 47 %, L* 50, luminance 0.184']);
    // Yellow's Y 0.9278 is L* 97.1, blue's 0.0722 L* 32.3: both at 50 %.
    assert.deepEqual(lines.slice(3), ['HSL lightness 50 %, L* 97.1, luminance 0.928',
                                      'HSL lightness 50 %, L* 32.3, luminance 0.072']);
    // From above, the prism's white top.
    await b.reopen('#tilt=0&prism');
    const top = await b.page.evaluate(() => window.hslview.place(0, 0, 1));
    assert.equal(await pointAt(top.x, top.y), 'white, at the top of the prism, in front; HSL lightness 100 %, L* 100, ' +
                                              'luminance 1.');
});

test('the list ordered by HSL lightness and by L*', async () => {
    await b.reopen('#mark=ff0000,ffff00,0000ff,777777');
    await b.page.waitForFunction(() => document.querySelectorAll('#marked li').length === 4);
    const given = () => b.page.$$eval('#marked li .given', (all) => all.map((e) => e.textContent));
    assert.deepEqual(await given(), ['#ff0000', '#ffff00', '#0000ff', '#777777']);
    // HSL: #777 at 46.7 %, the three pure hues at 50 % as given. L*:
    // blue 32.3, #777 50.05, red 53.2, yellow 97.1.
    await b.page.select('#mark-order', 'hsl');
    assert.deepEqual(await given(), ['#777777', '#ff0000', '#ffff00', '#0000ff']);
    await b.page.select('#mark-order', 'lstar');
    assert.deepEqual(await given(), ['#0000ff', '#777777', '#ff0000', '#ffff00']);
    // The numbers stay as given.
    assert.deepEqual(await b.page.$$eval('#marked li .number', (all) => all.map((e) => e.textContent)),
                     ['3.', '4.', '1.', '2.']);
    await b.page.select('#mark-order', 'given');
    assert.deepEqual(await given(), ['#ff0000', '#ffff00', '#0000ff', '#777777']);
});

test('worked pairs: 21:1, about 4.48:1 and 8:1, each cell marked as it reaches 3:1 and 4.5:1', async () => {
    assert.equal(twoPlaces(ratio([255, 255, 255], [0, 0, 0])), 21);
    assert.equal(twoPlaces(ratio([0x77, 0x77, 0x77], [255, 255, 255])), 4.48);
    assert.equal(twoPlaces(ratio([255, 255, 0], [0, 0, 255])), 8);
    await b.reopen('#mark=ffffff,000000,777777,ffff00,0000ff');
    await b.page.waitForFunction(() => document.querySelectorAll('#contrast tbody tr').length === 5);
    const cells = await table();
    // Row heads, then the five marks.
    assert.equal(cells[0][2], '21:1 \u25cf', 'white on black');
    assert.equal(cells[1][1], '21:1 \u25cf', 'black on white');
    assert.equal(cells[2][1], '4.48:1 \u25cb', '#777 on white: past 3:1, not 4.5:1');
    assert.equal(cells[3][5], '8:1 \u25cf', 'yellow against blue');
    assert.equal(cells[0][1], '\u2014');
    assert.equal(cells[2][0], '3. #777777');
    // #777 against black: 0.23448 / 0.05 = 4.69:1.
    assert.equal(cells[2][2], '4.69:1 \u25cf');
    const reach = await b.page.$$eval('#contrast tbody tr:nth-child(3) td', (all) => all.map((c) => c.dataset.reach || ''));
    assert.deepEqual(reach, ['3', '4.5', '', '3', '']);
    // One mark: no table.
    await b.reopen('#mark=ffffff');
    await b.page.waitForFunction(() => document.querySelectorAll('#marked li').length === 1);
    assert.equal(await b.page.$eval('#contrasts', (e) => e.hidden), true);
});

test('the marks and their contrasts saved as CSV', async () => {
    await b.reopen('#mark=ff0000,ffff00,0000ff,777777');
    await b.page.waitForFunction(() => document.querySelectorAll('#contrast tbody tr').length === 4);
    const csv = await b.page.evaluate(() => new Promise((done) => {
        HTMLAnchorElement.prototype.click = function () {
            fetch(this.href).then((r) => r.text()).then((t) => done({ name: this.download, text: t }));
        };
        document.getElementById('save-contrast').click();
    }));
    assert.equal(csv.name, 'hslview-marks.csv');
    const rows = csv.text.trimEnd().split('\r\n');
    assert.equal(rows.length, 5);
    assert.equal(rows[0], '"n","given","hex","hsl","HSL L %","L*","luminance","contrast with 1","contrast with 2",' +
                          '"contrast with 3","contrast with 4"');
    const red = [255, 0, 0], yellow = [255, 255, 0], blue = [0, 0, 255], grey = [0x77, 0x77, 0x77];
    assert.equal(rows[2], `2,"#ffff00",#ffff00,"hsl(60 100% 50%)",50,97.1,0.9278,${twoPlaces(ratio(yellow, red))},1,8,` +
                          `${twoPlaces(ratio(yellow, grey))}`);
    assert.deepEqual(rows[4].split(',').slice(-4).map(Number), [red, yellow, blue, grey].map((c) => twoPlaces(ratio(grey, c))));
});

test('the readout gives the pointed pixel\'s contrast with the colour found', async () => {
    // The prism cut at 50 % seen from above, red found; the section's
    // grey centre pointed at, its bytes as drawn read from the picture.
    await b.reopen('#tilt=0&prism&slice=50&hsl=0,100,50');
    const c = await b.page.evaluate(() => window.hslview.place(0, 0, 0.5));
    const said = await pointAt(c.x, c.y);
    const rgb = await b.page.evaluate((x, y) => window.hslview.pixel(x, y).rgb, c.x, c.y);
    assert.ok(said.endsWith(`The pixel\u2019s contrast with hsl(0 100% 50%): ${twoPlaces(ratio(rgb, [255, 0, 0]))}:1.`), said);
});

async function enter(colour) {
    await b.page.$eval('#find', (e) => { e.value = ''; });
    await b.page.type('#find', colour);
    await b.page.keyboard.press('Enter');
}

test('the solid\'s words: on the axis, at an apex, on a face, inside, on the section', async () => {
    await b.reopen('#hsl=0,0,100');
    // Said once, when found: white at the pyramid's top apex, in view.
    await b.page.waitForFunction(() => document.getElementById('said').textContent !== '');
    assert.equal(await text('#said'), 'Found hsl(0 0% 100%): white, at the top apex, in front; HSL lightness 100 %, ' +
                                      'L* 100, luminance 1.');
    const cases = [
        ['hsl(0 0% 50%)', 'grey, on the grey axis at lightness 50 %, inside the solid'],
        // The bottom apex is on the outline seen from above, in view.
        ['hsl(0 0% 0%)', 'black, at the bottom apex, in front'],
        // Halfway up the near upper face; green on the far rim.
        ['hsl(300 100% 75%)', 'magenta, on the upper surface at lightness 75 %, in front'],
        ['hsl(120 100% 50%)', 'green, on the rim at mid-height, hidden behind the solid'],
        // Between the twelve names: both.
        ['hsl(15 50% 50%)', 'red\u2013orange, inside the solid'],
    ];
    for (const [colour, words] of cases) {
        await enter(colour);
        await b.page.waitForFunction((c) => document.getElementById('said').textContent.startsWith('Found ' + c + ':'),
                                     {}, colour);
        assert.ok((await text('#said')).startsWith(`Found ${colour}: ${words}; `), await text('#said'));
    }
    // The same words in the colour's line once marked.
    await (await b.page.$('#mark-add')).click();
    await b.page.waitForFunction(() => document.querySelectorAll('#marked li').length === 1);
    assert.ok((await text('#marked li .seen')).startsWith('red\u2013orange, inside the solid; HSL lightness 50 %'));
    // The prism cut at 50 %, seen from above: red on the section, and
    // the readout's words at the section's grey centre.
    await b.reopen('#tilt=0&prism&slice=50&hsl=0,100,50');
    await b.page.waitForFunction(() => document.getElementById('said').textContent !== '');
    assert.match(await text('#said'), /^Found hsl\(0 100% 50%\): red, on the section at lightness 50 %, in front; /);
    const c = await b.page.evaluate(() => window.hslview.place(0, 0, 0.5));
    assert.match(await pointAt(c.x, c.y), /^grey, on the section at lightness 50 %, in front; HSL lightness 50 %, L\* /);
});

// Where a cut took the colour's place away, its words say it and how it
// is seen, as its ring shows it: #ffcccc (hsl(0 100% 90%)) above the slice
// at 50 % is in view from above, behind the solid under the slice from
// below; #80c080, a green of saturation about a third, lies off the page of hue 0.
test('the words for a colour whose place a cut took away: as its ring, in front or hidden', async () => {
    for (const [tilt, seen] of [[75, 'in front'], [150, 'hidden behind the solid']]) {
        await b.reopen(`#tilt=${tilt}&slice=50&mark=ffcccc`);
        await b.page.waitForFunction(() => document.querySelector('#marked li .seen').textContent !== '');
        assert.ok((await text('#marked li .seen')).startsWith(`red, cut away above the section at lightness 50 %, ${seen}; `),
                  await text('#marked li .seen'));
    }
    await b.reopen('#hue=0&mark=80c080');
    await b.page.waitForFunction(() => document.querySelector('#marked li .seen').textContent !== '');
    const hidden = await b.page.$eval('#marks .mark', (e) => e.dataset.hidden === 'true');
    assert.ok((await text('#marked li .seen')).startsWith('green, off the page of hue 0\u00b0, ' +
                                                          (hidden ? 'hidden behind the solid; ' : 'in front; ')),
              await text('#marked li .seen'));
});

test('said politely when found or marked, never as the view turns', async () => {
    await b.reopen('#hsl=120,100,50');
    await b.page.waitForFunction(() => document.getElementById('said').textContent !== '');
    assert.equal(await b.page.$eval('#said', (e) => e.getAttribute('aria-live')), 'polite');
    // The found colour's own line follows the view, unannounced.
    assert.equal(await b.page.$eval('#found', (e) => e.getAttribute('aria-live')), 'off');
    await b.page.evaluate(() => {
        window.saidChanges = 0;
        new MutationObserver((m) => { window.saidChanges += m.length; })
            .observe(document.getElementById('said'), { childList: true, characterData: true, subtree: true });
    });
    await b.page.focus('#view');
    const before = (await b.state()).frames;
    await b.press(['left*20', 'up*5']);
    await b.settle(25);
    assert.ok((await b.state()).frames > before, 'frames drawn while turning');
    assert.equal(await b.page.evaluate(() => window.saidChanges), 0, 'said while turning');
    await (await b.page.$('#mark-add')).click();
    await b.page.waitForFunction(() => window.saidChanges > 0);
    assert.match(await text('#said'), /^Marked hsl\(120 100% 50%\): green, on the rim at mid-height, /);
});
