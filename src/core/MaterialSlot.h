#pragma once
// One material of a renderer, held by handle: renderers keep their own material copies,
// so "the step's material" is the renderer plus the index of that copy.
#include <cstddef>

#include "platform/Object.h"
#include "platform/render/MeshRenderer.h"

class MaterialSlot {
public:
    MaterialSlot() = default;
    MaterialSlot(ts::MeshRenderer* renderer, size_t index) : renderer_(renderer), index_(index) {}

    // nullptr once the renderer is gone or has no material at that index.
    ts::Material* get() const {
        ts::MeshRenderer* r = renderer_.get();
        return r && index_ < r->materials.size() ? &r->materials[index_] : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }

private:
    ts::Ref<ts::MeshRenderer> renderer_;
    size_t index_ = 0;
};
