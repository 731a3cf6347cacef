// The page's service worker: the first visit keeps a copy of the whole game,
// later visits are played from it with no network. Its cache is named after
// the build, so a new build replaces the old copy at the next visit.
const CACHE = 'twirl-@VERSION@';
const FILES = ['./', 'index.html', 'index.js', 'index.wasm', 'index.data', 'manifest.webmanifest',
               'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((c) => c.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('twirl-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// The kept copy first (ignoring the address's query, so ?script= runs offline too), the network otherwise.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE)
    .then((c) => c.match(event.request, {ignoreSearch: true}))
    .then((hit) => hit || fetch(event.request)));
});
