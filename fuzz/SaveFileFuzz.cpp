// libFuzzer target: any bytes as save copy 1. The reader must refuse or accept them without
// crashing, leaking or hanging, and whatever it accepts must survive the round-trip rule.
#include <cstdio>
#include <cstdlib>

#include "saves/RoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const savetest::RoundTrip result = savetest::CheckRoundTrip(std::vector<uint8_t>(data, data + size));
    if (!result.broken.empty()) {
        std::fprintf(stderr, "round-trip rule broken: %s\n", result.broken.c_str());
        std::abort();
    }
    return 0;
}
