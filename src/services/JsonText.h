#pragma once
// Reads a JSON text without exceptions (the web build has none) and, when it is not
// valid, says where: "line L, column C". The place only, never the text around it, so
// a fault in a file of secrets shows none of them.
#include <nlohmann/json.hpp>
#include <string>

// False with `where` set when `text` is not one valid JSON value.
bool readJsonText(const std::string& text, nlohmann::json& out, std::string& where);
