// Pictures: the native software renderer's frame after keys
// (tests/web/frames_main.cpp), and two pictures compared byte for byte, a
// failure leaving both and their difference as PNG files.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { writePng } from './png.mjs';
import { WIDTH, artifacts, framesTool } from './setup.mjs';
import { expand } from './keys.mjs';

// RGBA bytes to RGB.
export function rgbOf(rgba) {
    const rgb = Buffer.alloc(rgba.length / 4 * 3);
    for (let i = 0, j = 0; i < rgba.length; i += 4, j += 3) {
        rgb[j] = rgba[i];
        rgb[j + 1] = rgba[i + 1];
        rgb[j + 2] = rgba[i + 2];
    }
    return rgb;
}

// The native software renderer's frame after keys, as RGB bytes; with
// options (web_frames's, e.g. ['--size=1600x1200', '--plain']) drawn so.
export function expected(keys, directory = os.tmpdir(), options = []) {
    if (!framesTool)
        throw new Error('HSLVIEW_WEB_FRAMES: no web_frames tool given');
    const out = path.join(directory, `expected-${process.pid}.rgb`);
    const r = spawnSync(framesTool, [out, ...options, ...expand(keys)], { stdio: ['ignore', 'ignore', 'pipe'] });
    if (r.status !== 0)
        throw new Error(`web_frames failed (${r.status}): ${r.stderr}`);
    const rgb = fs.readFileSync(out);
    fs.rmSync(out);
    return rgb;
}

// Where a test leaves pictures of a failure.
export function artifactPath(name) {
    return path.join(artifacts, name);
}

// null if the pictures (RGB, 800x600 unless given) are the same; else saves the expected
// and the observed picture and a difference image (differing pixels red,
// the rest dimmed) and says where they differ: how many pixels, the first
// one and both its values.
export function compare(observed, want, name, width = WIDTH, height = observed.length / 3 / width) {
    if (observed.equals(want))
        return null;
    if (observed.length !== want.length)
        return `${name}: ${observed.length} bytes observed, ${want.length} expected`;
    const diff = Buffer.from(want);
    let count = 0, first = -1;
    for (let i = 0; i < want.length; i += 3) {
        if (observed[i] !== want[i] || observed[i + 1] !== want[i + 1] || observed[i + 2] !== want[i + 2]) {
            ++count;
            if (first < 0)
                first = i / 3;
            diff.set([255, 0, 0], i);
        } else {
            diff.set([want[i] >> 2, want[i + 1] >> 2, want[i + 2] >> 2], i);
        }
    }
    const paths = ['-expected.png', '-observed.png', '-diff.png'].map((s) => artifactPath(name + s));
    [want, observed, diff].forEach((picture, k) => writePng(paths[k], picture, width, height));
    const px = (b) => `(${b[3 * first]}, ${b[3 * first + 1]}, ${b[3 * first + 2]})`;
    return `${name}: ${count} pixels differ; first at (${first % width}, ${Math.floor(first / width)}) ` +
           `expected ${px(want)} observed ${px(observed)}\n  pictures: ${paths.join('\n            ')}`;
}
