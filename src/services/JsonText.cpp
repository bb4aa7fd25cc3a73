#include "services/JsonText.h"

namespace {

// Builds nothing; only notes the byte where the parser gave up.
struct FaultPlace : nlohmann::json_sax<nlohmann::json> {
    size_t byte = 0;
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        byte = position;
        return false;
    }
};

}  // namespace

bool readJsonText(const std::string& text, nlohmann::json& out, std::string& where) {
    out = nlohmann::json::parse(text, nullptr, false);
    if (!out.is_discarded()) return true;
    FaultPlace place;
    nlohmann::json::sax_parse(text, &place);
    // The parser counts the byte it stopped at from 1.
    const size_t stop = place.byte > 0 ? std::min(place.byte - 1, text.size()) : 0;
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
