/*
 * Turns a JSON text into a document or into a fault that names a line and column. readJsonText
 * first scans the brackets for depth, then parses, and placeIn converts the byte offset from
 * either step into a place. Separately, membersInKeyOrder gives a view of an object sorted by key,
 * and unknownKeys filters it.
 */
#include "platform/JsonText.h"

#include <algorithm>

#include "platform/JsonParse.h"
#include "platform/ListSort.h"

namespace {

std::string placeText(const TextPlace& p) {
    return "line " + std::to_string(p.line) + ", column " + std::to_string(p.column);
}

}  // namespace

TextPlace placeIn(const std::string& text, size_t offset) {
    TextPlace p;
    const size_t end = std::min(offset, text.size());
    for (size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++p.line;
            p.column = 1;
        } else {
            ++p.column;
        }
    }
    return p;
}

size_t findTooDeepJson(const std::string& text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // The 64th nested bracket still passes; the 65th returns its own offset.
            if (++depth > kMaxJsonDepth) return i;
        } else if ((c == '}' || c == ']') && depth > 0) {
            --depth;
        }
    }
    return std::string::npos;
}

std::vector<const JsonMember*> membersInKeyOrder(const ts::Json& object) {
    std::vector<const JsonMember*> members;
    const auto* list = object.get_ptr<const ts::Json::object_t*>();
    if (!list) return members;
    members.reserve(list->size());
    // The pointers lead into `object` itself, so they hold only while it lives and its members
    // stay unchanged.
    for (const JsonMember& m : *list) members.push_back(&m);
    ts::sortList(members, [](const JsonMember* a, const JsonMember* b) { return a->first < b->first; });
    return members;
}

bool readJsonText(const std::string& text, ts::Json& out, std::string& fault, int* line) {
    TextPlace place;
    // The depth check has to come before the parse, which would otherwise build the deep document
    // first.
    if (const size_t deep = findTooDeepJson(text); deep != std::string::npos) {
        out = ts::Json(ts::Json::value_t::discarded);
        place = placeIn(text, deep);
        fault = "nested deeper than " + std::to_string(kMaxJsonDepth) + " at " + placeText(place);
    } else {
        // Where it stopped, never the parser's message: that may quote the text around it.
        const size_t byte = ts::parseJson(text, out).position;
        if (!out.is_discarded()) {
            if (line) *line = 1;
            return true;
        }
        // The parser counts the byte it stopped at from 1.
        place = placeIn(text, byte > 0 ? byte - 1 : 0);
        fault = "not valid JSON at " + placeText(place);
    }
    if (line) *line = static_cast<int>(place.line);
    return false;
}

std::vector<std::string> unknownKeys(const ts::Json& object, std::initializer_list<const char*> known) {
    std::vector<std::string> unknown;
    for (const JsonMember* m : membersInKeyOrder(object)) {
        const std::string& key = m->first;
        // `key` is a std::string, so == compares the characters with k, not the pointers.
        if (key != "note" && std::none_of(known.begin(), known.end(), [&key](const char* k) { return key == k; }))
            unknown.push_back(key);
    }
    return unknown;
}
