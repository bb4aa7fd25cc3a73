#!/usr/bin/env node
// What multisampling costs the page in headless Chromium (SwiftShader): the idle level start's
// frames a second with the game's context made with and without antialias, alternate fresh
// loads, medians. The page itself never multisamples there; this forces it either way.
// Usage: node web/msaa-figures.mjs [--runs N] [--seconds S] [--root DIR]   (after scripts/build-web)
import { startServer, testRoot } from "./serve.mjs";
import { launchPhone } from "./test/phone.mjs";

const option = (name, fallback) => {
  const at = process.argv.indexOf(name);
  return at > 0 ? process.argv[at + 1] : fallback;
};
const runs = Number(option("--runs", 5));
const seconds = Number(option("--seconds", 5));
// The tests' page: the players' program and renderer, with the test hook these readings need.
const root = option("--root", testRoot);

async function levelStartRate(browser, url, antialias) {
  const page = await browser.context.newPage();
  await page.addInitScript((aa) => {
    const real = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, attrs) {
      return real.call(this, kind, this.id === "canvas" && kind === "webgl2" ? { ...attrs, antialias: aa } : attrs);
    };
  }, antialias);
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.tallstackDebug, null, { timeout: 30000, polling: "raf" });
  const run = (line) => page.evaluate((l) => Module.tallstackDebug.run(l), line);
  // Past the splash, which stands over the level start until it takes taps.
  while ((await run("state"))[0].scene !== 1 || (await run("object loadingScreen"))[0].active) await run("frames 5");
  const got = await page.evaluate(() => document.getElementById("canvas").getContext("webgl2").getContextAttributes().antialias);
  if (got !== antialias) throw new Error(`asked antialias ${antialias}, got ${got}`);
  const frameAt = () => page.evaluate(() => [performance.now(), Module.tallstackDebug.state().frame]);
  const [t0, f0] = await frameAt();
  await new Promise((r) => setTimeout(r, seconds * 1000));
  const [t1, f1] = await frameAt();
  await page.close();
  return ((f1 - f0) * 1000) / (t1 - t0);
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const { server, url } = await startServer({ root, port: 0 });
const browser = await launchPhone();
const rates = { true: [], false: [] };
try {
  for (let i = 0; i < runs; ++i)
    for (const aa of i % 2 ? [true, false] : [false, true]) rates[aa].push(await levelStartRate(browser, url, aa));
} finally {
  await browser.close();
  server.close();
}
for (const aa of [false, true]) {
  const fps = median(rates[aa]);
  console.log(`antialias ${aa ? "on " : "off"}: ${fps.toFixed(1)} frames/s (${(1000 / fps).toFixed(0)} ms a frame), runs ${rates[aa].map((r) => r.toFixed(1)).join(" ")}`);
}
