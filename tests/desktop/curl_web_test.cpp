/*
 * Runs the web client against a local HTTP server and checks both what the server receives and
 * what the caller is told. Fetch turns the asynchronous client into a blocking call by polling
 * until the callback has run. Limits on size and duration are given to the client's constructor,
 * so tests of failure build their own.
 */
#include "desktop/system/curl_web.h"
#include "loopback/loopback_server.h"

#include <gmock/gmock.h>

namespace corvanta {
namespace {

using namespace std::chrono_literals;
using Outcome = WebResponse::Outcome;
using Reply = LoopbackServer::Reply;

WebResponse Fetch(CurlWeb& web, WebRequest request) {
    // Has to live until the answer is in, because a request ends with its owner.
    Owner owner;
    std::optional<WebResponse> answer;
    web.Send(owner, std::move(request), [&](const WebResponse& response) { answer = response; });
    // Callbacks may come only from Poll, never while the caller is still in Send.
    EXPECT_FALSE(answer) << "answered from inside Send";
    PollUntil([&] { web.Poll(); }, [&] { return answer.has_value(); });
    // Throws if polling ended without an answer.
    return answer.value();
}

TEST(CurlWeb, PostsBytesAndHeadersAsTheyAreAndFetchesThemBack) {
    LoopbackServer server;
    CurlWeb web;
    std::string body(3 << 20, 'x');
    // The explicit length is needed because the literal contains a null byte, where a plain C
    // string would end.
    body.replace(0, 8, "a=b&c\0\xFF\n", 8);

    const WebResponse posted = Fetch(web, {server.url() + "/log/upload",
                                           WebRequest::Method::Post,
                                           {{"model", "Box 2"}, {"os", "Linux\r\nEvil: yes"}},
                                           body});

    EXPECT_EQ(posted.text, "1");
    const auto headers = server.requests().at(0).headers;
    EXPECT_EQ(headers.at("model"), "Box 2");
    EXPECT_FALSE(headers.contains("Evil"));
    EXPECT_TRUE(Fetch(web, {server.url() + "/log/1"}).text == body);
}

TEST(CurlWeb, TellsErrorStatusesFromNetworkErrors) {
    LoopbackServer server([](const LoopbackServer::Request& request) {
        // 2000 bytes exceed the limit of 1000 set below, so this reply counts as a network error
        // despite its status 200.
        return request.target == "/huge" ? Reply{200, std::string(2000, 'x')} : Reply{500, "sorry"};
    });
    CurlWeb web({.responseBytes = 1000});
    const std::pair<std::string, Outcome> cases[]{
        {server.url() + "/broken", Outcome::HttpError},
        {server.url() + "/huge", Outcome::NetworkError},
        {LoopbackServer::DeadUrl(), Outcome::NetworkError},
        {"file:///etc/passwd", Outcome::NetworkError},
        {"", Outcome::NetworkError},
    };
    for (const auto& [url, outcome] : cases) {
        const WebResponse response = Fetch(web, {url});
        EXPECT_EQ(response.outcome, outcome) << url;
        EXPECT_NE(response.error, "") << url;
    }
}

TEST(CurlWeb, GivesUpOnAServerThatHangs) {
    LoopbackServer server([](const auto&) { return Reply{.hangs = true}; });
    CurlWeb web({.duration = 200ms});
    EXPECT_EQ(Fetch(web, {server.url()}).outcome, Outcome::NetworkError);
}

TEST(CurlWeb, AHangingRequestHoldsUpNoOtherAndEndsWithItsOwner) {
    LoopbackServer server(
        [](const LoopbackServer::Request& request) { return Reply{.hangs = request.target == "/a"}; });
    CurlWeb web;
    Owner staying;
    Owner leaving;
    const auto unexpected = [](const WebResponse&) { ADD_FAILURE() << "answered"; };
    web.Get(staying, server.url() + "/a", unexpected);
    web.Get(leaving, server.url() + "/b", unexpected);
    // Ends before the first Poll, so even a reply that the server does give must not reach the
    // callback. The Fetch below then polls while "/a" is still hanging.
    leaving.EndOwned();

    EXPECT_TRUE(Fetch(web, {server.url() + "/c"}).isSuccess());
}

} // namespace
} // namespace corvanta
