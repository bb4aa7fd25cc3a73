/*
 * Turns reply bodies, the page's settings text and a Retry-After header into typed values, or into
 * a reason for refusing them. The two readers that fill an output take one path: parse with
 * readJsonText, look members up, check type and size, and write the caller's output last, so a
 * refused body leaves that output as it was. Nothing is kept between calls. An address found in
 * the settings text passes through the same check as one handed in directly.
 */
#include "services/LiveReplies.h"

#include "platform/WholeNumber.h"
#include "platform/JsonText.h"
#include "platform/OutsideText.h"

namespace {

constexpr std::size_t kMaxCohorts = 64, kMaxNameBytes = 128, kMaxUrlBytes = 512;

// The result points into `object`, so it lasts no longer than the document it was found in.
const ts::Json* member(const ts::Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

}  // namespace

// Only "values" is required; without "cohorts" or "version" those fields come back empty, whatever
// `out` held before.
bool readLiveConfig(const std::string& body, LiveConfig& out, std::string& fault) {
    ts::Json doc;
    if (!readJsonText(body, doc, fault)) return false;
    if (!doc.is_object()) return fault = "is not a JSON object", false;
    const ts::Json* values = member(doc, "values");
    if (!values || !values->is_object()) return fault = "\"values\" is not an object", false;
    const ts::Json* version = member(doc, "version");
    if (version && !(version->is_string() && version->get_ref<const std::string&>().size() <= kMaxNameBytes))
        return fault = "\"version\" is not a short text", false;
    const ts::Json* cohorts = member(doc, "cohorts");
    if (cohorts && !cohorts->is_object()) return fault = "\"cohorts\" is not an object", false;
    LiveConfig config;
    if (cohorts) {
        if (cohorts->size() > kMaxCohorts) return fault = "\"cohorts\" has too many experiments", false;
        for (const JsonMember* m : membersInKeyOrder(*cohorts)) {
            // The type is tested before get_ref, which needs a string.
            if (m->first.size() > kMaxNameBytes || !m->second.is_string() ||
                m->second.get_ref<const std::string&>().size() > kMaxNameBytes)
                return fault = "cohort " + quotedText(m->first) + " is not a short text", false;
            config.cohorts[m->first] = m->second.get<std::string>();
        }
    }
    config.values = *values;
    if (version) config.version = version->get<std::string>();
    out = std::move(config);
    return true;
}

bool readLiveSite(const std::string& body, std::string& server, std::string& fault) {
    ts::Json doc;
    if (!readJsonText(body, doc, fault)) return false;
    const ts::Json* s = doc.is_object() ? member(doc, "server") : nullptr;
    if (!s || !s->is_string()) return fault = "has no \"server\" text", false;
    std::string url = s->get<std::string>();
    // An empty address skips the check, which would refuse it for having no scheme.
    if (!url.empty())
        if (fault = checkLiveServer(url); !fault.empty()) return false;
    server = url;
    return true;
}

std::string checkLiveServer(std::string& url) {
    if (url.size() > kMaxUrlBytes) return "the address is longer than " + std::to_string(kMaxUrlBytes) + " bytes";
    const bool http = url.rfind("http://", 0) == 0, https = url.rfind("https://", 0) == 0;
    const std::size_t hostStart = https ? 8 : 7;
    if (!http && !https) return quotedText(url) + " is not an http:// or https:// address";
    // Bytes above 127 are refused too: where char is signed they are negative and fall under ' ',
    // else they exceed '~'.
    for (char c : url)
        if (c <= ' ' || c > '~' || c == '?' || c == '#' || c == '\\')
            return quotedText(url) + " holds a character an address of the server cannot have";
    while (url.size() > hostStart && url.back() == '/') url.pop_back();
    if (url.size() == hostStart || url[hostStart] == '/') return quotedText(url) + " names no host";
    return {};
}

std::optional<double> readRetryAfter(const std::string& header) {
    const auto seconds = ts::parseWholeNumber(header);
    if (!seconds || *seconds < 0) return std::nullopt;
    // "90000" comes back as 86400, and "0" as 0 rather than as no answer.
    return static_cast<double>(*seconds < 86400 ? *seconds : 86400);
}

std::string refusalReason(const std::string& body) {
    ts::Json doc;
    std::string fault;
    if (!readJsonText(body, doc, fault) || !doc.is_object()) return {};
    const ts::Json* error = member(doc, "error");
    return error && error->is_string() ? escapedText(error->get_ref<const std::string&>(), 160) : std::string();
}
