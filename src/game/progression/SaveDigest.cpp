#include "game/progression/SaveDigest.h"

#include <array>
#include <cstdio>

namespace {

std::array<uint32_t, 256> MakeTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t crc = i;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0x82F63B78u : crc >> 1;
        table[i] = crc;
    }
    return table;
}

}  // namespace

uint32_t SaveDigest::Crc32c(const uint8_t* data, size_t size) {
    static const std::array<uint32_t, 256> table = MakeTable();
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::string SaveDigest::Text(const std::vector<uint8_t>& bytes) {
    char text[64];
    std::snprintf(text, sizeof text, "crc32c %08X length %zu\n", Crc32c(bytes.data(), bytes.size()), bytes.size());
    return text;
}

bool SaveDigest::Matches(const std::string& text, const std::vector<uint8_t>& bytes) {
    return text == Text(bytes);
}
