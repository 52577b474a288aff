// The simulator's JSON lines: numbers as they have always been written (the recorded bot battles
// compare them as text), texts escaped, keys in the order they are set.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/sim/SimJson.h"

namespace {
TEST(SimJson, NumbersKeepSixSignificantDigitsAndWholeOnesHaveNoPoint) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {45, "45"},
        {-3, "-3"},
        {11.3f, "11.3"},
        {37.183333, "37.1833"},
        {1.0f / 60.0f, "0.0166667"},
        {-1.0f / 60.0f, "-0.0166667"},
        {47.333333, "47.3333"},
        {0.0001, "0.0001"},
        {1e-05, "1e-05"},
        {-2.2701e-07f, "-2.2701e-07"},
        {230.25, "230.25"},
        // Six digits of a large value: whole, so written out in full.
        {1234567.0, "1234570"},
        {NAN, "null"},
        {INFINITY, "null"},
    };
    for (const auto& c : cases) EXPECT_EQ(sim_json::Line(sim_json::Number(c.value)), c.text) << c.value;
}

TEST(SimJson, TextsAreEscapedAndBadUtf8IsReplaced) {
    EXPECT_EQ(sim_json::Escape("plain"), "plain");
    EXPECT_EQ(sim_json::Escape("a\"b\\c"), "a\\\"b\\\\c");
    EXPECT_EQ(sim_json::Escape("line\nnext\ttab\r\x01"), "line\\nnext\\ttab\\r\\u0001");
    EXPECT_EQ(sim_json::Escape("\xC3\xBC\xE2\x82\xAC"), "\xC3\xBC\xE2\x82\xAC");  // UTF-8 stays as it is
    EXPECT_EQ(sim_json::Escape("cut \xC3"), "cut \xEF\xBF\xBD");
}

TEST(SimJson, KeysKeepTheirOrder) {
    sim_json::Json line;
    line["zebra"] = 1;
    line["apple"] = sim_json::Number(0.5);
    line["list"] = sim_json::Json::array({nullptr, true});
    EXPECT_EQ(sim_json::Line(line), "{\"zebra\":1,\"apple\":0.5,\"list\":[null,true]}");
}
}  // namespace
