/*
 * Walks the line once, gathering characters into a word that ends at whitespace, a # or the line's
 * end; quotes do not end it, so ab"c d" is the single word abc d.
 */
#include "platform/automation/ScriptTokenizer.h"

namespace ts {

namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
}  // namespace

bool tokenizeScriptLine(const std::string& line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    std::string word;
    bool inWord = false;  // true also for "" so an empty quoted word counts
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            inWord = true;
            for (++i;; ++i) {
                if (i >= line.size()) {
                    error = "unterminated quote";
                    return false;
                }
                if (line[i] == '"') break;
                // Before any other character a backslash stays as it is: inside quotes, \n gives a
                // backslash and an n.
                if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) ++i;
                word += line[i];
            }
        } else if (c == '#') {
            break;
        } else if (isSpace(c)) {
            if (inWord) words.push_back(std::move(word));
            // A moved-from string has no promised content, so it is emptied for the next word.
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(std::move(word));
    return true;
}

}  // namespace ts
