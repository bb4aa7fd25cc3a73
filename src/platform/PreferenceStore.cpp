// The store's text form (docs/preferences.md has the long version):
//
//   tallstack-prefs 1
//   int Coin 1250
//   float IncomeValue 1.4
//   string "Skin Pack" "line one\nsays \"hi\""
//   end 3 fdb9f7ca
//
// After the header, one entry a line, sorted by key (bytewise): type, key, value, one space apart.
// - A key stands bare when it is non-empty and has no byte <= 0x20, no 0x7f, no '"' and no
//   '\'; otherwise it is quoted. String values are always quoted. Inside quotes: \\ \" \n \r \t,
//   \xHH (two lowercase hex digits) for every other byte below 0x20 and for 0x7f; all other
//   bytes, UTF-8 included, stand as they are.
// - int: decimal, within 32 bits. float: the fewest digits (at most 9) that read back to the
//   same bits, '.' as the decimal point whatever the locale; inf, -inf, nan.
// - The end line holds the number of entries and the CRC-32 (8 lowercase hex digits) of every
//   byte before it. A store cut short or changed behind our back is refused whole, never half
//   read: the caller keeps it aside and starts from the previous generation.
// - A store has exactly one text. Anything else (unsorted entries, a quoted key that could be
//   bare, "\x41" for "A", "1.40" for 1.4, "007") was not written by the game and is refused.
#include "platform/PreferenceStore.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "platform/Crc32.h"
#include "platform/DebugLog.h"
#include "platform/FloatText.h"
#include "platform/OneLineText.h"

