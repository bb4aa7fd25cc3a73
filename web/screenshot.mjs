#!/usr/bin/env node
// The web build's screenshot: level 2 run with the finger held in the middle, on the players'
// page (build/web/dist/) in headless Chromium as a phone (the browser test's 390 x 844 at pixel
// ratio 2, or --phone WxH@RATIO), early in the run with the row of bills behind the hand. The
// page is played as a player plays it: the phone's store is on level 2; once the splash (the
// page's dark blue over most of the screen) has gone, the finger goes down in the middle, which
// starts the run, and stays there. The page runs in real time (about 10 frames a second on the software
// path), so the moment differs a little from run to run: look at the picture before keeping it.
// Usage: node web/screenshot.mjs [--phone WxH@RATIO] [OUT.png]   (after scripts/build-web;
// default docs/screenshots/web-chromium.png)
import { writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { repack } from "./pack-content.mjs";
import { defaultRoot, startServer } from "./serve.mjs";
import { decodePng } from "./test/png.mjs";
import { launchPhone, phone } from "./test/phone.mjs";
import { storeOf } from "./test/store-text.mjs";

const repo = path.dirname(path.dirname(fileURLToPath(import.meta.url)));
const args = process.argv.slice(2);
let screen = phone;
const at = args.indexOf("--phone");
if (at >= 0) {
  const m = /^(\d+)x(\d+)@(\d+(?:\.\d+)?)$/.exec(args[at + 1] || "");
  if (!m) throw new Error("--phone WxH@RATIO, e.g. 360x740@3");
  screen = { width: Number(m[1]), height: Number(m[2]), deviceScaleFactor: Number(m[3]) };
  args.splice(at, 2);
}
const out = args[0] || path.join(repo, "docs/screenshots/web-chromium.png");
const heldSeconds = 6.5;

// The splash: most sampled pixels the page's own background.
const background = [0x1b, 0x1f, 0x3a];
function splash(shot) {
  let dark = 0, seen = 0;
  for (let y = 0; y < shot.height; y += 16)
    for (let x = 0; x < shot.width; x += 16, ++seen)
      if (shot.pixel(x, y).every((v, i) => Math.abs(v - background[i]) <= 6)) ++dark;
  return dark > seen / 2;
}

const { server, url } = await startServer({ root: defaultRoot, port: 0 });
const browser = await launchPhone(screen);
try {
  const { page } = browser;
  const pageErrors = [];
  page.on("pageerror", (e) => pageErrors.push(e.message));
  // The store counts levels from 0.
  await page.addInitScript((store) => localStorage.setItem("tallstack.prefs", store), storeOf(["int level 1"]));
  await page.goto(url);
  await page.waitForFunction(() => window.tallstackFirstFrameMs !== undefined, null, { timeout: 30000 });
  const cdp = await page.context().newCDPSession(page);
  const finger = { x: screen.width / 2, y: screen.height * 0.6 };
  for (const end = Date.now() + 60000; splash(decodePng(await page.screenshot())); ) {
    if (Date.now() > end) throw new Error("the splash stood for 60 s");
    await new Promise((r) => setTimeout(r, 250));
  }
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [finger] });
  await new Promise((r) => setTimeout(r, heldSeconds * 1000));
  const png = await page.screenshot();
  await cdp.detach();
  if (pageErrors.length) throw new Error(`the page failed: ${pageErrors.join("; ")}`);
  const packed = repack(png);
  writeFileSync(out, packed && packed.length < png.length ? packed : png);
  console.log(out);
} finally {
  await browser.close();
  server.close();
}
