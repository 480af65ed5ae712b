// Full screen: the picture alone on the whole screen, at the screen's own
// resolution (fit.js gives the canvas its pixels), and back. The viewer's
// keys work there; ESC leaves full screen (input.js) and the browser's
// own ways out work too.
'use strict';
window.hslview.define('screen', { needs: ['viewer'] }, function ({ viewer }) {
    const stage = document.getElementById('stage');
    const canvas = document.getElementById('view');
    const button = document.getElementById('fullscreen');

    // Where the browser or the frame around the page allows no full screen,
    // there is no button.
    if (!document.fullscreenEnabled || !stage.requestFullscreen) {
        button.hidden = true;
        return;
    }

    function label() {
        const on = document.fullscreenElement === stage;
        button.textContent = on ? 'Leave full screen' : 'Full screen';
        button.setAttribute('aria-pressed', on ? 'true' : 'false');
    }

    button.addEventListener('click', () => {
        if (document.fullscreenElement) {
            document.exitFullscreen().catch(() => {});
            return;
        }
        stage.requestFullscreen({ navigationUI: 'hide' }).then(
            () => canvas.focus({ preventScroll: true }),
            (e) => viewer.say('The browser refused full screen: ' + e.message));
    });

    document.addEventListener('fullscreenchange', () => {
        label();
        if (!document.fullscreenElement && document.activeElement === document.body)
            canvas.focus({ preventScroll: true });
    });
    label();
});
