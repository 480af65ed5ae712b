// The page's pictures in WebKit (WebKitGTK): every form, the tilts at and
// past their limits, the azimuth's wrap, each compared pixel for pixel with
// the native frame for the same real key events.
import { pictureTests } from './states.mjs';
import { launchWebKit } from './webkit.mjs';

pictureTests(launchWebKit);
