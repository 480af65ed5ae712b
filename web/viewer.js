// The viewer on the page, put together from its parts: module.js (loading,
// the WASI shim, the module's records), frames.js (the frame loop and
// painting), status.js (the status line and words), input.js (keys and
// focus); the tools' part 'viewer' and the facade's face (hslview.js).
// Tells 'start' (started, no frame yet); its parts 'frame', 'stop', 'key'.
'use strict';
window.hslview.define('viewer', { needs: ['module', 'frames', 'status', 'input'], emits: ['start'] },
                      function ({ module, frames, status, input }, tell) {
    // The cuts: the solid up to lightness slice (whole percent) with
    // its section there, and the page of hue (whole degrees) alone; -1
    // for none. A value out of range leaves its cut as it is. Returns
    // whether the view changed.
    function cut(slice, hue) {
        if (module.stopped || !module.exports)
            return false;
        // What the module cannot take as it is (not a number, not whole,
        // past 32 bits, where it would wrap) is out of range too.
        const whole = (v) => Number.isInteger(v) && v >= -1 && v <= 0x7fffffff;
        slice = whole(slice) ? slice : -2;
        hue = whole(hue) ? hue : -2;
        const changed = module.call(module.exports.web_cut, slice, hue) !== 0;
        module.readView();
        frames.schedule();
        return changed;
    }

    // The overlay text shown or not.
    function showText(on) {
        if (module.stopped || !module.exports)
            return;
        module.exports.web_text(on ? 1 : 0);
        module.readView();
        frames.schedule();
    }

    // The lens on the solid's colours by name (one of module.lenses);
    // another name changes nothing. Returns whether the view changed.
    function lens(name) {
        if (module.stopped || !module.exports)
            return false;
        const changed = module.call(module.exports.web_lens, module.lenses.indexOf(name)) !== 0;
        module.readView();
        frames.schedule();
        return changed;
    }

    async function main() {
        const exports = await module.load();
        status.say('While the picture or a button has the focus, arrow keys turn the view and W, S, P, T, A, 1 and 0 switch modes, as the buttons do. ESC or Q stops the viewer.');
        module.call(exports.web_start);
        if (module.stopped)
            return;
        module.readView();
        // The first frame pending before the tools hear of the start,
        // so that a note they give then stays with it.
        frames.schedule();
        tell('start');
        if (!module.stopped)
            frames.schedule();
    }

    function begin() {
        main().catch((e) => {
            console.error(e);
            module.stop('The viewer could not start in this browser: ' + e.message);
        });
    }

    // A new module instance, as if the page had just been opened: its
    // own memory, the default view, the key list on the console.
    function restart() {
        frames.reset();
        input.reset();
        status.reset();
        begin();
    }

    // Once the tools have registered what they listen for.
    if (document.readyState === 'loading')
        document.addEventListener('DOMContentLoaded', begin);
    else
        begin();

    const face = {
        size: module.size, defaults: module.defaults, limits: module.limits, codes: module.codes,
        key: input.key,
        press: (special, code) => input.press(special, typeof code === 'string' ? code.charCodeAt(0) : code,
                                              performance.now()),
        on: window.hslview.on, cut, showText, lens, restart, lenses: module.lenses, lensColour: module.lensColour,
        resize: frames.resize, draft: frames.draft, whenSharp: frames.whenSharp,
        pixel: module.pixel, place: module.place, placeDots: module.placeDots, dotDepths: module.dotDepths, outline: module.outline,
        describe: () => status.describe(module.view), say: status.say, note: status.note,
    };
    // What the page has done, and the view as the viewer holds it now.
    const owners = { frames, keys: input, pending: frames, stopped: module, last: frames, exports: module,
                     view: module, drafting: frames, sharp: frames };
    for (const [name, owner] of Object.entries(owners))
        Object.defineProperty(face, name, { get: () => owner[name], enumerable: true });
    return face;
});
