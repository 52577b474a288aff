#include "game/progression/SaveDigest.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cctype>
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

const Crc32cTables& Tables() {
    static const Crc32cTables tables = MakeTables();
    return tables;
}

uint32_t LittleEndianWord(const uint8_t* bytes) {
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

#ifdef GLOAMVAT_CRC32C_INSTRUCTION
// The instruction needs three cycles for its result but takes a new one every cycle, so one run of
// bytes after another waits on itself: a long buffer is reckoned as three runs side by side, whose
// CRCs are then joined. The CRC register is linear in its start and the bytes, so the register
// after runs A and B is the register after A carried over |B| zero bytes, xor B's own from zero;
// carrying over a fixed count of zeros is a table per byte of the register.
constexpr size_t kLongRun = 2048, kShortRun = 256;
using ZerosTable = std::array<std::array<uint32_t, 256>, 4>;

// zeros[k][b]: the register that starts as b << 8k after `count` zero bytes.
ZerosTable MakeZerosTable(size_t count) {
    const auto& byByte = Tables()[0];
    std::array<uint32_t, 32> afterBit{};
    for (size_t bit = 0; bit < afterBit.size(); ++bit) {
        uint32_t crc = 1u << bit;
        for (size_t i = 0; i < count; ++i) crc = byByte[crc & 0xFF] ^ (crc >> 8);
        afterBit[bit] = crc;
    }
    ZerosTable zeros{};
    for (size_t k = 0; k < 4; ++k)
        for (uint32_t b = 0; b < 256; ++b)
            for (size_t bit = 0; bit < 8; ++bit)
                if (b >> bit & 1) zeros[k][b] ^= afterBit[8 * k + bit];
    return zeros;
}

uint32_t CarriedOverZeros(const ZerosTable& zeros, uint32_t crc) {
    return zeros[0][crc & 0xFF] ^ zeros[1][(crc >> 8) & 0xFF] ^ zeros[2][(crc >> 16) & 0xFF] ^ zeros[3][crc >> 24];
}

uint64_t Word(const uint8_t* bytes) {
    uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// Takes runs of 3 * `run` bytes off the front of the buffer while it holds them.
__attribute__((target("sse4.2"))) uint32_t ThreeRunsAtOnce(uint32_t crc, const uint8_t*& data, size_t& size, size_t run,
                                                          const ZerosTable& zeros) {
    for (; size >= 3 * run; data += 3 * run, size -= 3 * run) {
        uint64_t first = crc, second = 0, third = 0;
        for (size_t at = 0; at < run; at += 8) {
            first = _mm_crc32_u64(first, Word(data + at));
            second = _mm_crc32_u64(second, Word(data + run + at));
            third = _mm_crc32_u64(third, Word(data + 2 * run + at));
        }
        crc = CarriedOverZeros(zeros, static_cast<uint32_t>(first)) ^ static_cast<uint32_t>(second);
        crc = CarriedOverZeros(zeros, crc) ^ static_cast<uint32_t>(third);
    }
    return crc;
}

// SSE4.2 reckons CRC-32C itself, eight bytes an instruction; most x86 processors since 2008 have it.
__attribute__((target("sse4.2"))) uint32_t Crc32cByInstruction(uint32_t before, const uint8_t* data, size_t size) {
    uint32_t crc32 = before ^ 0xFFFFFFFFu;
    if (size >= 3 * kShortRun) {
        static const ZerosTable longZeros = MakeZerosTable(kLongRun), shortZeros = MakeZerosTable(kShortRun);
        crc32 = ThreeRunsAtOnce(crc32, data, size, kLongRun, longZeros);
        crc32 = ThreeRunsAtOnce(crc32, data, size, kShortRun, shortZeros);
    }
    uint64_t crc = crc32;
    for (; size >= 8; data += 8, size -= 8) crc = _mm_crc32_u64(crc, Word(data));
    crc32 = static_cast<uint32_t>(crc);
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
    const Crc32cTables& t = Tables();
    uint32_t crc = before ^ 0xFFFFFFFFu;
    for (; size >= 8; data += 8, size -= 8) {
        const uint32_t low = LittleEndianWord(data) ^ crc, high = LittleEndianWord(data + 4);
        crc = t[7][low & 0xFF] ^ t[6][(low >> 8) & 0xFF] ^ t[5][(low >> 16) & 0xFF] ^ t[4][low >> 24] ^
              t[3][high & 0xFF] ^ t[2][(high >> 8) & 0xFF] ^ t[1][(high >> 16) & 0xFF] ^ t[0][high >> 24];
    }
    for (; size > 0; ++data, --size) crc = t[0][(crc ^ *data) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::string_view SaveDigest::TextInto(TextRoom& room, std::span<const uint8_t> bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    static constexpr std::string_view kStart = "crc32c ", kLength = " length ";
    const uint32_t crc = Crc32c(bytes.data(), bytes.size());
    char* at = std::copy(kStart.begin(), kStart.end(), room.data());
    for (int shift = 28; shift >= 0; shift -= 4) *at++ = kHex[crc >> shift & 0xF];
    at = std::copy(kLength.begin(), kLength.end(), at);
    at = std::to_chars(at, room.data() + room.size(), bytes.size()).ptr;
    *at++ = '\n';
    return {room.data(), static_cast<size_t>(at - room.data())};
}

std::string SaveDigest::Text(std::span<const uint8_t> bytes) {
    TextRoom room;
    return std::string(TextInto(room, bytes));
}

bool SaveDigest::Matches(const std::string& text, std::span<const uint8_t> bytes) {
    TextRoom room;
    return text == TextInto(room, bytes);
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
