#include "platform/render/Animator.h"
#include "run/RunLook.h"
#include "scenes/RunParts.h"
#include "scenes/RunTutorialHand.h"
#include "world/Hand.h"

void buildTutorialHand() {
    // A big hand in front of the runner that slides across the lane and back.
    ts::GameObject& root = ts::GameObject::create("TutorialHand");
    root.transform().setPosition({0.0f, 0.4f, 5.0f});
    ts::GameObject& hand = RunLook::model("Hand", &root.transform(), "hand", {1.2f, 0.0f, 0.0f}, glm::vec3(1.1f),
                                          {-20.0f, 180.0f, 0.0f});
    auto& anim = hand.addComponent<ts::Animator>();
    auto& h = hand.addComponent<Hand>();
    h.anim = &anim;
    h.duration = 1.2f;
    h.range = 2.4f;
    h.right = true;
    root.addComponent<RunTutorialHand>();
}
