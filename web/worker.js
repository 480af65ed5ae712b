// The page's service worker, where the page is served (http or https): it
// keeps the page's own files, as this build wrote them, in a cache named
// after the build, and answers the page's requests from there, so that
// the page opens and works without the network. A new build has another
// name; its worker fills its own cache, and once it takes over (when the
// page asks it to) removes the caches of the builds before.
//
// worker.cmake fills in the build's version and files.
'use strict';

const version = '@HSLVIEW_PAGE_VERSION@';
const files = [@HSLVIEW_PAGE_FILES@];
const prefix = 'hslview-';
const cacheName = prefix + version;

// The folder itself is its index.html.
const scope = new URL('./', self.location.href).href;
const own = new Set(files.map((f) => new URL(f, scope).href));

self.addEventListener('install', (event) => {
    // Past the browser's HTTP cache, so that the cache holds this build's
    // files and no older copy of one.
    event.waitUntil(caches.open(cacheName).then((cache) =>
        cache.addAll(files.map((f) => new Request(new URL(f, scope).href, { cache: 'reload' })))));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((n) => n.startsWith(prefix) && n !== cacheName)
                                          .map((n) => caches.delete(n))))
        .then(() => self.clients.claim()));
});

// The page asks a waiting worker to take over once the user chose to
// reload; never by itself.
self.addEventListener('message', (event) => {
    if (event.data === 'take over')
        self.skipWaiting();
});

// A GET of one of the page's own files (the folder meaning index.html),
// whatever its query, is answered from the cache, and from the network only if the cache lost it;
// nothing else is the worker's business.
self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET')
        return;
    const url = new URL(request.url);
    url.hash = '';
    url.search = '';
    const href = url.href === scope ? new URL('index.html', scope).href : url.href;
    if (!own.has(href))
        return;
    event.respondWith(caches.open(cacheName)
        .then((cache) => cache.match(href))
        .then((hit) => hit || fetch(request)));
});
