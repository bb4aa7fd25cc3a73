// The web page's size budget: what a first visit downloads, gzip -9, against the goal.
import assert from "node:assert/strict";
import { existsSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";

import { defaultRoot } from "../serve.mjs";
import { ceilingKiB, firstVisitFiles, goalKiB, sizeReport } from "../size-budget.mjs";

const root = process.env.TALLSTACK_WEB_DIST || defaultRoot;

test("a first visit downloads no more than the ceiling, gzip -9", () => {
  assert.ok(existsSync(path.join(root, "tallstack.wasm")), `no web build in ${root} (run scripts/build-web)`);
  const { text, gzipKiB } = sizeReport(firstVisitFiles(root));
  console.log(text);
  const goal = gzipKiB <= goalKiB ? "met" : "not met yet";
  console.log(`web size: ${gzipKiB.toFixed(1)} KiB gzip -9; goal ${goalKiB} KiB (${goal}), ceiling ${ceilingKiB} KiB`);
  assert.ok(gzipKiB <= ceilingKiB, `a first visit is ${gzipKiB.toFixed(1)} KiB gzip -9, above the ceiling of ${ceilingKiB} KiB`);
});
