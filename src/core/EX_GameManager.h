#pragma once
// The concrete game manager of the run, one per scene load: the scene start, the first
// tap, the hand score, stages and the Win/Lose guards. Its other operations hand over to
// the pieces named for their rule: the carried row (CarriedRow), the finish
// (FinishSequence), the money balance (HandScoreBalance), bill values (BillKinds).
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "core/CarriedRow.h"
#include "core/FinishSequence.h"
#include "core/GameManager.h"
#include "core/HandScoreBalance.h"
#include "core/MoneyMoments.h"
#include "core/RunHooks.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/ui/TextLabel.h"

class MoneyItem;
class PlayerRunnerController;

class EX_GameManager final : public GameManager<EX_GameManager> {
public:
    int stageCount = 1;
    ts::Ref<ts::GameObject> cashBase;    // the hand anchor the row follows
    ts::Ref<ts::GameObject> cashParent;  // parent of every carried bill
    const ts::Prefab* cashGO = nullptr;  // finish pile bill
    ts::Ref<ts::TextLabel> moneyText;
    std::vector<ts::Ref<ts::GameObject>> moneys;  // carried; 0 nearest the hand
    std::vector<ts::Ref<ts::GameObject>> moneysGround;
    std::vector<ts::Ref<ts::GameObject>> moneyAtm;  // finish pile bills, in placing order
    bool finishLine = false;
    bool conveyer = false;
    float followDelay = 0.0f;
    int currentStageIndex = 0;
    float handScore = 0.0f;
    ts::Ref<ts::GameObject> bannerImage;
    const ts::Prefab* cashHolderPrefab = nullptr;  // starting-stack bill
    ts::Ref<ts::Transform> finishAtm;
    ts::Ref<PlayerRunnerController> playerRunnerController;
    ts::Ref<ts::GameObject> playerMultiplierTrigger;
    float atmCollectedMoney = 0.0f;
    float atmCollectedObjCount = 0.0f;
    ts::Ref<ts::Transform> playerFinishPlace;
    ts::Ref<ts::GameObject> factory_Button;
    ts::Ref<ts::TextLabel> handscoreText;
    int counter = 0;
    ts::Ref<ts::GameObject> Score;
    int moneyHs = 0;
    int finishAtmAnimCounter = 0;
    bool startFinishAnimDoOnce = false;
    int finishAtmAnimLimit = 0;
    ts::Ref<ts::Transform> highScoreObject;
    ts::Ref<ts::GameObject> finishMultiplyMoneyIndicator;
    ts::Ref<ts::GameObject> ingamemonetindicator;
    float multiply = 0.9f;
    float delay = 0.0f;
    float esoffCounter = 0.0f;
    bool esoffCounterStop = false;
    MoneyMoments moments;  // what the row, the gates and the ATMs do, for the scene to show
    RunHooks hooks;        // what the run asks of the layers above, wired by the scene

    // The follow factor grows by this for every carried bill, and drops by it as one leaves.
    static constexpr float kFollowPerBill = 0.006f;
    // Seconds a multiplier step slides back as the character reaches it, and forward as it is left.
    static constexpr float kMultiplierSlide = 0.2f;

    // Scene moments.
    void onStart() override;
    void onUpdate() override;
    void onAfterFrame() override;
    void onDestroy() override;

    // Run start and the carried row.
    void FirstTap();
    void SetHaptics(bool active);
    void TakeCash(ts::GameObject& other);
    void CashCollision(ts::GameObject& cash, ts::GameObject& target, bool obs);
    void ProcessHandScore(bool sum, ts::GameObject& cash);
    void ProcessHandScore(bool sum, ts::GameObject& cash, bool change);
    void ProcessHandScore(int equal);
    void DestroyMoneys();
    void DestroyGroundMoney();
    void SetBalance();
    void InitCharacter(const ts::Prefab* _characterPrefab);
    // Every bill tagged "Cash" (on the track and in the row) swapped for a copy of the
    // look's bill, which takes over its kind, collider and place: the money is the same.
    // The starting stack is built of it from then on.
    void InitCurrency(const ts::Prefab* _currencyprefab);
    void CharacterRagdoll(ts::Transform& characterParent);
    void CharacterUnRagdoll(ts::Transform& characterParent);
    void Perfect() override;

    // The finish.
    void FinishAtm(ts::GameObject& cash, ts::GameObject& target);
    void UpdateMoneyAtm();
    void FinishAtmAnimStart();
    void FinishAtmAnim();
    void PileMoneys(ts::Transform& finish, ts::Transform& player);
    // The character has stopped at the finish line: the pile is made ready, a run without
    // money is lost, and 1.6 s later the column is built.
    void ReachFinishLine(ts::Transform& finish, ts::Transform& player);
    void Multiplier(ts::GameObject& multiplier);
    void Win() override;
    void Lose() override;

    // Stages.
    void NextStage();

    // Value of one bill by its kind: income x 1, 2 or 4.
    static float BillValue(const ts::GameObject& bill);
    // Value of a bill of this kind in units of the income per bill: cash 1, gold 2, gem 4.
    static float KindFactor(const MoneyItem* kind);
    // The income per bill ("IncomeValue"), read afresh.
    static float IncomePerBill();

    // The money balance: the hand score equals the carried bills plus every bill deposited
    // into a track or finish ATM, until the multiplier is applied or the run has ended.
    // Logs an error naming the frame, the expected and the actual value when it does not
    // hold. Debug builds run it after every frame; tests and the bot may call it any time.
    bool CheckHandScore() const;

    // The finish hand-over turned a carried bill into plain cash without touching the
    // score; the balance keeps the value it had.
    void keepOnHandOver(ts::GameObject& bill, float valueBefore);

private:
    friend class CarriedRow;
    friend class FinishSequence;

    void Slice(int index, glm::vec3 pos);
    void SnakeEffect();
    void paceDrawing();

    CarriedRow row_{*this};
    FinishSequence finish_{*this};
    HandScoreBalance balance_;
    int64_t shownHandScore_ = INT64_MIN;  // what handscoreText shows, to skip unchanged frames
    float endedFor_ = 0.0f;  // real seconds since the run was won or lost
};
