// The offline copy: this build's files, kept under a cache named for the build, so the page
// starts from the phone with or without a network, and an update is never mixed with files of
// an older build (each build's files are fetched by versioned URLs into its own cache; a new
// build's worker takes over once no page of the old one is open, and then deletes the old cache).
// The build fills in the cache name and the files (web/stamp-build.mjs).
"use strict";
const cacheName = %TALLSTACK_CACHE%;
const files = %TALLSTACK_FILES%;
const page = new URL("./", self.location).href;
const kept = new Set(files.map((file) => new URL(file, page).href));
const pagePaths = [new URL(page).pathname, new URL("index.html", page).pathname];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys().then((names) =>
      Promise.all(names.filter((name) => name.startsWith("tallstack-") && name !== cacheName).map((name) => caches.delete(name))),
    ),
  );
});

// Cache first for the build's files; a visit to the folder (or its index.html) gets the page.
// Everything else, live.json and the live server's /v1/ answers among it, goes to the network.
self.addEventListener("fetch", (event) => {
  const { request } = event;
  const url = new URL(request.url);
  const key = request.mode === "navigate" && pagePaths.includes(url.pathname) ? page : url.href;
  if (request.method !== "GET" || !kept.has(key)) return;
  event.respondWith(caches.open(cacheName).then(async (cache) => (await cache.match(key)) || fetch(request)));
});
