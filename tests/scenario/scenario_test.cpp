/*
 * Plays short JSON scenarios on a tiny design and compares the reports with numbers worked out
 * from that design. Most tests build a Scenario in this process and parse the lines it reports.
 * The last one runs the built program through a shell, to check its exit status and exactly what
 * it prints.
 */
#include "base/build_info.h"
#include "scenario/scenario.h"
#include "support/json_error.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdio>

namespace corvanta {
namespace {

// Three cells in a row at (1, 1), the last under an obstacle, and a second station like it above.
constexpr std::string_view DESIGN = R"("design": {
    "buildings": {"energy": [{"name": "Plant", "cost": {"m": 10}, "production": {"m": 2}, "lifetime": 60}],
                  "offices2": [{"name": "Desk", "type": 3, "cost": {"m": 5}, "production": {"m": 1}}]},
    "researches": {"researches": [{"buildings": ["Desk"], "cost": {"m": 3}}]},
    "upgrades": {"upgrades": [{"buildings": ["Plant"], "modifier": 2, "baseCost": {"m": 1}, "costModifier": 2}]},
    "stations": {"stations": [{"id": 1, "cost": {"m": 7, "o": 0}}]},
    "database": {"dbs": [{
        "maps": {"maps": [{"width": 9, "height": 9, "stations": [{"point": {"x": 1, "y": 1}, "templateId": 0},
                                                                 {"point": {"x": 1, "y": 4}, "templateId": 0}]}]},
        "templates": {"_templates": [{"width": 3, "height": 1, "groundArray": [1, 1, 1], "obstacleArray": [0, 0, 2]}]}
    }]}})";

// Joins the design and the steps into one document. The name given here, s.json, is the one that
// error messages begin with.
JsonReader WithSteps(std::string_view steps) {
    return JsonReader::Parse("{" + std::string(DESIGN) + R"(, "steps": [)" + std::string(steps) + "]}", "s.json");
}

// A report arrives as one line of JSON, so the result holds one reader for each report, in the
// order of the steps.
std::vector<JsonReader> Play(std::string_view steps) {
    std::vector<JsonReader> reports;
    Scenario(WithSteps(steps)).Play([&](const std::string& line) { reports.push_back(JsonReader::Parse(line, "r")); });
    return reports;
}

double Amount(const JsonReader& member) { return member.As<EngNotation>().ToDouble(); }

/// The exit status of the program, and what it printed.
std::pair<int, std::string> RunProgram(std::string_view scenario, std::string_view redirection) {
    // The scenario stands between single quotes in the shell command, so it may hold double quotes
    // but no single quote. The program reads it as the file /dev/stdin, and that path therefore
    // begins its error messages.
    const std::string command = "echo '" + std::string(scenario) + "' | '" +
                                (BuildInfo::programFolder() / "corvanta-scenario").string() + "' /dev/stdin " +
                                std::string(redirection);
    std::FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    // The character is kept in an int, because EOF must stay distinct from the byte 0xFF.
    for (int c = 0; (c = std::fgetc(pipe)) != EOF;)
        output += static_cast<char>(c);
    // The status of a pipeline is that of its last command, here the program and not echo.
    const int status = pclose(pipe);
    return {WEXITSTATUS(status), output};
}

TEST(Scenario, TimeMovesOnlyAsTheStepsSay) {
    const auto reports = Play(R"({"do": "report"},
        {"do": "build", "id": "Plant", "cells": [{"x": 1, "y": 1}]}, {"do": "ticks", "count": 9},
        {"do": "sell"}, {"do": "ascend"}, {"do": "report"},
        {"do": "reload"}, {"do": "forced", "count": 2, "step": 10}, {"do": "ticks", "count": 1}, {"do": "report"})");

    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0]["tick"].As<int>(), 0);
    EXPECT_EQ(reports[1]["tick"].As<int>(), 10);
    EXPECT_EQ(Amount(reports[1]["save"]["economic"]["energy"]), 10);
    // Two forced steps of 10 and one tick make 21, counted from 0 after the reload. The energy
    // goes on from the 10 reported before it: 10 + 21 = 31.
    EXPECT_EQ(reports[2]["tick"].As<int>(), 21);
    EXPECT_EQ(Amount(reports[2]["save"]["economic"]["energy"]), 31) << "the reload drops the sale";
    EXPECT_EQ(reports[2]["save"]["economic"]["lastTick"].As<std::int64_t>(), 0);
}

