#!/usr/bin/env node
// The web build's figures: what a phone downloads (gzip, as a static host serves it) and the
// time from navigation to the first frame in headless Chromium on 127.0.0.1 (median of runs).
// Usage: node web/figures.mjs [--runs N]   (after scripts/build-web)
import { defaultRoot, startServer } from "./serve.mjs";
import { firstVisitFiles, sizeReport } from "./size-budget.mjs";
import { launchPhone } from "./test/phone.mjs";

const runsAt = process.argv.indexOf("--runs");
const runs = runsAt > 0 ? Number(process.argv[runsAt + 1]) : 9;

console.log(sizeReport(firstVisitFiles(defaultRoot)).text);

const { server, url } = await startServer({ port: 0 });
const browser = await launchPhone();
const times = [];
for (let i = 0; i < runs; ++i) {
  const page = await browser.context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.tallstackFirstFrameMs !== undefined, null, { timeout: 30000 });
  times.push(await page.evaluate(() => window.tallstackFirstFrameMs));
  await page.close();
}
await browser.close();
server.close();
times.sort((a, b) => a - b);
const median = times[Math.floor(times.length / 2)];
console.log(`first frame      ${median.toFixed(0)} ms after navigation (median of ${runs}; ${times[0].toFixed(0)}-${times.at(-1).toFixed(0)} ms)`);
