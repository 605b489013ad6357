// Prints the page's figures beside the desktop window's: the first frame after navigation,
// then scene by scene the game's drawing time per frame (display list, painting, compositing
// and presenting, as the game itself times it in both) and, in the page, the gap from
// frame to frame that the player sees; each as milliseconds and as a share of a 60 Hz frame.
// Usage: node bench-report.mjs PAGE-REPORT.json WINDOW.log
import { readFileSync } from "node:fs";

const [reportFile, windowLog] = process.argv.slice(2);
const r = JSON.parse(readFileSync(reportFile, "utf8"));
const frame = 1000 / 60;
const pct = (ms) => `${Math.round((100 * ms) / frame)} %`;
const ms = (x) => (x === undefined ? "-" : x.toFixed(x < 10 ? 1 : 0));
const pair = (s) => (s ? `${ms(s.medianMs)} / ${ms(s.p99Ms)} ms (${pct(s.medianMs)} / ${pct(s.p99Ms)})` : "-");
const ratio = (a, b) => (a && b ? `${(a.medianMs / Math.max(b.medianMs, 1)).toFixed(1)}x / ${(a.p99Ms / Math.max(b.p99Ms, 1)).toFixed(1)}x` : "-");

// "Frames drawn in LABEL: N, median X ms, 99th percentile Y ms, ..." lines of the window's log.
const windowScenes = {};
let windowAll = null;
for (const line of readFileSync(windowLog, "utf8").split("\n")) {
  const m = line.match(/Frames drawn(?: in (.+?))?: (\d+), median (\d+) ms, 99th percentile (\d+) ms/);
  if (!m) continue;
  const s = { count: +m[2], medianMs: +m[3], p99Ms: +m[4] };
  if (m[1]) windowScenes[m[1] === "(no scene)" ? "" : m[1]] = s;
  else windowAll = s;
}

console.log(`page: first frame ${Math.round(r.firstFrameMs)} ms after navigation (budget 1500 ms); on the way: ` +
            Object.entries(r.marks || {}).map(([k, v]) => `${k} ${v} ms`).join(", "));
console.log("page: files arrived at " + Object.entries(r.arrived || {}).map(([k, v]) => `${k} ${v} ms`).join(", "));
console.log("drawing a frame, median / 99th percentile (share of a 60 Hz frame); page / window as ratios");
const rows = [["scene", "frames", "page (SwiftShader)", "window", "page / window", "page frame to frame"]];
const drawing = r.scenes?.drawing || {};
for (const [scene, page] of Object.entries(drawing)) {
  rows.push([scene || "(no scene)", String(page.count), pair(page), pair(windowScenes[scene]),
             ratio(page, windowScenes[scene]), pair(r.scenes.gaps[scene])]);
}
rows.push(["all", String(r.frames?.count ?? "-"), "-", pair(windowAll), "-", pair(r.frameGaps)]);
const widths = rows[0].map((_, i) => Math.max(...rows.map((row) => row[i].length)));
for (const row of rows) console.log("  " + row.map((c, i) => c.padEnd(widths[i])).join("  ").trimEnd());
console.log(`page: work per frame callback (the game's turn) median ${ms(r.frames.medianMs)} ms, ` +
            `99th percentile ${ms(r.frames.p99Ms)} ms, slowest ${ms(r.frames.maxMs)} ms`);
