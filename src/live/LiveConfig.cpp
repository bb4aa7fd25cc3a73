/*
 * Turns the text of a configuration into a checked LiveConfig, or into the line and words of the
 * first fault found. readLiveConfig parses the JSON, then a Reader fills the base values before
 * the experiments, because an experiment's keys and types are judged against those values. The
 * Reader's methods return false once a fault is recorded, and their callers pass that straight up.
 * The result is built in a local and moved out at the end, so a refused text leaves the caller's
 * configuration as it was. parseDay turns dates into day numbers, and dayText turns them back.
 */
#include "live/LiveConfig.h"

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "live/ContentHash.h"
#include "live/Names.h"
#include "platform/JsonLines.h"
#include "platform/JsonText.h"
#include "platform/OutsideText.h"

namespace live {

namespace {

using ts::Json;

// Days from the civil date (proleptic Gregorian), after Howard Hinnant's algorithm.
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so that a leap day comes last in its year; January and
    // February belong to the year before. 2027-01-04 has y = 2026 from here on.
    y -= m <= 2;
    // Rounds down for negative years too, which plain division would not. 2026 gives era 5 and yoe
    // 26.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year, from 0: for 4 January, (153 * 10 + 2) / 5 + 4 - 1 = 309.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days, and 719468 is where 1970-01-01 falls in this count. The
    // example ends as 5 * 146097 + 9805 - 719468 = 20822.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// One fault, with the line of the value it is about; the first one found stops the reading.
struct Reader {
    // Held by reference, so the JsonLines must outlive the Reader.
    const JsonLines& lines;
    ConfigFault fault;

    // Returns false in every case, so a check can record its fault and leave in one statement.
    bool fail(const std::string& pointer, const std::string& what) {
        fault = {lines.line(pointer), what};
        return false;
    }

    // Integers and floats go into different alternatives of RemoteValue, so 3 and 3.0 have
    // different types later on. Booleans, null, lists and objects are refused.
    bool value(const Json& v, const std::string& pointer, const std::string& name, RemoteValue& out) {
        if (v.is_number_integer() || v.is_number_unsigned()) {
            // Unsigned numbers are compared as uint64_t: read as int64_t, 18446744073709551615
            // would turn into -1 and pass. 2147483647 is the largest number accepted.
            if (v.is_number_unsigned() ? v.get<uint64_t>() > INT32_MAX
                                       : v.get<int64_t>() < INT32_MIN || v.get<int64_t>() > INT32_MAX)
                return fail(pointer, name + ": a whole number beyond 32 bits");
            out = v.get<int64_t>();
        } else if (v.is_number_float()) {
            if (!std::isfinite(v.get<double>())) return fail(pointer, name + ": not a finite number");
            out = v.get<double>();
        } else if (v.is_string()) {
            out = v.get<std::string>();
        } else {
            return fail(pointer, name + ": must be a number or a text");
        }
        return true;
    }

    bool values(const Json& obj, const std::string& pointer, std::map<std::string, RemoteValue>& out) {
        if (!obj.is_object()) return fail(pointer, pointer + " must be an object of remote keys");
        for (const JsonMember* m : membersInKeyOrder(obj)) {
            // Checked before the name goes into a pointer: a key name holds no '/' or '~', which a
            // JSON pointer would need escaped.
            if (!isRemoteKey(m->first))
                return fail(pointer, "remote key " + quotedText(m->first) + " is not a key name");
            if (!value(m->second, pointer + "/" + m->first, quotedText(m->first), out[m->first])) return false;
        }
        return true;
    }

    // A missing member arrives here as null and gets the same fault as a malformed date.
    bool day(const Json& v, const std::string& pointer, int64_t& out) {
        if (!v.is_string() || !parseDay(v.get<std::string>(), out))
            return fail(pointer, pointer + " must be a date \"YYYY-MM-DD\"");
        return true;
    }

