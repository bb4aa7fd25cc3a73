#pragma once
// Reads the settings file: a JSON object whose every part is optional, each key and id
// checked for its form. A fault is one line naming the file and the setting, never the
// value (it may be a secret). Format and forms: docs/settings.md.
#include <string>

#include "services/ServiceSettings.h"

// "" when `path` was read into `out`, else the start-up error.
std::string readSettingsFile(const std::string& path, ServiceSettings& out);
// The same for text already read; `source` names it in messages.
std::string parseSettings(const std::string& text, const std::string& source, ServiceSettings& out);
