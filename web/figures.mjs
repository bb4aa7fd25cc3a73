#!/usr/bin/env node
// The web build's figures: what a first visit downloads, file by file (web/size-budget.mjs),
// and how soon the page plays in headless Chromium on 127.0.0.1, medians of several fresh loads:
//   first frame   the game's first picture, after navigation;
//   game scene    the first frame that shows the game scene (under the splash, which stays
//                 until the scene takes taps);
//   interactive   the first tap that starts the run, tapping every frame from the start
//                 (the protocol's `state` through the page's test hook then reads "Play").
// Each is set beside the floor's (tools/floor/: a canvas cleared every frame, built as the game
// is), the loads of the two alternating in one run so both see the same machine.
// Usage: node web/figures.mjs [--runs N] [--root DIR] [--floor DIR]   (after scripts/build-web)
import path from "node:path";

import { defaultRoot, startServer } from "./serve.mjs";
import { firstVisitFiles, sizeReport } from "./size-budget.mjs";
import { launchPhone } from "./test/phone.mjs";

const option = (name, fallback) => {
  const at = process.argv.indexOf(name);
  return at > 0 ? process.argv[at + 1] : fallback;
};
const runs = Number(option("--runs", 9));
const root = option("--root", defaultRoot);
const floorRoot = option("--floor", path.join(defaultRoot, "..", "floor"));

const gameFiles = firstVisitFiles(root);
const floorFiles = firstVisitFiles(floorRoot);
console.log(sizeReport(gameFiles).text);
console.log();

// One fresh load, tapping from the moment the page can be driven until a tap starts the run.
// The taps are touch events on the canvas, one between every two frames: the protocol's
// `state` runs before the frame that takes the tap, so the first "Play" comes a frame after
// it, and the tap that started the run is the last one made before that frame.
async function startUp(browser, url) {
  const page = await browser.context.newPage();
  await page.goto(url, { waitUntil: "commit" });
  await page.waitForFunction(() => window.Module && Module.tallstackDebug, null, { timeout: 30000, polling: "raf" });
  const times = await page.evaluate(async () => {
    const canvas = document.getElementById("canvas");
    const box = canvas.getBoundingClientRect();
    const touch = (type) => {
      // The middle of the lower half, clear of every button.
      const t = new Touch({ identifier: 1, target: canvas, clientX: box.width / 2, clientY: box.height * 0.71 });
      const down = type !== "touchend";
      canvas.dispatchEvent(new TouchEvent(type, { touches: down ? [t] : [], changedTouches: [t], bubbles: true, cancelable: true }));
    };
    const taps = [];
    let gameScene;
    for (;;) {
      taps.push({ at: performance.now(), frame: Module.tallstackDebug.state().frame });
      touch("touchstart");
      touch("touchend");
      const [state] = await Module.tallstackDebug.run("state");
      if (state.scene === 1 && gameScene === undefined) gameScene = performance.now();
      if (state.state === "Play") {
        const starter = taps.filter((t) => t.frame < state.frame).at(-1);
        return { firstFrame: window.tallstackFirstFrameMs, gameScene, interactive: starter.at };
      }
      if (performance.now() > 30000) throw new Error("no tap started the run within 30 s");
    }
  });
  await page.close();
  return times;
}

// The floor has nothing to tap: its first cleared frame is all it shows.
async function floorFirstFrame(browser, url) {
  const page = await browser.context.newPage();
  await page.goto(url, { waitUntil: "commit" });
  await page.waitForFunction(() => window.tallstackFirstFrameMs !== undefined, null, { timeout: 30000, polling: "raf" });
  const firstFrame = await page.evaluate(() => window.tallstackFirstFrameMs);
  await page.close();
  return firstFrame;
}

const game = await startServer({ root, port: 0 });
const floor = await startServer({ root: floorRoot, port: 0 });
const browser = await launchPhone();
const samples = { firstFrame: [], gameScene: [], interactive: [], floorFirstFrame: [] };
try {
  for (let i = 0; i < runs; ++i) {
    const t = await startUp(browser, game.url);
    for (const key of ["firstFrame", "gameScene", "interactive"]) samples[key].push(t[key]);
    samples.floorFirstFrame.push(await floorFirstFrame(browser, floor.url));
  }
} finally {
  await browser.close();
  game.server.close();
  floor.server.close();
}

const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];
const spread = (values) => `${Math.min(...values).toFixed(0)}-${Math.max(...values).toFixed(0)}`;
const total = (files, key) => files.reduce((sum, f) => sum + f[key], 0) / 1024;
const row = (label, gameValue, floorValue, unit, note = "") => {
  const floorText = floorValue === undefined ? "" : floorValue.toFixed(1);
  const ratio = floorValue === undefined ? "" : `${(gameValue / floorValue).toFixed(2)}x`;
  console.log(`${label.padEnd(22)} ${gameValue.toFixed(1).padStart(8)} ${floorText.padStart(8)} ${ratio.padStart(7)}  ${unit}${note}`);
};
console.log(`${"figure".padEnd(22)} ${"game".padStart(8)} ${"floor".padStart(8)} ${"ratio".padStart(7)}`);
row("first visit, gzip -9", total(gameFiles, "gzip"), total(floorFiles, "gzip"), "KiB");
row("first visit, brotli", total(gameFiles, "brotli"), total(floorFiles, "brotli"), "KiB");
row("first frame", median(samples.firstFrame), median(samples.floorFirstFrame), "ms after navigation",
    ` (medians of ${runs}, alternating; game ${spread(samples.firstFrame)}, floor ${spread(samples.floorFirstFrame)} ms)`);
row("game scene", median(samples.gameScene), undefined, "ms", ` (${spread(samples.gameScene)} ms)`);
row("interactive", median(samples.interactive), undefined, "ms", ` (${spread(samples.interactive)} ms)`);
