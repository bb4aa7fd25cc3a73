#include "platform/JsonParse.h"

namespace ts {

namespace {

// nlohmann's own document builder behind its virtual SAX interface, so that the parser is
// stamped out for that one interface; it also notes where the parser gave up and why.
class DocumentBuilder final : public Json::json_sax_t {
public:
    explicit DocumentBuilder(Json& out) : dom_(out, false) {}
    JsonSyntaxFault fault;

    bool null() override { return dom_.null(); }
    bool boolean(bool v) override { return dom_.boolean(v); }
    bool number_integer(number_integer_t v) override { return dom_.number_integer(v); }
    bool number_unsigned(number_unsigned_t v) override { return dom_.number_unsigned(v); }
    bool number_float(number_float_t v, const string_t& s) override { return dom_.number_float(v, s); }
    bool string(string_t& v) override { return dom_.string(v); }
    bool binary(binary_t&) override { return false; }  // a JSON text holds none
    bool start_object(std::size_t n) override { return dom_.start_object(n); }
    bool key(string_t& v) override { return dom_.key(v); }
    bool end_object() override { return dom_.end_object(); }
    bool start_array(std::size_t n) override { return dom_.start_array(n); }
    bool end_array() override { return dom_.end_array(); }
    bool parse_error(std::size_t pos, const std::string&, const nlohmann::detail::exception& ex) override {
        fault.position = pos;
        fault.message = ex.what();
        const std::size_t cut = fault.message.find("syntax error");
        if (cut != std::string::npos) fault.message = fault.message.substr(cut);
        return false;
    }

private:
    nlohmann::detail::json_sax_dom_parser<Json> dom_;
};

}  // namespace

JsonSyntaxFault parseJson(const std::string& text, Json& out) {
    out = Json();
    DocumentBuilder builder(out);
    Json::json_sax_t* sax = &builder;
    if (!Json::sax_parse(text, sax)) out = Json(Json::value_t::discarded);
    return builder.fault;
}

}  // namespace ts
