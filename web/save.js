// Save PNG and Copy link: the picture as a file named after its view, and
// the link to the view on the clipboard.
(function () {
    'use strict';

    const viewer = window.hslview;
    const canvas = document.getElementById('view');

    function copyText(text) {
        if (navigator.clipboard && window.isSecureContext)
            return navigator.clipboard.writeText(text);
        return new Promise((resolve, reject) => {
            const field = document.createElement('textarea');
            field.value = text;
            field.className = 'offscreen';
            document.body.appendChild(field);
            field.select();
            const ok = document.execCommand('copy');
            field.remove();
            (ok ? resolve : reject)(new Error('copy refused'));
        });
    }

    // The link to the view as it is now, whether or not the address has
    // caught up with it yet.
    document.getElementById('copy').addEventListener('click', () => {
        if (!viewer.exports)
            return;
        viewer.link.flush();
        const link = viewer.link.now();
        copyText(link).then(
            () => viewer.say('Link copied: ' + link),
            () => viewer.say('The browser refused to copy; the link is ' + link));
    });

    function fileName(v) {
        return 'hslview-' + viewer.link.fragment(v).replace(/&/g, '-').replace(/=/g, '') + '.png';
    }

    document.getElementById('save').addEventListener('click', () => {
        if (!viewer.exports)
            return;
        const name = fileName(viewer.view);
        canvas.toBlob((blob) => {
            const url = URL.createObjectURL(blob);
            const a = document.createElement('a');
            a.href = url;
            a.download = name;
            document.body.appendChild(a);
            a.click();
            a.remove();
            setTimeout(() => URL.revokeObjectURL(url), 60000);
        }, 'image/png');
    });
})();