    // config must already hold the base values. out is filled while the checks run, so after a
    // false it may be half done and must be dropped.
    bool experiment(const Json& e, const std::string& p, const LiveConfig& config, Experiment& out) {
        if (!e.is_object()) return fail(p, p + " must be an object");
        const Json& id = e.value("id", Json());
        if (!id.is_string() || !isToken(id.get<std::string>()))
            return fail(p, p + "/id must be 1-64 of A-Z a-z 0-9 _ -");
        out.id = id.get<std::string>();
        const std::string name = "experiment " + quotedText(out.id);
        const Json& keys = e.value("keys", Json());
        if (!keys.is_array() || keys.empty()) return fail(p + "/keys", name + ": keys must be a list of remote keys");
        for (size_t i = 0; i < keys.size(); ++i) {
            const std::string kp = p + "/keys/" + std::to_string(i);
            if (!keys[i].is_string()) return fail(kp, name + ": keys must be texts");
            const std::string key = keys[i].get<std::string>();
            // Also guarantees that config.values.at(key) further down finds its key.
            if (!config.values.count(key)) return fail(kp, name + ": key " + quotedText(key) + " has no base value");
            if (std::find(out.keys.begin(), out.keys.end(), key) != out.keys.end())
                return fail(kp, name + ": key " + quotedText(key) + " twice");
            out.keys.push_back(key);
        }
        if (!day(e.value("start", Json()), p + "/start", out.startDay) ||
            !day(e.value("end", Json()), p + "/end", out.endDay))
            return false;
        // Both days are included, so equal dates make an experiment of one day.
        if (out.endDay < out.startDay) return fail(p + "/end", name + ": ends before it starts");
        const Json& variants = e.value("variants", Json());
        if (!variants.is_array() || variants.size() < 2)
            return fail(p + "/variants", name + ": needs two or more variants");
        std::set<std::string> names;
        for (size_t i = 0; i < variants.size(); ++i) {
            const std::string vp = p + "/variants/" + std::to_string(i);
            const Json& v = variants[i];
            Variant variant;
            if (!v.is_object()) return fail(vp, name + ": a variant must be an object");
            const Json& vname = v.value("name", Json());
            if (!vname.is_string() || !isToken(vname.get<std::string>()))
                return fail(vp, name + ": a variant's name must be 1-64 of A-Z a-z 0-9 _ -");
            variant.name = vname.get<std::string>();
            if (!names.insert(variant.name).second)
                return fail(vp, name + ": variant " + quotedText(variant.name) + " twice");
            const Json& weight = v.value("weight", Json());
            // An unsigned number too large for int64_t turns negative in the conversion and so
            // fails the lower bound.
            if (!weight.is_number_integer() || weight.get<int64_t>() < 1 || weight.get<int64_t>() > 1000000)
                return fail(vp + "/weight", name + ": a weight must be a whole number from 1 to 1000000");
            variant.weight = weight.get<int64_t>();
            if (!values(v.value("values", Json()), vp + "/values", variant.values)) return false;
            for (const auto& [key, value] : variant.values) {
                if (std::find(out.keys.begin(), out.keys.end(), key) == out.keys.end())
                    return fail(vp + "/values/" + key, name + ": key " + quotedText(key) + " is not among its keys");
                // Compares which alternative the two values hold: an override of 2.0 for a base
                // value of 2 is refused.
                if (value.index() != config.values.at(key).index())
                    return fail(vp + "/values/" + key,
                                name + ": " + quotedText(key) + " has another type than its base value");
            }
            // Together with the loop above, this makes the variant's keys exactly the experiment's
            // keys.
            for (const std::string& key : out.keys)
                if (!variant.values.count(key))
                    return fail(
                        vp, name + ": variant " + quotedText(variant.name) + " gives no value of " + quotedText(key));
            out.variants.push_back(std::move(variant));
        }
        return true;
    }
};

}  // namespace

// day is written only when the whole text has been accepted.
bool parseDay(const std::string& text, int64_t& day) {
    unsigned y = 0, m = 0, d = 0;
    char rest = 0;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    // sscanf alone would also take signs and blanks, such as "+1" for a month.
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (text[i] < '0' || text[i] > '9') return false;
    if (std::sscanf(text.c_str(), "%4u-%2u-%2u%c", &y, &m, &d, &rest) != 3) return false;
    static constexpr unsigned kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is tested first because it indexes kDays. February may have 29 days here and the
    // leap rule below decides: 2028-02-29 is real, 2100-02-29 is not.
    if (m < 1 || m > 12 || d < 1 || d > kDays[m - 1]) return false;
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (m == 2 && d == 29 && !leap) return false;
    day = daysFromCivil(y, m, d);
    return true;
}

std::string dayText(int64_t day) {
    // The inverse of daysFromCivil.
    day += 719468;
    const int64_t era = (day >= 0 ? day : day - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(day - era * 146097);
    // Takes the leap days out so that dividing by 365 gives the year of the era. Day 20822 has doe
    // 9805, and (9805 - 6) / 365 = 26.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0. The example has doy 309, so mp is 10, which is January, and d
    // is 309 - 306 + 1 = 4; y gains one for January and February, giving 2027-01-04.
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2);
    char text[32];
    std::snprintf(text, sizeof text, "%04lld-%02u-%02u", static_cast<long long>(y), m, d);
    return text;
}

bool readLiveConfig(const std::string& text, LiveConfig& out, ConfigFault& fault) {
    Json doc;
    std::string syntax;
    if (!readJsonText(text, doc, syntax)) {
        // The place is in the words too ("not valid JSON at line 2, column 16"); the line leads.
        const size_t at = syntax.find(" at line ");
        fault = {at == std::string::npos ? 1 : std::atoi(syntax.c_str() + at + 9), syntax};
        return false;
    }
    const JsonLines lines(text);
    Reader r{lines, {}};
    LiveConfig config;
    bool ok = true;
    if (!doc.is_object()) {
        ok = r.fail("", "the configuration must be a JSON object");
    } else {
        for (const JsonMember* m : membersInKeyOrder(doc))
            if (ok && m->first != "values" && m->first != "experiments")
                ok = r.fail("/" + m->first, "unknown member " + quotedText(m->first) + " (values, experiments)");
        // Without a "values" member the base values are empty, and an experiment then fails
        // because its keys have no base value.
        ok = ok && r.values(doc.value("values", Json::object()), "/values", config.values);
        const Json& experiments = doc.value("experiments", Json::array());
        if (ok && !experiments.is_array()) ok = r.fail("/experiments", "experiments must be a list");
        std::set<std::string> ids;
        for (size_t i = 0; ok && i < experiments.size(); ++i) {
            const std::string p = "/experiments/" + std::to_string(i);
            Experiment e;
            ok = r.experiment(experiments[i], p, config, e);
            if (ok && !ids.insert(e.id).second) ok = r.fail(p, "experiment " + quotedText(e.id) + " twice");
            // One key in two experiments at once would leave its value to chance.
            for (const Experiment& other : config.experiments)
                for (const std::string& key : e.keys)
                    if (ok && e.startDay <= other.endDay && other.startDay <= e.endDay &&
                        std::find(other.keys.begin(), other.keys.end(), key) != other.keys.end())
                        ok = r.fail(p, "experiments " + quotedText(other.id) + " and " + quotedText(e.id) +
                                           " both set " + quotedText(key) + " on the same days");
            // Added only after the comparison, so an experiment is not compared with itself. The
            // end day counts: one that ends on day 10 clashes with one that starts on day 10, but
            // not with one that starts on day 11.
            if (ok) config.experiments.push_back(std::move(e));
        }
    }
    if (!ok) {
        fault = r.fault;
        return false;
    }
    // Hashes the text as given rather than the parsed values, so spacing counts too.
    config.version = contentHash(text);
    out = std::move(config);
    return true;
}

}  // namespace live
