// The page's files, without a browser.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import { pageDir, readPng, root } from './harness.mjs';

test('the page\'s files together stay within 272 kB', () => {
    const total = fs.readdirSync(pageDir).reduce((sum, f) => sum + fs.statSync(path.join(pageDir, f)).size, 0);
    assert.ok(total <= 272 * 1000, `${pageDir} is ${total} bytes`);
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
