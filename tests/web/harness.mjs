// The web page in a real browser, for the page's tests, its benchmark and
// its screenshot, in parts of one job each: where things are (setup.mjs),
// keys as the tests write them (keys.mjs), the browser and its tab
// (browser.mjs), PNG files (png.mjs), the native frame and picture
// comparison (pictures.mjs), a static server (server.mjs).
export { HEIGHT, KEYLIST, WIDTH, browserName, framesTool, pageDir, pageUrl, root } from './setup.mjs';
export { counted, expand } from './keys.mjs';
export { Session, launch } from './browser.mjs';
export { chunk as pngChunk, readPng, writePng } from './png.mjs';
export { artifactPath, compare, expected, rgbOf } from './pictures.mjs';
export { serve } from './server.mjs';
export { BLUE, CYAN, GREEN, MAGENTA, RED, YELLOW, project, projectIn, radians } from './worked.mjs';
