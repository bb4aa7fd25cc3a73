// The web build in headless Chromium as a phone. The players' page (build/web/dist/, the bytes a
// phone gets) is read as a player sees it: its requests, the canvas, the DOM and the browser's
// storage; it loads compressed and draws, hands its store to a newer tab, plays a level to its
// end by touch with the network cut and takes an update whole. The tests' page (the same program
// with the automation protocol and its test hook, build/web/test-dist/) shows what the game
// makes of touches, the mouse, sound, haptics and a damaged store.
import assert from "node:assert/strict";
import { appendFileSync, cpSync, existsSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { fileURLToPath } from "node:url";

import { defaultRoot, startServer, testRoot as defaultTestRoot } from "../serve.mjs";
import { stampBuild } from "../stamp-build.mjs";
import { decodePng } from "./png.mjs";
import { launchPhone, phone } from "./phone.mjs";
import { storeOf, storedInt, withInt } from "./store-text.mjs";

const root = process.env.TALLSTACK_WEB_DIST || defaultRoot;
const testRoot = process.env.TALLSTACK_WEB_TEST_DIST || defaultTestRoot;
const pageBackground = [0x1b, 0x1f, 0x3a];
const programFiles = ["tallstack.js", "tallstack.wasm", "tallstack.data"];
// Waits until `expression` is truthy in the page and returns its value, read without the user
// activation that Playwright's evaluate grants: with it, the page's audio could start before any
// touch, and the test of the autoplay rule would pass or fail by timing.
async function quietly(page, expression, timeout = 30000) {
  const cdp = await page.context().newCDPSession(page);
  try {
    for (const end = Date.now() + timeout; Date.now() < end; await new Promise((r) => setTimeout(r, 20))) {
      const { result } = await cdp.send("Runtime.evaluate", { expression, returnByValue: true, userGesture: false });
      if (result.value) return result.value;
    }
    throw new Error(`timed out waiting for ${expression}`);
  } finally {
    await cdp.detach();
  }
}
const waitFirstFrame = (page) => page.waitForFunction(() => window.tallstackFirstFrameMs !== undefined, null, { timeout: 30000 });
const storeText = (page) => page.evaluate(() => localStorage.getItem("tallstack.prefs") || "");
// Plays the level the store is on as a player does, tapping the middle of the screen (the first
// tap after the splash starts the run; the runner then runs the track by itself), until the
// store moves on to the next level; that level (the store counts them from 0, a fresh one has none).
async function playToTheEnd(page, timeout = 120000) {
  const from = storedInt(await storeText(page), "level") || 0;
  const cdp = await page.context().newCDPSession(page);
  try {
    for (const end = Date.now() + timeout; Date.now() < end; ) {
      await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: 195, y: 600 }] });
      await new Promise((r) => setTimeout(r, 100));
      await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
      await new Promise((r) => setTimeout(r, 300));
      const level = storedInt(await storeText(page), "level");
      if (level > from) return level;
    }
    throw new Error(`the level was not finished in ${timeout / 1000} s`);
  } finally {
    await cdp.detach();
  }
}
// The first finger down and up again, with frames between (the tests' page).
async function tap(page, x, y) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] });
  await page.evaluate(() => Module.tallstackDebug.run("frames 2"));
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await page.evaluate(() => Module.tallstackDebug.run("frames 2"));
  await cdp.detach();
}

