// What the findings outputs say about the program that wrote them.
#pragma once

#include <string_view>

namespace qm {

#ifndef QUILLMAP_VERSION
#define QUILLMAP_VERSION "0.0.0"
#endif
#ifndef QUILLMAP_INFORMATION_URI
#define QUILLMAP_INFORMATION_URI "https://quillmap.invalid/README.md"
#endif

inline constexpr std::string_view kToolName = "Quillmap";
inline constexpr std::string_view kToolVersion = QUILLMAP_VERSION;
inline constexpr std::string_view kToolInformationUri = QUILLMAP_INFORMATION_URI;

}  // namespace qm
