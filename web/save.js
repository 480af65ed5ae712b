// Save PNG and Copy link: the picture as a file named after its view, and
// the link to the view on the clipboard.
'use strict';
window.hslview.define('save', { needs: ['viewer', 'link'] }, function ({ viewer, link }) {
    const canvas = document.getElementById('view');

    // The clipboard where the page may use it; else through a selected
    // field, the focus given back after.
    function copyText(text) {
        if (navigator.clipboard && window.isSecureContext)
            return navigator.clipboard.writeText(text);
        return new Promise((resolve, reject) => {
            const focused = document.activeElement;
            const field = document.createElement('textarea');
            field.value = text;
            field.className = 'offscreen';
            document.body.appendChild(field);
            field.select();
            let ok = false;
            try {
                ok = document.execCommand('copy');
            } catch (e) {
                // refused
            }
            field.remove();
            if (focused && focused !== document.body)
                focused.focus({ preventScroll: true });
            (ok ? resolve : reject)(new Error('copy refused'));
        });
    }

    // How long the clipboard may keep the page waiting, in ms.
    const copyWait = 2000;

    // The link to the view as it is now, whether or not the address has
    // caught up with it yet.
    document.getElementById('copy').addEventListener('click', () => {
        if (!viewer.exports)
            return;
        link.flush();
        const address = link.now();
        // A clipboard that keeps the page waiting is said to, with the link
        // to copy by hand; its answer is said when it comes.
        const waiting = setTimeout(() => viewer.say('The browser has not copied the link yet; the link is ' + address),
                                   copyWait);
        copyText(address).then(
            () => viewer.say('Link copied: ' + address),
            () => viewer.say('The browser refused to copy; the link is ' + address))
            .finally(() => clearTimeout(waiting));
    });


    function fileName(v) {
        return 'hslview-' + link.fragment(v).replace(/&/g, '-').replace(/=/g, '') + '-' +
            canvas.width + 'x' + canvas.height + '.png';
    }

    // Whether this page may start a download: a page in a sandboxed frame
    // may not unless the frame allows downloads. Where the frame cannot be
    // seen (another site's page holds it), null: not known.
    function downloads() {
        if (window.top === window)
            return true;
        let frame = null;
        try {
            frame = window.frameElement;
        } catch (e) {
            // another site's frame
        }
        if (!frame)
            return null;
        return !frame.hasAttribute('sandbox') || frame.sandbox.contains('allow-downloads');
    }

    document.getElementById('save').addEventListener('click', () => {
        if (!viewer.exports)
            return;
        saveCanvas(canvas, fileName(viewer.view));
    });

    // A canvas saved as a PNG file of that name, and said so.
    function saveCanvas(canvas, name) {
        const allowed = downloads();
        if (allowed === false) {
            viewer.say('The browser does not let this page save files here (it is in a frame without ' +
                       'downloads): open the page on its own to save the picture.');
            return;
        }
        // The sharp picture, not a draft of a turn just made.
        if (viewer.drafting)
            viewer.draft(false);
        viewer.whenSharp(() => canvas.toBlob((blob) => {
            if (!blob) {
                viewer.say('The browser refused to make a PNG file of the picture.');
                return;
            }
            const url = URL.createObjectURL(blob);
            const a = document.createElement('a');
            a.href = url;
            a.download = name;
            document.body.appendChild(a);
            try {
                a.click();
                viewer.say(allowed ? 'The picture goes to the browser to save as ' + name + '.'
                                   : 'Asked the browser to save the picture as ' + name + '; in a frame of ' +
                                     'another site it may refuse without a word: then open the page on its own.');
            } catch (e) {
                viewer.say('The browser refused to save the picture: ' + e.message);
            }
            a.remove();
            setTimeout(() => URL.revokeObjectURL(url), 60000);
        }, 'image/png'));
    }

    // The clipboard, a view's file name and the saving, for other tools.
    return { copy: copyText, fileName, saveCanvas };
});
