// The page's files, without a browser.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import { pageDir, readPng, root } from './harness.mjs';

// What the page needs only where it is served, to install and to work
// offline: its worker, its manifest and the manifest's icons.
const installation = ['worker.js', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png', 'icon-maskable-512.png'];

test('the page\'s files together stay within 360 kB', () => {
    const total = fs.readdirSync(pageDir).filter((f) => !installation.includes(f))
        .reduce((sum, f) => sum + fs.statSync(path.join(pageDir, f)).size, 0);
    assert.ok(total <= 360 * 1000, `${pageDir} is ${total} bytes without ${installation.join(', ')}`);
});

test('the files of the installation are there, within 140 kB', () => {
    const total = installation.reduce((sum, f) => sum + fs.statSync(path.join(pageDir, f)).size, 0);
    assert.ok(total <= 140 * 1000, `${installation.join(', ')} are ${total} bytes`);
});

test('the manifest\'s icons are the program\'s icon as the icon tool draws it, the maskable one too', () => {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'hslview-icon-'));
    try {
        for (const args of [[dir, '192', '512'], ['--maskable', dir, '512']]) {
            const r = spawnSync(process.env.HSLVIEW_ICON_TOOL, args, { encoding: 'latin1' });
            assert.equal(r.status, 0, 'hslview-icon failed: ' + r.stderr);
        }
        const manifest = JSON.parse(fs.readFileSync(path.join(pageDir, 'manifest.webmanifest'), 'utf8'));
        assert.deepEqual(manifest.icons.map((i) => [i.src, i.sizes, i.purpose]),
                         [['icon-192.png', '192x192', 'any'], ['icon-512.png', '512x512', 'any'],
                          ['icon-maskable-512.png', '512x512', 'maskable']]);
        for (const [kept, drawn, n] of [['icon-192.png', 'hslview-192.png', 192], ['icon-512.png', 'hslview-512.png', 512],
                                        ['icon-maskable-512.png', 'hslview-maskable-512.png', 512]]) {
            const want = readPng(path.join(dir, drawn));
            for (const file of [path.join(root, 'web', kept), path.join(pageDir, kept)]) {
                const got = readPng(file);
                assert.deepEqual([got.width, got.height, got.channels], [n, n, 4], file);
                assert.ok(got.pixels.equals(want.pixels),
                          `${file} is not what the icon tool draws; take it anew (see web/CMakeLists.txt)`);
            }
        }
        // The maskable icon: opaque to its edges, the solid within the
        // circle that a mask keeps (of 40 % of the side about the centre),
        // the background outside it.
        const m = readPng(path.join(dir, 'hslview-maskable-512.png'));
        const at = (x, y) => Array.from(m.pixels.subarray(4 * (y * 512 + x), 4 * (y * 512 + x) + 4));
        const background = at(0, 0);
        assert.equal(background[3], 255);
        let inside = 0;
        for (let y = 0; y < 512; ++y)
            for (let x = 0; x < 512; ++x) {
                const p = at(x, y);
                assert.equal(p[3], 255, `(${x}, ${y}) is not opaque`);
                const far = Math.hypot(x + 0.5 - 256, y + 0.5 - 256) > 0.4 * 512;
                const solid = p.some((c, k) => c !== background[k]);
                if (far)
                    assert.ok(!solid, `(${x}, ${y}) outside the circle is ${p}, not the background ${background}`);
                inside += solid ? 1 : 0;
            }
        assert.ok(inside > 0.2 * 512 * 512, `the solid covers only ${inside} pixels`);
    } finally {
        fs.rmSync(dir, { recursive: true, force: true });
    }
});

test('the page\'s icon is the program\'s icon at 48 pixels, as the icon tool draws it', () => {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'hslview-icon-'));
    try {
        const r = spawnSync(process.env.HSLVIEW_ICON_TOOL, [dir, '48'], { encoding: 'latin1' });
        assert.equal(r.status, 0, 'hslview-icon failed: ' + r.stderr);
        const drawn = readPng(path.join(dir, 'hslview-48.png'));
        for (const file of [path.join(root, 'web', 'icon.png'), path.join(pageDir, 'icon.png')]) {
            const kept = readPng(file);
            assert.deepEqual([kept.width, kept.height, kept.channels], [48, 48, 4], file);
            assert.ok(kept.pixels.equals(drawn.pixels),
                      `${file} is not what the icon tool draws; take it anew (see web/CMakeLists.txt)`);
        }
    } finally {
        fs.rmSync(dir, { recursive: true, force: true });
    }
});
