#pragma once
// The finish of a run, in the order it happens:
//   1. deposit    carried bills reaching the finish ATM go in (the score keeps them)
//   2. finish line the character stops; no money loses the level, otherwise the pile's
//                  size comes from the hand score and, in one variant, bills fly from the
//                  ATM to the character
//   3. column     1.6 s later the pile bills are chained under the character
//   4. rise       0.55 s after that the column lifts the character for 3 s
//   5. multiplier 0.5 s after the rise: a tenth more per 2.5 units of height
//   6. win        1.2 s after the rise
// The state it works on is the game manager's; each step is one of its operations.
namespace ts {
class GameObject;
class Transform;
}  // namespace ts

class EX_GameManager;

class FinishSequence {
public:
    explicit FinishSequence(EX_GameManager& gm) : gm_(gm) {}

    void deposit(ts::GameObject& cash, ts::GameObject& target);
    void reachLine(ts::Transform& finish, ts::Transform& player);
    void placePile();
    void startFlight();
    void flyNext();
    void buildColumn(ts::Transform& finish, ts::Transform& player);
    void rise();
    void multiplierStep();
    void winStep();

private:
    void reachedTheTop();
    void columnDone();
    void placeNext(ts::Transform& finish, ts::Transform& player);
    void seat(ts::Transform& player, ts::GameObject& top);
    void countUp();
    void tickWhileRising();
    void liftColumn();
    void pushMarker();
    void riseDone();
    void pulseBadge();
    void winWithoutPile();
    void after(float seconds, void (FinishSequence::*step)());

    EX_GameManager& gm_;
    float currentMoney_ = 0.0f;  // the counting badge's figure during the rise
    float playerLastY_ = 0.0f;   // where the last rise tick was felt
};
