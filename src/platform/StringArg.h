#pragma once
// A text argument for the scene builders: a literal or a std::string, passed as one
// pointer. Builders take it instead of `const std::string&` so that a call with a
// literal makes and destroys no string where it is called; the builder makes the one
// string it keeps. Only for arguments used before the call returns, and texts without
// a zero byte inside.
#include <string>

namespace ts {

class StringArg {
public:
    // Always inlined and implicit: a call with a literal passes the pointer and nothing more.
    [[gnu::always_inline]] StringArg(const char* text) : text_(text) {}
    [[gnu::always_inline]] StringArg(const std::string& text) : text_(text.c_str()) {}

    [[gnu::always_inline]] const char* c_str() const { return text_; }
    [[gnu::always_inline]] bool empty() const { return *text_ == '\0'; }

private:
    const char* text_;
};

}  // namespace ts
