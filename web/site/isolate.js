// Cross-origin isolation for hosts that cannot send the COOP/COEP headers themselves.
// In the page (a <script src="isolate.js"> before the game's script) it installs itself as
// a service worker and reloads once; as the worker it adds the two headers to every
// same-origin response, so the game's sound makers can run on threads. Service workers only
// run on https or localhost.
(function () {
  if (typeof window === "undefined") {
    self.addEventListener("install", () => self.skipWaiting());
    self.addEventListener("activate", (e) => e.waitUntil(self.clients.claim()));
    self.addEventListener("fetch", (e) => {
      const req = e.request;
      if (req.cache === "only-if-cached" && req.mode !== "same-origin") return;
      if (new URL(req.url).origin !== self.location.origin) return;
      e.respondWith(
        fetch(req).then((res) => {
          if (res.status === 0) return res;
          const headers = new Headers(res.headers);
          headers.set("Cross-Origin-Opener-Policy", "same-origin");
          headers.set("Cross-Origin-Embedder-Policy", "require-corp");
          headers.set("Cross-Origin-Resource-Policy", "same-origin");
          return new Response(res.body, { status: res.status, statusText: res.statusText, headers });
        })
      );
    });
    return;
  }
  if (window.crossOriginIsolated || !window.isSecureContext || !navigator.serviceWorker) return;
  // One reload at most: a host that strips the worker's headers must not loop.
  const key = "usIsolationReload";
  if (sessionStorage.getItem(key)) {
    console.warn("The page is not cross-origin isolated: sounds cannot be made on threads");
    return;
  }
  const reload = () => {
    sessionStorage.setItem(key, "1");
    window.location.reload();
  };
  const src = document.currentScript.src;
  // The game's script must not start without isolation: the page stops loading here and
  // comes back isolated.
  window.stop();
  navigator.serviceWorker.register(src).then((reg) => {
    if (reg.active && !navigator.serviceWorker.controller) reload();
    else reg.addEventListener("updatefound", () => {
      reg.installing.addEventListener("statechange", (e) => {
        if (e.target.state === "activated") reload();
      });
    });
  }, reload);
})();
