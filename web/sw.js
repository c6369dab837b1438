// Keeps the site on the device: every file the page uses in one cache named
// for the build, so that the page opens and works with the network off after
// the first visit. A new build waits until the page asks it to take over
// (the family presses 「更新する」), then the old cache goes.
//
// The build writes VERSION, FILES and INTEGRITY (web/build.mjs): the code's
// files are named by their content, and every file is kept only if its
// SHA-256 is this build's, so that a cache never holds two versions.
//
// A first visit downloads each file once: the page has just loaded most of
// them, and the browser's HTTP cache hands those over (checked against the
// digest); only what the page has not loaded yet, or a copy that is not this
// build's, comes from the network.

const VERSION = 'development';
const FILES = [];
const INTEGRITY = {};
const CACHE = `pelundra-${VERSION}`;

async function thisBuilds(file) {
  const integrity = INTEGRITY[file] ?? '';
  try {
    const held = await fetch(new Request(file, { cache: 'force-cache', integrity }));
    if (held.ok) return held;
  } catch {
    // Not this build's: the network's copy, which must be.
  }
  // Past the HTTP cache; a copy of another build fails its digest here.
  const fetched = await fetch(new Request(file, { cache: 'reload', integrity }));
  if (!fetched.ok) throw new Error(`${file}: ${fetched.status}`);
  return fetched;
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    const responses = await Promise.all(FILES.map(thisBuilds));
    await Promise.all(FILES.map((file, i) => cache.put(file, responses[i])));
  })());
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
