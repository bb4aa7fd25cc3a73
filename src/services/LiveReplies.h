#pragma once
// Readers of what the live server and the page's settings say: outside data, checked,
// typed and bounded. Each refusal says what was wrong, in words fit for one log line.
#include <map>
#include <optional>
#include <string>

#include "platform/Json.h"

struct LiveConfig {
    ts::Json values;  // remote key -> value, an object (types checked on loading)
    std::map<std::string, std::string> cohorts;  // experiment -> variant
    std::string version;
};

// GET /v1/config's answer: {"values": {...}, "cohorts": {...}, "version": "..."}.
bool readLiveConfig(const std::string& body, LiveConfig& out, std::string& fault);
// live.json beside the page: {"server": "<http(s) address, or empty for the page's own origin>"}.
bool readLiveSite(const std::string& body, std::string& server, std::string& fault);
// A live server's address as --live or live.json give it: http:// or https://, printable, no
// query; "" or the fault. The address comes back without a trailing '/'.
std::string checkLiveServer(std::string& url);
// Retry-After in whole seconds (the only form our server sends), at most a day.
std::optional<double> readRetryAfter(const std::string& header);
// The "error" of a refusal, escaped and short, or "" when there is none.
std::string refusalReason(const std::string& body);
