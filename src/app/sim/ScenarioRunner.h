#pragma once
// Runs scenario scripts: one command a line, each file in a fresh game. Failed expectations
// print "FAIL FILE:LINE: expected X, got Y" and the script goes on; a malformed or impossible
// command prints "ERROR FILE:LINE: why" and ends that file.
#include <iosfwd>
#include <string>
#include <vector>

class ScenarioRunner {
public:
    explicit ScenarioRunner(std::ostream& out) : out_(out) {}

    // Runs one script; `name` is used in messages ("-" for standard input).
    void RunScript(const std::string& name, std::istream& script);
    // Runs every file; prints the summary line and returns the exit code (0, 1 or 2).
    int RunFiles(const std::vector<std::string>& files);

    int passed() const { return passed_; }
    int failed() const { return failed_; }
    bool hadError() const { return errors_ > 0; }

    // Every command of the script format, from the runner's own table, in its order: the
    // command with its arguments ("place C R CELL") and what it does in one line.
    struct CommandDescription {
        std::string synopsis;
        std::string usage;
    };
    static std::vector<CommandDescription> Commands();

private:
    std::ostream& out_;
    int passed_ = 0;
    int failed_ = 0;
    int errors_ = 0;
};