namespace ts {

namespace {

constexpr std::string_view kHeader = "tallstack-prefs 1";
constexpr std::string_view kHeaderName = "tallstack-prefs ";
constexpr std::string_view kEnd = "end ";
// PrefValue's alternatives, and their names in the text.
constexpr size_t kInt = 0, kFloat = 1;
constexpr std::string_view kTypeNames[] = {"int", "float", "string"};

// ---- writing ----

bool isBare(std::string_view key) {
    if (key.empty()) return false;
    for (const char c : key) {
        const auto b = static_cast<unsigned char>(c);
        if (b <= 0x20 || b == 0x7f || c == '"' || c == '\\') return false;
    }
    return true;
}

// `asciiOnly` escapes bytes above 0x7f too, for log lines that must stay printable.
void appendQuotedByte(std::string& out, char c, bool asciiOnly = false) {
    const auto b = static_cast<unsigned char>(c);
    if (c == '\\' || c == '"') {
        out += '\\';
        out += c;
    } else if (b < 0x20 || b == 0x7f || (asciiOnly && b > 0x7f)) {
        appendByteEscape(out, b);
    } else {
        out += c;
    }
}

void appendQuoted(std::string& out, std::string_view s, bool asciiOnly = false) {
    out += '"';
    for (const char c : s) appendQuotedByte(out, c, asciiOnly);
    out += '"';
}

void appendInt(std::string& out, int v) {
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

std::string endLine(size_t entries, std::uint32_t crc) {
    char line[40];
    std::snprintf(line, sizeof line, "end %zu %08x", entries, static_cast<unsigned>(crc));
    return line;
}

struct ValueWriter {
    std::string& out;
    void operator()(int v) const { appendInt(out, v); }
    void operator()(float v) const { out += formatFloat(v); }
    void operator()(const std::string& v) const { appendQuoted(out, v); }
};

// ---- reading ----

// Lines of the text, each ending in '\n'; a last line without one means the text was cut.
class LineReader {
public:
    explicit LineReader(std::string_view text) : text_(text) {}
    // False at the end of the text or on a line cut short (`cut` tells which).
    bool next(std::string_view& line, bool& cut) {
        cut = false;
        ++number_;
        start_ = pos_;
        if (pos_ >= text_.size()) return false;
        const size_t nl = text_.find('\n', pos_);
        if (nl == std::string_view::npos) {
            cut = true;
            return false;
        }
        line = text_.substr(pos_, nl - pos_);
        pos_ = nl + 1;
        return true;
    }
    int number() const { return number_; }
    size_t lineStart() const { return start_; }
    bool atEnd() const { return pos_ == text_.size(); }

private:
    std::string_view text_;
    size_t pos_ = 0;
    size_t start_ = 0;
    int number_ = 0;
};

// Damaged input can hold anything; the log gets a short, printable excerpt of it.
std::string excerpt(std::string_view s) {
    constexpr size_t kMax = 24;
    std::string out;
    appendQuoted(out, s.substr(0, kMax), true);
    if (s.size() > kMax) out += "...";
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads a quoted string at s[pos] (which is '"'), leaving pos after the closing quote.
bool readQuoted(std::string_view s, size_t& pos, std::string& out, std::string& fault) {
    out.clear();
    for (size_t i = pos + 1; i < s.size(); ++i) {
        const char c = s[i];
        const auto b = static_cast<unsigned char>(c);
        if (c == '"') {
            pos = i + 1;
            return true;
        }
        if (b < 0x20 || b == 0x7f) {
            fault = "raw control byte in a quoted string";
            return false;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i == s.size()) break;
        switch (s[i]) {
            case '\\': out += '\\'; break;
            case '"': out += '"'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'x': {
                const int hi = i + 1 < s.size() ? hexDigit(s[i + 1]) : -1;
                const int lo = i + 2 < s.size() ? hexDigit(s[i + 2]) : -1;
                if (hi < 0 || lo < 0) {
                    fault = "bad escape " + excerpt(s.substr(i - 1, 4));
                    return false;
                }
                const char byte = static_cast<char>(hi * 16 + lo);
                std::string written;
                appendQuotedByte(written, byte);
                if (s.substr(i - 1, 4) != written) {
                    fault = "escape " + excerpt(s.substr(i - 1, 4)) + " should be written " + excerpt(written);
                    return false;
                }
                out += byte;
                i += 2;
                break;
            }
            default: fault = "bad escape " + excerpt(s.substr(i - 1, 2)); return false;
        }
    }
    fault = "quoted string without its closing quote";
    return false;
}

// False, with the form the game writes, when `text` is another spelling of the same value.
bool asWritten(const char* what, std::string_view text, const std::string& written, std::string& fault) {
    if (text == written) return true;
    fault = std::string(what) + " " + excerpt(text) + " should be written " + excerpt(written);
    return false;
}

bool readKey(std::string_view line, size_t& pos, std::string& key, std::string& fault) {
    if (pos < line.size() && line[pos] == '"') {
        if (!readQuoted(line, pos, key, fault)) return false;
        if (!isBare(key)) return true;
        fault = "quoted key " + excerpt(key) + " should be bare";
        return false;
    }
    const size_t space = line.find(' ', pos);
    const std::string_view bare = line.substr(pos, space == std::string_view::npos ? line.npos : space - pos);
    if (!isBare(bare)) {
        fault = bare.empty() ? "missing key" : "key " + excerpt(bare) + " should be quoted";
        return false;
    }
    key.assign(bare);
    pos += bare.size();
    return true;
}

bool readValue(size_t type, std::string_view text, PrefValue& value, std::string& fault) {
    switch (type) {
        case kInt: {
            int v = 0;
            const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
            if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size()) break;
            std::string written;
            appendInt(written, v);
            if (!asWritten("int value", text, written, fault)) return false;
            value = v;
            return true;
        }
        case kFloat: {
            float v = 0.0f;
            if (!parseFloat(text, v)) break;
            if (!asWritten("float value", text, formatFloat(v), fault)) return false;
            value = v;
            return true;
        }
        default: {
            std::string v;
            size_t pos = 0;
            if (text.empty() || text[0] != '"') break;
            if (!readQuoted(text, pos, v, fault)) return false;
            if (pos != text.size()) {
                fault = "text after the string value";
                return false;
            }
            value = std::move(v);
            return true;
        }
    }
    fault = "bad " + std::string(kTypeNames[type]) + " value " + excerpt(text);
    return false;
}

bool readEntry(std::string_view line, std::string& key, PrefValue& value, std::string& fault) {
    const size_t space = line.find(' ');
    const std::string_view typeName = line.substr(0, space);
    size_t type = 0;
    while (type < std::size(kTypeNames) && kTypeNames[type] != typeName) ++type;
    if (type == std::size(kTypeNames)) {
        fault = "unknown type " + excerpt(typeName);
        return false;
    }
    if (space == std::string_view::npos) {
        fault = "no key after the type";
        return false;
    }
    size_t pos = space + 1;
    if (!readKey(line, pos, key, fault)) return false;
    if (pos >= line.size() || line[pos] != ' ') {
        fault = "no value after the key";
        return false;
    }
    return readValue(type, line.substr(pos + 1), value, fault);
}

// Checked against what was read before it.
bool readEnd(std::string_view line, size_t entries, std::uint32_t crc, std::string& fault) {
    const std::string expected = endLine(entries, crc);
    if (line == expected) return true;
    fault = "end line " + excerpt(line) + " does not match the " + std::to_string(entries) +
            " entries above it (expected \"" + expected + "\")";
    return false;
}

bool sameValue(const PrefValue& a, const PrefValue& b) {
    if (a.index() != b.index()) return false;
    // Bits, not ==: -0 must replace 0, and an equal NaN need not be written again.
    if (const float* fa = std::get_if<float>(&a)) return std::memcmp(fa, &std::get<float>(b), sizeof(float)) == 0;
    return a == b;
}

// True when it changed what is stored.
bool put(std::map<std::string, PrefValue>& values, const std::string& key, PrefValue v) {
    const auto it = values.find(key);
    if (it == values.end()) {
        values.emplace(key, std::move(v));
        return true;
    }
    if (sameValue(it->second, v)) return false;
    it->second = std::move(v);
    return true;
}

template <typename T>
T readTyped(const std::map<std::string, PrefValue>& values, const std::string& key, const T& def) {
    const auto it = values.find(key);
    if (it == values.end()) return def;
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : def;
}

}  // namespace

PreferenceStore::PreferenceStore() = default;
PreferenceStore::~PreferenceStore() = default;

void PreferenceStore::open(std::unique_ptr<PreferenceBackend> backend, DebugLog* log) {
    using Generation = PreferenceBackend::Generation;
    using ReadResult = PreferenceBackend::ReadResult;
    backend_ = std::move(backend);
    log_ = log;
    dirty_ = false;
    reportedWriteFailure_ = false;
    values_.clear();
    if (!backend_) return;
    std::string fault;
    const ReadResult current = backend_->read(Generation::Current, values_, fault);
    if (current == ReadResult::Read) return;

    // Saving over a damaged generation that could not be moved away would lose it for good.
    bool canSave = true;
    auto damaged = [&](Generation g, const std::string& why) {
        const std::string aside = backend_->keepAside(g);
        if (!aside.empty()) return " is damaged (" + why + "); kept aside as " + aside;
        canSave = false;
        return " is damaged (" + why + ") and could not be kept aside, so it is left as it is";
    };
    std::string message = "preferences: " + backend_->describe(Generation::Current);
    if (current == ReadResult::Damaged) message += damaged(Generation::Current, fault);

    values_.clear();
    const std::string previousName = backend_->describe(Generation::Previous);
    const ReadResult previous = backend_->read(Generation::Previous, values_, fault);
    if (current == ReadResult::Missing && previous == ReadResult::Missing) return;  // first launch
    if (previous == ReadResult::Read) {
        message += current == ReadResult::Missing ? " is missing (its last save was cut short); " : "; ";
        message += "starting from the previous save " + previousName;
    } else {
        values_.clear();
        if (previous == ReadResult::Damaged)
            message += (current == ReadResult::Missing ? " is missing, and the previous save " : "; the previous save ") +
                       previousName + damaged(Generation::Previous, fault);
        message += "; starting with an empty store";
    }
    if (canSave) {
        dirty_ = true;  // the next save makes what the game goes on from the current store again
    } else {
        message += "; nothing is saved until the next start";
        backend_.reset();
    }
    const bool cutShortSave = current == ReadResult::Missing && previous == ReadResult::Read;
    if (log_) log_->write(cutShortSave ? LogLevel::Info : LogLevel::Error, message);
}

int PreferenceStore::getInt(const std::string& key, int def) const { return readTyped(values_, key, def); }
float PreferenceStore::getFloat(const std::string& key, float def) const { return readTyped(values_, key, def); }
std::string PreferenceStore::getString(const std::string& key, const std::string& def) const {
    return readTyped(values_, key, def);
}

void PreferenceStore::setInt(const std::string& key, int v) { dirty_ |= put(values_, key, v); }
void PreferenceStore::setFloat(const std::string& key, float v) { dirty_ |= put(values_, key, v); }
void PreferenceStore::setString(const std::string& key, const std::string& v) { dirty_ |= put(values_, key, v); }

bool PreferenceStore::hasKey(const std::string& key) const { return values_.count(key) != 0; }

PreferenceStore::Type PreferenceStore::typeOf(const std::string& key) const {
    static constexpr Type kTypes[] = {Type::Int, Type::Float, Type::String};
    const auto it = values_.find(key);
    return it == values_.end() ? Type::None : kTypes[it->second.index()];
}

void PreferenceStore::deleteKey(const std::string& key) { dirty_ |= values_.erase(key) != 0; }

void PreferenceStore::deleteAll() {
    dirty_ |= !values_.empty();
    values_.clear();
}

bool PreferenceStore::flush() {
    if (!dirty_) return true;
    if (backend_ && !backend_->write(values_)) {
        if (!reportedWriteFailure_ && log_) {
            const std::string why = backend_->writeFault();
            log_->error("preferences: could not save to " + backend_->describe(PreferenceBackend::Generation::Current) +
                        (why.empty() ? "" : " (" + why + ")") + "; changes are kept and saving is retried");
        }
        reportedWriteFailure_ = true;
        return false;
    }
    if (reportedWriteFailure_ && log_)
        log_->info("preferences: saved to " + backend_->describe(PreferenceBackend::Generation::Current) + " again");
    reportedWriteFailure_ = false;
    dirty_ = false;
    return true;
}

std::string PreferenceStore::serialize(const std::map<std::string, PrefValue>& values) {
    std::string out;
    out.reserve(64 + values.size() * 40);
    out += kHeader;
    out += '\n';
    for (const auto& [key, value] : values) {
        out += kTypeNames[value.index()];
        out += ' ';
        if (isBare(key)) {
            out += key;
        } else {
            appendQuoted(out, key);
        }
        out += ' ';
        std::visit(ValueWriter{out}, value);
        out += '\n';
    }
    out += endLine(values.size(), crc32(out));
    out += '\n';
    return out;
}

bool PreferenceStore::parse(const std::string& text, std::map<std::string, PrefValue>& out, std::string& fault) {
    out.clear();
    LineReader lines(text);
    std::string_view line;
    bool cut = false;
    std::string why;
    auto fail = [&](const std::string& what) {
        fault = "line " + std::to_string(lines.number()) + ": " + what;
        out.clear();
        return false;
    };

    if (!lines.next(line, cut)) return fail(text.empty() ? "empty file" : "not a preference store");
    if (line != kHeader) {
        if (line.substr(0, kHeaderName.size()) == kHeaderName)
            return fail("unsupported version " + excerpt(line.substr(kHeaderName.size())));
        return fail("not a preference store (starts with " + excerpt(line) + ")");
    }
    std::string key;
    PrefValue value;
    for (;;) {
        if (!lines.next(line, cut)) return fail(cut ? "cut short" : "no end line (cut short)");
        if (line.substr(0, kEnd.size()) == kEnd) {
            const std::string_view above(text.data(), lines.lineStart());
            if (!readEnd(line, out.size(), crc32(above), why)) return fail(why);
            if (!lines.atEnd()) return fail("text after the end line");
            return true;
        }
        if (!readEntry(line, key, value, why)) return fail(why);
        if (!out.empty() && key <= out.rbegin()->first) {
            if (key == out.rbegin()->first) return fail("key " + excerpt(key) + " appears twice");
            return fail("key " + excerpt(key) + " is out of order (the entries are sorted by key)");
        }
        out.emplace_hint(out.end(), key, std::move(value));
    }
}

}  // namespace ts
