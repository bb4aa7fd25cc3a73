/*
 * Checks the settings text key by key and fills a ServiceSettings, or answers one line saying
 * which setting is wrong and why. readSettingsFile loads the text, parseSettings parses it, and a
 * Reader walks the sections and their members, sending test ad policies one way and account keys
 * the other, to be matched against the names and forms known here. The first fault ends the walk.
 * The Reader fills a fresh ServiceSettings that replaces the caller's only when no fault was
 * found, so a bad file changes nothing.
 */
#include "services/SettingsFile.h"

#include <cmath>

#include "platform/WholeFile.h"
#include "platform/JsonText.h"
#include "platform/OutsideText.h"

namespace {

using json = ts::Json;

// Keys and a few policies make a kilobyte or two; anything this big is not a settings file.
constexpr size_t kMaxSettingsBytes = 1 << 20;

// The description ends up in the fault's text, so it must say the same as allows().
struct Alphabet {
    const char* description;
    bool (*allows)(char);
};
const Alphabet kKeyChars{"letters, digits, '-' and '_'", [](char c) {
                             return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                    c == '-' || c == '_';
                         }};
const Alphabet kLowerHex{"lowercase hexadecimal digits (0-9, a-f)",
                         [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }};
const Alphabet kLowerAlnum{"lowercase letters and digits",
                           [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }};

// One secret text setting and its form.
struct SecretForm {
    const char* section;
    const char* name;
    std::string ServiceSettings::*field;
    // Exact, not a maximum: an empty text is refused as well, so a key that is not at hand must be
    // left out of the file.
    size_t length;
    const Alphabet* alphabet;
};
// A further text setting in these sections needs just a row here; secret() finds the row by
// section and name and writes through its member pointer.
const SecretForm kSecrets[] = {
    {"ads", "appKey", &ServiceSettings::adAppKey, 86, &kKeyChars},
    {"ads", "bannerAdUnit", &ServiceSettings::bannerAdUnit, 16, &kLowerHex},
    {"ads", "interstitialAdUnit", &ServiceSettings::interstitialAdUnit, 16, &kLowerHex},
    {"ads", "rewardedAdUnit", &ServiceSettings::rewardedAdUnit, 16, &kLowerHex},
    {"analytics", "gameKey", &ServiceSettings::analyticsGameKey, 32, &kLowerHex},
    {"analytics", "secretKey", &ServiceSettings::analyticsSecretKey, 40, &kLowerHex},
};
constexpr size_t kTokenLength = 6;
const char* const kTokensName = "attribution.milestoneTokens";

// Test ad network numbers: seconds, with the smallest value each allows.
struct SecondsSetting {
    const char* name;
    float ts::TestAdPolicy::*field;
    bool negativeAllowed;  // initDelaySeconds: negative = never
};
const SecondsSetting kSeconds[] = {
    {"initDelaySeconds", &ts::TestAdPolicy::initDelaySeconds, true},
    {"rewardedSeconds", &ts::TestAdPolicy::rewardedSeconds, false},
    {"interstitialSeconds", &ts::TestAdPolicy::interstitialSeconds, false},
};
struct RewardedWord {
    const char* word;
    ts::RewardedAnswer answer;
};
const RewardedWord kRewardedWords[] = {{"finished", ts::RewardedAnswer::Finished},
                                       {"skipped", ts::RewardedAnswer::Skipped},
                                       {"failed", ts::RewardedAnswer::Failed},
                                       {"unavailable", ts::RewardedAnswer::Unavailable}};

// Why `value` is not of the form, or "" when it is. Says where, never what.
std::string formFault(const std::string& value, size_t length, const Alphabet& alphabet) {
    const std::string form = "must be " + std::to_string(length) + " characters of " + alphabet.description;
    // Length goes first, so a wrong count is reported before any wrong character.
    if (value.size() != length) return form + " (it has " + std::to_string(value.size()) + ")";
    // Positions count from 1: a 16-character id with 'G' in third place gives "character 3 is not
    // one of them". The character itself stays out of the message.
    for (size_t i = 0; i < value.size(); ++i)
        if (!alphabet.allows(value[i])) return form + " (character " + std::to_string(i + 1) + " is not one of them)";
    return {};
}

// Walks one parsed document and writes into `out` as it goes, so after a fault `out` may be partly
// filled and must be thrown away. Each checking method answers "" for a value taken and the whole
// fault line otherwise.
class Reader {
public:
    Reader(const std::string& source, ServiceSettings& out) : source_(source), out_(out) {}

