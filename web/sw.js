// The offline copy: every file of the site cached at install, served from the cache first; a new build comes
// with a new version, whose install replaces the old copy.
const VERSION = /*VERSION*/;
const FILES = /*FILES*/[];
const CACHE = 'rollway-' + VERSION;

self.addEventListener('install', event => {
  event.waitUntil(caches.open(CACHE).then(cache => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(keys => Promise.all(keys.filter(k => k.startsWith('rollway-') && k !== CACHE).map(k => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', event => {
  if (event.request.method !== 'GET') return;
  // The page's own address may carry test parameters: it is the same page.
  const url = new URL(event.request.url);
  const key = url.origin === location.origin && url.pathname.endsWith('/') ? './' : event.request;
  event.respondWith(caches.open(CACHE).then(cache =>
    cache.match(key, { ignoreSearch: true }).then(hit => hit || fetch(event.request))));
});
