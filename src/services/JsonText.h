#pragma once
// Reads a JSON text without exceptions (the web build has none) and, when it is not
// valid, says where: "line L, column C". The place only, never the text around it, so
// a fault in a file of secrets shows none of them. A text nested deeper than
// kMaxJsonDepth is refused before anything is built, so code that walks a document
// recursively (copies, dumps, the level file's line map) stays well within the stack.
#include <nlohmann/json.hpp>
#include <string>

constexpr int kMaxJsonDepth = 64;

struct TextPlace {
    size_t line = 1, column = 1;
};
// Where byte `offset` of `text` lies (a past-the-end offset is the place after the text).
TextPlace placeIn(const std::string& text, size_t offset);

// Offset of the first bracket that opens a value deeper than kMaxJsonDepth, or npos.
// Brackets inside strings do not count; the text need not be valid JSON.
size_t findTooDeepJson(const std::string& text);

// False with `fault` set when `text` is not one valid JSON value within the depth:
// "not valid JSON at line 2, column 16", "nested deeper than 64 at line 1, column 65".
bool readJsonText(const std::string& text, nlohmann::json& out, std::string& fault);
