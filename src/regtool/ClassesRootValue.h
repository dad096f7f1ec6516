#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One binary value under HKEY_CLASSES_ROOT.
struct ClassesRootValue {
    std::string subkey; // below HKEY_CLASSES_ROOT, '\' between levels
    std::string name;
    std::vector<std::uint8_t> bytes;
};

// What Tarlin registers: the edit flags of the ZorFile type and of its open
// verb, as little-endian double words (0x00010000 and 0x00000001).
inline std::vector<ClassesRootValue> zorFileEditFlags()
{
    return {
        {"ZorFile", "EditFlags", {0x00, 0x00, 0x01, 0x00}},
        {"ZorFile\\Shell\\open", "EditFlags", {0x01, 0x00, 0x00, 0x00}},
    };
}
