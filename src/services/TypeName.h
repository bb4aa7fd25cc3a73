#pragma once
// Unqualified class name of a type ("EX_GameManager"), for object names and log lines. Read
// from the compiler's own text of the function's signature, so no demangler is linked in.
#include <string>
#include <string_view>

// The type named by "T = " in a signature as GCC ("... [with T = ns::X; ...]") or clang
// ("... [T = ns::X]") writes it, without the scopes around it; template arguments and
// "(anonymous namespace)" are read as part of the name they belong to.
constexpr std::string_view typeNameInSignature(std::string_view signature) {
    const size_t at = signature.find("T = ");
    if (at == std::string_view::npos) return signature;
    const std::string_view rest = signature.substr(at + 4);
    size_t start = 0, end = 0;
    int depth = 0;
    for (; end < rest.size(); ++end) {
        const char c = rest[end];
        if (c == '<' || c == '(' || c == '[') {
            ++depth;
        } else if (c == '>' || c == ')' || c == ']') {
            if (depth == 0) break;
            --depth;
        } else if (c == ';' && depth == 0) {
            break;
        } else if (c == ':' && depth == 0 && end + 1 < rest.size() && rest[end + 1] == ':') {
            start = end + 2;
            ++end;
        }
    }
    return rest.substr(start, end - start);
}

template <class T>
std::string typeName() {
    return std::string(typeNameInSignature(__PRETTY_FUNCTION__));
}
