#pragma once
// The money balance of the run: the hand score equals the carried bills plus every bill
// deposited into a track or finish ATM, until the multiplier is applied or the run has
// ended. Keeps what the row alone does not show: the finish ATM's takings and the value
// the finish hand-over took off bills without touching the score.
class EX_GameManager;

class HandScoreBalance {
public:
    void depositedAtFinish(float value) { finishAtm_ += value; }
    void keptOnHandOver(float value) { handOverKept_ += value; }
    void multiplied() { multiplied_ = true; }

    // Logs an error naming the frame, the expected and the actual value when it does not
    // hold.
    bool check(const EX_GameManager& gm) const;

private:
    float finishAtm_ = 0.0f;
    float handOverKept_ = 0.0f;
    bool multiplied_ = false;
};