TEST(Scenario, EveryCommandReachesTheGame) {
    // The steps lean on one another: erasing the second Plant frees (2, 1) for the Desk, which is
    // researched first. The obstacle is at (3, 1), the third cell of a station that starts at (1,
    // 1). The cheat follows the report, so this test asks no more of it than to be accepted.
    const JsonReader report = Play(R"({"do": "subsidy", "money": {"m": 100}}, {"do": "double", "science": {"m": 5}},
        {"do": "build", "id": "Plant", "cells": [{"x": 1, "y": 1}, {"x": 2, "y": 1}]},
        {"do": "erase", "cells": [{"x": 2, "y": 1}]}, {"do": "refill", "cell": {"x": 1, "y": 1}},
        {"do": "research", "id": "Desk"}, {"do": "build", "id": "Desk", "cells": [{"x": 2, "y": 1}]},
        {"do": "upgrade", "id": "Plant.Production"}, {"do": "station", "id": 1},
        {"do": "obstacle", "cell": {"x": 3, "y": 1}, "type": 2}, {"do": "purchase", "product": "tools_40"},
        {"do": "boost", "percent": 100, "seconds": 60}, {"do": "offices"}, {"do": "skin", "type": 1},
        {"do": "ascend"}, {"do": "report"}, {"do": "cheat", "type": 2})")
                                  .at(0);

    const auto save = report["save"].As<PlayerSave>();
    EXPECT_EQ(report["tick"].As<int>(), 15);
    EXPECT_EQ(save.map.id, 1);
    EXPECT_EQ(save.map.stations.size(), 2u);
    EXPECT_EQ(save.inventory.tools.at(0).count, 45);
    // 5 science from the double step, less the 3 that the research costs.
    EXPECT_EQ(save.economic.science.ToInt(), 2);
    EXPECT_EQ(save.economic.currentSkin, SkinType::Skin2);
    // One Plant is left after the erasing: 2, times 2 for the upgrade, times 2 for the boost of
    // 100 percent.
    EXPECT_EQ(Amount(report["energyStats"]["maxProduction"]), 8);
    EXPECT_NEAR(Amount(report["moneyStats"]["maxOfficesProduction"]), 2.1, 1e-6);
}

TEST(Scenario, AFaultyStepIsRefusedByName) {
    // The second case names a building that does exist in the design, but not among the things to
    // research, so an id is looked up by the kind its step needs.
    const std::pair<const char*, std::string> cases[] = {
        {R"({"do": "dance"})", R"(do: there is no step "dance")"},
        {R"({"do": "research", "id": "Plant"})", R"(id: the design has no "Plant")"},
        {R"({"do": "refill"})", "cell: missing, expected an object"},
        {R"({"do": "forced", "count": 1, "step": 0})", "step: expected 1 or more"},
    };
    // Making the Scenario is enough to be refused; no step has to be played.
    for (const auto& [step, message] : cases)
        EXPECT_EQ(JsonErrorOf([&] { Scenario scenario(WithSteps(step)); }), "s.json: steps[0]." + message);
}

TEST(Scenario, TheProgramPrintsOnlyReportsAndRefusesInOneLine) {
    // Standard error is thrown away, so the output compared below is what the program writes to
    // standard output.
    const auto [status, output] =
        RunProgram(R"({"steps": [{"do": "station", "id": 99}, {"do": "report"}]})", "2>/dev/null");
    EXPECT_EQ(status, 0);
    EXPECT_THAT(output, testing::StartsWith(R"({"tick":1,"save":{"economic":)"));
    EXPECT_THAT(output, testing::EndsWith(
                            R"(,"overflow":false,"engineers":{"free":0,"maxFree":0},"moneyStats":)"
                            R"({"maxOfficesProduction":{"m":0.0,"o":0},"production":{"m":0.0,"o":0}},"scienceStats":)"
                            R"({"production":{"m":0.0,"o":0}},"energyStats":{"maxProduction":{"m":0.0,"o":0},)"
                            R"("production":{"m":0.0,"o":0},"maxStore":{"m":200.0,"o":0}}})"
                            "\n"));

    // Standard error is merged in here. The output is the message alone, although the first step
    // is a valid report, so the steps are checked before the first is played.
    EXPECT_EQ(RunProgram(R"({"steps": [{"do": "report"}, 7]})", "2>&1"),
              std::pair(2, std::string("/dev/stdin: steps[1]: expected an object\n")));
}

} // namespace
} // namespace corvanta
