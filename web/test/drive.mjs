// Opens one page of the browser build in Debian's headless Chromium, waits until the page
// reports that it is done (window[--done].done), screenshots its canvas and writes what it
// saw as JSON: the page's report, its console, the first-frame mark and any errors.
// Usage: node drive.mjs --url URL --done usReplay|usProbe --shot FILE.png --report FILE.json
//        [--size WxH] [--timeout SECONDS] [--frame-times yes] [--profile FILE.json]
// With --frame-times, every frame callback of the page is timed (the game's turn on the
// browser's thread; the compositing happens later, in the GPU process) and so is the gap
// between frames (what the player sees); the report gets their count, median and percentiles,
// in all and scene by scene, beside the game's own drawing times per scene (window.usScenes).
// With --profile, the main thread is sampled while the page plays (profile.mjs).
import { writeFileSync } from "node:fs";
import puppeteer from "puppeteer-core";
import { startProfile, stopProfile } from "./profile.mjs";

function options(argv) {
  const o = { size: "800x600", timeout: "120" };
  for (let i = 0; i < argv.length; i += 2) {
    if (!argv[i].startsWith("--") || argv[i + 1] === undefined) throw new Error(`bad argument ${argv[i]}`);
    o[argv[i].slice(2)] = argv[i + 1];
  }
  for (const need of ["url", "done", "shot", "report"]) {
    if (!o[need]) throw new Error(`--${need} is needed`);
  }
  const host = new URL(o.url).hostname;
  if (host !== "127.0.0.1" && host !== "localhost") throw new Error(`only loopback pages: ${o.url}`);
  return o;
}

const o = options(process.argv.slice(2));
const [width, height] = o.size.split("x").map(Number);
const report = { url: o.url, console: [], errors: [], page: null, firstFrameMs: null };

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  headless: true,
  args: [
    "--no-sandbox", // runs as root in CI
    "--enable-unsafe-swiftshader", // WebGL2 without a GPU
    "--use-angle=swiftshader",
    "--autoplay-policy=no-user-gesture-required",
    "--no-first-run",
    "--disable-extensions",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--metrics-recording-only",
    `--window-size=${width},${height}`,
  ],
  defaultViewport: { width, height, deviceScaleFactor: 1 },
});
let failed = false;
try {
  const page = await browser.newPage();
  page.on("console", (m) => {
    // The browser's own guess at /favicon.ico is not the page's request.
    if ((m.location()?.url || "").endsWith("/favicon.ico")) return;
    const line = `${m.type()}: ${m.text()}`;
    report.console.push(line);
    if (m.type() === "error") report.errors.push(`console ${line}`);
  });
  page.on("pageerror", (e) => report.errors.push(`page error: ${e.stack || e.message}`));
  page.on("requestfailed", (r) => {
    // A request cancelled by the page or by its reload is not a failure.
    if (r.failure()?.errorText === "net::ERR_ABORTED") return;
    report.errors.push(`request failed: ${r.url()} ${r.failure()?.errorText}`);
  });
  page.on("response", (r) => {
    if (r.status() >= 400 && !r.url().endsWith("/favicon.ico")) report.errors.push(`HTTP ${r.status()}: ${r.url()}`);
  });

  if (o["frame-times"] === "yes") {
    await page.evaluateOnNewDocument(() => {
      const raf = window.requestAnimationFrame.bind(window);
      // Each frame callback's work, and the gap from one frame the game drew to the next
      // (what the player sees; the game draws when its clock ticks a frame), under the scene
      // that drew last (window.usScene, set by the game).
      window.usFrameTimes = [];
      window.usFrameGaps = [];
      let lastDrawn = null, drawn = 0;
      window.requestAnimationFrame = (cb) =>
        raf((t) => {
          const start = performance.now();
          try {
            cb(t);
          } finally {
            const scene = window.usScene || "";
            window.usFrameTimes.push([scene, performance.now() - start]);
            const count = window.usFrames ? window.usFrames.count : 0;
            if (count !== drawn) {
              if (lastDrawn !== null) window.usFrameGaps.push([scene, t - lastDrawn]);
              lastDrawn = t;
              drawn = count;
            }
          }
        });
    });
  }
  // A player's browser is already running when the page opens, its GPU process up. A fresh
  // headless Chromium starts that process (SwiftShader) for the first page that draws, about
  // half a second in which the page's renderer waits before it even parses the HTML: a blank
  // page that draws once takes it, so that the figures are the page's own.
  await page.evaluate(() => new Promise((drawn) => {
    const canvas = document.body.appendChild(document.createElement("canvas"));
    canvas.getContext("webgl2")?.clear(0);
    requestAnimationFrame(() => requestAnimationFrame(drawn));
  }));
  const profiler = o.profile ? await startProfile(page) : null;
  await page.goto(o.url, { waitUntil: "load", timeout: Number(o.timeout) * 1000 });
  await page.waitForFunction((k) => window[k] && window[k].done, {
    timeout: Number(o.timeout) * 1000,
    polling: 100,
  }, o.done);
  report.page = await page.evaluate((k) => window[k], o.done);
  report.isolated = await page.evaluate(() => window.crossOriginIsolated);
  report.serviceWorker = await page.evaluate(() => !!navigator.serviceWorker?.controller);
  report.firstFrameMs = await page.evaluate(() => {
    const m = performance.getEntriesByName("first-frame", "mark")[0];
    return m ? m.startTime : null;
  });
  // The page's marks on its way to the first frame, in ms after navigation, and when each of
  // its files had arrived.
  report.marks = await page.evaluate(() =>
    Object.fromEntries(performance.getEntriesByType("mark").map((m) => [m.name, Math.round(m.startTime)])));
  report.arrived = await page.evaluate(() =>
    Object.fromEntries(performance.getEntriesByType("resource").map((r) => [r.name.split("/").pop().split("?")[0],
                                                                            Math.round(r.responseEnd)])));
  if (o["frame-times"] === "yes") {
    const stats = (list) => {
      const v = list.map((e) => e[1]).sort((a, b) => a - b);
      const at = (q) => v[Math.min(v.length - 1, Math.floor(q * v.length))];
      return { count: v.length, medianMs: at(0.5), p99Ms: at(0.99), maxMs: at(1) };
    };
    const byScene = (list) => {
      const scenes = {};
      for (const e of list) (scenes[e[0]] ||= []).push(e);
      return Object.fromEntries(Object.entries(scenes).map(([k, v]) => [k, stats(v)]));
    };
    const times = await page.evaluate(() => window.usFrameTimes);
    const gaps = await page.evaluate(() => window.usFrameGaps);
    report.frames = stats(times);
    report.frameGaps = stats(gaps);
    report.scenes = { work: byScene(times), gaps: byScene(gaps), drawing: await page.evaluate(() => window.usScenes || {}) };
  }
  if (profiler) writeFileSync(o.profile, JSON.stringify(await stopProfile(profiler), null, 1));
  const canvas = await page.$("canvas");
  if (!canvas) throw new Error("the page has no canvas");
  await canvas.screenshot({ path: o.shot });
} catch (e) {
  report.errors.push(`driver: ${e.message}`);
  failed = true;
} finally {
  await browser.close();
}
writeFileSync(o.report, JSON.stringify(report, null, 2));
for (const line of report.console) console.log(`  page ${line}`);
for (const e of report.errors) console.error(`  ${e}`);
process.exit(failed || report.errors.length ? 1 : 0);
