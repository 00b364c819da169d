/*
 * Runs the desktop layer against real files, named pipes, links and child processes, and the
 * preferences and deployment settings against fake files that can be told to fail. The fixture
 * gives each of its tests a new temporary folder and deletes it afterwards, so files do not carry
 * over. Several tests end an inner scope before they look at the disk or start again, because what
 * is stored when an object goes away is part of what they check. Code that might wait on a pipe
 * runs in a second thread, and the test frees it if need be before it reports the failure.
 */
#include "base/build_info.h"
#include "base/json.h"
#include "desktop/desktop_platform.h"
#include "desktop/system/launcher.h"
#include "desktop/system/settings_file.h"
#include "loopback/loopback_server.h"
#include "platform/kept_file.h"
#include "support/fake_files.h"
#include "support/log_recorder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>
#include <future>
#include <thread>

namespace corvanta {
namespace {

namespace fs = std::filesystem;
using namespace testing;

class Desktop : public Test {
protected:
    // remove_all deletes a link itself and not what it leads to, so the links to devices that some
    // tests make here are harmless to clear away.
    ~Desktop() override { fs::remove_all(folder); }

    static fs::path MakeFolder() {
        // mkdtemp replaces the six X in place with characters that make the name unique and then
        // creates the folder, so it needs a string it may write to.
        std::string path = fs::temp_directory_path() / "corvanta-XXXXXX";
        return mkdtemp(path.data());
    }

