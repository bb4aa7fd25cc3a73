/*
 * Takes the track length from the scene's LevelLayout, or a fixed one without it, and sizes
 * everything from that number. Each reference is checked first, so an unset one is skipped.
 */
#include "scenes/RunTrackFit.h"

#include "content/LevelGeometry.h"
#include "core/EX_GameManager.h"
#include "run/LevelLayout.h"
#include "scenes/RunParts.h"

namespace {

constexpr float kTrackWithoutLevel = 200.0f;  // with no playable level the run is an empty track

}  // namespace

void RunTrackFit::onCreate() {
    const LevelLayout* layout = ts::Scenes().findObjectOfType<LevelLayout>();
    const float length = layout ? layout->file->trackLength : kTrackWithoutLevel;
    buildTrack(length);
    if (ts::GameObject* area = finishArea.get()) area->transform().setPosition({0.0f, 0.0f, length});
    if (ts::Collider* c = sweeper.get()) {
        // Centred on the track and two units longer: a length of 200 gives z from -1 to 201.
        c->transform().setPosition({0.0f, 1.0f, length * 0.5f});
        c->setSize({2.0f * LevelGeometry::kTrackHalfWidth + 2.0f, 4.0f, length + 2.0f});
    }
    if (EX_GameManager* gm = gameManager.get()) gm->stageCount = layout ? layout->file->stageCount() : 1;
    if (layout && layout->file->tutorialHand) buildTutorialHand();
}
