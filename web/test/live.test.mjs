// The web build served by tallstack-live (SQLite): the page finds its server through live.json,
// takes the install's configuration and cohort, and the events of the level it starts reach the
// funnel when the page hides.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { existsSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { createInterface } from "node:readline";
import { after, before, describe, test } from "node:test";
import { fileURLToPath } from "node:url";

import { testRoot } from "../serve.mjs";
import { launchPhone } from "./phone.mjs";

const repo = fileURLToPath(new URL("../..", import.meta.url));
// The tests' page: the client's status comes through the test hook.
const root = process.env.TALLSTACK_WEB_TEST_DIST || testRoot;
const liveBinary = process.env.TALLSTACK_LIVE_BINARY || path.join(repo, "build/native-debug/tallstack-live");
const token = "browser-live-test-token-0123";

// Starts the server on a port the system picks and resolves with its address.
function startLive(dir) {
  const settings = path.join(dir, "settings.json");
  writeFileSync(settings, JSON.stringify({ live: { readToken: token } }));
  const args = ["--data", dir, "--port", "0", "--site", root, "--settings", settings, "--config", path.join(repo, "live/config.json")];
  const child = spawn(liveBinary, args, { stdio: ["ignore", "pipe", "inherit"] });
  return new Promise((resolve, reject) => {
    child.on("error", reject);
    createInterface({ input: child.stdout }).once("line", (line) => {
      const m = /listening on (http:\/\/127\.0\.0\.1:\d+)\//.exec(line);
      m ? resolve({ child, url: m[1] }) : reject(new Error(`tallstack-live said: ${line}`));
    });
  });
}

describe("web build against tallstack-live", { skip: !existsSync(liveBinary) && `no ${liveBinary}` }, () => {
  let dir, live, browser, page;
  const run = (line) => page.evaluate((l) => Module.tallstackDebug.run(l), line);
  const status = async () => (await run("live"))[0];
  // Polls the client's status until `done` holds: its requests go on between the page's frames.
  const until = async (done, what) => {
    for (const end = Date.now() + 20000; Date.now() < end; await new Promise((r) => setTimeout(r, 50))) {
      const s = await status();
      if (done(s)) return s;
    }
    throw new Error(`timed out waiting for ${what}: ${JSON.stringify(await status())}`);
  };
  const funnelRow = async (level) => {
    const r = await fetch(`${live.url}/v1/funnel`, { headers: { Authorization: `Bearer ${token}` } });
    assert.equal(r.status, 200);
    return (await r.json()).levels.find((l) => l.level === level);
  };

  before(async () => {
    assert.ok(existsSync(path.join(root, "tallstack.wasm")), `no web build in ${root} (run scripts/build-web)`);
    dir = mkdtempSync(path.join(tmpdir(), "tallstack-live-web-"));
    live = await startLive(dir);
    browser = await launchPhone();
    page = browser.page;
    await page.goto(`${live.url}/`);
    await page.waitForFunction(() => window.tallstackFirstFrameMs !== undefined, null, { timeout: 30000 });
  });
  after(async () => {
    await browser?.close();
    live?.child.kill();
    if (dir) rmSync(dir, { recursive: true, force: true });
  });

  test("WebLive_TheInstallsConfigurationAndCohortAreCached", async () => {
    const s = await until((s) => s.config !== "waiting", "the configuration");
    assert.equal(s.config, "loaded");
    const variant = s.cohorts.finish_animation;
    assert.ok(variant === "column" || variant === "animation", JSON.stringify(s));
    assert.equal((await run("pref FinishAnimationAB"))[0].value, variant === "animation" ? 1 : 0);
    assert.match((await run("pref InstallId"))[0].value, /^[0-9a-f]{32}$/);
  });

  test("WebLive_TheEventsGoAsThePageHidesAndReachTheFunnel", async () => {
    await run("wait 1");  // the level start takes taps
    await run("press 0.5 0.6");  // the finger down starts level 1 (the page has no level bot)
    await run("wait 2");
    assert.ok((await status()).queued > 0, "nothing is sent in the middle of a level");
    await page.evaluate(() => {
      Object.defineProperty(document, "hidden", { value: true, configurable: true });
      Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    });
    const s = await until((s) => s.queued === 0, "the batch sent as the page hid");
    assert.equal(s.failures, 0);
    assert.equal((await funnelRow(1)).starts, 1);
  });
});
