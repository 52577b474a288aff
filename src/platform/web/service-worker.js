// The page's service worker (sw.js, written by tools/web-finish): after one visit the game opens
// and plays without the network. Each build has a cache of its own, named after a digest of its
// files; a new build's worker fills its cache whole, checking every file against the digest it
// was built with, and only then takes over, when no tab runs the old build any more, so a running
// game never gets a file of another build. The old caches go once the new one is in charge.
'use strict';
const BUILD = '@BUILD@';
// Every file of the build, by name, with the SHA-256 of its content.
const FILES = '@FILES@';
const CACHE = 'gloamvat-' + BUILD;

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
}

async function fill() {
  const cache = await caches.open(CACHE);
  for (const [name, digest] of Object.entries(FILES)) {
    const response = await fetch(new Request(name, { cache: 'no-cache' }));
    if (!response.ok) throw new Error(name + ' answered ' + response.status);
    const bytes = await response.clone().arrayBuffer();
    // The server already holds another build: this one is not installed at all.
    if (hex(await crypto.subtle.digest('SHA-256', bytes)) !== digest) throw new Error(name + ' is of another build');
    await cache.put(name, response);
  }
}

self.addEventListener('install', (event) => {
  event.waitUntil(fill().catch(async (error) => {
    await caches.delete(CACHE);
    throw error;
  }));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('gloamvat-') && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

// The build's own files come from its cache; the page itself whatever its address's parameters.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  const scope = new URL(self.registration.scope);
  if (!url.pathname.startsWith(scope.pathname)) return;
  let name = url.pathname.slice(scope.pathname.length);
  if (request.mode === 'navigate' && (name === '' || name === 'index.html')) name = 'index.html';
  if (!Object.prototype.hasOwnProperty.call(FILES, name)) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const kept = await cache.match(name);
    return kept || fetch(request);
  })());
});

// For the page's tests and its own display: which build this worker serves.
self.addEventListener('message', (event) => {
  if (event.data === 'build' && event.ports[0]) event.ports[0].postMessage(BUILD);
});
