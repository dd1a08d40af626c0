/*
 * Maps a displayed reference to one of ten style entries and that entry to a palette colour, and
 * moves the table to and from the settings store. ColorEntryOf picks the entry and StyleColor
 * turns it into a colour; both fall back to normal code for an index outside the table. The dialog
 * edits change single entries in memory, and they last beyond the run only once the write
 * functions have been called.
 */
#include "xref/hypertext_styles.h"

#include "platform/settings.h"

namespace qm {

namespace {

constexpr char kSection[] = "Hypertext";

bool ValidEntry(int entry) { return entry >= 0 && entry < kHypertextStyleCount; }

}  // namespace

std::uint32_t StyleColor(const HypertextStyleTable& styles, int entry) {
  if (!ValidEntry(entry)) entry = kNormalCodeStyle;
  return PaletteColor(styles[static_cast<size_t>(entry)].colorIndex);
}

int ColorEntryOf(const DisplayRef& ref) {
  // The order matters: highlighting wins over the kind, and the declarations kind must be caught
  // before the range test, since 9 is itself a valid entry and would otherwise be returned as it
  // is.
  if (ref.highlighted) return kHighlightStyle;
  if (ref.kind == kDisplayInDeclarations) return kLocalIdentStyle;
  return ValidEntry(ref.kind) ? ref.kind : kNormalCodeStyle;
}

bool UnderlineEditable(int entry) {
  return ValidEntry(entry) && kDefaultHypertextStyles[static_cast<size_t>(entry)].underline;
}

void RestoreDefaultStyle(HypertextStyleTable& styles, int entry) {
  if (ValidEntry(entry)) styles[static_cast<size_t>(entry)] = kDefaultHypertextStyles[static_cast<size_t>(entry)];
}

void NormalizeStyle(HypertextStyleTable& styles, int entry) {
  if (!ValidEntry(entry)) return;
  // The colour is copied from entry 0 as it is now, not from its default; for entry 0 itself only
  // the underline changes.
  styles[static_cast<size_t>(entry)].colorIndex = styles[kNormalCodeStyle].colorIndex;
  styles[static_cast<size_t>(entry)].underline = false;
}

void ReadHypertextSettings(SettingsStore& store, HypertextStyleTable& styles, bool& strikeOutDead) {
  for (int i = 0; i < kHypertextStyleCount; ++i) {
    const HypertextStyle& def = kDefaultHypertextStyles[static_cast<size_t>(i)];
    HypertextStyle& style = styles[static_cast<size_t>(i)];
    std::string n = std::to_string(i);
    // The limits 0 to 15 keep the index inside the palette, so narrowing it to a byte loses
    // nothing.
    style.colorIndex = static_cast<std::uint8_t>(
        ReadEnumSetting(store, kSection, "Color" + n, def.colorIndex, 0, 15));
    style.underline = ReadBoolSetting(store, kSection, "Underline" + n, def.underline);
  }
  strikeOutDead = ReadBoolSetting(store, kSection, "StrikeOutDead10", true);
}

void WriteHypertextSettings(SettingsStore& store, const HypertextStyleTable& styles,
                            bool strikeOutDead) {
  for (int i = 0; i < kHypertextStyleCount; ++i) {
    const HypertextStyle& style = styles[static_cast<size_t>(i)];
    std::string n = std::to_string(i);
    WriteSetting(store, kSection, "Color" + n, static_cast<int>(style.colorIndex));
    WriteBoolSetting(store, kSection, "Underline" + n, style.underline);
  }
  WriteBoolSetting(store, kSection, "StrikeOutDead10", strikeOutDead);
}

void LoadHypertextSettings(Context& ctx) {
  // Without a settings store the table keeps the values it already has.
  if (!ctx.svc.settings) return;
  XrefState& x = ctx.xref;
  ReadHypertextSettings(*ctx.svc.settings, x.styles, x.strikeOutDead);
}

void SaveHypertextSettings(Context& ctx) {
  if (!ctx.svc.settings) return;
  const XrefState& x = ctx.xref;
  WriteHypertextSettings(*ctx.svc.settings, x.styles, x.strikeOutDead);
}

}  // namespace qm
