// The hypertext style table: what each kind of text is drawn with, its defaults, the
// options dialog's edits and the "Hypertext" settings.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/context.h"
#include "platform/settings_store.h"
#include "xref/display_references.h"
#include "xref/hypertext_palette.h"

namespace qm {

inline constexpr int kHypertextStyleCount = 10;
using HypertextStyleTable = std::array<HypertextStyle, kHypertextStyleCount>;

inline constexpr int kNormalCodeStyle = 0;
inline constexpr int kHighlightStyle = 7;
inline constexpr int kLocalIdentStyle = 6;

// The "&Text type" list: entries 0..8 (entry 9 is not listed).
inline constexpr std::array<const char*, 9> kHypertextTypeNames = {
    "Normal code",        "Module-level procedure call", "Cross-file procedure call",
    "DLL procedure call", "Public identifier",           "Module-level identifier",
    "Procedure-level identifier", "Highlighted identifier", "Module name"};

// 0x00BBGGRR of an entry's colour; entry 0's colour for an index outside the table.
std::uint32_t StyleColor(const HypertextStyleTable& styles, int entry);
// The entry whose colour a reference is drawn in: 7 when highlighted, 6 inside a
// declarations section (kind 9), else its kind.
int ColorEntryOf(const DisplayRef& ref);
// Only entries underlined by default can have their underline switched.
bool UnderlineEditable(int entry);
// "&Default": the entry's default colour and underline.
void RestoreDefaultStyle(HypertextStyleTable& styles, int entry);
// "&Normalize": the colour of normal code, not underlined.
void NormalizeStyle(HypertextStyleTable& styles, int entry);

// Section "Hypertext": "Color"+n (0..15), "Underline"+n (-1/0) for n = 0..9 and
// "StrikeOutDead10". Missing or out-of-range values give the defaults.
void ReadHypertextSettings(SettingsStore& store, HypertextStyleTable& styles, bool& strikeOutDead);
void WriteHypertextSettings(SettingsStore& store, const HypertextStyleTable& styles,
                            bool strikeOutDead);
// The same for the run's table in the context (read at start-up, written by "&OK").
void LoadHypertextSettings(Context& ctx);
void SaveHypertextSettings(Context& ctx);

}  // namespace qm
