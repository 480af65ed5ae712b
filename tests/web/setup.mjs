// Where the page's tests find what they run, from the environment as CTest
// sets it (tests/web/CMakeLists.txt):
//   HSLVIEW_BROWSER     chromium (default) or firefox
//   HSLVIEW_WEB_PAGE    the built page (default build/web)
//   HSLVIEW_WEB_FRAMES  the web_frames tool
//   HSLVIEW_ARTIFACTS   where failed comparisons leave their pictures
//                       (default: the current directory)
// and the picture's size and the key list that the viewer writes.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

export const WIDTH = 800, HEIGHT = 600;

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, '..', '..');
export const browserName = process.env.HSLVIEW_BROWSER || 'chromium';
export const pageDir = path.resolve(process.env.HSLVIEW_WEB_PAGE || path.join(root, 'build', 'web'));
export const artifacts = process.env.HSLVIEW_ARTIFACTS || '.';
export const framesTool = process.env.HSLVIEW_WEB_FRAMES || '';
export const pageUrl = pathToFileURL(path.join(pageDir, 'index.html')).href;

// The key list the viewer writes at start-up, byte for byte; on the page it
// goes to the console, as one entry without the last line feed.
export const KEYLIST = fs.readFileSync(path.join(root, 'tests', 'support', 'keylist.txt'), 'latin1');

