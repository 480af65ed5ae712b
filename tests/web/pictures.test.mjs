// The page's pictures: every form, the tilts at and past their limits, the
// azimuth's wrap, each compared pixel for pixel with the native frame for
// the same real key events.
import { launch } from './harness.mjs';
import { pictureTests } from './states.mjs';

pictureTests(launch);
