/*
 * Hands addresses to a fake of the platform's links and checks which ones get through, what the
 * caller is told and how text is escaped for a query.
 */
#include "support/fake_platform.h"
#include "support/log_recorder.h"

#include <gmock/gmock.h>

namespace corvanta {
namespace {

TEST(Links, OpensOnlyWebMailAndStoreLinks) {
    FakeLinks links;
    LogRecorder log;
    const std::vector<std::string> allowed{"http://a.test", "https://a.test/?q=1", "mailto:a@a.test?subject=x",
                                           "market://details?id=a"};
    for (const std::string& url : allowed)
        links.Open(url);
    for (const char* url : {"", "file:///etc/passwd", "--help", "/bin/sh", "javascript:1", "https://a.test/\nx"})
        links.Open(url);

    EXPECT_EQ(links.opened, allowed);
    // Six addresses are refused, which leaves no message for the four allowed ones.
    EXPECT_EQ(log.messages().size(), 6u);
}

TEST(Links, SaysWhetherALinkWasHandedOn) {
    FakeLinks links;
    LogRecorder log;
    // A mailto link with a subject and body but no recipient counts as having no address. A scheme
    // that is not allowed gives Failed, the same result as a device that cannot open the link.
    for (const auto& [url, canOpen, opening] : std::vector<std::tuple<std::string, bool, LinkOpening>>{
             {"https://a.test", true, LinkOpening::HandedOn},
             {"https://a.test", false, LinkOpening::Failed},
             {"market://details?id=a", false, LinkOpening::Failed},
             {"", true, LinkOpening::NoAddress},
             {"mailto:", true, LinkOpening::NoAddress},
             {"mailto:?subject=x&body=y", true, LinkOpening::NoAddress},
             {"mailto:a@a.test?subject=x", true, LinkOpening::HandedOn},
             {"file:///etc/passwd", true, LinkOpening::Failed},
         }) {
        links.canOpen = canOpen;
        EXPECT_EQ(links.Open(url), opening) << url << (canOpen ? "" : " on a device that cannot open it");
    }
}

TEST(Links, EscapesEverythingThatMeansSomethingInAQuery) {
    // A space becomes +, so a real + has to become %2B. The star is escaped as its three UTF-8
    // bytes.
    EXPECT_EQ(Links::EscapeUrl("a-Z_9 +&=?%\n★"), "a-Z_9+%2B%26%3D%3F%25%0A%E2%98%85");
}

} // namespace
} // namespace corvanta
