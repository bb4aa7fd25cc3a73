/*
 * Runs the JSON library's event parser over a text with a handler that stores nothing but the
 * fault. The value events answer true to keep the parser going; parse_error answers false to end
 * it.
 */
#include "platform/JsonSyntaxFault.h"

#include "platform/Json.h"

namespace ts {

namespace {

// Builds nothing; only notes where the parser gave up and why.
struct FaultProbe : Json::json_sax_t {
    JsonSyntaxFault fault;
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
    bool parse_error(std::size_t pos, const std::string&, const nlohmann::detail::exception& ex) override {
        fault.position = pos;
        fault.message = ex.what();
        const std::size_t cut = fault.message.find("syntax error");
        // Drops the prefix with the error id and place; a message without these words, as for the
        // too large 1e999, stays whole.
        if (cut != std::string::npos) fault.message = fault.message.substr(cut);
        return false;
    }
};

}  // namespace

JsonSyntaxFault findJsonSyntaxFault(const std::string& text) {
    FaultProbe probe;
    // The result can be ignored: valid text leaves the fault at position 0 with no message.
    Json::sax_parse(text, &probe);
    return probe.fault;
}

}  // namespace ts
