// Keeps the site's files, so that the page opens and works without a
// network once it has been loaded. The network comes first, so that a
// teacher's update reaches the pupils as soon as they are online; the kept
// copy serves when it cannot be reached.
'use strict';

const CACHE = 'numbrio';
const FILES = ['./', 'index.html', 'page.js', 'numbrio.js', 'numbrio.wasm', 'numbrio.css',
  'manifest.webmanifest', 'icon.svg', 'icon-256.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    try {
      const response = await fetch(event.request);
      // The copy is kept while the page already reads the response, so that
      // the WebAssembly compiles as it streams in.
      if (response.ok && new URL(event.request.url).origin === location.origin) {
        event.waitUntil(cache.put(event.request, response.clone()));
      }
      return response;
    } catch (error) {
      const kept = await cache.match(event.request, { ignoreSearch: true });
      if (kept) return kept;
      throw error;
    }
  })());
});
