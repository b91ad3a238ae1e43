/*
 * Measures a JSON text with one linear scan and hands it to the parser only if it passes. Both
 * ParseJson overloads go through one template, so json and ordered_json get the same limits and
 * the same handling of exceptions.
 */
#include "platform/core/JsonLimits.h"

namespace fw {

namespace {

template <class Json>
bool ParseWithin(std::string_view text, const JsonLimits& limits, Json& out, std::string* why) {
    if (!CheckJsonLimits(text, limits, why)) return false;
    try {
        // The result is assigned only after parse has returned, so a throw leaves out untouched.
        out = Json::parse(text.begin(), text.end());
        return true;
    } catch (const nlohmann::json::exception& e) {
        if (why) *why = e.what();
    } catch (const std::exception& e) {  // allocation failure and the like
        if (why) *why = e.what();
    }
    return false;
}

}  // namespace

bool CheckJsonLimits(std::string_view text, const JsonLimits& limits, std::string* why) {
    if (text.size() > limits.maxBytes) {
        if (why)
            *why = "larger than " + std::to_string(limits.maxBytes) + " bytes (" +
                   std::to_string(text.size()) + ")";
        return false;
    }
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;  // the escaped character cannot end the string
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Counts before comparing, so exactly maxDepth levels pass: with maxDepth 2, "[[1]]"
            // is accepted and "[[[" fails at byte 2.
            if (++depth > limits.maxDepth) {
                if (why)
                    *why = "nested deeper than " + std::to_string(limits.maxDepth) +
                           " levels at byte " + std::to_string(i);
                return false;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A closer at depth 0 is not counted, so a text starting with "]]" cannot go negative
            // and gain extra levels.
            --depth;
        }
    }
    return true;
}

bool ParseJson(std::string_view text, const JsonLimits& limits, nlohmann::json& out, std::string* why) {
    return ParseWithin(text, limits, out, why);
}

bool ParseJson(std::string_view text, const JsonLimits& limits, nlohmann::ordered_json& out,
               std::string* why) {
    return ParseWithin(text, limits, out, why);
}

}  // namespace fw
