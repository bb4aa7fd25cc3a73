#!/usr/bin/env node
// The web build's figures: what a phone downloads (gzip, as a static host serves it) and the
// time from navigation to the first frame in headless Chromium on 127.0.0.1 (median of runs).
// Usage: node web/figures.mjs [--runs N]   (after scripts/build-web)
import { existsSync, readFileSync } from "node:fs";
import path from "node:path";
import { gzipSync } from "node:zlib";

import { defaultRoot, startServer } from "./serve.mjs";
import { launchPhone } from "./test/phone.mjs";

const runsAt = process.argv.indexOf("--runs");
const runs = runsAt > 0 ? Number(process.argv[runsAt + 1]) : 9;

const kb = (bytes) => (bytes / 1024).toFixed(1) + " KB";
let total = 0;
for (const name of ["tallstack.js", "tallstack.wasm", "tallstack.data", "index.html"]) {
  const file = path.join(defaultRoot, name);
  if (!existsSync(file)) continue;
  const raw = readFileSync(file);
  const packed = gzipSync(raw, { level: 9 }).length;
  total += packed;
  console.log(`${name.padEnd(16)} ${kb(raw.length).padStart(10)} raw ${kb(packed).padStart(10)} gzip`);
}
console.log(`${"transfer".padEnd(16)} ${"".padStart(14)} ${kb(total).padStart(10)} gzip in all`);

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
