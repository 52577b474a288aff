// The digest's CRC-32C against the published check values and against the plain bit-by-bit
// definition, for every short length at every start within a word, so the eight-bytes-at-a-time
// path, its tail and unaligned starts all give what older builds wrote beside their copies.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "game/progression/SaveDigest.h"

namespace {

uint32_t BitByBitCrc32c(const uint8_t* data, size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0x82F63B78u : crc >> 1;
    }
    return crc ^ 0xFFFFFFFFu;
}

uint32_t Crc(const std::vector<uint8_t>& bytes) { return SaveDigest::Crc32c(bytes.data(), bytes.size()); }

}  // namespace

TEST(SaveDigest, Crc32cGivesThePublishedCheckValues) {
    const std::string check = "123456789";
    EXPECT_EQ(SaveDigest::Crc32c(reinterpret_cast<const uint8_t*>(check.data()), check.size()), 0xE3069283u);
    EXPECT_EQ(SaveDigest::Crc32c(nullptr, 0), 0u);
    std::vector<uint8_t> zeros(32, 0x00), ones(32, 0xFF), up(32), down(32);
    for (uint8_t i = 0; i < 32; ++i) {
        up[i] = i;
        down[i] = static_cast<uint8_t>(31 - i);
    }
    EXPECT_EQ(Crc(zeros), 0x8A9136AAu);
    EXPECT_EQ(Crc(ones), 0x62A8AB43u);
    EXPECT_EQ(Crc(up), 0x46DD794Eu);
    EXPECT_EQ(Crc(down), 0x113FDB5Cu);
}

// Both ways of reckoning it: the one the game uses here (the processor's instruction where it has
// one) and the tables alone, which the page uses.
TEST(SaveDigest, Crc32cAgreesWithTheBitByBitDefinitionAtEveryLengthAndStart) {
    std::vector<uint8_t> bytes(200);
    uint32_t seed = 12345;
    for (uint8_t& byte : bytes) {
        seed = seed * 1103515245u + 12345u;
        byte = static_cast<uint8_t>(seed >> 16);
    }
    const struct {
        const char* name;
        uint32_t (*crc)(uint32_t before, const uint8_t* data, size_t size);
    } ways[] = {{"the game's", [](uint32_t b, const uint8_t* d, size_t n) { return SaveDigest::Crc32c(b, d, n); }},
                {"by table", &SaveDigest::Crc32cByTable}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        const std::string check = "123456789";
        EXPECT_EQ(way.crc(0, reinterpret_cast<const uint8_t*>(check.data()), check.size()), 0xE3069283u);
        for (size_t start = 0; start < 8; ++start)
            for (size_t length = 0; start + length <= 80; ++length)
                ASSERT_EQ(way.crc(0, bytes.data() + start, length), BitByBitCrc32c(bytes.data() + start, length))
                    << "start " << start << " length " << length;
        EXPECT_EQ(way.crc(0, bytes.data(), bytes.size()), Crc(bytes));
        // Continued from the CRC of the bytes before, at every point of the cut.
        for (size_t cut = 0; cut <= bytes.size(); ++cut)
            ASSERT_EQ(way.crc(way.crc(0, bytes.data(), cut), bytes.data() + cut, bytes.size() - cut), Crc(bytes))
                << "cut at " << cut;
    }
    EXPECT_EQ(Crc(bytes), BitByBitCrc32c(bytes.data(), bytes.size()));
    // Long buffers are reckoned as three runs side by side, of 2048 bytes and then of 256: every
    // length about the edges of one and two such turns, at every start within a word, and from
    // the CRC of bytes before.
    std::vector<uint8_t> longer(12400);
    for (uint8_t& byte : longer) {
        seed = seed * 1103515245u + 12345u;
        byte = static_cast<uint8_t>(seed >> 16);
    }
    for (const size_t edge : {768u, 1536u, 2304u, 6144u, 6912u, 12288u})
        for (size_t length = edge - 9; length <= edge + 9; ++length)
            for (size_t start = 0; start < 8; ++start) {
                const uint32_t expected = BitByBitCrc32c(longer.data() + start, length);
                ASSERT_EQ(SaveDigest::Crc32c(longer.data() + start, length), expected) << "start " << start << " length " << length;
                ASSERT_EQ(SaveDigest::Crc32cByTable(0, longer.data() + start, length), expected);
                const uint32_t before = SaveDigest::Crc32c(longer.data(), start);
                ASSERT_EQ(SaveDigest::Crc32c(before, longer.data() + start, length), BitByBitCrc32c(longer.data(), start + length))
                    << "after " << start << " bytes, length " << length;
            }
    char expected[64];
    std::snprintf(expected, sizeof expected, "crc32c %08X length 200\n", BitByBitCrc32c(bytes.data(), bytes.size()));
    EXPECT_EQ(SaveDigest::Text(bytes), expected);
}

TEST(SaveDigest, OnlyTheDigestsOwnFormIsWellFormed) {
    const std::vector<uint8_t> bytes = {1, 2, 3};
    EXPECT_TRUE(SaveDigest::IsWellFormed(SaveDigest::Text(bytes)));
    EXPECT_TRUE(SaveDigest::IsWellFormed("crc32c 0123ABCD length 0\n"));
    EXPECT_TRUE(SaveDigest::IsWellFormed("crc32c FFFFFFFF length 18446744073709551615\n"));
    const std::vector<std::string> notADigest = {
        "",
        "\n",
        "crc32c",
        "crc32c 0123ABCD length 12",        // cut before its line end
        "crc32c 0123ABC length 12\n",       // seven hex digits
        "crc32c 0123ABCDE length 12\n",     // nine
        "crc32c 0123abcd length 12\n",      // lower case, which Text never writes
        "crc32c 0123AB@D length 12\n",      // one bit off in a letter
        "crc32c 0123ABCD length \n",
        "crc32c 0123ABCD length 012\n",
        "crc32c 0123ABCD length 12\n\n",
        "crc32c 0123ABCD length 1x\n",
        "CRC32C 0123ABCD length 12\n",
        std::string("crc32c 0123ABCD length 12\n\0", 27),
        "crc32c 0123ABCD length 123456789012345678901\n",
    };
    for (const std::string& text : notADigest) EXPECT_FALSE(SaveDigest::IsWellFormed(text)) << text;
}
