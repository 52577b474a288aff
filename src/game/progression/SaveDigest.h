#pragma once
// The check that lies beside each save copy in a small text file of its own: the CRC-32C of the
// copy's bytes and their count. The save format itself has no check, so without it a flipped bit
// inside a value loads silently as another player's record; CRC-32C finds every flip of up to 32
// bits in a row, and the length finds a copy cut short. The copy's own bytes stay as the format has
// them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class SaveDigest {
public:
    // CRC-32C (Castagnoli, reflected, as in iSCSI and ext4): "123456789" gives E3069283.
    static uint32_t Crc32c(const uint8_t* data, size_t size) { return Crc32c(0, data, size); }
    // The CRC of bytes whose first part had the CRC `before`, from the bytes that follow alone: a
    // file that only grows is checked without reading again what it held.
    static uint32_t Crc32c(uint32_t before, const uint8_t* data, size_t size);
    // The same from tables alone, which the page and processors without SSE4.2 use.
    static uint32_t Crc32cByTable(uint32_t before, const uint8_t* data, size_t size);

    // The digest file's text for these bytes: "crc32c XXXXXXXX length N\n".
    static std::string Text(std::span<const uint8_t> bytes);
    // The same text written into `room` (it is in front of every save, so it allocates nothing).
    using TextRoom = std::array<char, 64>;
    static std::string_view TextInto(TextRoom& room, std::span<const uint8_t> bytes);

    // Whether `text` is a well-formed digest of exactly these bytes. Anything else (another
    // length, another checksum, a damaged digest file) does not match.
    static bool Matches(const std::string& text, std::span<const uint8_t> bytes);

    // Whether `text` has the digest's form at all, whatever bytes it vouches for. A file without
    // that form (empty, cut short, garbled) says nothing about its copy, where a well-formed digest
    // that does not match says the copy changed.
    static bool IsWellFormed(const std::string& text);
};
