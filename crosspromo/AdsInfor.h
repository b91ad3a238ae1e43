// AdsInfor: one entry of the cross-promotion catalogue, a game of the studio that the widget
// promotes: its identifier (which also names its video cache file; 0 stands for no entry),
// the link a tap opens, the address of its video and its name. Stored entries keep the
// compact JSON form {"ID":3,"GameUrl":"G3","videoUrl":"V3","NameGame":"Name three"}, with
// the fields in this order.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace game {

class AdsInfor {
public:
    std::int32_t ID = 0;
    std::string GameUrl;
    std::string videoUrl;
    std::string NameGame;

    AdsInfor() = default;
    AdsInfor(std::int32_t i, std::string vurl, std::string gurl, std::string nm)
        : ID(i), GameUrl(std::move(gurl)), videoUrl(std::move(vurl)), NameGame(std::move(nm)) {}

    // The stored form (texts that are not valid UTF-8 get U+FFFD in their place).
    std::string ToJson() const;
    // Reads the stored form; none when the text is not a JSON object with these fields
    // (missing fields keep their defaults, fields of another type fail).
    static std::optional<AdsInfor> FromJson(const std::string& text);

    bool operator==(const AdsInfor& o) const = default;
};

}  // namespace game
