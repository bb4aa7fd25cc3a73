#include "services/JsonText.h"

#include <algorithm>

#include "platform/JsonSyntaxFault.h"

bool readJsonText(const std::string& text, nlohmann::json& out, std::string& where) {
    out = nlohmann::json::parse(text, nullptr, false);
    if (!out.is_discarded()) return true;
    // Where it stopped, never the parser's message: that may quote the text around it.
    const size_t byte = ts::findJsonSyntaxFault(text).position;
    // The parser counts the byte it stopped at from 1.
    const size_t stop = byte > 0 ? std::min(byte - 1, text.size()) : 0;
    size_t line = 1, column = 1;
    for (size_t i = 0; i < stop; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    where = "line " + std::to_string(line) + ", column " + std::to_string(column);
    return false;
}
