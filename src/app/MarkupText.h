#pragma once
// Text from level files and the catalogue placed into the HTML and SVG the designer tools
// write: escaped, so a name can never open a tag, close an attribute or leave a link.
#include <string>
#include <string_view>

// For element text and quoted attribute values: & < > " ' as entities, control bytes as spaces.
std::string markupText(std::string_view text);
// For a relative link to a file: every byte but letters, digits and - _ . ~ percent-encoded.
std::string linkText(std::string_view fileName);
