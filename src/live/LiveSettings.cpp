/*
 * Reads the settings file, parses its JSON and checks the members of its "live" object one after
 * the other. A member left out keeps its default, while one that is present but unfit refuses the
 * whole file. The caller's settings change only on success.
 */
#include "live/LiveSettings.h"

#include "platform/JsonLines.h"
#include "platform/JsonText.h"
#include "platform/WholeFile.h"

namespace live {

namespace {

constexpr size_t kMinTokenBytes = 16;

}  // namespace

bool readLiveSettings(const std::string& path, LiveSettings& out, std::string& fault) {
    std::string text, error;
    if (ts::readWholeFile(path, 1 << 16, text, error) != ts::FileRead::Read) {
        fault = path + ": " + error;
        return false;
    }
    ts::Json doc;
    if (!readJsonText(text, doc, error)) {
        fault = path + ": " + error;
        return false;
    }
    const JsonLines lines(text);
    auto fail = [&](const std::string& pointer, const std::string& what) {
        fault = path + ":" + std::to_string(lines.line(pointer)) + ": " + what;
        return false;
    };
    // contains is asked first because operator[] on a non-const object would insert a missing
    // member as null.
    const ts::Json* section = doc.is_object() && doc.contains("live") ? &doc["live"] : nullptr;
    if (!section || !section->is_object()) return fail("", "needs an object \"live\"");
    LiveSettings s;
    if (section->contains("readToken")) {
        const ts::Json& t = (*section)["readToken"];
        // An empty text is refused too: the reads are closed by leaving readToken out. The fault
        // uses fixed words and not the value.
        if (!t.is_string() || t.get_ref<const std::string&>().size() < kMinTokenBytes)
            return fail("/live/readToken", "readToken must be a text of 16 or more characters");
        s.readToken = t.get<std::string>();
    }
    if (section->contains("batchesPerMinute")) {
        const ts::Json& n = (*section)["batchesPerMinute"];
        if (!n.is_number_integer() || n.get<int64_t>() < 1 || n.get<int64_t>() > 1000000)
            return fail("/live/batchesPerMinute", "batchesPerMinute must be a whole number from 1 to 1000000");
        s.batchesPerMinute = n.get<int64_t>();
    }
    out = std::move(s);
    return true;
}

}  // namespace live
