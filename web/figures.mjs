#!/usr/bin/env node
// The web build's figures: what a first visit downloads, file by file (web/size-budget.mjs),
// and how soon the page plays in headless Chromium on 127.0.0.1, medians of several fresh loads:
//   first frame   the game's first picture, after navigation;
//   game scene    the first frame that shows the game scene (under the splash, which stays
//                 until the scene takes taps);
//   interactive   the first tap that starts the run, tapping every frame from the start
//                 (the protocol's `state` through the page's test hook then reads "Play").
// Usage: node web/figures.mjs [--runs N] [--root DIR]   (after scripts/build-web)
import { defaultRoot, startServer } from "./serve.mjs";
import { firstVisitFiles, sizeReport } from "./size-budget.mjs";
import { launchPhone } from "./test/phone.mjs";

const option = (name, fallback) => {
  const at = process.argv.indexOf(name);
  return at > 0 ? process.argv[at + 1] : fallback;
};
const runs = Number(option("--runs", 9));
const root = option("--root", defaultRoot);

console.log(sizeReport(firstVisitFiles(root)).text);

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

const { server, url } = await startServer({ root, port: 0 });
const browser = await launchPhone();
const samples = { firstFrame: [], gameScene: [], interactive: [] };
try {
  for (let i = 0; i < runs; ++i) {
    const t = await startUp(browser, url);
    for (const key of Object.keys(samples)) samples[key].push(t[key]);
  }
} finally {
  await browser.close();
  server.close();
}
const line = (label, values) => {
  const sorted = values.slice().sort((a, b) => a - b);
  const median = sorted[Math.floor(sorted.length / 2)];
  console.log(`${label.padEnd(16)} ${median.toFixed(0).padStart(5)} ms after navigation ` +
              `(median of ${runs}; ${sorted[0].toFixed(0)}-${sorted.at(-1).toFixed(0)} ms)`);
};
line("first frame", samples.firstFrame);
line("game scene", samples.gameScene);
line("interactive", samples.interactive);
