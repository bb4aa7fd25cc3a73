#pragma once
// Trigger contacts routed by the other object's tag through one table of (tag, handler)
// rows, so what a behaviour reacts to reads as a list. The first matching row handles the
// contact; a tag with no row is ignored.
#include <cstddef>

#include "platform/Collider.h"
#include "platform/GameObject.h"

template <class T>
struct TagRoute {
    const char* tag;
    void (T::*handle)(ts::Collider& other);
};

template <class T, std::size_t N>
void routeByTag(const TagRoute<T> (&routes)[N], T& self, ts::Collider& other) {
    for (const TagRoute<T>& route : routes) {
        if (other.gameObject().tag() != route.tag) continue;
        (self.*route.handle)(other);
        return;
    }
}
