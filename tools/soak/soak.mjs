#!/usr/bin/env node
// The money soak: seeded sessions of the real game on one data folder, each a random mix of
// the level bot, taps on visible controls, ad outcomes, clock jumps both ways, focus loss and
// trips to the background with the clock moved on (the factory pays them at the return),
// ended by kill -9 at a random frame (or a quit), then a restart. After every session: the
// store loads whole, nothing flushed is lost, coins never go negative, the level never goes
// below 0 or skips, and every won level's reward is paid exactly once (ledger.mjs).
// docs/fuzzing.md. Usage: node tools/soak/soak.mjs [--sessions N] [--seed S] [--binary FILE]
//   [--data-dir DIR]
import { appendFileSync, mkdtempSync, readFileSync, existsSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { Game } from "./game.mjs";
import { Ledger } from "./ledger.mjs";
import { readStore } from "./store-file.mjs";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..", "..");

function options(argv) {
  const o = { sessions: 10, seed: 1, binary: path.join(root, "build/native-debug/tallstack"), dataDir: "" };
  for (let i = 0; i < argv.length; i++) {
    const [flag, inline] = argv[i].split(/=(.*)/s);
    const value = () => inline ?? argv[++i];
    if (flag === "--sessions") o.sessions = Number(value());
    else if (flag === "--seed") o.seed = Number(value());
    else if (flag === "--binary") o.binary = value();
    else if (flag === "--data-dir") o.dataDir = value();
    else throw new Error(`unknown option ${argv[i]}`);
  }
  if (!(o.sessions > 0) || !Number.isInteger(o.seed)) throw new Error("--sessions N (> 0) and --seed S (whole)");
  return o;
}

// Small, seeded and the same everywhere (mulberry32).
function random(seed) {
  let a = seed >>> 0;
  const next = () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  return {
    next,
    int: (lo, hi) => lo + Math.floor(next() * (hi - lo + 1)),
    pick: (list) => list[Math.floor(next() * list.length)],
    chance: (p) => next() < p,
  };
}

// Controls a player can reach. Left out: the developer menu (its switches wipe the store by design).
const kControls = [
  "FirstTap", "StackButton", "IncomeButton", "HapticButton", "OpenShop", "CloseShop", "ShowSkinPage",
  "ShowCurrencyPage", "OpenFactory", "CloseFactory", "CollectMoney", "CollectMoney:welcomeBack", "IntroBuildButton",
  "BuildingRewarded",
  "SpawnerRewarded", "ExchangeRewarded", "AtmRewarded", "ReplayButton", "HomeButton", "ReviveButton",
  "SkipButton", "NewSkinClaimRwButton", "NewSkinCliamNoThanksButton", "GetCoinButtonAD", "GetCoinNoThanksButton",
];
const kPanelControls = ["GetCoinButtonAD", "GetCoinNoThanksButton", "NewSkinClaimRwButton", "NewSkinCliamNoThanksButton"];
const kAdOutcomes = ["finished", "finished", "skipped", "failed", "unavailable"];
const kInFrame = "kill -9 inside a frame";
const kUpgradePrice = { StackButton: "IncStackPrice", IncomeButton: "IncIncomePrice" };

// A session's view of the game: the last `state` and the stored values read with it.
function parseReplies(replies) {
  const state = replies[replies.length - 1];
  const prefs = new Map();
  const objects = new Map();
  let log = [];
  for (const r of replies) {
    if (r && r.key !== undefined && r.type !== undefined) prefs.set(r.key, r);
    else if (r && r.name !== undefined && r.active !== undefined) objects.set(r.name, r);
    else if (Array.isArray(r) && r.every((l) => l && l.level !== undefined && l.text !== undefined)) log = log.concat(r);
  }
  return { state, prefs, objects, log };
}

class Soak {
  constructor(o) {
    this.o = o;
    this.dataDir = o.dataDir || mkdtempSync(path.join(tmpdir(), "tallstack-soak-"));
    this.trace = path.join(this.dataDir, "soak.log");  // every look: session, step, balance, why
    this.ledger = new Ledger();
    this.faults = this.ledger.faults;
    this.coins = 0;        // the balance last seen (and flushed)
    this.level = 0;        // the stored "level" last seen
    this.analyticsSeen = 0;
    this.analyticsInode = null;
    this.kills = 0;
    this.stores = 0;
    this.clockOffset = 0;
    this.latestClock = Date.now() / 1000;
  }

  fault(session, text) {
    this.faults.push(`session ${session}: ${text}`);
    appendFileSync(this.trace, `${session} FAULT ${text}\n`);
  }

  // Both ways of reading the store agree, and the game loaded it without a complaint.
  async startSession(session) {
    const disk = readStore(path.join(this.dataDir, "prefs.txt"));
    if (!disk.ok) this.fault(session, `prefs.txt is not a whole store: ${disk.fault}`);
    const game = new Game(this.o.binary, ["--data-dir", this.dataDir, "--seed", String(this.o.seed * 1000 + session)]);
    const keys = [...disk.values.keys()];
    const look = parseReplies(await game.ask(["log", ...keys.map((k) => `pref ${quote(k)}`)]));
    for (const l of look.log)
      if (/^preferences:/.test(l.text) && l.level === "error") this.fault(session, `the store did not load: ${l.text}`);
    for (const [key, stored] of disk.values) {
      const seen = look.prefs.get(key);
      const same = seen && seen.type === stored.type && sameValue(seen.value, stored.value);
      if (!same) this.fault(session, `"${key}" is ${JSON.stringify(stored)} in prefs.txt but the game read ${JSON.stringify(seen)}`);
    }
    this.stores += disk.missing ? 0 : 1;
    const coin = disk.values.get("Coin")?.value ?? 0;
    const level = disk.values.get("level")?.value ?? 0;
    return { game, coin, level };
  }

  // One look after a step: the balance and the level against the ledger and the level rule.
  async look(game, session, commands, step) {
    const view = parseReplies(await game.ask([...commands, "pref Coin", "pref level"]));
    const coin = view.prefs.get("Coin")?.value ?? 0;
    const level = view.prefs.get("level")?.value ?? 0;
    if (view.state.coins !== null && view.state.coins !== coin)
      this.fault(session, `the wallet shows ${view.state.coins} but "Coin" holds ${coin} after ${step.what}`);
    this.observe(session, coin, level, view.state, step);
    return view;
  }

  observe(session, coin, level, state, step) {
    if (coin < 0 || (state && state.coins < 0)) this.fault(session, `coins are negative (${coin}) after ${step.what}`);
    if (level < 0) this.fault(session, `the level is ${level} after ${step.what}`);
    const rise = level - this.level;
    if (rise > 1 || rise < -1) this.fault(session, `the level went from ${this.level} to ${level} after ${step.what}`);
    if (rise === -1 && !step.replay) this.fault(session, `the level went back to ${level} after ${step.what}`);
    if (rise === 1) {
      const seen = state && state.state === "Win" && state.level === this.level;
      this.win = this.ledger.win(this.level, seen ? Math.trunc(state.handScore) : null, session);
    }
    this.level = level;
    const why = this.ledger.explain(coin - this.coins, step);
    appendFileSync(this.trace, `${session} ${step.what} -> coins ${coin} level ${level}` +
      ` ${state ? state.state : "(stored)"}: ${why}\n`);
    this.coins = coin;
  }

  // Wins in analytics.jsonl that the looks missed, and none the game did not report.
  // A kill inside a frame may come after the event is written and before the store is: that
  // win goes with the frame (the level is played again), so one event may be left over.
  // At 2 MiB the file turns over into analytics.1.jsonl (a rename: the same inode), so the
  // events after the last look may begin in that one.
  readAnalytics(session, killedInFrame) {
    const file = path.join(this.dataDir, "analytics.jsonl");
    const older = path.join(this.dataDir, "analytics.1.jsonl");
    if (!existsSync(file)) return;
    const eventsOf = (f) => readFileSync(f, "utf8").split("\n").filter((l) => l.trim());
    const lines = eventsOf(file);
    const turned = existsSync(older) && statSync(older).ino === this.analyticsInode;
    const fresh = turned ? [...eventsOf(older).slice(this.analyticsSeen), ...lines] : lines.slice(this.analyticsSeen);
    appendFileSync(this.trace, `${session} analytics: ${fresh.length} new events\n`);
    this.analyticsSeen = lines.length;
    this.analyticsInode = statSync(file).ino;
    const completed = fresh.map((l) => JSON.parse(l)).filter((e) => e.kind === "level_complete").length;
    const recorded = this.ledger.wins.filter((w) => w.session === session).length;
    if (completed !== recorded && !(killedInFrame && completed === recorded + 1))
      this.fault(session, `${completed} level_complete events but the store advanced the level ${recorded} times`);
  }

  // The game's clock is the real one moved by this session's `clock` lines; the factory's
  // stamp never lies past the latest time any session's clock showed.
  moveClock(seconds) {
    this.clockOffset += seconds;
    this.latestClock = Math.max(this.latestClock, Date.now() / 1000 + this.clockOffset);
    return `clock ${seconds}`;
  }

  // A trip to the background with the clock moved on: with a built line whose ATM has room,
  // a stamp the clock has passed by a minute pays at the return.
  async goAway(game, view, rnd, commands) {
    const keys = ["factory_moneyatm", "FactoryAtmMaxLimit", "FactoryObjspawnerLevel"];
    const before = parseReplies(await game.ask(keys.map((k) => `pref ${k}`))).prefs;
    const stampAtMost = this.latestClock;
    commands.push("focus false", this.moveClock(rnd.pick([60, 600, 3600, 86400])), "focus true",
      `pref factory_moneyatm`);
    const atm = before.get("factory_moneyatm")?.value ?? 0;
    const room = atm < (before.get("FactoryAtmMaxLimit")?.value ?? 0);
    const built = (before.get("FactoryObjspawnerLevel")?.value ?? 0) > 0;
    return { atm, pays: view.state.scene === 1 && built && room, stampAtMost };
  }

  checkAway(session, away, view) {
    const atm = view.prefs.get("factory_moneyatm")?.value ?? 0;
    if (atm < away.atm) this.fault(session, `the ATM went from ${away.atm} to ${atm} in the background`);
    const passed = Date.now() / 1000 + this.clockOffset - away.stampAtMost;
    appendFileSync(this.trace, `${session} the ATM: ${away.atm} -> ${atm}, ${Math.floor(passed)} s past the stamp` +
      (away.pays ? "\n" : " (no built line with room)\n"));
    if (away.pays && passed >= 60 && atm <= away.atm)
      this.fault(session, `the ATM stayed at ${atm} after ${Math.floor(passed)} s in the background`);
  }

  async session(session, last) {
    const rnd = random(this.o.seed * 7919 + session);
    this.clockOffset = 0;  // a new process starts on the real clock
    const { game, coin, level } = await this.startSession(session);
    // A win seen only now happened in frames of the session before.
    this.observe(session - 1, coin, level, null, blank("the restart"));
    if (session > 1) this.readAnalytics(session - 1, this.lastEnding === kInFrame);
    let view = await this.look(game, session, [`ad rewarded ${rnd.pick(kAdOutcomes)}`, "bot on"], blank("the start"));
    let policy = "finished";
    if (last) view = await this.look(game, session, ["wait 8"], blank("the last start's first seconds"));
    const steps = last ? 0 : rnd.int(4, 40);
    for (let i = 0; i < steps; i++) {
      const step = blank("");
      const commands = [];
      const onPanel = view.state.state === "Win";
      const r = rnd.next();
      if (r < 0.35 || (onPanel && r < 0.6)) {
        const pool = onPanel && rnd.chance(0.7) ? kPanelControls : kControls;
        const shown = parseReplies(await game.ask(pool.map((c) => `object ${c}`)));
        const tappable = pool.filter((c) => shown.objects.get(c)?.active && shown.objects.get(c)?.interactable !== false);
        if (tappable.length) {
          const control = rnd.pick(tappable);
          if (kUpgradePrice[control]) {
            const price = parseReplies(await game.ask([`pref ${kUpgradePrice[control]}`])).prefs.get(kUpgradePrice[control]);
            step.upgradePrices.push(Math.trunc(price?.value ?? 100));
          }
          if (control.startsWith("CollectMoney")) step.collect = true;  // the factory's, or the welcome-back panel's
          if (control === "ReplayButton" && onPanel) step.replay = true;
          if (control === "GetCoinButtonAD" && onPanel && this.win && !this.win.paid) this.win.x3 = true;
          commands.push(`tap ${control}`, `wait ${rnd.int(0, 3)}`);
          step.what = `tap ${control}`;
        }
      } else if (r < 0.65) {
        commands.push(`wait ${rnd.int(1, 12)}`);
      } else if (r < 0.72) {
        policy = rnd.pick(kAdOutcomes);
        commands.push(`ad rewarded ${policy}`);
      } else if (r < 0.8) {
        const sign = rnd.chance(0.5) ? -1 : 1;
        commands.push(this.moveClock(sign * rnd.pick([30, 600, 3600, 86400, 172800])), "frames 1");
      } else if (r < 0.83) {
        commands.push("focus false", `frames ${rnd.int(0, 30)}`, "focus true");
      } else if (r < 0.86) {
        step.away = await this.goAway(game, view, rnd, commands);
      } else if (r < 0.94) {
        commands.push(rnd.chance(0.6) ? "bot on" : "bot off");
      } else {
        commands.push(`frames ${rnd.int(1, 60)}`);
      }
      if (!step.what) step.what = commands.join("; ");
      view = await this.look(game, session, commands, step);
      if (step.away) this.checkAway(session, step.away, view);
    }
    if (this.win && !this.win.paid && view.state.state === "Win") this.win.endedOnPanel = true;

    let ending;
    if (last || rnd.chance(0.3)) {
      ending = "a quit";
      await game.quit();
    } else if (rnd.chance(0.6)) {
      ending = "kill -9 between frames";
      await game.kill();
    } else {
      ending = kInFrame;
      game.send([`frames ${rnd.int(5, 40)}`]);
      await new Promise((resolve) => setTimeout(resolve, rnd.int(0, 250)));
      await game.kill();
    }
    if (ending !== "a quit") this.kills++;
    this.lastEnding = ending;
    if (last) this.readAnalytics(session, false);
    return `${steps} steps, ended by ${ending}`;
  }

  async run() {
    const lines = [];
    for (let s = 1; s <= this.o.sessions + 1; s++) {
      const last = s > this.o.sessions;  // one more start: a reward owed across a kill is paid now
      const text = await this.session(s, last);
      if (!last) lines.push(`soak: session ${s}: ${text}`);
    }
    // The last start waited for the panel's coin fly: a win still owed now lost its reward.
    for (const w of this.ledger.owed()) {
      const what = `level ${w.level + 1}'s reward${w.reward === null ? "" : ` (${w.reward})`} was never paid`;
      this.fault(w.session, what + (w.endedOnPanel ? " (the game closed on its panel)" : ""));
    }
    return lines;
  }
}

function blank(what) {
  return { what, upgradePrices: [], collect: false, replay: false };
}

// The game writes a float as the shortest decimal that reads back to it, or as the double
// it widens to: both are the same float.
function sameValue(a, b) {
  if (typeof b !== "number") return a === b;
  if (!Number.isFinite(b)) return a === null;
  return typeof a === "number" && Math.fround(a) === Math.fround(b);
}

function quote(word) {
  return /^[^\s"#\\]+$/.test(word) ? word : `"${word.replace(/[\\"]/g, (c) => "\\" + c)}"`;
}

const o = options(process.argv.slice(2));
const soak = new Soak(o);
let lines = [];
try {
  lines = await soak.run();
} catch (e) {
  soak.faults.push(`the soak stopped: ${e.message}`);
}
for (const l of lines) console.log(l);
const paid = soak.ledger.wins.filter((w) => w.paid).length;
for (const f of soak.faults) console.log(`soak: FAULT: ${f}`);
const keep = o.dataDir || soak.faults.length > 0;
console.log(
  `soak: ${o.sessions} sessions (seed ${o.seed}), ${soak.kills} kills, ${soak.ledger.wins.length} wins, ${paid} paid once, ` +
    `${soak.faults.length} faults` + (keep ? `; data and soak.log in ${soak.dataDir}` : ""),
);
if (!keep) rmSync(soak.dataDir, { recursive: true, force: true });
process.exit(soak.faults.length ? 1 : 0);