describe("the players' page in a phone browser", () => {
  let server, browser, page, url;
  const pageErrors = [];
  const firstLoad = [];
  const firstFrame = () => waitFirstFrame(page);

  before(async () => {
    assert.ok(existsSync(path.join(root, "tallstack.wasm")), `no web build in ${root} (run scripts/build-web)`);
    ({ server, url } = await startServer({ root, port: 0 }));
    browser = await launchPhone();
    page = browser.page;
    // The phone comes with a store of 1000 coins.
    await page.addInitScript((store) => {
      if (localStorage.getItem("tallstack.prefs") === null) localStorage.setItem("tallstack.prefs", store);
    }, storeOf(["int Coin 1000"]));
    page.on("pageerror", (e) => pageErrors.push(e.message));
    const keep = (response) => firstLoad.push(response);
    page.on("response", keep);
    await page.goto(url);
    await firstFrame();
    page.off("response", keep);
  });

  after(async () => {
    await browser?.close();
    server?.close();
  });

  test("WebBuild_LoadsAndDrawsACanvasAtTheScreensPixelSizeUnsampledOnASoftwareGpu", async (t) => {
    t.diagnostic(`first frame ${(await page.evaluate(() => window.tallstackFirstFrameMs)).toFixed(0)} ms after navigation`);
    // The drawing buffer the game keeps at CSS size x pixel ratio.
    const size = await page.evaluate(() => [document.getElementById("canvas").width, document.getElementById("canvas").height]);
    assert.deepEqual(size, [phone.width * phone.deviceScaleFactor, phone.height * phone.deviceScaleFactor]);
    // The browser hands back the game's own context, made without multisampling on SwiftShader.
    const gl = await page.evaluate(() => ({
      renderer: Module.glRenderer,
      antialias: document.getElementById("canvas").getContext("webgl2").getContextAttributes().antialias,
    }));
    assert.match(gl.renderer, /swiftshader/i);
    assert.equal(gl.antialias, false, `antialias on ${gl.renderer}`);
    assert.ok(await page.locator("#loading").isHidden(), "the loading screen is gone");

    const shot = decodePng(await page.locator("canvas").screenshot());
    let drawn = 0;
    for (let y = 0; y < shot.height; y += 16)
      for (let x = 0; x < shot.width; x += 16) {
        const p = shot.pixel(x, y);
        const blank = [[0, 0, 0], [255, 255, 255], pageBackground].some((c) => c.every((v, i) => Math.abs(v - p[i]) <= 2));
        if (!blank) ++drawn;
      }
    assert.ok(drawn > 0, "the canvas shows more than an empty page");
  });

  test("WebBuild_FirstLoadComesCompressedAndKeepsTheProgramFilesForGood", async () => {
    const sent = async (name) => {
      const response = firstLoad.find((r) => new URL(r.url()).pathname === "/" + name);
      assert.ok(response, `${name} was loaded`);
      const headers = await response.allHeaders();
      return { status: response.status(), encoding: headers["content-encoding"], caching: headers["cache-control"], versioned: response.url().includes("?v=") };
    };
    assert.deepEqual(await sent(""), { status: 200, encoding: "br", caching: "no-cache", versioned: false }, "the page");
    const kept = { status: 200, encoding: "br", caching: "public, max-age=31536000, immutable", versioned: true };
    for (const name of programFiles) assert.deepEqual(await sent(name), kept, name);
  });

  test("WebBuild_ThePlayersPageCarriesNoTestCode", async () => {
    assert.equal(await page.evaluate(() => typeof Module.tallstackDebug), "undefined");
    const program = await (await fetch(url + "tallstack.js")).text();
    assert.doesNotMatch(program, /tallstackDebug|ts_automation_|ts_debug_/);
  });

  test("WebBuild_CanBeInstalledAndOpensFullscreenWithItsOwnIcons", async () => {
    const cdp = await page.context().newCDPSession(page);
    const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
    assert.deepEqual(installabilityErrors, []);
    const { url: manifestUrl, errors, data } = await cdp.send("Page.getAppManifest");
    assert.deepEqual(errors, []);
    const manifest = JSON.parse(data);
    // Installed, the game opens without the browser's bars; in a tab it is a page like any other.
    assert.ok(["fullscreen", "standalone"].includes(manifest.display), manifest.display);
    assert.ok(await page.evaluate(() => matchMedia("(display-mode: browser)").matches));
    for (const field of ["id", "scope", "description"]) assert.ok(manifest[field], `the manifest has its ${field}`);
    // Each icon is the size it says; one may be cropped to a launcher's shape.
    for (const icon of manifest.icons) {
      const response = await page.request.get(new URL(icon.src, manifestUrl).href);
      assert.equal(response.status(), 200, icon.src);
      const { width, height } = decodePng(await response.body());
      assert.equal(`${width}x${height}`, icon.sizes, icon.src);
    }
    assert.deepEqual(manifest.icons.map((i) => i.sizes).sort(), ["192x192", "512x512", "512x512"]);
    assert.ok(manifest.icons.some((i) => i.purpose === "maskable"));
    const favicon = await page.evaluate(() => document.querySelector('link[rel="icon"]').href);
    const response = await page.request.get(favicon);
    assert.equal(response.status(), 200);
    assert.equal(decodePng(await response.body()).width, 32);
    await cdp.detach();
  });

  test("WebBuild_WithoutWebGl2ThePageSaysSo", async () => {
    const bare = await browser.context.newPage();
    await bare.addInitScript(() => {
      const real = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return kind === "webgl2" ? null : real.call(this, kind, ...rest);
      };
    });
    await bare.goto(url);
    await bare.getByText("no WebGL 2").waitFor();
    assert.ok(await bare.locator("#loading").isVisible());
    await bare.close();
  });

  // The old loss: a newer tab saved 6000 coins and closed, then the older tab's next
  // save wrote its own 1000 over them. Now the newer tab takes the store over and the older one
  // stops, says so, saves nothing more, and takes the game back with the latest store at a tap.
  test("WebBuild_ANewerTabTakesTheStoreOverAndTheOlderOneStopsUntilItIsTappedBack", async () => {
    const owner = () => page.evaluate(() => localStorage.getItem("tallstack.prefs.owner"));
    const elsewhere = (p) => p.evaluate(() => !document.getElementById("elsewhere").classList.contains("gone"));
    assert.equal(await elsewhere(page), false);
    assert.equal(storedInt(await storeText(page), "Coin"), 1000, await storeText(page));
    const olderOwner = await owner();
    assert.ok(olderOwner, "the playing tab owns the store");

    const newer = await browser.context.newPage();
    const newerErrors = [];
    newer.on("pageerror", (e) => newerErrors.push(e.message));
    await newer.goto(url);
    await waitFirstFrame(newer);
    await page.waitForFunction(() => !document.getElementById("elsewhere").classList.contains("gone"));
    assert.notEqual(await owner(), olderOwner, "the newer tab owns the store");
    assert.equal(storedInt(await storeText(newer), "Coin"), 1000, "the newer tab plays on with the older one's coins");
    await newer.close();
    assert.deepEqual(newerErrors, []);

    // The newer tab's last save, 6000 coins; then the older tab loses focus, which saves as a
    // playing tab does: it must write nothing.
    const latest = withInt(await storeText(page), "Coin", 6000);
    await page.evaluate((text) => localStorage.setItem("tallstack.prefs", text), latest);
    await page.evaluate(() => {
      window.dispatchEvent(new Event("blur"));
      window.dispatchEvent(new Event("focus"));
    });
    await new Promise((r) => setTimeout(r, 500));
    assert.equal(await storeText(page), latest);

    const reloaded = page.waitForEvent("load");
    await page.tap("#playHere");
    await reloaded;
    await firstFrame();
    assert.equal(await elsewhere(page), false);
    await page.waitForFunction((o) => localStorage.getItem("tallstack.prefs.owner") !== o, olderOwner);
    assert.equal(storedInt(await storeText(page), "Coin"), 6000);
  });

  test("WebBuild_ThePlayersPageRunsWithoutPageErrors", () => {
    assert.deepEqual(pageErrors, []);
  });
});