    std::string read(const json& doc) {
        if (!doc.is_object()) return fault("", "must be a JSON object");
        // Members come in key order, so with several faults the one reported does not depend on
        // their order in the file.
        for (const JsonMember* s : membersInKeyOrder(doc)) {
            const auto& [section, body] = *s;
            // Section names are settled here, so secret() sees just the three that are not
            // testAds.
            if (section != "ads" && section != "analytics" && section != "attribution" && section != "testAds")
                return fault(quotedText(section), "is not a setting (known: ads, analytics, attribution, testAds)");
            if (!body.is_object()) return fault(section, "must be an object");
            for (const JsonMember* m : membersInKeyOrder(body)) {
                const auto& [name, value] = *m;
                std::string why = section == "testAds" ? testAd(name, value) : secret(section, name, value);
                if (!why.empty()) return why;
            }
        }
        return {};
    }

private:
    // An empty `setting` stands for the document as a whole.
    std::string fault(const std::string& setting, const std::string& why) const {
        return "settings file '" + source_ + "': " + (setting.empty() ? "the file" : setting) + " " + why;
    }

    std::string secret(const std::string& section, const std::string& name, const json& value) {
        const std::string setting = section + "." + name;
        // The tokens are a list, which no row of kSecrets can describe, so they branch off before
        // the table.
        if (setting == kTokensName) return tokens(value);
        for (const SecretForm& s : kSecrets) {
            if (section != s.section || name != s.name) continue;
            if (!value.is_string()) return fault(setting, "must be a text");
            const std::string text = value.get<std::string>();
            if (std::string why = formFault(text, s.length, *s.alphabet); !why.empty()) return fault(setting, why);
            out_.*s.field = text;
            return {};
        }
        // This name comes from the file and matched nothing, so it is quoted; the faults above
        // name known settings.
        return fault(quotedText(setting), "is not a setting (see docs/settings.md)");
    }

    std::string tokens(const json& value) {
        // The count must match the array's size, as the loop writes one slot per element; a
        // shorter list is refused, not padded.
        if (!value.is_array() || value.size() != out_.milestoneTokens.size())
            return fault(kTokensName, "must list 5 tokens, for displayed levels 10, 20, 30, 40 and 50");
        for (size_t i = 0; i < value.size(); ++i) {
            // Counts from 0, as the array does: the token for displayed level 20 is [1].
            const std::string setting = std::string(kTokensName) + "[" + std::to_string(i) + "]";
            if (!value[i].is_string()) return fault(setting, "must be a text");
            const std::string text = value[i].get<std::string>();
            if (std::string why = formFault(text, kTokenLength, kLowerAlnum); !why.empty()) return fault(setting, why);
            out_.milestoneTokens[i] = text;
        }
        return {};
    }

    std::string testAd(const std::string& name, const json& value) {
        const std::string setting = "testAds." + name;
        ts::TestAdPolicy& policy = out_.testAds;
        for (const SecondsSetting& s : kSeconds) {
            if (name != s.name) continue;
            // Anything but a number becomes NAN, which fails isfinite, so one test covers both
            // type and range.
            const double v = value.is_number() ? value.get<double>() : NAN;
            // 3600 passes and 3601 is refused whichever setting it is; 0 and negative values pass
            // just for initDelaySeconds.
            if (!std::isfinite(v) || v > 3600.0 || (!s.negativeAllowed && v <= 0.0))
                return fault(setting, s.negativeAllowed ? "must be a number of seconds (negative: never)"
                                                        : "must be a number of seconds above 0");
            policy.*s.field = static_cast<float>(v);
            return {};
        }
        // A value that is not a text becomes an empty word, which matches none of those below and
        // so gets the same fault as a wrong word.
        const std::string word = value.is_string() ? value.get<std::string>() : "";
        if (name == "rewarded") {
            for (const RewardedWord& w : kRewardedWords)
                if (word == w.word) {
                    policy.rewarded = w.answer;
                    return {};
                }
            return fault(setting, "must be \"finished\", \"skipped\", \"failed\" or \"unavailable\"");
        }
        if (name == "interstitial") {
            if (word != "ready" && word != "notready") return fault(setting, "must be \"ready\" or \"notready\"");
            policy.interstitialReady = word == "ready";
            return {};
        }
        return fault(quotedText(setting), "is not a setting (see docs/settings.md)");
    }

    // Both are held by reference: the name and the settings must outlive the Reader, which
    // parseSettings ensures by using it within one expression.
    const std::string& source_;
    ServiceSettings& out_;
};

}  // namespace

std::string parseSettings(const std::string& text, const std::string& source, ServiceSettings& out) {
    json doc;
    std::string fault;
    if (!readJsonText(text, doc, fault)) return "settings file '" + source + "': " + fault;
    // Starts from the defaults, so a setting absent from the text ends at its default, not at what
    // `out` held before.
    ServiceSettings read;
    if (std::string why = Reader(source, read).read(doc); !why.empty()) return why;
    out = std::move(read);
    return {};
}

std::string readSettingsFile(const std::string& path, ServiceSettings& out) {
    std::string text, error;
    if (ts::readWholeFile(path, kMaxSettingsBytes, text, error) != ts::FileRead::Read)
        return "settings file '" + path + "': cannot be read (" + error + ")";
    // `path` doubles as the source name, so faults in the content name the file too.
    return parseSettings(text, path, out);
}
