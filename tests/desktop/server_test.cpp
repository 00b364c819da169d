// The services against a game server over real HTTP.

#include "base/build_info.h"
#include "base/json.h"
#include "data/player_save.h"
#include "desktop/system/curl_web.h"
#include "loopback/loopback_server.h"
#include "services/services_fixture.h"

namespace corvanta {
namespace {

using Reply = LoopbackServer::Reply;
using Result = std::pair<bool, std::string>;

// Drives the log upload and the remote configuration through a real client. UseServer points both
// at one address, and RunUntil moves the game and the network forward together, since answers are
// delivered only when the client is polled.
class ServerTest : public ServicesTest {
protected:
    ServerTest() { Dev::LogTracer::start(); }

    void UseServer(const std::string& url) {
        platform.deployment.settings().server = url;
        // The placeholder stays in the setting and is filled with the local time's ticks when the
        // request is made.
        platform.deployment.settings().remoteConfigUrl = url + "/config?t={0}";
    }

    void RunUntil(const std::function<bool()>& isDone) {
        const auto frame = [this] {
            Frame();
            web->Poll();
        };
        // Running out of time fails the test here but does not stop it; Upload then throws on its
        // empty result.
        EXPECT_TRUE(PollUntil(frame, isDone));
    }

    Result Upload(const std::optional<std::string>& err = {}) {
        std::optional<Result> result;
        LogReporter::SEND_SAVE_AND_LOG(owner, err, [&](bool ok, const std::string& id) { result = {ok, id}; });
        RunUntil([&] { return result.has_value(); });
        return result.value();
    }

