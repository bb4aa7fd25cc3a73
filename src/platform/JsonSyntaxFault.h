#pragma once
// Finds where a JSON text stops being valid without exceptions (the web build has none).
#include <cstddef>
#include <string>

namespace ts {

struct JsonSyntaxFault {
    std::size_t position = 0;  // bytes the parser read up to and with the fault; 0 when it found none
    std::string message;       // the parser's words from "syntax error" on
};

JsonSyntaxFault findJsonSyntaxFault(const std::string& text);

}  // namespace ts
