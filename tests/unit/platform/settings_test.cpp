#include "platform/settings.h"

#include <gtest/gtest.h>

#include "support/memory_settings.h"

namespace qm {
namespace {

using test::MemorySettings;

// A store holding one key, or none when value is null.
MemorySettings With(const char* section, const char* key, const char* value) {
  MemorySettings s;
  if (value) s.Write(section, key, value);
  return s;
}

TEST(Settings, BooleansReadZeroAndFalseAsFalseAndEmptyAsTheDefault) {
  struct Case { const char* value; bool defaultTrue; bool expected; } cases[] = {
      {"0", false, false},     {"false", false, false}, {"FALSE", false, false},
      {"", false, false},      {nullptr, false, false}, {" False ", true, false},
      {"True", false, true},   {"1", false, true},      {"yes", false, true},
      {"-1", false, true},     {"no", false, true},     // anything else is true
      {nullptr, true, true},   {"", true, true},        {"  ", true, true},
      {"0", true, false},
  };
  for (const auto& c : cases) {
    MemorySettings s = With("Output", "Gray", c.value);
    EXPECT_EQ(ReadBoolSetting(s, "Output", "Gray", c.defaultTrue), c.expected)
        << (c.value ? c.value : "(missing)") << " default " << c.defaultTrue;
  }
}

TEST(Settings, EnumerationsOutsideTheirRangeGiveTheDefault) {
  struct Case { const char* value; int def, min, max, expected; } cases[] = {
      {"2", 1, 0, 1, 1},  {"-1", 1, 0, 1, 1}, {"0", 1, 0, 1, 0},   {nullptr, 1, 0, 1, 1},
      {"", 1, 0, 1, 1},   {"1x", 0, 0, 1, 1}, {"x", 1, 0, 1, 0},  // no digits read as 0
      {"-1", 0, -1, 0, -1}, {"1", 0, -1, 0, 0}, {"15", 3, 0, 15, 15}, {"99999999999", 2, 0, 2, 2},
  };
  for (const auto& c : cases) {
    MemorySettings s = With("Options", "DblClick", c.value);
    EXPECT_EQ(ReadEnumSetting(s, "Options", "DblClick", c.def, c.min, c.max), c.expected)
        << (c.value ? c.value : "(missing)");
  }
}

TEST(Settings, IntegersTextsAndNumbers) {
  MemorySettings s;
  s.Write("Printer", "FontSize", "12pt");
  s.Write("Printer", "FontName", std::string(300, 'a'));
  s.Write("WindowPosition", "Quillmap.Left", "1234.5");
  s.Write("WindowPosition", "Quillmap.Top", "high");
  s.Write("WindowPosition", "Quillmap.Width", "-100");
  EXPECT_EQ(ReadIntSetting(s, "Printer", "FontSize", 9), 12);
  EXPECT_EQ(ReadIntSetting(s, "Printer", "Missing", 9), 9);
  EXPECT_EQ(ReadTextSetting(s, "Printer", "FontName", "Courier New"), std::string(256, 'a'));
  EXPECT_EQ(ReadTextSetting(s, "Printer", "Missing", "Courier New"), "Courier New");
  EXPECT_EQ(ReadNumberSetting(s, "WindowPosition", "Quillmap.Left", 0), 1234.5);
  EXPECT_EQ(ReadNumberSetting(s, "WindowPosition", "Quillmap.Top", 7), 7);
  EXPECT_EQ(ReadNumberSetting(s, "WindowPosition", "Quillmap.Width", 7), -100);
  EXPECT_EQ(ReadNumberSetting(s, "WindowPosition", "Quillmap.Height", 7), 7);
}

TEST(Settings, BooleansAreWrittenInTheFormOfTheirKeyAndReadBack) {
  struct Case { const char* key; const char* trueText; const char* falseText; } cases[] = {
      {"WinWord", "True", "False"},   {"FontBold", "True", "False"}, {"fontitalic", "True", "False"},
      {"Gray", "1", "0"},             {"EnhancedDisplay", "-1", "0"}, {"StrikeOutDead10", "-1", "0"},
      {"ShowLive", "-1", "0"},        {"ShowModuleLevel", "-1", "0"},
  };
  for (const auto& c : cases) {
    for (bool value : {true, false}) {
      MemorySettings s;
      WriteBoolSetting(s, "Any", c.key, value);
      EXPECT_EQ(s.Read("Any", c.key), value ? c.trueText : c.falseText) << c.key;
      EXPECT_EQ(ReadBoolSetting(s, "Any", c.key, !value), value) << c.key;
    }
  }
}

TEST(Settings, NumbersAreWrittenInDecimal) {
  MemorySettings s;
  WriteSetting(s, "WindowPosition", "A", 1200.0);
  WriteSetting(s, "WindowPosition", "B", 12.5);
  WriteSetting(s, "WindowPosition", "C", -1);
  WriteSetting(s, "General", "ProjectDirectory", std::string("Z:\\HOME\\ME"));
  EXPECT_EQ(s.Read("WindowPosition", "A"), "1200");
  EXPECT_EQ(s.Read("WindowPosition", "B"), "12.5");
  EXPECT_EQ(s.Read("WindowPosition", "C"), "-1");
  EXPECT_EQ(s.Read("General", "ProjectDirectory"), "Z:\\HOME\\ME");
}

TEST(WindowPosition, RestoringKeepsTheWindowOnTheScreen) {
  const WindowPlacement current{100, 100, 400, 300};
  struct Case {
    const char* name;
    WindowPlacement remembered;
    bool sizable;
    WindowPlacement expected;
  } cases[] = {
      {"fits", {10, 20, 500, 400}, true, {10, 20, 500, 400}},
      {"wider than the screen", {10, 20, 2000, 400}, true, {0, 20, 1024, 400}},
      {"taller than the screen", {10, 20, 500, 900}, true, {10, 0, 500, 768}},
      {"past the right edge", {900, 20, 500, 400}, true, {524, 20, 500, 400}},
      {"past the bottom edge", {10, 700, 500, 400}, true, {10, 368, 500, 400}},
      {"above and left of the screen", {-50, -10, 500, 400}, true, {0, 0, 500, 400}},
      {"fixed border keeps its size", {10, 20, 900, 700}, false, {10, 20, 400, 300}},
      {"fixed border past the edge", {900, 600, 0, 0}, false, {624, 468, 400, 300}},
      {"-1 keeps the size", {10, 20, -1, -1}, true, {10, 20, 400, 300}},
      {"no size keeps the size", {10, 20, 0, 0}, true, {10, 20, 400, 300}},
  };
  for (const auto& c : cases) {
    WindowPlacement p = RestoreWindowPosition(c.remembered, current, c.sizable, 1024, 768);
    EXPECT_EQ(p, c.expected) << c.name << ": " << p.left << "," << p.top << " " << p.width << "x"
                             << p.height;
  }
}

TEST(WindowPosition, SavedOnlyInTheNormalStateAndSizesOnlyWhenSizable) {
  const WindowPlacement placement{12, 34, 560, 420.5};
  MemorySettings minimised;
  SaveWindowPosition(minimised, "Quillmap", placement, false, true);
  EXPECT_EQ(minimised.Read("WindowPosition", "Quillmap.Left"), std::nullopt);

  MemorySettings fixed;
  SaveWindowPosition(fixed, "About", placement, true, false);
  EXPECT_EQ(fixed.Read("WindowPosition", "About.Top"), "34");
  EXPECT_EQ(fixed.Read("WindowPosition", "About.Width"), std::nullopt);

  MemorySettings s;
  SaveWindowPosition(s, "Quillmap", placement, true, true);
  EXPECT_EQ(s.Read("WindowPosition", "Quillmap.Height"), "420.5");
  EXPECT_EQ(RestoreWindowPosition(s, "Quillmap", {0, 0, 100, 100}, true, 1024, 768), placement);
  // Nothing remembered: the window stays where it is.
  EXPECT_EQ(RestoreWindowPosition(s, "Other", {5, 6, 100, 100}, true, 1024, 768),
            (WindowPlacement{5, 6, 100, 100}));
}

}  // namespace
}  // namespace qm