describe("the tests' page in a phone browser", () => {
  let server, browser, page, url;
  const pageErrors = [];
  let audioBeforeTouch;
  const state = () => page.evaluate(() => Module.tallstackDebug.state());
  // One automation-protocol line, run between frames; its replies.
  const run = (line) => page.evaluate((l) => Module.tallstackDebug.run(l), line);
  const storedToken = async () => (await run("pref BrowserTestToken"))[0].value;
  const logged = async () => (await run("log"))[0];
  const asideKeys = () => page.evaluate(() => Object.keys(localStorage).filter((k) => k.includes(".damaged-")));
  // Reloads the page with the store damaged as it starts, before the game could save over it:
  // `damage` is the text to find there, or "full" for one that fills most of the storage.
  const reloadDamaged = async (damage) => {
    await page.evaluate((d) => sessionStorage.setItem("damageStore", d), damage);
    await page.reload();
    await firstFrame();
  };
  const firstFrame = () => waitFirstFrame(page);
  const laterFrame = async (frames) => {
    const now = (await state()).frame;
    await page.waitForFunction((n) => Module.tallstackDebug.state().frame >= n, now + frames);
  };
  // The splash stands over the game scene until that takes taps; then it fades and goes.
  const splashGone = async (p = page) => {
    const shown = async () => (await p.evaluate(() => Module.tallstackDebug.run("object loadingScreen")))[0].active;
    while (await shown()) await p.evaluate(() => Module.tallstackDebug.run("frames 2"));
  };

  before(async () => {
    assert.ok(existsSync(path.join(testRoot, "tallstack.wasm")), `no tests' page in ${testRoot} (run scripts/build-web)`);
    ({ server, url } = await startServer({ root: testRoot, port: 0 }));
    browser = await launchPhone();
    page = browser.page;
    // Vibrations are recorded instead of felt.
    await page.addInitScript(() => {
      window.vibrations = [];
      Object.defineProperty(Navigator.prototype, "vibrate", { value: (p) => (window.vibrations.push(p), true) });
    });
    await page.addInitScript(() => {
      const damage = sessionStorage.getItem("damageStore");
      if (damage === null) return;
      sessionStorage.removeItem("damageStore");
      if (damage !== "full") {
        sessionStorage.setItem("previousAtDamage", localStorage.getItem("tallstack.prefs.previous"));
        localStorage.setItem("tallstack.prefs", damage);
        return;
      }
      // Three quarters of the most the storage takes: too large to have twice, small enough
      // to move to another key.
      localStorage.clear();
      let low = 0, high = 64 * 1024 * 1024;
      while (high - low > 1024) {
        const mid = Math.floor((low + high) / 2);
        try {
          localStorage.setItem("tallstack.prefs", "x".repeat(mid));
          low = mid;
        } catch {
          high = mid;
        }
      }
      localStorage.setItem("tallstack.prefs", "x".repeat(Math.floor(low * 0.75)));
    });
    page.on("pageerror", (e) => pageErrors.push(e.message));
    await page.goto(url);
    // The page's audio starts a frame after the first picture; nothing may touch the page first.
    audioBeforeTouch = await quietly(
      page,
      "window.tallstackFirstFrameMs !== undefined && Module.tallstackDebug.audio() !== 'none' && Module.tallstackDebug.audio()",
    );
  });

  after(async () => {
    await browser?.close();
    server?.close();
  });

  test("WebBuild_TouchTapStartsTheRunAndADragSteersTheRunner", async () => {
    const cdp = await page.context().newCDPSession(page);
    const touch = (type, points) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
    const game = async () => (await run("state"))[0];
    await splashGone();
    assert.equal((await game()).state, "Pause");

    await tap(page, 195, 600);
    assert.equal((await game()).state, "Play");

    await touch("touchStart", [{ x: 195, y: 600 }]);
    for (let i = 1; i <= 10; ++i) {
      await touch("touchMove", [{ x: 195 + 12 * i, y: 600 }]);
      await run("frames 2");
    }
    await run("frames 10");
    const [x, , z] = (await game()).player;
    assert.ok(x > 0.5, `steered right (x ${x})`);
    assert.ok(z > 0, `ran forward (z ${z})`);
    await touch("touchEnd", []);
    await cdp.detach();
  });

  // A page of its own, tapped from its first frame on.
  test("WebBuild_ATapOnTheSplashStartsNothingAndTheFirstTapAfterItStartsTheRun", async () => {
    // A browser of its own: a second tab here would take the store over from the main page.
    const other = await launchPhone();
    try {
      const fresh = other.page;
      await fresh.goto(url);
      await fresh.waitForFunction(() => window.tallstackFirstFrameMs !== undefined, null, { timeout: 30000 });
      const game = async (line = "state") => (await fresh.evaluate((l) => Module.tallstackDebug.run(l), line))[0];
      const cdp = await fresh.context().newCDPSession(fresh);
      const tap = async () => {
        await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: 195, y: 600 }] });
        await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
        await game("frames 2");
      };

      // Over the start scene, then over the game scene while it still ignores taps.
      assert.equal((await game("object loadingScreen")).active, true);
      let taps = 0;
      let startedAsItWent = false;
      for (let s = await game(); s.scene !== 1 || !s.uiInput; s = await game()) {
        await tap();
        ++taps;
        const after = await game();
        // The splash can go in the frames a tap takes to arrive: then it is the first tap after it.
        if (after.state === "Play" && after.scene === 1 && after.uiInput && taps > 1) {
          startedAsItWent = true;
          break;
        }
        assert.notEqual(after.state, "Play", `tap ${taps}, under the splash`);
      }
      assert.ok(taps > 0, "tapped while the splash was up");
      if (!startedAsItWent) {
        await splashGone(fresh);
        await tap();
      }
      assert.equal((await game()).state, "Play");
      await cdp.detach();
    } finally {
      // A failed check must not leave a browser open: it would keep the test run from ending.
      await other.close();
    }
  });

  // After the touch that started the run.
  test("WebBuild_SoundWaitsForATouchThenPlaysTheRunsSounds", async () => {
    assert.equal(audioBeforeTouch, "suspended", "no sound before the player touches the page");
    await page.waitForFunction(() => Module.tallstackDebug.audio() === "running");
    await run("wait 3");
    assert.ok((await run("sounds"))[0].includes("pickup"), "the run's first bills sound");

    // A phone call suspends the page's audio; the next touch brings it back.
    await page.evaluate(() => Module.tallstackDebug.suspendAudio());
    await page.waitForFunction(() => Module.tallstackDebug.audio() === "suspended");
    const cdp = await page.context().newCDPSession(page);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: 195, y: 600 }] });
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await page.waitForFunction(() => Module.tallstackDebug.audio() === "running", null, { timeout: 5000 });
    await cdp.detach();
  });

  test("WebBuild_TouchDragReachesThePointerInBufferPixelsFromBottomLeft", async () => {
    const cdp = await page.context().newCDPSession(page);
    const touch = (type, points) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
    const before = await state();

    await touch("touchStart", [{ x: 100, y: 600 }]);
    for (let i = 1; i <= 5; ++i) await touch("touchMove", [{ x: 100 + 40 * i, y: 600 - 80 * i }]);
    // The finger at (300, 200) CSS pixels: (600, 1688 - 400) in drawing-buffer pixels, origin bottom-left.
    await page.waitForFunction(() => Module.tallstackDebug.state().held);
    await laterFrame(1);
    const held = await state();
    assert.equal(held.x, 300 * phone.deviceScaleFactor);
    assert.equal(held.y, (phone.height - 200) * phone.deviceScaleFactor);
    assert.equal(held.presses, before.presses + 1);

    await touch("touchEnd", []);
    await page.waitForFunction(() => !Module.tallstackDebug.state().held);
    const lifted = await state();
    assert.equal(lifted.releases, before.releases + 1);
    await cdp.detach();
  });

  test("WebBuild_MouseDragReachesTheSamePointer", async () => {
    const before = await state();
    await page.mouse.move(50, 100);
    await page.mouse.down();
    await page.mouse.move(80, 150, { steps: 3 });
    await page.waitForFunction(() => Module.tallstackDebug.state().held);
    await laterFrame(1);
    const held = await state();
    assert.deepEqual([held.x, held.y], [80 * phone.deviceScaleFactor, (phone.height - 150) * phone.deviceScaleFactor]);
    await page.mouse.up();
    await page.waitForFunction(() => !Module.tallstackDebug.state().held);
    const lifted = await state();
    assert.deepEqual([lifted.presses, lifted.releases], [before.presses + 1, before.releases + 1]);
  });

  test("WebBuild_HapticPulsesVibrateWithTheirKindsPattern", async () => {
    // In one go, so no frame (and none of the game's own pulses) comes in between.
    const felt = await page.evaluate(() => {
      window.vibrations.length = 0;
      const known = ["light", "success", "failure"].map((k) => Module.tallstackDebug.haptic(k));
      return { known, vibrations: window.vibrations.slice() };
    });
    assert.deepEqual(felt, { known: [true, true, true], vibrations: [[10], [15, 60, 25], [30, 60, 30, 60, 40]] });
  });

  test("WebBuild_StoredPreferenceSurvivesAReload", async () => {
    const token = `kept-${process.pid}-${Date.now()}`;
    assert.deepEqual(await run(`setpref string BrowserTestToken ${token}`), []);
    await run("frames 1");  // written at the end of the frame that changed it
    assert.ok(await page.evaluate(() => localStorage.getItem("tallstack.prefs")), "the store is in localStorage");

    await page.reload();
    await firstFrame();
    assert.deepEqual(await run("pref BrowserTestToken"), [{ key: "BrowserTestToken", type: "string", value: token }]);
  });

  test("WebBuild_DamagedStoreIsKeptAsideAndTheGameGoesOnFromThePreviousSave", async () => {
    // The game scene saves its own keys once it is loaded; after that only the test saves.
    while ((await run("state"))[0].scene !== 1) await run("frames 5");
    await run("frames 2");
    for (const token of ["first", "second"]) {
      await run(`setpref string BrowserTestToken ${token}`);
      await run("frames 1");
    }
    assert.match(await page.evaluate(() => localStorage.getItem("tallstack.prefs.previous")), /BrowserTestToken "first"/);
    const before = await asideKeys();
    await reloadDamaged("not a preference store");
    // The page saves once more as it unloads (focus lost), so the previous save may be "second".
    const previous = await page.evaluate(() => sessionStorage.getItem("previousAtDamage"));
    assert.equal(await storedToken(), /BrowserTestToken "(\w+)"/.exec(previous)?.[1]);
    assert.match(await storedToken(), /^(first|second)$/);
    const aside = (await asideKeys()).filter((k) => !before.includes(k));
    assert.equal(aside.length, 1);
    assert.equal(await page.evaluate((k) => localStorage.getItem(k), aside[0]), "not a preference store");
    const damage = (await logged()).filter((l) => l.text.startsWith("preferences:"));
    assert.deepEqual(damage.map((l) => l.level), ["error"]);
    assert.match(damage[0].text, /is damaged \(line 1: not a preference store.*; starting from the previous save browser storage key 'tallstack\.prefs\.previous'$/);

    await run("setpref string BrowserTestToken after");
    await run("frames 1");
    await page.reload();
    await firstFrame();
    assert.equal(await storedToken(), "after");
  });

  test("WebBuild_DamagedStoreTooLargeToCopyIsMovedAsideAndSavingGoesOn", async () => {
    await reloadDamaged("full");
    const damage = (await logged()).filter((l) => l.text.startsWith("preferences:"));
    assert.equal(damage.length, 1);
    assert.match(damage[0].text, /kept aside as browser storage key 'tallstack\.prefs\.damaged-[^']+'; starting with an empty store$/);
    const [aside] = await asideKeys();
    assert.ok((await page.evaluate((k) => localStorage.getItem(k).length, aside)) > 1024 * 1024, "the whole text is kept");

    await run("setpref string BrowserTestToken saved");
    await run("frames 1");
    await page.reload();
    await firstFrame();
    assert.equal(await storedToken(), "saved");
    assert.deepEqual((await logged()).filter((l) => l.text.startsWith("preferences:")), []);
    await page.evaluate((k) => localStorage.removeItem(k), aside);
  });

  test("WebBuild_TestHookRefusesLinesThatCannotReachTheGameAsTheyAre", async () => {
    await run("setpref string BrowserTestToken kept");
    // Built in the page: a lone surrogate does not survive the trip into it as a string.
    const runWith = (head, unit, tail) =>
      page.evaluate(([h, u, t]) => Module.tallstackDebug.run(h + String.fromCharCode(u) + t), [head, unit, tail]);
    const setToken = "setpref string BrowserTestToken ";
    const cases = [
      ["a 2 MiB line", () => run(setToken + "x".repeat(2 * 1024 * 1024)), /^line of 2097184 bytes; a line has at most 65536$/],
      ["a lone high surrogate", () => runWith(setToken + '"a', 0xd800, 'b"'), /^character 35 is a lone UTF-16 surrogate/],
      ["a lone low surrogate at the end", () => runWith(setToken + "a", 0xdc00, ""), /^character 34 is a lone UTF-16 surrogate/],
    ];
    for (const [name, send, error] of cases) {
      const [{ line: before }] = await run("no-such-command");
      const replies = await send();
      assert.equal(replies.length, 1, name);
      assert.match(replies[0].error, error, name);
      assert.equal(replies[0].line, before + 1, `${name}: counted as a line`);
      assert.equal(await storedToken(), "kept", name);
    }
    assert.deepEqual(await runWith(setToken + '"', 0xd83c, String.fromCharCode(0xdfc6) + '"'), []);
    assert.equal(await storedToken(), "🏆");
  });

  test("WebBuild_LostGpuContextRestartsThePageWithItsStore", async () => {
    await run('setpref string BrowserTestToken "before the loss"');
    await run("frames 1");
    const reloaded = page.waitForEvent("load");
    await page.evaluate(() => {
      const lose = document.getElementById("canvas").getContext("webgl2").getExtension("WEBGL_lose_context");
      lose.loseContext();
      setTimeout(() => lose.restoreContext(), 50);
    });
    await reloaded;
    await firstFrame();
    assert.equal(await storedToken(), "before the loss");
  });

  test("WebBuild_RunsWithoutPageErrors", () => {
    assert.deepEqual(pageErrors, []);
  });
});

