#!/usr/bin/env node
// The web build's screenshot: level 2 run with the finger held in the middle, in headless
// Chromium as a phone (the browser test's 390 x 844 at pixel ratio 2), early in the run with
// the row of bills behind the hand. The page runs in real time (about 10 frames a second on
// the software path), so the moment differs a little from run to run: look at the picture
// before keeping it. (The page has no level bot: players do not download it.)
// Usage: node web/screenshot.mjs [OUT.png]   (after scripts/build-web; default
// docs/screenshots/web-chromium.png)
import { writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { repack } from "./pack-content.mjs";
import { defaultRoot, startServer } from "./serve.mjs";
import { launchPhone } from "./test/phone.mjs";

const repo = path.dirname(path.dirname(fileURLToPath(import.meta.url)));
const out = process.argv[2] || path.join(repo, "docs/screenshots/web-chromium.png");
const lines = ["setpref int level 1", "load 1", "wait 1", "press 0.5 0.6", "wait 6.5"];

const { server, url } = await startServer({ root: defaultRoot, port: 0 });
const browser = await launchPhone();
try {
  const { page } = browser;
  const pageErrors = [];
  page.on("pageerror", (e) => pageErrors.push(e.message));
  await page.goto(url);
  await page.waitForFunction(() => window.tallstackFirstFrameMs !== undefined, null, { timeout: 30000 });
  for (const line of lines) {
    const replies = await page.evaluate((l) => Module.tallstackDebug.run(l), line);
    const failed = replies.find((r) => r && r.error);
    if (failed) throw new Error(`${line}: ${failed.error}`);
  }
  const png = await page.screenshot();
  if (pageErrors.length) throw new Error(`the page failed: ${pageErrors.join("; ")}`);
  const packed = repack(png);
  writeFileSync(out, packed && packed.length < png.length ? packed : png);
  console.log(out);
} finally {
  await browser.close();
  server.close();
}
