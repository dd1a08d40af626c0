// The hypertext style table: defaults, the options dialog's edits and the "Hypertext"
// settings.
#include <gtest/gtest.h>

#include "support/memory_settings.h"
#include "xref/hypertext_styles.h"

namespace qm {
namespace {

// Each test changes a style table of its own through the functions under test and reads single
// entries back. A table starts zeroed where a function has to prove that it fills it, and as a
// copy of kDefaultHypertextStyles where only the change matters. The settings tests go through an
// in-memory store, so the writer and the reader meet only in key names and strings.
TEST(HypertextStyles, DefaultsAsTheOptionsDialogRestoresThem) {
  struct Row { int entry; int color; bool underline; bool editable; };
  const Row rows[] = {{0, 0, false, false}, {1, 2, true, true},   {2, 5, true, true},
                      {3, 12, true, true},  {4, 5, true, true},   {5, 2, true, true},
                      {6, 3, false, false}, {7, 12, false, false}, {8, 6, false, false},
                      {9, 0, false, false}};
  HypertextStyleTable styles{};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.entry);
    RestoreDefaultStyle(styles, row.entry);
    EXPECT_EQ(styles[row.entry].colorIndex, row.color);
    EXPECT_EQ(styles[row.entry].underline, row.underline);
    EXPECT_EQ(UnderlineEditable(row.entry), row.editable);
  }
  // Needs the loop above, which left colour index 12 in entry 3. Red is in the low byte, so light
  // red is 0x0000FF and not 0xFF0000.
  EXPECT_EQ(StyleColor(styles, 3), 0x0000FFu);  // light red
}

TEST(HypertextStyles, NormalizeTakesNormalCodesColourWithoutUnderline) {
  HypertextStyleTable styles = kDefaultHypertextStyles;
  // 9 is not a default colour of any entry, so finding it in entry 4 proves the copy from entry 0.
  styles[0].colorIndex = 9;
  NormalizeStyle(styles, 4);
  EXPECT_EQ(styles[4].colorIndex, 9);
  EXPECT_FALSE(styles[4].underline);
  EXPECT_EQ(styles[5].colorIndex, 2);  // others untouched
}

TEST(HypertextStyles, ReferencesTakeTheColourOfTheirEntry) {
  struct Row { const char* name; std::uint8_t kind; bool highlighted; int entry; };
  const Row rows[] = {{"same-file call", 1, false, 1},
                      {"highlighted local", 6, true, 7},
                      {"inside declarations", 9, false, 6},
                      {"module name", 8, false, 8}};
  for (const Row& row : rows) {
    DisplayRef ref;
    ref.kind = row.kind;
    ref.highlighted = row.highlighted;
    EXPECT_EQ(ColorEntryOf(ref), row.entry) << row.name;
  }
}

TEST(HypertextStyles, SettingsRoundTripWithTheirKeyNames) {
  test::MemorySettings store;
  HypertextStyleTable styles = kDefaultHypertextStyles;
  styles[2] = {14, false};
  WriteHypertextSettings(store, styles, false);
  EXPECT_EQ(store.Read("Hypertext", "Color2"), "14");
  EXPECT_EQ(store.Read("Hypertext", "Underline2"), "0");
  // True is written as -1, the way Basic stores it, and false as 0.
  EXPECT_EQ(store.Read("Hypertext", "Underline1"), "-1");
  EXPECT_EQ(store.Read("Hypertext", "StrikeOutDead10"), "0");

  HypertextStyleTable read{};
  // Starts opposite to the stored value, so the false below must come from the store.
  bool strikeOut = true;
  ReadHypertextSettings(store, read, strikeOut);
  for (int i = 0; i < kHypertextStyleCount; ++i) {
    EXPECT_EQ(read[i].colorIndex, styles[i].colorIndex) << i;
    EXPECT_EQ(read[i].underline, styles[i].underline) << i;
  }
  EXPECT_FALSE(strikeOut);
}

TEST(HypertextStyles, MissingOrBadSettingsGiveTheDefaults) {
  test::MemorySettings store;
  store.Write("Hypertext", "Color1", "16");
  store.Write("Hypertext", "Color2", "-1");
  // 16 and -1 are refused and give the default colours 2 and 5, while 7 is kept. Entry 3 has no
  // underline key, so its underline falls back to the default on its own.
  store.Write("Hypertext", "Color3", "7");
  HypertextStyleTable read{};
  bool strikeOut = false;
  ReadHypertextSettings(store, read, strikeOut);
  EXPECT_EQ(read[1].colorIndex, 2);
  EXPECT_EQ(read[2].colorIndex, 5);
  EXPECT_EQ(read[3].colorIndex, 7);
  EXPECT_TRUE(read[3].underline);
  EXPECT_TRUE(strikeOut);
}

}  // namespace
}  // namespace qm