describe("web build offline", () => {
  let dir, site, server, url, browser;
  const pageTemplate = path.join(root, "..", "page", "index.html");
  const workerTemplate = fileURLToPath(new URL("../sw.js", import.meta.url));
  // The program files' versions that a page loaded.
  const loaded = (page) =>
    page.evaluate(() => performance.getEntriesByType("resource").map((e) => new URL(e.name)).filter((u) => u.searchParams.has("v"))
      .map((u) => u.pathname.slice(1) + "?v=" + u.searchParams.get("v")).sort());
  const cacheNames = (page) => page.evaluate(() => caches.keys());
  const workerWaiting = (page) => page.evaluate(async () => Boolean((await navigator.serviceWorker.getRegistration())?.waiting));

  before(async () => {
    dir = mkdtempSync(path.join(tmpdir(), "tallstack-offline-"));
    site = path.join(dir, "site");
    cpSync(root, site, { recursive: true });
    ({ server, url } = await startServer({ root: site, port: 0 }));
    browser = await launchPhone();
  });
  after(async () => {
    await browser?.close();
    server?.close();
    rmSync(dir, { recursive: true, force: true });
  });

  test("WebBuild_SecondLoadWithTheNetworkCutPlaysALevelToItsEndByTouch", async () => {
    const { page, context } = browser;
    await page.goto(url);
    await waitFirstFrame(page);
    await page.evaluate(() => navigator.serviceWorker.ready);

    await context.setOffline(true);
    try {
      const failed = [];
      // Chromium's own install check asks for a manifest icon; the page itself needs none. The
      // live server's files are never kept offline: without a network they fail, as meant.
      const expected = (u) => /\/icons\/icon-/.test(u) || /\/live\.json$|\/v1\//.test(new URL(u).pathname);
      page.on("requestfailed", (r) => expected(r.url()) || failed.push(r.url()));
      await page.reload();
      await waitFirstFrame(page);
      assert.equal(await playToTheEnd(page), 1);
      const store = await storeText(page);
      // The reward waits in the store for the end panel's choice.
      assert.ok(storedInt(store, "PendingLevelReward") > 0, `the level's reward is kept (${store})`);
      assert.deepEqual(failed, []);
    } finally {
      await context.setOffline(false);
    }
  });

  // After the visits above, which left the build in the phone's cache.
  test("WebBuild_AnUpdateIsNeverMixedWithTheOldBuildsFiles", async () => {
    assert.ok(existsSync(pageTemplate), `no page template at ${pageTemplate}`);
    let page = browser.page;
    const old = await loaded(page);
    const [oldCache] = await cacheNames(page);
    const data = (files) => files.filter((f) => f.startsWith("tallstack.data?"));

    // The next build: another content package, so another version of it and another build name.
    // The server then has none of the old build's files.
    const next = path.join(dir, "next");
    cpSync(site, next, { recursive: true });
    appendFileSync(path.join(next, "tallstack.data"), "next build");
    await stampBuild({ dist: next, pageTemplate, workerTemplate });
    cpSync(next, site, { recursive: true });

    // The open page starts again on the old build, whole, from the cache.
    await page.reload();
    await waitFirstFrame(page);
    assert.deepEqual(await loaded(page), old);

    // The check for a new build, asked from another page of the folder: with the game open,
    // Chromium under automation puts it off for about a minute.
    await page.goto(url + "manifest.webmanifest");
    await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    for (let i = 0; !(await workerWaiting(page)); ++i) {
      assert.ok(i < 300, "the new build's worker is installed and waits");
      await new Promise((resolve) => setTimeout(resolve, 100));
    }

    // With no page of the old build open, the new build takes over (the browser may still give a
    // visit or two to the old one, whole), and the old cache is gone. Each visit comes a moment
    // after the page before it closed, as a player's would: a navigation in the same instant as
    // the close can stall in Chromium's hand-over between the two workers (about one run in
    // ten here, the page never loading).
    const closeAndComeBack = async () => {
      await page.close();
      await new Promise((resolve) => setTimeout(resolve, 1000));
    };
    await closeAndComeBack();
    let now;
    for (let visit = 0; ; ++visit) {
      page = await browser.context.newPage();
      await page.goto(url);
      await waitFirstFrame(page);
      now = await loaded(page);
      if (now.join() !== old.join()) break;
      assert.ok(visit < 10, "the new build takes over");
      await closeAndComeBack();
    }
    assert.equal(data(now).length, 1);
    assert.notDeepEqual(data(now), data(old));
    assert.deepEqual(now.filter((f) => !data(now).includes(f)), old.filter((f) => !data(old).includes(f)));
    const names = await cacheNames(page);
    assert.equal(names.length, 1);
    assert.notEqual(names[0], oldCache);
    // The new build plays on from the store the old one left.
    assert.equal(storedInt(await storeText(page), "level"), 1);
  });
});
