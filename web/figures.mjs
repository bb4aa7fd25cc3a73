#!/usr/bin/env node
// The web build's figures, each beside the floor's (tools/floor/: a canvas cleared every frame,
// built as the game is), the game's and the floor's loads alternating in one run so both see the
// same machine; medians of several fresh loads in headless Chromium on 127.0.0.1:
//   first visit   what a first visit downloads, file by file (web/size-budget.mjs);
//   first frame   navigation to the first picture;
//   takes taps    navigation to the moment the splash lifts and taps reach the game (the
//                 floor takes them from its first frame);
//   interactive   navigation to the tap that started the run, tapping every frame from the
//                 start (the floor: the first tap after its first frame);
//   idle CPU      the level start standing still past the splash: the CPU time of every
//                 browser process over a few seconds, by the animation frames the page ran.
// Everything is read as a player's page shows it: its own marks (performance.mark, "tallstack:
// ..."), an animation-frame count from an init script and the processes' CPU time from /proc,
// so the page needs no test hook. --before DIR sets another build's page (an older tree's
// build/web/dist) beside them, its loads alternating with the other two, so a change is measured
// against what it changed on one machine at one time.
// Usage: node web/figures.mjs [--runs N] [--seconds S] [--root DIR] [--floor DIR] [--before DIR]
//        (after scripts/build-web)
import { readdirSync, readFileSync } from "node:fs";
import path from "node:path";
import { setTimeout as sleep } from "node:timers/promises";

import { defaultRoot, startServer } from "./serve.mjs";
import { firstVisitFiles, sizeReport } from "./size-budget.mjs";
import { launchPhone } from "./test/phone.mjs";

const option = (name, fallback) => {
  const at = process.argv.indexOf(name);
  return at > 0 ? process.argv[at + 1] : fallback;
};
const runs = Number(option("--runs", 7));
const seconds = Number(option("--seconds", 4));
const root = option("--root", defaultRoot);
const floorRoot = option("--floor", path.join(defaultRoot, "..", "floor"));
const beforeRoot = option("--before", undefined);
// Past the splash's fade before the idle window opens.
const settleMs = 1000;

const gameFiles = firstVisitFiles(root);
const floorFiles = firstVisitFiles(floorRoot);
console.log(sizeReport(gameFiles).text);
console.log();

