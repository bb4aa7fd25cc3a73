#pragma once
// Where each value of a JSON text starts: line numbers by JSON pointer ("/objects/3/x"),
// so a fault found in the parsed document can name its line in the file.
#include <map>
#include <string>

class JsonLines {
public:
    // `text` should already be valid JSON; scanning stops quietly where it is not.
    explicit JsonLines(const std::string& text);

    // Line (from 1) of the value at `pointer`, or of its nearest listed ancestor.
    int line(const std::string& pointer) const;

private:
    void value(const std::string& pointer);
    void skipSpace();
    void skipString();
    std::string readString();

    const std::string& text_;
    size_t pos_ = 0;
    int line_ = 1;
    std::map<std::string, int> lines_;
};
