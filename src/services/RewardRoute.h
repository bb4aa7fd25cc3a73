#pragma once
// How ADManager hands on one rewarded reason: its name, its analytics event (null: its
// screen sends its own), the operation of each result, and the failure handling when no
// video can be shown (null: only input back on). The operations belong to layers above the
// services, so the table lives with the scene that wires it (scenes/GameHooks.cpp).
struct RewardRoute {
    struct Op {
        const char* name;  // for the log, as a designer would look it up
        bool (*call)();    // says whether its target was there to take the result
    };

    const char* reason;
    const char* tappedEvent;
    Op finished, skipped, failed;
    Op unavailable;
};
