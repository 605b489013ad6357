// The page's main thread sampled by V8's profiler while it plays: where its time goes, by
// function, with the game's own names when the module keeps them (a build linked with
// --profiling-funcs). Workers are not sampled; the GPU process's compositing shows only as
// the frame-to-frame gaps.
export async function startProfile(page) {
  const cdp = await page.createCDPSession();
  await cdp.send("Profiler.enable");
  await cdp.send("Profiler.setSamplingInterval", { interval: 250 });  // microseconds
  await cdp.send("Profiler.start");
  return cdp;
}

// The functions that took the most time: by their own time (with the callers that own most
// of it) and by their total time, with what they called.
export async function stopProfile(cdp, top = 40) {
  const { profile } = await cdp.send("Profiler.stop");
  const byId = new Map(profile.nodes.map((n) => [n.id, n]));
  const parent = new Map();
  for (const n of profile.nodes) for (const c of n.children || []) parent.set(c, n.id);
  const self = new Map(), total = new Map(), callers = new Map();
  const add = (m, k, v) => m.set(k, (m.get(k) || 0) + v);
  const name = (n) => n.callFrame.functionName || `(${n.callFrame.url.split("/").pop() || "program"})`;
  // Each sample's time goes to its function (self) and once to every function on its stack.
  for (let i = 0; i < profile.samples.length; i++) {
    const ms = (profile.timeDeltas[i + 1] ?? 0) / 1000;
    let id = profile.samples[i];
    const fn = name(byId.get(id));
    add(self, fn, ms);
    const up = parent.get(id);
    if (up !== undefined) {
      if (!callers.has(fn)) callers.set(fn, new Map());
      add(callers.get(fn), name(byId.get(up)), ms);
    }
    const seen = new Set();
    for (; id !== undefined; id = parent.get(id)) {
      const k = name(byId.get(id));
      if (!seen.has(k)) add(total, k, ms), seen.add(k);
    }
  }
  const sampled = [...self.values()].reduce((a, b) => a + b, 0);
  const list = (m) => [...m].sort((a, b) => b[1] - a[1]).slice(0, top).map(([fn, ms]) => ({ fn, ms: Math.round(ms) }));
  const selfList = list(self).map((e) => ({ ...e, callers: callers.has(e.fn) ? list(callers.get(e.fn)).slice(0, 3) : [] }));
  return { sampledMs: Math.round(sampled), self: selfList, total: list(total) };
}
