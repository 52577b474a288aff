#include "game/progression/SaveDigest.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <nmmintrin.h>
#define GLOAMVAT_CRC32C_INSTRUCTION 1
#endif

namespace {

// Slicing by 8: tables[k][b] is the CRC of byte b followed by k zero bytes, so eight bytes are
// folded in with eight lookups at once instead of one after another. The bytes are read one by
// one into words, so the result does not depend on the machine's byte order or alignment.
using Crc32cTables = std::array<std::array<uint32_t, 256>, 8>;

Crc32cTables MakeTables() {
    Crc32cTables tables{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t crc = i;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0x82F63B78u : crc >> 1;
        tables[0][i] = crc;
    }
    for (size_t k = 1; k < tables.size(); ++k)
        for (uint32_t i = 0; i < 256; ++i)
            tables[k][i] = (tables[k - 1][i] >> 8) ^ tables[0][tables[k - 1][i] & 0xFF];
    return tables;
}

uint32_t LittleEndianWord(const uint8_t* bytes) {
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

#ifdef GLOAMVAT_CRC32C_INSTRUCTION
// SSE4.2 reckons CRC-32C itself, eight bytes an instruction; most x86 processors since 2008 have it.
__attribute__((target("sse4.2"))) uint32_t Crc32cByInstruction(uint32_t before, const uint8_t* data, size_t size) {
    uint64_t crc = before ^ 0xFFFFFFFFu;
    for (; size >= 8; data += 8, size -= 8) {
        uint64_t word;
        std::memcpy(&word, data, sizeof word);
        crc = _mm_crc32_u64(crc, word);
    }
    uint32_t crc32 = static_cast<uint32_t>(crc);
    for (; size > 0; ++data, --size) crc32 = _mm_crc32_u8(crc32, *data);
    return crc32 ^ 0xFFFFFFFFu;
}

bool HasTheCrc32cInstruction() {
    static const bool has = __builtin_cpu_supports("sse4.2");
    return has;
}
#endif

}  // namespace

uint32_t SaveDigest::Crc32c(uint32_t before, const uint8_t* data, size_t size) {
#ifdef GLOAMVAT_CRC32C_INSTRUCTION
    if (HasTheCrc32cInstruction()) return Crc32cByInstruction(before, data, size);
#endif
    return Crc32cByTable(before, data, size);
}

uint32_t SaveDigest::Crc32cByTable(uint32_t before, const uint8_t* data, size_t size) {
    static const Crc32cTables tables = MakeTables();
    const auto& t = tables;
    uint32_t crc = before ^ 0xFFFFFFFFu;
    for (; size >= 8; data += 8, size -= 8) {
        const uint32_t low = LittleEndianWord(data) ^ crc, high = LittleEndianWord(data + 4);
        crc = t[7][low & 0xFF] ^ t[6][(low >> 8) & 0xFF] ^ t[5][(low >> 16) & 0xFF] ^ t[4][low >> 24] ^
              t[3][high & 0xFF] ^ t[2][(high >> 8) & 0xFF] ^ t[1][(high >> 16) & 0xFF] ^ t[0][high >> 24];
    }
    for (; size > 0; ++data, --size) crc = t[0][(crc ^ *data) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::string SaveDigest::Text(std::span<const uint8_t> bytes) {
    char text[64];
    std::snprintf(text, sizeof text, "crc32c %08X length %zu\n", Crc32c(bytes.data(), bytes.size()), bytes.size());
    return text;
}

bool SaveDigest::Matches(const std::string& text, std::span<const uint8_t> bytes) {
    return text == Text(bytes);
}

bool SaveDigest::IsWellFormed(const std::string& text) {
    static const std::string kStart = "crc32c ", kLength = " length ";
    if (text.compare(0, kStart.size(), kStart) != 0) return false;
    size_t at = kStart.size();
    for (size_t i = 0; i < 8; ++i, ++at)
        if (at >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[at])) ||
            std::islower(static_cast<unsigned char>(text[at])))
            return false;
    if (text.compare(at, kLength.size(), kLength) != 0) return false;
    at += kLength.size();
    const size_t digits = at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
    const size_t count = at - digits;
    // At most 20 digits (a size_t); no leading zero, as Text never writes one.
    if (count == 0 || count > 20 || (count > 1 && text[digits] == '0')) return false;
    return at + 1 == text.size() && text[at] == '\n';
}
