/*
 * Scans a JSON text once, in the constructor, and maps the pointer of each value it meets to the
 * line where that value starts. One cursor, pos_ with line_, only moves forward: value() recurses
 * through objects and arrays, building a child's pointer from its parent's. Lookups later read the
 * map alone.
 */
#include "platform/JsonLines.h"

JsonLines::JsonLines(const std::string& text) : text_(text) {
    skipSpace();
    value("");
}

// Drops the last part of the pointer until one is listed: "/objects/3/x" falls back to
// "/objects/3", then "/objects", then "", the root.
int JsonLines::line(const std::string& pointer) const {
    std::string p = pointer;
    for (;;) {
        auto it = lines_.find(p);
        if (it != lines_.end()) return it->second;
        const size_t cut = p.rfind('/');
        if (cut == std::string::npos) return 1;
        p.resize(cut);
    }
}

void JsonLines::skipSpace() {
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        if (c == '\n') ++line_;
        else if (c != ' ' && c != '\t' && c != '\r') return;
        ++pos_;
    }
}

void JsonLines::skipString() {
    // Starts past the opening quote; a backslash skips the next byte too, so \" does not end the
    // string.
    for (++pos_; pos_ < text_.size() && text_[pos_] != '"'; ++pos_)
        if (text_[pos_] == '\\') ++pos_;
    ++pos_;
}

std::string JsonLines::readString() {
    const size_t start = pos_ + 1;
    skipString();
    // Keys of our formats are plain; escaped keys only need to stay distinct.
    return text_.substr(start, pos_ - 1 - start);
}

void JsonLines::value(const std::string& pointer) {
    if (pos_ >= text_.size()) return;
    // Noted before descending, so an object or array gets the line of its opening bracket.
    lines_.emplace(pointer, line_);
    const char c = text_[pos_];
    if (c == '{' || c == '[') {
        const bool object = c == '{';
        const char close = object ? '}' : ']';
        ++pos_;
        skipSpace();
        for (int index = 0; pos_ < text_.size() && text_[pos_] != close; ++index) {
            std::string child = pointer + "/";
            if (object) {
                if (text_[pos_] != '"') return;
                child += readString();
                skipSpace();
                if (pos_ >= text_.size() || text_[pos_] != ':') return;
                ++pos_;
                skipSpace();
            } else {
                child += std::to_string(index);
            }
            value(child);
            skipSpace();
            if (pos_ < text_.size() && text_[pos_] == ',') {
                ++pos_;
                skipSpace();
            }
        }
        ++pos_;
    } else if (c == '"') {
        skipString();
    } else {
        // A number or word ends before its delimiter, which stays for the caller's loop.
        while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '}' && text_[pos_] != ']' &&
               text_[pos_] != ' ' && text_[pos_] != '\n' && text_[pos_] != '\t' && text_[pos_] != '\r')
            ++pos_;
    }
}
