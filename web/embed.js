// The page embedded in another: with "embed" in its link, the picture
// fills the frame it is given, with a compact row of controls and a link to
// the full page; on the full page, "Copy embed code" gives the <iframe>
// element that shows the current view so.
'use strict';
window.hslview.define('embed', { needs: ['viewer', 'link', 'save'] }, function ({ viewer, link, save }) {
    const full = document.getElementById('full');
    const copy = document.getElementById('copy-embed');

    if (link.embedded)
        document.documentElement.classList.add('embed');
    full.hidden = !link.embedded;
    copy.hidden = link.embedded;

    viewer.on('frame', () => {
        if (link.embedded)
            full.href = link.now();
    });

    // An attribute's value between double quotes.
    const quoted = (text) => '"' + text.replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;') + '"';

    // The embedded page's size in CSS pixels: the picture's shape, with
    // room for the row of controls.
    const embedWidth = 640, embedHeight = 540;

    function code() {
        link.flush();
        return '<iframe src=' + quoted(link.now() + '&embed') +
            ' title=' + quoted('The HSL colour solid: ' + viewer.describe()) +
            ' width="' + embedWidth + '" height="' + embedHeight + '" allow="fullscreen"></iframe>';
    }

    copy.addEventListener('click', () => {
        if (!viewer.exports)
            return;
        const text = code();
        save.copy(text).then(
            () => viewer.say('Embed code copied: ' + text),
            () => viewer.say('The browser refused to copy; the embed code is ' + text));
    });
});
