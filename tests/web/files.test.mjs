// The page's files, without a browser.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { pageDir } from './harness.mjs';

test('the page\'s files together stay within 200 kB', () => {
    const total = fs.readdirSync(pageDir).reduce((sum, f) => sum + fs.statSync(path.join(pageDir, f)).size, 0);
    assert.ok(total <= 200 * 1000, `${pageDir} is ${total} bytes`);
});
