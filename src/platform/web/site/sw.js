// Offline play: keeps every file of one build in a cache named after that build's version, and
// answers the page's requests from it. The build stamps its version below, so each new build is a
// new service worker to the browser: it caches the new files beside the old ones, and once it is
// activated (see boot.js) it deletes the old cache. A page therefore never mixes two builds.
'use strict';

const VERSION = '@FIVEROOMS_VERSION@';
const CACHE = 'fiverooms-' + VERSION;
const PREFIX = 'fiverooms-';

async function precache() {
  // Bypass the HTTP cache: a stale files.json or asset would put an old file into the new build.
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
  event.waitUntil(precache());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// A waiting worker (a newer build) is told by the page when switching is safe: before the game
// has started, so no running game loses its files.
self.addEventListener('message', (event) => {
  if (event.data && event.data.type === 'activate') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // The query string only carries the page's options (?script=, ?reset=); files have none.
    const key = request.mode === 'navigate' ? 'index.html'
      : url.pathname.slice(scope.pathname.length) || './';
    const cached = await cache.match(key);
    if (cached) return cached;
    return fetch(request);
  })());
});