    // Optional so that a test can replace the client with one that has tighter limits. As a member
    // of the derived class it is destroyed before anything in the base fixture.
    std::optional<CurlWeb> web{std::in_place};
};

TEST_F(ServerTest, WithoutASaveOnlyTheLogIsUploaded) {
    const LoopbackServer server;
    UseServer(server.url());
    platform.preferences.SetInt("TIME_CHEATER", 3);

    // No session was started, so there is no save and the log is the first request, answered with
    // the id 1.
    EXPECT_EQ(Upload(), Result(true, "1"));

    const LoopbackServer::Request request = server.requests().at(0);
    const std::string version(BuildInfo::version());
    EXPECT_EQ(request.method + " " + request.target, "POST /log/upload");
    // A superset, because the client adds headers of its own.
    EXPECT_THAT(request.headers, IsSupersetOf({Pair("deviceID", "0123456789abcdef"s), Pair("version", version),
                                               Pair("model", "Test model"s), Pair("os", "Test OS"s)}));
    EXPECT_FALSE(request.headers.contains("err"));
    EXPECT_EQ(request.body, "version: " + version +
                                "\ndevice id: 0123456789abcdef\nsystem info: Test model Test device Test OS\n"
                                "IAP:0 \nTIME_CHEATER:3\n0: SEND_SAVE_AND_LOG with \n");
}

TEST_F(ServerTest, TheSaveGoesFirstAndTheLogNamesIt) {
    const LoopbackServer server;
    UseServer(server.url());
    StartSession();

    // The save takes the id 1 and the log the id 2, and the caller hears the id of the log.
    EXPECT_EQ(Upload("oops"), Result(true, "2"));

    const auto requests = server.requests();
    EXPECT_THAT(requests.at(0).body, AllOf(StartsWith("{\n  \"economic\": {\n"), EndsWith("}\n")));
    // The upload is indented, so it is parsed and written again before it is compared with the
    // last save.
    EXPECT_EQ(ToJson(FromJson<PlayerSave>(requests[0].body, "upload")), ToJson(*GameKeeper::Instance().getLastSave()));
    EXPECT_FALSE(requests[0].headers.contains("err"));
    EXPECT_EQ(requests.at(1).headers.at("err"), "oops");
    EXPECT_THAT(requests[1].body, AllOf(HasSubstr("Save sent log id: 1\n"), Not(HasSubstr("TIME_CHEATER"))));
}

TEST_F(ServerTest, AServerInTroubleFailsTheUploadAndLeavesTheConfigurationAlone) {
    StartSession();
    // The body looks like a valid id, so the status has to decide. The other server does the
    // opposite: status 200 with a body that is neither an id nor a configuration.
    const LoopbackServer failing([](const auto&) { return Reply{500, "7"}; });
    const LoopbackServer babbling([](const auto&) { return Reply{200, "<html>\xFF"}; });
    const std::pair<std::string, const char*> cases[]{
        {LoopbackServer::DeadUrl(), "asyncLoadRemoteConfig - network error"},
        {failing.url(), "asyncLoadRemoteConfig - http error HTTP 500"},
        {babbling.url(), "can't parse config "},
    };
    for (const auto& each : cases) {
        // Without this, a message from the previous round could satisfy the checks of this one.
        log.Clear();
        UseServer(each.first);
        Global::Instance().loadRemoteConfig();
        EXPECT_EQ(Upload(), Result(false, "error"));
        EXPECT_TRUE(log.Contains("Save sent log id: error"));
        // The configuration may arrive before or after the upload has finished; the log keeps its
        // message either way.
        RunUntil([&] { return log.Contains(each.second); });
    }
    // One request for the configuration, one for the save and one for the log.
    EXPECT_EQ(failing.requests().size(), 3u) << "the log follows a save that failed";
    // Still the value from before, as none of the three answers was applied.
    EXPECT_EQ(Global::Instance().platformConfig().interstitial, 240);
}

TEST_F(ServerTest, TheRemoteConfigurationIsFetchedWithTheLocalTime) {
    const LoopbackServer server([](const auto&) { return Reply{200, R"({"google": {"interstitial": 90}})"}; });
    UseServer(server.url());
    // Sets local time apart from UTC, so sending the wrong one would show in the address.
    platform.clock.zoneOffset = 2h;

    Global::Instance().loadRemoteConfig();
    RunUntil([] { return Global::Instance().platformConfig().interstitial == 90; });
    EXPECT_EQ(server.requests().at(0).target, fmt::format("/config?t={}", platform.clock.localNow().ticks()));
}

TEST_F(ServerTest, AServerThatHangsIsGivenUpOn) {
    const LoopbackServer server([](const auto&) { return Reply{.hangs = true}; });
    UseServer(server.url());
    // Replaces the client before anything is sent, so no request is lost with the old one.
    web.emplace(WebLimits{.duration = 100ms});

    Global::Instance().loadRemoteConfig();
    EXPECT_EQ(Upload(), Result(false, "error"));
    RunUntil([&] { return log.Contains("asyncLoadRemoteConfig - network error"); });
    // A server that gives no answer is expected trouble and must not be logged as a failure.
    EXPECT_THAT(log.failures(), IsEmpty());
}

TEST_F(ServerTest, FramesGoOnWhileTheServerHangsAndQuittingIsClean) {
    const LoopbackServer server([](const auto&) { return Reply{.hangs = true}; });
    UseServer(server.url());
    const auto unexpected = [](bool, const std::string&) { ADD_FAILURE() << "completed"; };
    Global::Instance().loadRemoteConfig();
    LogReporter::SEND_SAVE_AND_LOG(owner, {}, unexpected);
    // Waits until the configuration and the first upload have both reached the server, so that
    // they are truly under way when the game restarts.
    RunUntil([&] { return server.requests().size() == 2; });

    // This one is still on its worker thread.
    LogReporter::SEND_SAVE_AND_LOG(owner, {}, unexpected);
    // Restarts with all of that outstanding. The frame and the poll that follow give a late
    // callback its chance to run, which would fail the test.
    Restart();
    Frame();
    web->Poll();
    EXPECT_THAT(log.failures(), IsEmpty());
}

} // namespace
} // namespace corvanta
