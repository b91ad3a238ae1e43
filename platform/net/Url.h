// Small checks on URL texts, used before a text from outside (remote values, catalogue
// entries) reaches the network or the system's link handler. Pure string tests: nothing is
// resolved, fetched or run.
#pragma once
#include <cctype>
#include <cstddef>
#include <string>

namespace fw {

namespace url_detail {

inline constexpr std::size_t kMaxLinkLength = 8192;

// True when s starts with scheme + "://" (scheme compared without case) and something
// other than '/' follows.
inline bool HasScheme(const std::string& s, const char* scheme) {
    std::size_t i = 0;
    for (; scheme[i] != '\0'; ++i) {
        if (i >= s.size() || std::tolower(static_cast<unsigned char>(s[i])) != scheme[i]) {
            return false;
        }
    }
    if (s.compare(i, 3, "://") != 0) return false;
    return s.size() > i + 3 && s[i + 3] != '/';
}

// True when s has no blanks, control bytes or DEL and is of a sane length.
inline bool IsCleanText(const std::string& s) {
    if (s.empty() || s.size() > kMaxLinkLength) return false;
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    return true;
}

}  // namespace url_detail

// True for an "http://" or "https://" URL with a host and no blanks or control characters.
inline bool IsHttpUrl(const std::string& s) {
    return url_detail::IsCleanText(s) &&
           (url_detail::HasScheme(s, "http") || url_detail::HasScheme(s, "https"));
}

// True for links the game may hand to the system: http, https and the store schemes
// "market://" and "itms-apps://"; anything else (file, javascript, intents...) is refused.
inline bool IsAllowedExternalLink(const std::string& s) {
    return IsHttpUrl(s) ||
           (url_detail::IsCleanText(s) &&
            (url_detail::HasScheme(s, "market") || url_detail::HasScheme(s, "itms-apps")));
}

}  // namespace fw
