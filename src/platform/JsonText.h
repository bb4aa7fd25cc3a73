#pragma once
// Reads a JSON text without exceptions (the web build has none) and, when it is not
// valid, says where: "line L, column C". The place only, never the text around it, so
// a fault in a file of secrets shows none of them. A text nested deeper than
// kMaxJsonDepth is refused before anything is built, so code that walks a document
// recursively (copies, dumps, the level file's line map) stays well within the stack.
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/Json.h"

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
// `line`, when given, gets the fault's line (1 when the text is valid).
bool readJsonText(const std::string& text, ts::Json& out, std::string& fault, int* line = nullptr);

// The members of a JSON object in key order, byte by byte, whatever order the text wrote them
// in (a key written twice is there once, with its last value; none when the value is not an
// object): a reader that stops at the first bad member, or reports them in turn, says the
// same of a file however it is laid out.
using JsonMember = ts::Json::object_t::value_type;
std::vector<const JsonMember*> membersInKeyOrder(const ts::Json& object);

// The keys of `object`, in key order, that are not in `known`. "note" is always known: a
// designer's comment, in any object of any file.
std::vector<std::string> unknownKeys(const ts::Json& object, std::initializer_list<const char*> known);
