// Keeps the site on the device: every file of the build in one cache named
// for the build, so that the page opens and works with the network off after
// the first visit. A new build waits until the page asks it to take over
// (the family presses 「更新する」), then the old cache goes.
//
// The build writes VERSION and FILES (scripts/web).

const VERSION = 'development';
const FILES = [];
const CACHE = `pelundra-${VERSION}`;

self.addEventListener('install', (event) => {
  // Past the HTTP cache: the files of this build, not older copies.
  event.waitUntil(caches.open(CACHE).then((cache) =>
    cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('pelundra-') && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('message', (event) => {
  if (event.data?.type === 'skip-waiting') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const hit = (await cache.match(request, { ignoreSearch: true })) ??
      (request.mode === 'navigate' ? await cache.match('./') : undefined);
    return hit ?? fetch(request);
  })());
});
