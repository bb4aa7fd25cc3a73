// The live server's dashboard in headless Chromium: signed in with the read token through its
// form, it shows the numbers the read endpoints give for a small session posted to it.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { existsSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { createInterface } from "node:readline";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { fileURLToPath } from "node:url";

import { launchPhone } from "./phone.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, "..", "..");
const binary = process.env.TALLSTACK_LIVE_BINARY || path.join(repo, "build", "native-debug", "tallstack-live");

// Starts tallstack-live on a port the system picks; resolves with it and its base URL.
function startLive(dir, token) {
  const settings = path.join(dir, "settings.json");
  writeFileSync(settings, JSON.stringify({ live: { readToken: token } }));
  const child = spawn(binary, ["--data", dir, "--port", "0", "--config", path.join(repo, "live", "config.json"),
    "--settings", settings], { stdio: ["ignore", "pipe", "ignore"] });
  return new Promise((resolve, reject) => {
    child.once("error", reject);
    createInterface({ input: child.stdout }).once("line", (line) => {
      const m = /^tallstack-live listening on (http:\/\/127\.0\.0\.1:\d+\/)/.exec(line);
      m ? resolve({ child, url: m[1] }) : reject(new Error(`unexpected first line: ${line}`));
    });
  });
}

const install = (n) => n.toString(16).padStart(32, "0");
const event = (kind, name, level, at) => ({ kind, name, level, data: null, time: 1, at });

describe("live dashboard in a browser", { skip: !existsSync(binary) && `no ${binary} (cmake --build --preset native-debug)` }, () => {
  const token = "dashboard-test-token-" + Math.random().toString(16).slice(2);
  let dir, live, browser;
  const read = async (endpoint) =>
    (await fetch(live.url + "v1/" + endpoint, { headers: { Authorization: `Bearer ${token}` } })).json();

  before(async () => {
    dir = mkdtempSync(path.join(tmpdir(), "tallstack-dashboard-"));
    live = await startLive(dir, token);
    const now = Date.now() / 1000;
    // Three installs: two finish level 1, one fails it; one watches a rewarded video.
    for (let i = 1; i <= 3; ++i) {
      const events = [event("level_start", "", 1, now)];
      if (i < 3) events.push(event("level_complete", "", 1, now), event("level_start", "", 2, now));
      else events.push(event("level_fail", "", 1, now), event("custom", "rw_ad_impression", 1, now), event("custom", "rw_Claimx3_Tapped", 1, now));
      const body = { install: install(i), session: "s1", batch: "b1", sentAt: now, dropped: 0, events };
      const r = await fetch(live.url + "v1/events", { method: "POST", body: JSON.stringify(body), headers: { "Content-Type": "text/plain" } });
      assert.equal(r.status, 200);
    }
    browser = await launchPhone();
  });
  after(async () => {
    await browser?.close();
    live?.child.kill();
    rmSync(dir, { recursive: true, force: true });
  });

  test("asks for the token, then shows the endpoints' numbers in tables and charts", async () => {
    const page = browser.page;
    const first = await page.goto(live.url + "dashboard");
    assert.equal(first.status(), 401);
    await page.fill("input[name=token]", token);
    await Promise.all([page.waitForNavigation(), page.click("button")]);
    assert.equal(await page.title(), "Tallstack live");
    const figure = (name) => page.textContent(`[data-figure="${name}"]`);

    const summary = await read("summary");
    assert.equal(summary.installs, 3);
    for (const key of ["installs", "sessions", "batches", "events", "dropped"])
      assert.equal(await figure(`summary.${key}`), String(summary[key]), key);
    const funnel = await read("funnel");
    for (const level of funnel.levels)
      for (const key of ["starts", "completes", "fails", "reached"])
        assert.equal(await figure(`funnel.${level.level}.${key}`), String(level[key]), `level ${level.level} ${key}`);
    assert.equal(await figure("funnel.1.dropOff"), "33.3 %");
    const ads = await read("ads");
    assert.equal(await figure("ads.rewarded.rw_Claimx3_Tapped"), String(ads.rewarded.byReason[0].count));
    const experiments = await read("experiments");
    for (const v of experiments.experiments[0].variants)
      assert.equal(await figure(`experiments.finish_animation.${v.name}.installs`), String(v.installs));
    // Installs and activity, returns, the funnel, two of ads and two per experiment.
    assert.ok((await page.locator("svg").count()) >= 7);
    if (process.env.TALLSTACK_DASHBOARD_SHOT) await page.screenshot({ path: process.env.TALLSTACK_DASHBOARD_SHOT, fullPage: true });
  });
});
