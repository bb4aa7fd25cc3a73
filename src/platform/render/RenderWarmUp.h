#pragma once
// Drawing work asked for ahead of need, while a loading screen is up: the renderer builds and
// uploads the models and textures named here a few each frame, draws each once where the
// frame's own picture then covers it, draws the built-in icons into their atlas and the
// portraits (PortraitRegistry) into their textures. The first frame of the scene that shows
// them then builds nothing, and no draw state in it is new to the driver (a software GL
// compiles each state on its first use, tens of milliseconds apiece). Whichever renderer
// draws the engine takes the work; headless, none does.
#include <cstddef>
#include <string>
#include <vector>

namespace ts {

class RenderWarmUp {
public:
    // Composed models (ModelRegistry names) and material textures (patterns or content
    // PNGs); names asked again, or built already, cost nothing more.
    void ask(const std::vector<std::string>& models, const std::vector<std::string>& textures) {
        models_.insert(models_.end(), models.begin(), models.end());
        textures_.insert(textures_.end(), textures.begin(), textures.end());
        asked_ = true;
    }
    bool asked() const { return asked_; }
    // Whatever is left is wanted in the next frame: the renderer does it all then, past its
    // budget (the scene that needs it is being built).
    void hurry() { hurried_ = true; }
    bool hurried() const { return hurried_; }
    // The renderer's side: the next name, or null when none is left.
    const std::string* takeModel() { return nextModel_ < models_.size() ? &models_[nextModel_++] : nullptr; }
    const std::string* takeTexture() { return nextTexture_ < textures_.size() ? &textures_[nextTexture_++] : nullptr; }
    bool namesLeft() const { return nextModel_ < models_.size() || nextTexture_ < textures_.size(); }

private:
    std::vector<std::string> models_, textures_;
    size_t nextModel_ = 0, nextTexture_ = 0;
    bool asked_ = false, hurried_ = false;
};

// The running engine's RenderWarmUp (platform/Engine.cpp).
RenderWarmUp& WarmUp();

}  // namespace ts
