#pragma once
// The program's one JSON parser, without exceptions (the web build has none): every reader
// parses through it, so the parser's code is linked once.
#include <cstddef>
#include <string>

#include "platform/Json.h"

namespace ts {

struct JsonSyntaxFault {
    std::size_t position = 0;  // bytes the parser read up to and with the fault; 0 when it found none
    std::string message;       // the parser's words from "syntax error" on
};

// `out` is the value `text` holds, or discarded with the fault set when it is not one valid
// JSON value.
JsonSyntaxFault parseJson(const std::string& text, Json& out);

}  // namespace ts
