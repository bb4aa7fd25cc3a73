#include "scenes/StartSceneSplash.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "platform/GameTime.h"
#include "platform/SceneManager.h"
#include "platform/StartUpMark.h"
#include "platform/ui/UiSystem.h"
#include "run/RunLook.h"
#include "scenes/UiKit.h"

namespace {

// The web page's own loading screen has this colour too, so the hand-over to the first frame
// does not flash.
constexpr glm::vec4 kBackdrop{0.106f, 0.122f, 0.227f, 1.0f};
constexpr glm::vec4 kTrack{1.0f, 1.0f, 1.0f, 0.16f};
constexpr glm::vec4 kCaption{1.0f, 1.0f, 1.0f, 0.85f};
constexpr glm::vec4 kBillEdge{0.58f, 0.88f, 0.6f, 1.0f};

// The stack: bundles of bills seen from the side, each with its paper band.
constexpr int kBills = 5;
constexpr glm::vec2 kBill{300.0f, 46.0f};
constexpr float kBillStep = 58.0f;        // canvas units from one bundle to the next
constexpr float kStackBottom = -116.0f;
constexpr float kBob = 9.0f;              // how far each bill rises and falls
constexpr float kBobPerSecond = 1.1f;
constexpr float kBarEase = 0.15f;         // seconds for the bar to go most of the way to its target
constexpr float kFadeSeconds = 0.15f;
// Longest it waits over the game scene for taps to be taken: the scene's own lock is 0.4 s.
constexpr float kMostOverGame = 1.5f;

float bobOf(int bill, float time) {
    return kBob * std::sin(glm::two_pi<float>() * (kBobPerSecond * time - 0.18f * static_cast<float>(bill)));
}

}  // namespace

StartSceneSplash& StartSceneSplash::build(float progress) {
    ts::GameObject& root = ui::stretch(kName, nullptr);
    StartSceneSplash& splash = root.addComponent<StartSceneSplash>();
    splash.progress = splash.shown_ = progress;
    ts::Image& backdrop = ui::image(root, kBackdrop);
    backdrop.raycastTarget = true;  // a tap on the splash goes no further
    splash.backdrop_ = backdrop;
    ts::Transform* t = &root.transform();
    auto fades = [&](ts::Image& image) { splash.faded_.push_back(image); };

    ts::GameObject& stack = ui::rect("splashBills", t, ui::at(ui::kCenter, {0.0f, 390.0f}, {360.0f, 320.0f}));
    for (int i = 0; i < kBills; ++i) {
        const float x = (i % 2 == 0 ? -1.0f : 1.0f) * 12.0f;
        ts::GameObject& bill = ui::rect("bill" + std::to_string(i), &stack.transform(),
                                        ui::at(ui::kCenter, {x, kStackBottom + kBillStep * static_cast<float>(i)}, kBill));
        fades(ui::image(bill, RunLook::kCashGreen, 12.0f));
        fades(ui::image(ui::rect("edge", &bill.transform(), ui::at(ui::kTop, {0.0f, -4.0f}, {kBill.x - 24.0f, 8.0f})),
                        kBillEdge, 4.0f));
        fades(ui::image(ui::rect("band", &bill.transform(), ui::at(ui::kCenter, {0.0f, 0.0f}, {54.0f, kBill.y})),
                        RunLook::kCashDark));
        splash.bills_.push_back(*bill.getComponent<ts::UiRect>());
    }

    ts::TextLabel& title = ui::text("titleText", t, ui::at(ui::kCenter, {0.0f, 70.0f}, {1000.0f, 200.0f}), "TALLSTACK",
                                    150.0f, ui::color::gold);
    splash.caption_ = ui::text("loadingText", t, ui::at(ui::kCenter, {0.0f, -190.0f}, {800.0f, 90.0f}), "Loading",
                               56.0f, kCaption);
    splash.caption_->outline = false;

    ts::GameObject& bar = ui::rect("loadingBar", t, ui::at(ui::kCenter, {0.0f, -290.0f}, {640.0f, 36.0f}));
    fades(ui::image(bar, kTrack, 18.0f));
    ts::Image& fill = ui::image(ui::stretch("loadingFill", &bar.transform()), ui::color::gold, 18.0f);
    fill.fillMethod = ts::FillMethod::Horizontal;
    fill.fillAmount = 0.0f;
    splash.fill_ = fill;
    fades(fill);
    for (const ts::Ref<ts::Image>& image : splash.faded_) splash.alphas_.push_back(image->color.a);
    for (ts::TextLabel* label : {&title, splash.caption_.get()}) {
        splash.labels_.push_back(*label);
        splash.labelAlphas_.push_back(label->color.a);
    }
    splash.show();
    return splash;
}

void StartSceneSplash::continueHandedOver() {
    ts::GameObject* old = ts::Scenes().findByName(kName);
    StartSceneSplash* from = old && old->persistent() ? old->getComponent<StartSceneSplash>() : nullptr;
    if (!from) return;
    StartSceneSplash& next = build(from->shown_);
    next.time_ = from->time_;
    next.overGame_ = 0.0f;
    next.show();
    ts::Scenes().destroyImmediate(*old);
}

void StartSceneSplash::handOver() {
    gameObject().keepAcrossLoads();
    gameObject().setActive(false);
}

void StartSceneSplash::onUpdate() {
    const float dt = ts::Time().unscaledDeltaTime();
    time_ += dt;
    if (overGame_ >= 0.0f) followGame();
    shown_ = std::max(shown_, shown_ + (std::clamp(progress, 0.0f, 1.0f) - shown_) * (1.0f - std::exp(-dt / kBarEase)));
    if (fade_ >= 0.0f) {
        fade_ += dt;
        if (fade_ >= kFadeSeconds) {
            ts::Scenes().destroy(gameObject());
            return;
        }
    }
    show();
}

void StartSceneSplash::followGame() {
    overGame_ += ts::Time().unscaledDeltaTime();
    progress = 1.0f;
    // Updated after the game scene's starts, which switch its input off while the runner dresses.
    if (fade_ < 0.0f && (ts::UiSystem::inputEnabled(ts::Scenes()) || overGame_ >= kMostOverGame)) {
        fade_ = 0.0f;
        if (auto* b = backdrop_.get()) b->raycastTarget = false;
        ts::markStartUp("takes taps");
    }
}

void StartSceneSplash::show() {
    // Dots that count the half seconds, bills that rise and fall one after another.
    static const char* const kDots[] = {"Loading", "Loading.", "Loading..", "Loading..."};
    if (auto* c = caption_.get()) c->text = kDots[static_cast<int>(time_ * 2.0f) % 4];
    if (auto* f = fill_.get()) f->fillAmount = shown_;
    for (size_t i = 0; i < bills_.size(); ++i)
        if (auto* r = bills_[i].get())
            r->anchoredPosition.y = kStackBottom + kBillStep * static_cast<float>(i) + bobOf(static_cast<int>(i), time_);
    // Lifting, what is on the splash goes first, then the backdrop.
    const float lifted = fade_ < 0.0f ? 0.0f : fade_ / kFadeSeconds;
    const float content = std::max(0.0f, 1.0f - 2.0f * lifted);
    for (size_t i = 0; i < faded_.size(); ++i)
        if (auto* image = faded_[i].get()) image->color.a = alphas_[i] * content;
    for (size_t i = 0; i < labels_.size(); ++i)
        if (auto* label = labels_[i].get()) label->color.a = labelAlphas_[i] * content;
    if (auto* b = backdrop_.get()) b->color.a = kBackdrop.a * std::max(0.0f, 1.0f - lifted);
}
