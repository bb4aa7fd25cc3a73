#include <gtest/gtest.h>

#include "platform/JsonParse.h"

namespace {

// What every reader relies on: a valid text gives its value and no fault; anything else gives
// a discarded value, never half a document, and the byte where the parser gave up.
TEST(JsonParse, ValidTextsAndFaults) {
    struct Case {
        const char* text;
        bool valid;
        std::size_t position;
        const char* words;  // start of the message
    } cases[] = {
        {R"({"a": [1, 2.5, "x", true, null]})", true, 0, ""},
        {"  7 ", true, 0, ""},
        {"", false, 1, "syntax error while parsing value"},
        {R"({"a": [1, 2)", false, 12, "syntax error while parsing array"},
        {"{} x", false, 4, "syntax error while parsing value"},
        {R"({"a": 1, "b": tru})", false, 18, "syntax error while parsing value"},
    };
    for (const Case& c : cases) {
        ts::Json out = ts::Json::array({"left over"});
        const ts::JsonSyntaxFault fault = ts::parseJson(c.text, out);
        EXPECT_EQ(!out.is_discarded(), c.valid) << c.text;
        EXPECT_EQ(fault.position, c.position) << c.text;
        EXPECT_EQ(fault.message.rfind(c.words, 0), 0u) << c.text << ": " << fault.message;
    }
    ts::Json doc;
    ts::parseJson(R"({"b": 1, "a": {"c": [true]}})", doc);
    EXPECT_EQ(doc.dump(), R"({"b":1,"a":{"c":[true]}})");  // keys in the order written
}

}  // namespace
