// The camera rig: following the character, and the view changes that cancel each other.
#include "RunScene.h"

using namespace runtest;

namespace {

struct RunCamera : RunScene {
    static CameraFollow& rig() { return *CameraFollow::Rig(); }
    static ts::Transform& cam() { return object("Main Camera").transform(); }
    // Compares local positions, which measures a real distance only as long as the camera and the
    // marker have the same parent space.
    static float away(const char* marker) {
        return glm::distance(cam().localPosition(), object(marker).transform().localPosition());
    }
    static float turnedFrom(const char* marker) {
        const glm::quat a = cam().localRotation();
        const glm::quat b = object(marker).transform().localRotation();
        // The absolute value is needed because q and -q are the same rotation, and the min because
        // rounding can push the dot product just over 1, where acos gives NaN. A dot product of
        // 0.7071 comes out as 90 degrees.
        return glm::degrees(2.0f * std::acos(std::min(1.0f, std::fabs(glm::dot(a, b)))));
    }
};

}  // namespace

TEST_F(RunCamera, FactoryCamDuringAPlayCamSwingStopsTheSwingAndNoLaterStepRuns) {
    load();
    rig().FactoryCamInstant();
    rig().PlayCam();
    run(0.5f);  // into the second leg of the swing
    rig().FactoryCam();
    run(1.05f);
    EXPECT_NEAR(away("facPos"), 0.0f, 1e-3f);
    EXPECT_NEAR(turnedFrom("facPos"), 0.0f, 0.05f);
    // Runs past the 1.2 s that the whole swing would have taken, so a leftover step would show.
    run(1.0f);
    EXPECT_NEAR(away("facPos"), 0.0f, 1e-3f) << "nothing of the swing runs afterwards";
    EXPECT_NEAR(turnedFrom("facPos"), 0.0f, 0.05f);
}

TEST_F(RunCamera, PlayCamInstantDuringAFactoryCamPutsThePlayViewAtOnceAndItStays) {
    load();
    rig().FactoryCam();
    run(0.3f);
    rig().PlayCamInstant();
    // Checked before a frame has run: the view must change within the call itself.
    EXPECT_NEAR(away("playPos"), 0.0f, 1e-5f);
    run(1.0f);
    EXPECT_NEAR(away("playPos"), 0.0f, 1e-5f);
    EXPECT_NEAR(turnedFrom("playPos"), 0.0f, 0.05f);
}

TEST_F(RunCamera, PlayCamSwingsOutSevenUnitsThenBackAndTurnsLastInOnePointTwoSeconds) {
    load();
    rig().FactoryCamInstant();
    rig().PlayCam();
    // Three legs of 0.4 s: out, back, then the turn. The last run is 0.05 s longer to allow for
    // frame rounding.
    run(0.4f);
    EXPECT_NEAR(cam().localPosition().x, object("playPos").transform().localPosition().x - 7.0f, 1e-3f);
    EXPECT_NEAR(cam().localPosition().y, 15.0f, 1e-3f) << "the swing keeps the height it had";
    run(0.4f);
    EXPECT_NEAR(away("playPos"), 0.0f, 1e-3f);
    EXPECT_GT(turnedFrom("playPos"), 1.0f);
    run(0.45f);
    EXPECT_NEAR(turnedFrom("playPos"), 0.0f, 0.05f);
}

TEST_F(RunCamera, TheRigClosesAnEighthPerStepAndSitsOnTheTargetWithSpeedOne) {
    load();
    rig().follow = true;
    player().transform().setPosition({0.0f, 0.0f, 10.0f});
    // 1/60 s frames meet the 0.02 s step on most frames; count steps by time.
    engine.frame(0.02f);
    // One step covers an eighth of the 10 units, 1.25. With speed 1 the next step covers the
    // remaining 8.75 at once.
    EXPECT_NEAR(rig().transform().position().z, 10.0f * 0.125f, 1e-4f);
    rig().smoothedSpeed = 1.0f;
    engine.frame(0.02f);
    EXPECT_NEAR(rig().transform().position().z, 10.0f, 1e-4f);
}

TEST_F(RunCamera, WithFollowOffTheRigStaysWhereItIs) {
    load();
    player().transform().setPosition({3.0f, 0.0f, 10.0f});
    run(0.5f);
    EXPECT_EQ(rig().transform().position(), glm::vec3(0.0f));
}

TEST_F(RunCamera, OnceThePileStartsTheRigFollowsRigidlyAfterEveryFrame) {
    load();
    rig().follow = true;
    game().finishLine = true;
    player().transform().setPosition({1.0f, 2.0f, 3.0f});
    // A single frame must cover the whole way; an eighth of it would leave the rig at x = 0.125.
    frame();
    EXPECT_EQ(rig().transform().position(), glm::vec3(1.0f, 2.0f, 3.0f));
}
