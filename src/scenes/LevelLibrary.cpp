#include "scenes/LevelLibrary.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/Engine.h"

namespace fs = std::filesystem;

size_t LevelLibrary::load(const std::string& dir) {
    levels_.clear();
    std::error_code ec;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    if (ec) {
        ts::Log().error("Levels folder " + dir + " cannot be read: " + ec.message());
        return 0;
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) {
            ts::Log().error(file.string() + ": not a level file (JSON object expected); level skipped");
            continue;
        }
        auto level = std::make_unique<EX_Level>();
        level->source = file.string();
        const std::string name = doc.value("name", file.stem().string());
        level->levelPrefab = ts::Prefab("Level " + name, [name](ts::Transform* parent) -> ts::GameObject& {
            return ts::GameObject::create("Level " + name, parent);
        });
        levels_.push_back(std::move(level));
    }
    return levels_.size();
}

std::vector<EX_Level*> LevelLibrary::levels() const {
    std::vector<EX_Level*> out;
    for (const auto& l : levels_) out.push_back(l.get());
    return out;
}
