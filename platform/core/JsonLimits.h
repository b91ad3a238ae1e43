// Limits for every JSON text the game reads from outside the program: templates, the stored
// settings, the push inbox, the remote configuration and the stored catalogue entries. A
// text is measured before it is parsed (size in bytes, nesting of arrays and objects), so a
// hostile or damaged file can neither exhaust the stack of the code that walks the parsed
// value (copying, printing, building) nor hold the game up for long. ParseJson also turns
// every parser fault (malformed text, a number beyond double range) into a message instead
// of an exception.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace fw {

struct JsonLimits {
    std::size_t maxBytes;  // longest text accepted
    int maxDepth;          // deepest nesting of arrays and objects ({"a":[1]} is 2)
};

// Settings, push messages, remote values, catalogue entries: 1 MiB, 64 levels.
inline constexpr JsonLimits kDataJsonLimits{1024 * 1024, 64};
// Level and screen templates: 4 MiB, 256 levels (a node in "children" costs two).
inline constexpr JsonLimits kTemplateJsonLimits{4 * 1024 * 1024, 256};

// True when text is within limits; otherwise false with why ("nested deeper than 64 levels
// at byte 812"). Only counts brackets outside strings: it does not check the grammar.
bool CheckJsonLimits(std::string_view text, const JsonLimits& limits, std::string* why);

// Parses text when it is within limits. False with why (the limit or the parser's message),
// out left as it was. Never throws.
bool ParseJson(std::string_view text, const JsonLimits& limits, nlohmann::json& out, std::string* why);
bool ParseJson(std::string_view text, const JsonLimits& limits, nlohmann::ordered_json& out,
               std::string* why);

}  // namespace fw
