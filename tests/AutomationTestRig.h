#pragma once
// An engine with the UI dispatcher and the platform's automation commands, driven by
// scripts through the same headless loop as the binary, with its replies parsed.
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "TestEngine.h"
#include "app/HeadlessRunner.h"
#include "platform/DebugLog.h"
#include "platform/GameObject.h"
#include "platform/MemoryPreferenceBackend.h"
#include "platform/PreferenceStore.h"
#include "platform/automation/AutomationProtocol.h"
#include "platform/automation/PlatformCommands.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"

struct AutomationTestRig {
    ts::UiSystem ui;
    std::ostringstream out;
    ts::AutomationProtocol protocol{[this](const std::string& line) { out << line << '\n'; }};
    TestEngine engine;

    AutomationTestRig() {
        ts::Prefs().open(std::make_unique<ts::MemoryPreferenceBackend>(), &ts::Log());
        ui.install(engine);
        ts::registerPlatformCommands(protocol, engine);
    }

    // Runs `script` to its end; returns the exit status the binary would give.
    int run(const std::string& script) {
        std::istringstream in(script);
        return runHeadless(protocol, engine, in);
    }
    // Each reply line as JSON, and clears them.
    std::vector<nlohmann::json> replies() {
        std::vector<nlohmann::json> v;
        std::istringstream in(out.str());
        for (std::string l; std::getline(in, l);) v.push_back(nlohmann::json::parse(l));
        out.str("");
        return v;
    }

    // A button named `name` covering the canvas rect (x, y, w, h), with a click counter.
    ts::Button& button(const std::string& name, glm::vec4 rect, int* clicks, ts::Transform* parent = nullptr) {
        ts::GameObject& go = ts::GameObject::create(name, parent);
        place(go, rect);
        auto& b = go.addComponent<ts::Button>();
        if (clicks) b.addListener([clicks] { ++*clicks; });
        return b;
    }
    static void place(ts::GameObject& go, glm::vec4 rect) {
        auto& r = go.addComponent<ts::UiRect>();
        r.anchorMin = r.anchorMax = r.pivot = {0, 0};
        r.anchoredPosition = {rect.x, rect.y};
        r.sizeDelta = {rect.z, rect.w};
    }
};
