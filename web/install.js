// Installed and offline where the page is served (http or https): the web
// app manifest linked, the service worker (worker.js) registered, and a
// newer version, once its worker waits, said in the status line and
// offered with a button under it; the page never reloads by itself.
// Opened from disk it does nothing: neither works from file://.
'use strict';
window.hslview.define('install', { needs: ['viewer'] }, function ({ viewer }) {
    if (location.protocol !== 'http:' && location.protocol !== 'https:')
        return;

    const manifest = document.createElement('link');
    manifest.rel = 'manifest';
    manifest.href = 'manifest.webmanifest';
    document.head.appendChild(manifest);

    // Not in a context that is not secure (http from another host): no
    // worker there.
    if (!navigator.serviceWorker)
        return;

    // Where Trusted Types are required, the worker's address passes a
    // policy that lets that one address through and no other.
    const workerUrl = 'worker.js';
    const policy = window.trustedTypes && window.trustedTypes.createPolicy('hslview', {
        createScriptURL: (url) => {
            if (url !== workerUrl)
                throw new TypeError('not the page\'s worker: ' + url);
            return url;
        },
    });

    // The button comes first among the tools, right under the status line.
    const button = document.createElement('button');
    button.type = 'button';
    button.id = 'update';
    button.hidden = true;
    button.textContent = 'Reload for the new version';
    document.getElementById('tools').prepend(button);

    let waiting = null;  // the new version's worker, once it waits
    let asked = false;   // whether the user asked for it
    const ready = 'A new version of this page is ready.';
    let untold = false;  // said once the viewer has started

    // Said with the view's words while the viewer runs; before it has
    // started, once it has; after it stopped, the button alone.
    function offer(worker) {
        if (waiting)
            return;
        waiting = worker;
        button.hidden = false;
        if (viewer.view && !viewer.stopped)
            viewer.note(ready);
        else if (!viewer.view)
            untold = true;
    }
    viewer.on('start', () => {
        if (untold)
            viewer.note(ready);
        untold = false;
    });

    button.addEventListener('click', () => {
        asked = true;
        button.disabled = true;
        waiting.postMessage('take over');
    });

    // The new worker takes over only when asked: then the page reloads.
    navigator.serviceWorker.addEventListener('controllerchange', () => {
        if (asked)
            location.reload();
    });

    function watch(registration) {
        const waitFor = (worker) => worker.addEventListener('statechange', () => {
            if (worker.state === 'installed' && navigator.serviceWorker.controller)
                offer(worker);
        });
        if (registration.waiting && navigator.serviceWorker.controller)
            offer(registration.waiting);
        if (registration.installing)
            waitFor(registration.installing);
        registration.addEventListener('updatefound', () => waitFor(registration.installing));
        // Whether the server has a newer version: now, if a worker was
        // here before this visit, and whenever the page is seen again.
        // Offline the check fails, and nothing is said.
        const check = () => registration.update().catch(() => {});
        if (navigator.serviceWorker.controller)
            check();
        document.addEventListener('visibilitychange', () => {
            if (document.visibilityState === 'visible')
                check();
        });
    }

    navigator.serviceWorker.register(policy ? policy.createScriptURL(workerUrl) : workerUrl)
        .then(watch, (e) => viewer.say('The page cannot work offline here: ' + e.message));
});
