#pragma once
// Tests that need a program tools/setup installs (Mono, Xvfb). On a developer's machine without it
// such a test is skipped with the reason; where CI is set the machine was set up by tools/setup, so
// a missing program is a broken set-up and the test fails instead of passing unseen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

inline bool RunningUnderCi() {
    const char* ci = std::getenv("CI");
    return ci && *ci && std::string(ci) != "0" && std::string(ci) != "false";
}

// Use inside a test body or SetUp: returns from it, failed under CI, skipped elsewhere.
#define SKIP_OR_FAIL_WITHOUT_TOOL(what)                                                          \
    do {                                                                                         \
        if (RunningUnderCi()) FAIL() << (what) << " is missing, and tools/setup installs it";    \
        GTEST_SKIP() << (what) << " is not installed (tools/setup installs it)";                 \
    } while (0)
