// Offline play: keeps every file of one build in a cache named after that build's version, and
// answers the page's requests from it. The build stamps its version below, so each new build is a
// new service worker to the browser: it caches the new files beside the old ones, takes over at
// once and deletes the old cache. A running game is not disturbed: the page holds everything it
// needs in memory once the game has started, and a page still loading reloads (see boot.js).
'use strict';

const VERSION = '@FIVEROOMS_VERSION@';
const CACHE = 'fiverooms-' + VERSION;
const PREFIX = 'fiverooms-';

async function precache() {
  // Revalidate with the server: a stale file from the HTTP cache would put an old file into the
  // new build's cache.
  const listing = await fetch('files.json', { cache: 'no-store' });
  if (!listing.ok) throw new Error('files.json: HTTP ' + listing.status);
  const site = await listing.clone().json();
  if (site.version !== VERSION) {
    // The server is part-way through a deployment; the browser tries the update again later.
    throw new Error('files.json is of build ' + site.version + ', this worker of ' + VERSION);
  }
  const cache = await caches.open(CACHE);
  await Promise.all(site.files.map(async (file) => {
    const response = await fetch(file, { cache: 'no-store' });
    if (!response.ok) throw new Error(file + ': HTTP ' + response.status);
    await cache.put(file, response);
  }));
  await cache.put('files.json', listing);
  // The page itself is also asked for as the folder's address.
  const page = await cache.match('index.html');
  if (page) await cache.put('./', page.clone());
}

self.addEventListener('install', (event) => {
  event.waitUntil(precache().then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// Which build answers the page (the tests and a curious player's console ask).
self.addEventListener('message', (event) => {
  if (event.data && event.data.type === 'version' && event.ports[0]) event.ports[0].postMessage(VERSION);
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  event.respondWith((async () => {
    // The query string only carries the page's options (?script=, ?reset=); files have none.
    const key = request.mode === 'navigate' ? 'index.html'
      : url.pathname.slice(scope.pathname.length) || './';
    // Matched by name, never opened: a worker whose build has been replaced must not bring its
    // deleted cache back; it goes to the network instead.
    const cached = await caches.match(key, { cacheName: CACHE });
    if (cached) return cached;
    return fetch(request);
  })());
});
