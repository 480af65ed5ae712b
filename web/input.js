// Input and focus: keys handed to the module as GLUT hands them over ('key'
// after each one taken), and the focus on the picture.
'use strict';
window.hslview.define('input', { needs: ['module', 'frames'], emits: ['key'] },
                      function ({ module, frames }, tell) {
    const { codes } = module;
    const canvas = document.getElementById('view');
    const keyGroup = document.getElementById('keys');

    // The viewer's keys by the names the browser gives them (as each
    // button's aria-keyshortcuts); any other Latin-1 character is itself.
    const specialKeys = { ArrowLeft: codes.left, ArrowUp: codes.up, ArrowRight: codes.right, ArrowDown: codes.down };
    const characterKeys = { Escape: codes.escape };

    // The key of that name as GLUT hands it over, or null.
    function key(name) {
        if (Object.prototype.hasOwnProperty.call(specialKeys, name))
            return { special: true, code: specialKeys[name] };
        if (Object.prototype.hasOwnProperty.call(characterKeys, name))
            return { special: false, code: characterKeys[name] };
        if (typeof name === 'string' && name.length === 1 && name.charCodeAt(0) < 256)
            return { special: false, code: name.charCodeAt(0) };
        return null;
    }

    let keys = 0;  // keys handed to the viewer

    // A character code for keyboard, or a special-key code.
    function press(special, code, when) {
        const exports = module.exports;
        if (module.stopped || !exports)
            return;
        frames.keyCame(when);
        keys += 1;
        module.call(special ? exports.web_special : exports.web_key, code);
        if (module.stopped)
            return;
        module.readView();
        tell('key', special, code);
        frames.schedule();
    }

    // The viewer takes keys while the picture (from the start) or one of
    // its buttons has the focus; elsewhere they are the browser's.
    function takesKeys(target) {
        return target === canvas || (target instanceof HTMLButtonElement && target.parentElement === keyGroup);
    }

    document.addEventListener('keydown', (e) => {
        if (module.stopped || !takesKeys(e.target) || e.ctrlKey || e.altKey || e.metaKey || e.isComposing)
            return;
        // Space on a focused button presses that button.
        if (e.key === ' ' && e.target instanceof HTMLButtonElement)
            return;
        const k = key(e.key);
        if (!k)
            return;
        // In full screen ESC leaves full screen, as the browser has it,
        // and does not stop the viewer.
        if (e.key === 'Escape' && document.fullscreenElement) {
            e.preventDefault();
            document.exitFullscreen().catch(() => {});
            return;
        }
        e.preventDefault();
        press(k.special, k.code, e.timeStamp);
    });

    // In a frame of another page the picture waits for a click or Tab:
    // the page around keeps its keys until then.
    if (window.top === window)
        canvas.focus({ preventScroll: true });

    return {
        key, press, reset: () => { keys = 0; },
        get keys() { return keys; },
    };
});
