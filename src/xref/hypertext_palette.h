// The standard 16-colour palette that the hypertext style entries choose from.
#pragma once

#include <array>
#include <cstdint>

namespace qm {

// 0x00BBGGRR values: black, blue, green, cyan, red, magenta, brown, light grey, dark
// grey, light blue, light green, light cyan, light red, light magenta, yellow, white.
inline constexpr std::array<std::uint32_t, 16> kPalette16 = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

inline std::uint32_t PaletteColor(int index) {
  return (index >= 0 && index < 16) ? kPalette16[static_cast<size_t>(index)] : kPalette16[0];
}

}  // namespace qm
