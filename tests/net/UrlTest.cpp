// Which texts count as web or store links, and what the link opener does with them.
#include "platform/core/Log.h"
#include "platform/net/LinkOpener.h"
#include "platform/net/Url.h"

#include <gtest/gtest.h>

namespace {

// Checks two text filters by table, one for web links and a wider one that also admits app store
// schemes, then checks that the opener applies the wider one before it acts. The opener's effect
// is observed through the global log, so that test clears it first.
TEST(UrlTest, LinkKindsTable) {
    struct Case {
        std::string text;
        bool http;
        bool external;
    };
    // Each web link is also allowed externally, but not the reverse. The scheme is matched
    // regardless of case, a host is required after the slashes, and a space or line break refuses
    // the text wherever it stands. The last row has an ordinary scheme and is refused at 9008
    // characters.
    const Case cases[] = {
        {"http://example.com/page", true, true},
        {"https://example.com/a?b=c", true, true},
        {"HTTPS://EXAMPLE.COM", true, true},
        {"market://details?id=com.example.game", false, true},
        {"itms-apps://itunes.example.com/app/id123", false, true},
        {"https://", false, false},
        {"https:///path", false, false},
        {"http:example.com", false, false},
        {"file:///etc/passwd", false, false},
        {"javascript:alert(1)", false, false},
        {"intent://scan/#Intent;end", false, false},
        {"ftp://example.com/x", false, false},
        {"https://example.com/a b", false, false},
        {"https://example.com/\nrm -rf", false, false},
        {" https://example.com", false, false},
        {"", false, false},
        {"https://" + std::string(9000, 'a'), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fw::IsHttpUrl(c.text), c.http) << c.text;
        EXPECT_EQ(fw::IsAllowedExternalLink(c.text), c.external) << c.text;
    }
}

TEST(UrlTest, HeadlessOpenerOnlyLogsAllowedLinks) {
    fw::Log::Clear();
    EXPECT_TRUE(fw::OpenExternalLink("market://details?id=com.example.game", true));
    EXPECT_TRUE(fw::Log::Contains("Open link: market://details?id=com.example.game"));
    // A refused link returns false and must not leave an "Open link" entry either, even in
    // headless mode.
    EXPECT_FALSE(fw::OpenExternalLink("file:///etc/passwd", true));
    EXPECT_FALSE(fw::Log::Contains("Open link: file:///etc/passwd"));
    EXPECT_FALSE(fw::OpenExternalLink("javascript:alert(1)", false));  // refused before spawning
    EXPECT_FALSE(fw::Log::Contains("Open link: javascript"));
}

}  // namespace
