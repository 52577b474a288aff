// The simulator's commands come from its two tables (script commands and subcommands): help
// prints them, every command checks its number of words against its own synopsis, and
// docs/scenarios.md names each of them and no other.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim/ScenarioRunner.h"
#include "app/sim/SimCommandLine.h"
#include "support/RunScenario.h"

namespace {
std::string FoldBlanks(const std::string& text) {
    std::istringstream in(text);
    std::string folded;
    for (std::string word; in >> word;) folded += (folded.empty() ? "" : " ") + word;
    return folded;
}

std::string ReadDocs() {
    std::ifstream in(std::string(GLOAMVAT_SOURCE_DIR) + "/docs/scenarios.md");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every `code span` of the page, blanks folded (a span may run over a line end).
std::set<std::string> CodeSpans(const std::string& docs) {
    std::set<std::string> spans;
    for (size_t open = docs.find('`'); open != std::string::npos; open = docs.find('`', open + 1)) {
        size_t close = docs.find('`', open + 1);
        if (close == std::string::npos) break;
        spans.insert(FoldBlanks(docs.substr(open + 1, close - open - 1)));
        open = close;
    }
    return spans;
}

// The code spans that head each list item: "- `a`, `b` or `c`: ..." gives a, b and c. These are
// the commands the page describes.
std::vector<std::string> ListedCommands(const std::string& docs) {
    std::vector<std::string> items;
    std::istringstream lines(docs);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("- ", 0) == 0) items.push_back(line.substr(2));
        else if (!items.empty() && line.rfind("  ", 0) == 0) items.back() += " " + line;
        else items.push_back("");
    }
    std::vector<std::string> commands;
    for (const std::string& item : items) {
        size_t at = 0;
        while (at < item.size() && item[at] == '`') {
            size_t close = item.find('`', at + 1);
            if (close == std::string::npos) break;
            commands.push_back(FoldBlanks(item.substr(at + 1, close - at - 1)));
            // Past blanks, commas and the words "or" and "and" to the next span, if one follows.
            for (at = close + 1; at < item.size() && item[at] != '`';) {
                if (item[at] == ' ' || item[at] == ',') ++at;
                else if (item.compare(at, 3, "or ") == 0) at += 3;
                else if (item.compare(at, 4, "and ") == 0) at += 4;
                else break;
            }
        }
    }
    return commands;
}

TEST(CommandTable, HelpListsEveryCommandAndSubcommand) {
    std::ostringstream out, err;
    EXPECT_EQ(sim_command_line::Run({"help"}, out, err), 0);
    for (const auto& command : ScenarioRunner::Commands()) {
        EXPECT_NE(out.str().find("  " + command.synopsis + " "), std::string::npos) << command.synopsis;
        EXPECT_FALSE(command.usage.empty()) << command.synopsis;
    }
    for (const auto& subcommand : sim_command_line::Subcommands())
        EXPECT_NE(out.str().find(subcommand.synopsis), std::string::npos) << subcommand.synopsis;
}

TEST(CommandTable, AWrongCommandLineShowsTheUsageOfEverySubcommand) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{}, {"frobnicate"}, {"run"}, {"help", "me"}}) {
        std::ostringstream out, err;
        EXPECT_EQ(sim_command_line::Run(args, out, err), 2);
        for (const auto& subcommand : sim_command_line::Subcommands())
            EXPECT_NE(err.str().find(subcommand.synopsis), std::string::npos) << subcommand.synopsis << "\n" << err.str();
    }
    std::ostringstream out, err;
    EXPECT_EQ(sim_command_line::Run({"bot", "--battles", "+1", "--seed", "1"}, out, err), 2);
    EXPECT_NE(err.str().find("bad option '--battles +1'"), std::string::npos) << err.str();
}

// A word too many (or, for a command that takes the rest of the line, none at all) gives the
// command's own synopsis as its usage, for every row of the table.
TEST(CommandTable, EveryCommandCountsItsWordsByItsSynopsis) {
    for (const auto& command : ScenarioRunner::Commands()) {
        const std::string& synopsis = command.synopsis;
        std::string line = synopsis + " extra";
        if (synopsis.size() > 3 && synopsis.compare(synopsis.size() - 3, 3, "...") == 0)
            line = synopsis.substr(0, synopsis.rfind(' '));
        ScenarioResult r = RunScenario(line + "\n");
        EXPECT_NE(r.output.find("ERROR t.scn:1: usage: " + synopsis + "\n"), std::string::npos) << line << "\n" << r.output;
    }
}

TEST(CommandTable, TheScenarioFormatNamesEveryCommandAndNoOther) {
    const std::string docs = ReadDocs();
    ASSERT_FALSE(docs.empty()) << "docs/scenarios.md could not be read";
    const std::set<std::string> spans = CodeSpans(docs);
    std::set<std::string> synopses;
    for (const auto& command : ScenarioRunner::Commands()) {
        synopses.insert(command.synopsis);
        EXPECT_TRUE(spans.count(command.synopsis)) << "docs/scenarios.md does not name `" << command.synopsis << "`";
    }
    for (const std::string& listed : ListedCommands(docs))
        EXPECT_TRUE(synopses.count(listed)) << "docs/scenarios.md lists `" << listed << "`, which the runner's table lacks";

    std::set<std::string> subcommands;
    for (const auto& subcommand : sim_command_line::Subcommands()) {
        subcommands.insert(subcommand.synopsis);
        EXPECT_TRUE(spans.count(subcommand.synopsis)) << "docs/scenarios.md does not name `" << subcommand.synopsis << "`";
    }
    for (const std::string& span : spans) {
        if (span.rfind("gloamvat-sim ", 0) != 0) continue;
        EXPECT_TRUE(subcommands.count(span)) << "docs/scenarios.md names `" << span << "`, which the subcommand table lacks";
    }
}
}  // namespace