// CPU seconds used so far by every process this one started (the browser, its GPU process,
// renderers and helpers). SwiftShader draws in the GPU process on threads of its own, so the
// page's main thread alone (what the DevTools protocol's metrics count) would miss most of a frame.
const ticksPerSecond = 100;  // USER_HZ, the same on every Linux
function browserCpuSeconds() {
  const parents = new Map(), ticks = new Map();
  for (const name of readdirSync("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    let stat;
    try {
      stat = readFileSync(`/proc/${name}/stat`, "utf8");
    } catch {
      continue;  // gone since the listing
    }
    const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
    parents.set(Number(name), Number(fields[1]));
    ticks.set(Number(name), Number(fields[11]) + Number(fields[12]));
  }
  let total = 0;
  for (const [pid, t] of ticks) {
    for (let p = parents.get(pid); p; p = parents.get(p)) {
      if (p === process.pid) {
        total += t;
        break;
      }
    }
  }
  return total / ticksPerSecond;
}

// Both pages, before their own scripts: animation frames counted, and the browser's own
// requestAnimationFrame kept for the figures' tapping, which is not counted.
function countFrames() {
  const raf = window.requestAnimationFrame.bind(window);
  const figures = (window.tallstackFigures = { frames: 0, raf });
  window.requestAnimationFrame = (callback) => raf((t) => {
    ++figures.frames;
    callback(t);
  });
}

// Polls the page (no animation-frame polling: those frames would count) until `read` gives a value.
async function until(page, read, what) {
  for (const end = Date.now() + 30000; ; await sleep(50)) {
    const value = await page.evaluate(read);
    if (value !== undefined && value !== null) return value;
    if (Date.now() > end) throw new Error(`${what}: not within 30 s`);
  }
}
const firstFrame = () => window.tallstackFirstFrameMs;
const takesTaps = () => performance.getEntriesByName("tallstack: takes taps")[0]?.startTime;

// One fresh load, tapping the canvas once every frame from the start until a tap starts the run
// (the page marks "run started" in the frame that takes it, so the starter is the last tap
// made before the mark).
async function startUp(browser, url, isGame) {
  const page = await browser.context.newPage();
  await page.goto(url, { waitUntil: "commit" });
  const times = await page.evaluate(async () => {
    const mark = (name) => performance.getEntriesByName("tallstack: " + name)[0]?.startTime;
    const taps = [];
    for (;;) {
      const canvas = document.getElementById("canvas");
      if (canvas) {
        const box = canvas.getBoundingClientRect();
        // The middle of the lower half, clear of every button.
        const t = new Touch({ identifier: 1, target: canvas, clientX: box.width / 2, clientY: box.height * 0.71 });
        taps.push(performance.now());
        for (const type of ["touchstart", "touchend"]) {
          const down = type === "touchstart";
          canvas.dispatchEvent(new TouchEvent(type, { touches: down ? [t] : [], changedTouches: [t], bubbles: true, cancelable: true }));
        }
      }
      await new Promise((resolve) => window.tallstackFigures.raf(resolve));
      const started = mark("run started");
      if (started !== undefined) {
        const firstFrame = window.tallstackFirstFrameMs;
        return { firstFrame, takesTaps: mark("takes taps") ?? firstFrame, interactive: taps.filter((at) => at < started).at(-1) };
      }
      if (performance.now() > 30000) throw new Error("no tap started the run within 30 s");
    }
  });
  await page.close();
  if (!isGame) delete times.takesTaps;
  return times;
}

// One fresh load left alone past the splash: CPU time and frames over `seconds`.
async function idle(browser, url, isGame) {
  const page = await browser.context.newPage();
  await page.goto(url, { waitUntil: "commit" });
  await until(page, isGame ? takesTaps : firstFrame, isGame ? "the splash lifting" : "the first frame");
  await sleep(settleMs);
  const sample = async () => ({ cpu: browserCpuSeconds(), ...(await page.evaluate(() => ({ at: performance.now(), frames: window.tallstackFigures.frames }))) });
  const from = await sample();
  await sleep(seconds * 1000);
  const to = await sample();
  await page.close();
  const frames = to.frames - from.frames;
  return { cpuPerFrame: (1000 * (to.cpu - from.cpu)) / frames, frameRate: (1000 * frames) / (to.at - from.at) };
}

// Each page is served on a port of its own, so their offline copies and storage stay apart.
const pages = [
  { side: "game", root, isGame: true },
  { side: "floor", root: floorRoot, isGame: false },
  ...(beforeRoot ? [{ side: "before", root: beforeRoot, isGame: true }] : []),
];
for (const page of pages) page.server = await startServer({ root: page.root, port: 0 });
const browser = await launchPhone();
await browser.context.addInitScript(countFrames);
const samples = Object.fromEntries(pages.map((p) => [p.side, {}]));
const add = (side, values) => {
  for (const [key, value] of Object.entries(values)) (samples[side][key] ??= []).push(value);
};
try {
  for (let i = 0; i < runs; ++i) {
    for (const p of pages) add(p.side, await startUp(browser, p.server.url, p.isGame));
    for (const p of pages) add(p.side, await idle(browser, p.server.url, p.isGame));
  }
} finally {
  await browser.close();
  for (const p of pages) p.server.server.close();
}

const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];
const spread = (values) => `${Math.min(...values).toFixed(1)}-${Math.max(...values).toFixed(1)}`;
const total = (files, key) => files.reduce((sum, f) => sum + f[key], 0) / 1024;
const beforeFiles = beforeRoot && firstVisitFiles(beforeRoot);
const cell = (v) => (v === undefined ? "" : v.toFixed(1)).padStart(8);
// Each value is a figure or a list of samples (then its median, and the spread after the row).
const row = (label, unit, gameValues, floorValues, beforeValues) => {
  const [g, f, b] = [gameValues, floorValues, beforeValues].map((v) => (Array.isArray(v) ? median(v) : v));
  const ratio = (v) => (v === undefined ? "" : `${(v / f).toFixed(2)}x`).padStart(7);
  const spreads = Array.isArray(gameValues)
    ? `  (game ${spread(gameValues)}, floor ${spread(floorValues)}${beforeValues ? `, before ${spread(beforeValues)}` : ""})`
    : "";
  const before = beforeRoot ? ` ${cell(b)} ${ratio(b)}` : "";
  console.log(`${label.padEnd(22)} ${cell(g)} ${cell(f)} ${ratio(g)}${before}  ${unit}${spreads}`);
};
const { game: g, floor: f, before: b = {} } = samples;
const beforeHead = beforeRoot ? ` ${"before".padStart(8)} ${"ratio".padStart(7)}` : "";
console.log(`${"figure".padEnd(22)} ${"game".padStart(8)} ${"floor".padStart(8)} ${"ratio".padStart(7)}${beforeHead}   (medians of ${runs} loads each, alternating)`);
row("first visit, gzip -9", "KiB", total(gameFiles, "gzip"), total(floorFiles, "gzip"), beforeFiles && total(beforeFiles, "gzip"));
row("first visit, brotli", "KiB", total(gameFiles, "brotli"), total(floorFiles, "brotli"), beforeFiles && total(beforeFiles, "brotli"));
row("first frame", "ms after navigation", g.firstFrame, f.firstFrame, b.firstFrame);
row("takes taps", "ms", g.takesTaps, f.firstFrame, b.takesTaps);
row("interactive", "ms", g.interactive, f.interactive, b.interactive);
row("idle CPU per frame", `CPU-ms of every browser process, over ${seconds} s`, g.cpuPerFrame, f.cpuPerFrame, b.cpuPerFrame);
row("idle frame rate", "frames/s", g.frameRate, f.frameRate, b.frameRate);
