// The money rule of the soak (docs/fuzzing.md, "Paid exactly once"). Every change of the coin
// balance between two looks must be explained by what happened in between:
//   - the reward of a won level still owed: its plain reward R = trunc(hand score at the win),
//     or 3R when the x3 video was asked for on its panel; each win is paid once, then it is done;
//   - a coin purchase of an upgrade that was tapped: minus its stored price, truncated;
//   - a collection of the factory's ATM that was tapped: any amount above 0.
// A change nothing explains is a fault (paid twice, minted, or lost). A win still owed when
// the soak ends, after a last start of the game, lost its reward.
export class Ledger {
  constructor() {
    this.wins = [];   // every win, in order
    this.faults = [];
  }

  // `reward` null when the win happened in frames the soak did not see (a kill in flight).
  win(level, reward, session) {
    const w = { level, reward, session, x3: false, paid: null, endedOnPanel: false };
    this.wins.push(w);
    return w;
  }

  owed() {
    return this.wins.filter((w) => w.paid === null);
  }

  // `step`: { upgradePrices: [..], collect: bool, what: text }.
  explain(delta, step) {
    if (delta === 0) return "nothing";
    // The newest win first: an older one is owed only when a close lost it, and two levels
    // can pay the same.
    const payments = [{ win: null, amount: 0 }];
    for (const w of this.owed()) {
      if (w.reward === null) payments.unshift({ win: w, amount: null });
      else {
        payments.unshift({ win: w, amount: w.reward });
        if (w.x3) payments.unshift({ win: w, amount: 3 * w.reward });
      }
    }
    const costs = [0, ...step.upgradePrices.map((p) => -p)];
    for (const pay of payments)
      for (const cost of costs) {
        const rest = delta - cost - (pay.amount ?? 0);
        const fits = rest === 0 || (pay.amount === null && rest > 0 && !step.collect) || (step.collect && rest > 0);
        if (!fits) continue;
        if (pay.win) pay.win.paid = { amount: pay.amount ?? rest, step: step.what };
        return pay.win ? `paid level ${pay.win.level + 1}` : cost ? "bought an upgrade" : "collected the factory";
      }
    const twice = this.wins.find((w) => w.paid && (delta === w.paid.amount || delta === w.reward));
    this.faults.push(
      twice
        ? `level ${twice.level + 1}'s reward paid twice: +${delta} after ${step.what} (first paid after ${twice.paid.step})`
        : `${delta > 0 ? "coins from nowhere" : "coins lost"}: ${delta > 0 ? "+" : ""}${delta} after ${step.what}`,
    );
    return "fault";
  }
}
