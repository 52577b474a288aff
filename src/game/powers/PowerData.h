#pragma once
// The catalogue of powers: IDs, names and the hard-coded tables of the player data.
#include <cstdint>
#include <string>

class PowerData {
public:
    // IDs 1 to 8 give their names; every other value gives "power_healing".
    static std::string GetPowerNameBasedOnPowerID(int32_t powerID);
};
