// Offline and updates: the service worker (sw.js) registered, the page told
// once it works offline, and a new version offered, then taken by every
// open tab, its plans kept first, so that none runs the old page on the
// new core.

const $ = (id) => document.getElementById(id);

function offer(onUpdate) {
  $('update').hidden = false;
  $('update-now').onclick = onUpdate;
}

/** The update offered as a reload: `beforeReload` keeps the plans first. */
export function offerReload(beforeReload) {
  offer(() => {
    beforeReload();
    location.reload();
  });
}

/**
 * Registers the worker. `offlineText` is said once the page works offline;
 * `beforeReload` runs before the page reloads for a new version.
 */
export function keepOffline({ offlineText, beforeReload }) {
  if (!('serviceWorker' in navigator)) return;
  // Whether a worker already served this page: the first worker taking it
  // over is not a new version, any later one is.
  let served = Boolean(navigator.serviceWorker.controller);
  navigator.serviceWorker.register('sw.js').then((registration) => {
    const offerWaiting = () => {
      const worker = registration.waiting;
      if (worker && navigator.serviceWorker.controller) offer(() => worker.postMessage({ type: 'skip-waiting' }));
    };
    offerWaiting();
    registration.addEventListener('updatefound', () => {
      const worker = registration.installing;
      worker?.addEventListener('statechange', () => {
        if (worker.state === 'installed') offerWaiting();
      });
    });
  }).catch(() => {});
  navigator.serviceWorker.ready.then(() => {
    $('offline-status').textContent = offlineText();
  });
  // A new version has taken over (in this tab or another): every open tab
  // reloads, its plans kept.
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (!served) {
      served = true;
      return;
    }
    beforeReload();
    location.reload();
  });
}
