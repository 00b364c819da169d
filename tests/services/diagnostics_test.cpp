/*
 * Log lines are captured in memory by the tracer, and errors are gathered by the reporter into an
 * upload with cleaned headers. The tests drive real time in fractions of a second to pin down when
 * a report leaves, then read the recorded web request. The tracer is started before each test.
 */
#include "loopback/loopback_server.h"
#include "services/services_fixture.h"

namespace corvanta {
namespace {

using Dev::LogTracer;

class DiagnosticsTest : public ServicesTest {
protected:
    DiagnosticsTest() { LogTracer::start(); }

    static std::vector<std::string> captured() {
        std::vector<std::string> lines;
        for (const LogTracer::Line& line : LogTracer::logData())
            lines.push_back(*line);
        return lines;
    }

    int reports() const { return log.Count("SEND_SAVE_AND_LOG"); }

    // The upload doesn't appear at a fixed frame, so frames are run until a request has been
    // recorded.
    const WebRequest& AwaitUpload() {
        PollUntil([this] { Frame(); }, [this] { return !platform.web.requests.empty(); });
        return platform.web.requests.at(0);
    }
};

TEST_F(DiagnosticsTest, CapturesStampedMessagesAndTheirTraces) {
    // The fixture has already started the tracer. A second start must not make each line appear
    // twice.
    LogTracer::start();
    Frame(0.25);
    Log::Info("plain");
    Log::Warning("careful");
    Log::Error("broken");
    // The stamp is in milliseconds, 0.25 s giving 250. An error is set off by an empty line and
    // followed by its trace.
    EXPECT_THAT(captured(), ElementsAre("250: plain", "250: careful", "", "250: broken", Not(IsEmpty())));

    LogTracer::Instance().onLineAdded.Subscribe(owner, [](const auto&) { throw std::runtime_error("listener"); });
    EXPECT_NO_THROW(LogTracer::Instance().add("line", false));
    EXPECT_TRUE(log.Contains("listener"));
}

TEST_F(DiagnosticsTest, TheOldestLinesGoPastSixteenMebibytes) {
    // Twenty lines, each one byte short of a mebibyte. Sixteen fit into 16 MiB and a seventeenth
    // would not, so "a" to "d" are dropped and "e" comes first.
    for (char name = 'a'; name <= 't'; ++name)
        LogTracer::Instance().add(std::string((1 << 20) - 1, name), false);

    ASSERT_EQ(LogTracer::logData().size(), 16u);
    EXPECT_EQ(LogTracer::logData().front()->front(), 'e');
    EXPECT_EQ(LogTracer::logData().back()->front(), 't');
}

TEST_F(DiagnosticsTest, EarlyErrorsShareOneReportWithACleanHeader) {
    Frame(0.25);
    LogReporter::sendError("Bad: (x.y)\r\nüber");
    Log::Anomaly(std::string(300, '!') + std::string(600, 'z'));
    Frame(0.5);
    EXPECT_EQ(reports(), 0);
    // Set after the errors but before the report, so the header shows that device data is read
    // when sending.
    platform.device.info().model = "Box\r\n\t2";
    Frame(0.25);
    // One second has passed since the start but only 0.75 s since the first error, so the wait
    // isn't counted from the error.
    EXPECT_EQ(reports(), 1);

    const WebRequest& upload = AwaitUpload();
    // Punctuation, line breaks and the non-ASCII letter go first, and the length is cut
    // afterwards: 9 characters, a comma and 490 of the 600 "z" make 500. The 300 exclamation marks
    // use up none of it.
    EXPECT_EQ(upload.headers.at("err"), "Bad xyber," + std::string(490, 'z'));
    EXPECT_EQ(upload.headers.at("model"), "Box2");
}

TEST_F(DiagnosticsTest, ReportsComeAtDoublingIntervalsOfRealTime) {
    // Game time runs four times as fast, which must not bring the reports forward.
    Time::SetTimeScale(4);
    int sent = 0;
    // The interval doubles up to 1024 seconds and then stays there.
    for (const int interval : {1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 1024}) {
        LogReporter::sendError("e");
        Frame(interval - 0.5);
        EXPECT_EQ(reports(), sent) << interval;
        Frame(0.5);
        EXPECT_EQ(reports(), ++sent) << interval;
    }
    Frame(5000);
    EXPECT_EQ(reports(), sent) << "nothing new to report";
}

TEST_F(DiagnosticsTest, LoggedFailuresAreReportedOnceASecondLater) {
    LogReporter::HookLog();
    Log::Warning("careful");
    Log::Error("broken");
    Frame(0.75);
    EXPECT_EQ(reports(), 0);
    Frame(0.25);

    EXPECT_EQ(AwaitUpload().headers.at("err"), "broken");
    Frame(60);
    EXPECT_EQ(log.Count(">>>send error"), 1) << "a failed upload is not itself an error to report";
}

} // namespace
} // namespace corvanta
