/*
 * Converts a catalogue entry to and from its stored JSON text. Reading is all or nothing: one bad
 * field rejects the entry, while unknown keys are ignored.
 */
#include "crosspromo/AdsInfor.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/JsonLimits.h"

namespace game {

std::string AdsInfor::ToJson() const {
    // The ordered type writes keys as inserted; plain nlohmann::json would sort them.
    nlohmann::ordered_json j;
    j["ID"] = ID;
    j["GameUrl"] = GameUrl;
    j["videoUrl"] = videoUrl;
    j["NameGame"] = NameGame;
    // An indent of -1 gives the compact form, and the replace handler keeps dump from throwing on
    // invalid UTF-8.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<AdsInfor> AdsInfor::FromJson(const std::string& text) {
    nlohmann::json j;
    if (!fw::ParseJson(text, fw::kDataJsonLimits, j, nullptr) || !j.is_object()) return std::nullopt;
    AdsInfor e;
    if (auto it = j.find("ID"); it != j.end()) {
        if (!it->is_number_integer()) return std::nullopt;
        // Large unsigned values must be caught before the signed read: 18446744073709551615 would
        // turn into -1 there and pass the range check.
        if (it->is_number_unsigned() &&
            it->get<unsigned long long>() >
                static_cast<unsigned long long>(std::numeric_limits<std::int32_t>::max()))
            return std::nullopt;
        const auto v = it->get<long long>();
        if (v < std::numeric_limits<std::int32_t>::min() ||
            v > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        e.ID = static_cast<std::int32_t>(v);
    }
    auto text_field = [&j](const char* key, std::string& out) {
        auto it = j.find(key);
        // A null text counts as missing, whereas a null ID fails above.
        if (it == j.end() || it->is_null()) return true;
        if (!it->is_string()) return false;
        out = it->get<std::string>();
        return true;
    };
    if (!text_field("GameUrl", e.GameUrl) || !text_field("videoUrl", e.videoUrl) ||
        !text_field("NameGame", e.NameGame))
        return std::nullopt;
    return e;
}

}  // namespace game