    const fs::path folder = MakeFolder();
};

TEST_F(Desktop, FilesStayInsideTheFolderAndReportFailures) {
    // None of these three nested folders exists, so the write below succeeds only if they are
    // created on the way.
    DataFolder files(folder / "not/yet/there");
    // Zero bytes show that the length is taken from the string and not from a terminator. The
    // content is compared inside EXPECT_TRUE, so a failure does not print all 200,000 of them.
    const std::string content(200'000, '\0');
    files.WriteSafely("save.json", content);

    EXPECT_TRUE(files.Read("save.json") == content);
    // The safe write goes through this second name first, and it must be gone once the write has
    // succeeded.
    EXPECT_FALSE(files.Exists("save.json_"));
    EXPECT_THROW(files.Read("missing"), FileError);
    EXPECT_THROW(files.Write("../outside", "x"), FileError);
    // Every write to /dev/full fails as on a full disk. With the link waiting at the second name,
    // the safe write fails before it touches save.json, which must keep its old content.
    fs::create_symlink("/dev/full", files.PathOf("save.json_"));
    EXPECT_THROW(files.WriteSafely("save.json", "new"), FileError);
    EXPECT_TRUE(files.Read("save.json") == content);
}

// Turns the message of a FileError into a value to match on. Any other exception passes through;
// from the read in the second thread it would come out of get().
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const FileError& error) {
        return error.what();
    }
    return "";
}

TEST_F(Desktop, OnlyPlainFilesAreReadAndNoneLongerThanTheJsonReaderTakes) {
    DataFolder files(folder);
    files.Write("elsewhere.json", "{}");
    // A link is judged by what it leads to: one to a plain file is read, while the one to
    // /dev/zero further down is refused as a device.
    fs::create_symlink(files.PathOf("elsewhere.json"), files.PathOf("linked.json"));
    EXPECT_EQ(files.Read("linked.json"), "{}");

    // A blocking read would wait on the pipe while this end is open, and so only until the test gives up on it.
    ASSERT_EQ(mkfifo(files.PathOf("preferences.json").c_str(), 0600), 0);
    // On Linux a pipe opened for both reading and writing opens at once, without another end. As
    // this also counts as a writer, a blocking reader gets no end of file until the descriptor is
    // closed.
    const int pipeEnd = open(files.PathOf("preferences.json").c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    std::future<std::string> read =
        std::async(std::launch::async, [&] { return ErrorOf([&] { files.Read("preferences.json"); }); });
    const bool hasReturned = read.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    // This must come before the ASSERT: a failed ASSERT returns from the test, and the destructor
    // of a future made by std::async waits for its thread, which a blocked read would hold up
    // forever.
    close(pipeEnd);
    ASSERT_TRUE(hasReturned) << "the read waits on a named pipe";
    EXPECT_THAT(read.get(), HasSubstr("preferences.json: it is not a file but a named pipe"));

    fs::create_symlink("/dev/zero", files.PathOf("zero.json"));
    fs::create_directory(files.PathOf("folder.json"));
    files.Write("long.json", "");
    // Lengthens the empty file to 67108865 bytes, one more than the reader takes, without writing
    // them out here. The message names the limit, 67108864, and not the length of the file.
    fs::resize_file(files.PathOf("long.json"), JsonReader::MAX_BYTES + 1);
    EXPECT_THAT(ErrorOf([&] { files.Read("zero.json"); }), HasSubstr("it is not a file but a device"));
    EXPECT_THAT(ErrorOf([&] { files.Read("folder.json"); }), HasSubstr("it is not a file but a folder"));
    EXPECT_THAT(ErrorOf([&] { files.Read("long.json"); }), HasSubstr("it is longer than 67108864 bytes"));

    // Reading a pipe again cannot make it a file: it is set aside, and the game writes a plain file in its place.
    LogRecorder log;
    {
        FilePreferences preferences(files);
        preferences.SetInt("su", 1);
        preferences.Save();
    }
    EXPECT_TRUE(fs::is_fifo(files.PathOf("preferences.json.bad")));
    EXPECT_EQ(files.Read("preferences.json"), R"({"su":1})");
}

// A file refused for what it is was never a read that failed, so it is set aside at once, its reason logged, and
// nothing it was is lost.
TEST_F(Desktop, AKeptFileThatIsNoPlainFileOrTooLongIsSetAsideWithItsReason) {
    DataFolder files(folder);
    // Each case has a name, a function that puts the unreadable thing at a path, and the words the
    // log must give as the reason. An ASSERT inside such a function ends just that function, not
    // the test.
    const std::tuple<std::string, std::function<void(const std::string&)>, std::string> cases[] = {
        {"pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, "a named pipe"},
        {"folder", [](const std::string& path) { fs::create_directory(path); }, "a folder"},
        {"long",
         [](const std::string& path) {
             std::ofstream(path) << "{}";
             fs::resize_file(path, JsonReader::MAX_BYTES + 1);
         },
         "longer than 67108864 bytes"},
    };
    for (const auto& [name, make, reason] : cases) {
        SCOPED_TRACE(name);
        const std::string file = name + ".json";
        make(files.PathOf(file));
        LogRecorder log;
        KeptFile kept(files, file);
        int reads = 0;
        // The file is refused before there is any text to hand over, so the callback does not run
        // and the count stays at 0.
        EXPECT_EQ(kept.Load([&](const std::string&) { ++reads; }), KeptFile::Found::Broken);
        EXPECT_EQ(reads, 0);
        EXPECT_THAT(log.failures(), ElementsAre(AllOf(HasSubstr(file + " cannot be read"), HasSubstr(reason))));
        EXPECT_TRUE(fs::exists(files.PathOf(file + ".bad")));
        // The refused thing now has the .bad name, so the usual name is free and the same KeptFile
        // can write there and load it again.
        kept.Write([] { return "{}"; });
        EXPECT_EQ(files.Read(file), "{}");
        EXPECT_EQ(kept.Load([&](const std::string&) { ++reads; }), KeptFile::Found::Read);
    }
}

// Not a file of the game's own making; one that waits for its other end must not stop the game.
TEST_F(Desktop, ALineFileThatIsAPipeNeverWaits) {
    const fs::path path = folder / "analytics-social.jsonl";
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    std::future<void> appended = std::async(std::launch::async, [&] {
        LineFile file(path, 100);
        file.Append("activate_app");
        file.Append("again");
    });
    const bool hasReturned = appended.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    if (!hasReturned) {
        // Lets a blocking open go, so that the test can end.
        const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        // The reading end stays open until the thread is done, since the second Append may open
        // the pipe once more and would then wait again.
        appended.wait();
        close(reader);
    }
    EXPECT_TRUE(hasReturned) << "the line file waits on a named pipe";
    // The pipe must still be there: the line file may drop its lines but not put a file of its own
    // in the pipe's place.
    EXPECT_TRUE(fs::is_fifo(path));
}

TEST_F(Desktop, ASecondCopyIsRefusedAndLeavesTheFirstsLogAlone) {
    DesktopPlatform first(folder);
    Log::Info("still here");

    // The first platform is still alive here, so the second is refused even within one process. A
    // new run starts the log afresh, so the refusal has to come before that, or the line logged
    // above would be lost.
    EXPECT_THAT([&] { DesktopPlatform second(folder); }, ThrowsMessage<FileError>(HasSubstr("already running")));
    EXPECT_THAT(ReadWholeFile(folder / "corvanta.log"), HasSubstr("still here"));
}

TEST_F(Desktop, ARestartKeepsPreferencesAndDeviceIdButNotTheLog) {
    std::string id;
    {
        DesktopPlatform platform(folder);
        id = Device::Instance().info().uniqueId;
        Preferences::Instance().SetInt("int", -3);
        Preferences::Instance().SetFloat("float", 2);
        // Poll alone must bring the changed values to the disk, as the next line checks while the
        // platform is still running.
        platform.Poll();
        EXPECT_THAT(ReadWholeFile(folder / "preferences.json"), HasSubstr("float"));
        // Set after the last Poll, so this value reaches the disk only when the platform is
        // destroyed at the end of the scope. Its quotes and line break must survive the escaping
        // both ways.
        Preferences::Instance().SetString("text", "\"7\"\n");
        Log::Info("first run");
    }
    DesktopPlatform platform(folder);
    Log::Info("second run");

    EXPECT_EQ(Device::Instance().info().uniqueId, id);
    EXPECT_EQ(Preferences::Instance().GetInt("int"), -3);
    EXPECT_EQ(Preferences::Instance().GetFloat("float"), 2);
    EXPECT_EQ(Preferences::Instance().GetString("text"), "\"7\"\n");
    EXPECT_THAT(ReadWholeFile(folder / "corvanta.log"), AllOf(HasSubstr("second run"), Not(HasSubstr("first run"))));
}

// Each line takes 5 bytes with its line break, so two fit into the limit of 10. In the first run
// cccc would make 15, so aaaa and bbbb move to lines.1 and cccc starts a new file. The second run
// counts the 5 bytes it finds: aaaa still fits, bbbb moves cccc and aaaa to lines.1, replacing
// what was there, and cccc joins bbbb.
TEST_F(Desktop, ALineFileKeepsItsNewestLinesWithinBounds) {
    for (int run = 0; run < 2; ++run) {
        LineFile file(folder / "lines", 10);
        for (const char* line : {"aaaa", "bbbb", "cccc"})
            file.Append(line);
    }
    EXPECT_EQ(ReadWholeFile(folder / "lines.1"), "cccc\naaaa\n");
    EXPECT_EQ(ReadWholeFile(folder / "lines"), "bbbb\ncccc\n");
}

TEST_F(Desktop, AnalyticsEventsAreJsonLinesWithTypedValues) {
    DesktopPlatform platform(folder);
    EngineAnalyticsService::Instance().SendCustom("bought", {{"id", 2}, {"isPaid", true}, {"note", "a\nb"}});

    // In the raw string \n is a backslash and an n, the escaped form that keeps the event on one
    // line; the ordinary string after it is the real line break that ends the line.
    EXPECT_THAT(ReadWholeFile(folder / "analytics-engine.jsonl"),
                EndsWith(R"("event":"bought","parameters":{"id":2,"isPaid":true,"note":"a\nb"}})"
                         "\n"));
}

TEST_F(Desktop, ProgramsGetTheirArgumentsUntouchedByAShell) {
    LogRecorder log;
    Launcher launcher;
    // A shell would split this name at the space and the semicolon, run the $(true) and expand the
    // star. A file of exactly this name appears only if the argument reaches touch as it is.
    const fs::path awkward = folder / "a b; $(true) *";
    launcher.Start({"touch", awkward});
    launcher.Start({"corvanta-no-such-program"});

    EXPECT_TRUE(PollUntil([&] { launcher.Poll(); }, [&] { return fs::exists(awkward); }));
    EXPECT_TRUE(log.Contains("Cannot start corvanta-no-such-program"));
}

TEST_F(Desktop, AProgramThatEndsInFailureIsReportedOnce) {
    LogRecorder log;
    Launcher launcher;
    std::vector<std::string> failed;
    // Builds a callback that records a name. The name is captured by value because the callback
    // runs long after this call has returned.
    const auto note = [&](std::string name) { return [&failed, name] { failed.push_back(name); }; };
    EXPECT_TRUE(launcher.Start({"true"}, note("true")));
    EXPECT_TRUE(launcher.Start({"false"}, note("false")));
    // A program that cannot be started is told by the return value alone: its callback must not
    // run as well, so "missing" may not turn up in the list.
    EXPECT_FALSE(launcher.Start({"corvanta-no-such-program"}, note("missing")));

    EXPECT_TRUE(PollUntil([&] { launcher.Poll(); }, [&] { return !failed.empty(); }));
    // Another 20 polls over at least 100 ms give a second report of "false", or a wrong one of
    // "true", the time to show up.
    for (int polls = 0; polls < 20; ++polls, launcher.Poll())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_THAT(failed, ElementsAre("false"));
}

// A desktop's opener that has nothing for a store page says so only by its end, as xdg-open does.
TEST_F(Desktop, ALinkThatTheDesktopCannotShowIsReportedFailed) {
    LogRecorder log;
    const fs::path opener = folder / "xdg-open";
    std::ofstream(opener) << "#!/bin/sh\nexit 3\n";
    fs::permissions(opener, fs::perms::owner_all);
    // Copied into a string, because setenv may invalidate what getenv returned, and the old value
    // is needed again at the end.
    const std::string path = std::getenv("PATH");
    // The folder goes in front, so the script is found before any real xdg-open.
    setenv("PATH", (folder.string() + ":" + path).c_str(), 1);
    Launcher launcher;
    DesktopLinks links(launcher);
    const Owner owner;
    std::vector<std::string> failed;
    links.failed.Subscribe(owner, [&](const std::string& url) { failed.push_back(url); });

    // The opener could be started, so the link counts as handed on. That it ends with 3 is known
    // only later, when a Poll of the launcher notices it and the failed event brings the address.
    EXPECT_EQ(links.Open("market://details?id=a"), LinkOpening::HandedOn);
    EXPECT_TRUE(PollUntil([&] { launcher.Poll(); }, [&] { return !failed.empty(); }));
    setenv("PATH", path.c_str(), 1);
    EXPECT_THAT(failed, ElementsAre("market://details?id=a"));
}

TEST(FilePreferences, ThoseThatTheDiskWillNotGiveUpAreNeverWrittenOver) {
    LogRecorder log;
    FakeFiles files;
    const std::string kept = R"({"DEVICE_ID":"id","lang":"de"})";
    files.contents["preferences.json"] = kept;
    int reads = 0;
    // The count goes up for reads alone, as && stops at any other operation. It is 0 at the first
    // read, which fails, and higher at all later ones, which succeed.
    files.shouldFail = [&](std::string_view operation, const std::string&) { return operation == "Read" && !reads++; };
    {
        FilePreferences preferences(files);
        EXPECT_EQ(preferences.GetString("lang"), "de") << "a read that fails once is tried again";
    }

    // For good: the run plays on the defaults, and even once the disk is back it leaves the file as it is.
    files.shouldFail = [](std::string_view operation, const std::string&) { return operation == "Read"; };
    {
        FilePreferences preferences(files);
        EXPECT_FALSE(preferences.HasKey("lang"));
        files.shouldFail = {};
        preferences.SetString("lang", "fr");
        preferences.Poll();
        preferences.Save();
    }
    // Neither the change, Poll, Save nor the destructor may have touched the file. It must also be
    // the sole entry, so no copy was set aside either.
    EXPECT_THAT(files.contents, ElementsAre(Pair("preferences.json", kept)));
    EXPECT_EQ(FilePreferences(files).GetString("lang"), "de");
}

TEST(FilePreferences, ABrokenFileIsKeptAsideAndNeverWrittenOver) {
    // In turn: text that breaks off, an array and a string where an object is needed, and a whole
    // object with something after it.
    for (const std::string broken : {"{\"lang\": ", "[1]", "\"de\"", "{\"lang\": \"de\"} x"}) {
        LogRecorder log;
        FakeFiles files;
        files.contents["preferences.json"] = broken;
        // While renaming fails the broken file cannot be set aside, and so Poll must not write the
        // new value over it.
        files.shouldFail = [](std::string_view operation, const std::string&) { return operation == "Rename"; };
        FilePreferences preferences(files);
        preferences.SetInt("su", 1);
        preferences.Poll();
        EXPECT_EQ(files.contents["preferences.json"], broken);

        log.Clear();
        preferences.Poll();
        EXPECT_THAT(log.messages(), IsEmpty()) << "a failed save is not repeated every frame";

        files.shouldFail = {};
        // An explicit Save tries again. The rename works now, so the broken text moves to the .bad
        // name before the new file is written.
        preferences.Save();
        EXPECT_EQ(files.contents["preferences.json.bad"], broken);
        EXPECT_EQ(files.contents["preferences.json"], R"({"su":1})");
    }
}

// No version writes these types, so the file is a later version's or a hand's: the rest of it is still the player's.
TEST(FilePreferences, AMemberOfAnotherTypeCountsAsMissingAndCostsNothingElse) {
    LogRecorder log;
    FakeFiles files;
    files.contents["preferences.json"] =
        R"({"lang": "de", "GDPR_ACCEPT_VERSION": "1.0.0", "SOUND_MUTE": true, "FROM_A_LATER_VERSION": [1, 2],
            "OBJECT": {"a": 1}, "BEYOND_INT": 3000000000, "BEYOND_FLOAT": 1e39, "DEVICE_ID": "id", "su": 1,
            "share": 0.5, "gone": null})";
    {
        FilePreferences preferences(files);
        EXPECT_EQ(preferences.GetString("lang"), "de");
        EXPECT_EQ(preferences.GetString("GDPR_ACCEPT_VERSION"), "1.0.0");
        EXPECT_EQ(preferences.GetString("DEVICE_ID"), "id");
        EXPECT_EQ(preferences.GetInt("su"), 1);
        EXPECT_EQ(preferences.GetFloat("share"), 0.5f);
        // 3000000000 is beyond the largest 32-bit int, 2147483647, and 1e39 beyond the largest
        // float, about 3.4e38. Such numbers count as missing just as the wrong types do, each
        // logged once by name.
        for (const char* stray : {"SOUND_MUTE", "FROM_A_LATER_VERSION", "OBJECT", "BEYOND_INT", "BEYOND_FLOAT"}) {
            EXPECT_FALSE(preferences.HasKey(stray)) << stray;
            EXPECT_EQ(log.Count(std::string("preferences.json: ") + stray), 1) << stray;
        }
        EXPECT_FALSE(preferences.HasKey("gone"));
        preferences.SetInt("FIRST_LAUNCH", 0);
        // Writes the file anew after the change, so what is read back below shows that the sound
        // members were carried over.
        preferences.Poll();
    }
    EXPECT_FALSE(files.contents.contains("preferences.json.bad"));
    const FilePreferences again(files);
    EXPECT_EQ(again.GetString("lang"), "de");
    EXPECT_EQ(again.GetString("DEVICE_ID"), "id");
    EXPECT_TRUE(again.HasKey("FIRST_LAUNCH"));
}

TEST(SettingsFile, ShipsWithoutAddressesAndTakesOnlyASoundOverride) {
    LogRecorder log;
    FakeFiles files;
    // Reads the shipped settings and the override afresh at each call, so a change to the fake
    // files shows in the next one.
    const auto load = [&] { return LoadDeploymentSettings(BuildInfo::assetFolder(), files); };
    EXPECT_EQ(load().ServerUrl("/hello"), "");
    EXPECT_EQ(load().remoteConfigUrl, "");

    files.contents["settings.json"] = R"({"server": "https://a.test/"})";
    int reads = 0;
    files.shouldFail = [&](std::string_view operation, const std::string&) { return operation == "Read" && !reads++; };
    // The address ends in a slash and the path begins with one; they are joined with a single
    // slash.
    EXPECT_EQ(load().ServerUrl("/hello"), "https://a.test/hello") << "a read that fails once is tried again";
    EXPECT_NE(load().appIdentifier, "");
    EXPECT_THAT(log.failures(), IsEmpty());

    // The server is fine here, but chatUrl is a number. One bad member makes the whole override
    // void, so the server is not taken from it either.
    files.contents["settings.json"] = R"({"server": "https://a.test", "chatUrl": 5})";
    EXPECT_EQ(load().server, "");
    EXPECT_THAT(log.failures(), ElementsAre(HasSubstr("settings.json: chatUrl")));
}

} // namespace
} // namespace corvanta
