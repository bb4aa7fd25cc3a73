#pragma once
// What the player sees of the run's money moments: "+N" over the front of the row as bills
// are picked up (a streak counts up in one pop-up), a flash and "x2" or "/2" on each bill a
// gate changes, "+N" over an ATM as bills go in, a red "-N" where an obstacle cuts the row
// (bill after bill knocked off counts up in one). Shown only while the run plays, so the
// starting stack that the upgrades build before the first tap stays quiet.
class EX_GameManager;
class RunPopups;

void wireMoneyFeedback(EX_GameManager& gm, RunPopups& popups);
