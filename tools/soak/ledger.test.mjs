// The soak's money rule on small ledgers: it must flag what a broken game would do.
import { test } from "node:test";
import assert from "node:assert/strict";

import { Ledger } from "./ledger.mjs";

const step = (what, extra = {}) => ({ what, upgradePrices: [], collect: false, ...extra });

// Each case: wins (reward, x3), then coin changes with their steps; the faults it must find.
const cases = [
  { name: "a plain reward paid once", wins: [[100]], changes: [[100, step("no thanks")]], faults: [] },
  { name: "the x3 claim after its video", wins: [[100, true]], changes: [[300, step("x3")]], faults: [] },
  { name: "x3 without its video", wins: [[100]], changes: [[300, step("no thanks")]], faults: [/coins from nowhere/] },
  { name: "a reward paid twice", wins: [[100]], changes: [[100, step("no thanks")], [100, step("restart")]], faults: [/paid twice/] },
  { name: "a win the soak did not see", wins: [[null]], changes: [[123, step("restart")]], faults: [] },
  { name: "an upgrade at its price", wins: [], changes: [[-200, step("tap StackButton", { upgradePrices: [200] })]], faults: [] },
  { name: "an upgrade at another price", wins: [], changes: [[-150, step("tap StackButton", { upgradePrices: [200] })]], faults: [/coins lost/] },
  { name: "coins gone without a purchase", wins: [], changes: [[-5, step("wait 3")]], faults: [/coins lost/] },
  { name: "a factory collection", wins: [], changes: [[57, step("tap CollectMoney", { collect: true })]], faults: [] },
  { name: "two levels that pay the same", wins: [[386], [386]], changes: [[386, step("no thanks")]], faults: [] },
];

for (const c of cases) {
  test(`Ledger: ${c.name}`, () => {
    const ledger = new Ledger();
    for (const [reward, x3] of c.wins) ledger.win(0, reward, 1).x3 = Boolean(x3);
    for (const [delta, s] of c.changes) ledger.explain(delta, s);
    assert.equal(ledger.faults.length, c.faults.length, ledger.faults.join("; "));
    c.faults.forEach((f, i) => assert.match(ledger.faults[i], f));
  });
}

test("Ledger: the newest win is paid first, an older one stays owed", () => {
  const ledger = new Ledger();
  const older = ledger.win(2, 386, 1);
  const newer = ledger.win(18, 386, 2);
  ledger.explain(386, step("no thanks"));
  assert.equal(newer.paid.amount, 386);
  assert.equal(older.paid, null);
  assert.deepEqual(ledger.owed(), [older]);
});
