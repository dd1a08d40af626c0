/*
 * Turns the raw texts of a SettingsStore into booleans, integers, real numbers and texts, with the
 * caller's default where a value is absent or unusable, and writes values back as text. The window
 * placement functions build on this: they read four numbers per window, fit them to the screen and
 * save them again. Real numbers go through from_chars and to_chars, which keeps their format
 * independent of the locale. No state is kept between calls.
 */
#include "platform/settings.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "platform/ansi_text.h"

namespace qm {
namespace {

const size_t kTextSettingLength = 256;

std::string Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return std::string(s);
}

// The leading integer of a text as the settings file's integer reading takes it: an
// optional sign and the digits that follow; 0 when there are none. Clamped to int.
int LeadingInteger(std::string_view s) {
  s = TrimBlanks(s);
  bool negative = false;
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  long long value = 0;
  for (char c : s) {
    // Whatever follows the digits is ignored: "12abc" gives 12 and "abc" gives 0.
    if (c < '0' || c > '9') break;
    // Capped at every digit so that a long run cannot overflow value. The cap is one above INT_MAX
    // because -2147483648 must stay reachable; without a minus sign the final clamp brings it down
    // to 2147483647.
    value = std::min<long long>(value * 10 + (c - '0'), static_cast<long long>(INT_MAX) + 1);
  }
  if (negative) value = -value;
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace

bool ReadBoolSetting(SettingsStore& store, const std::string& section, const std::string& key,
                     bool defaultValue) {
  std::optional<std::string> value = store.Read(section, key);
  if (!value) return defaultValue;
  std::string v = AnsiLower(Trimmed(*value));
  if (v.empty()) return defaultValue;
  // The "-1" that BoolSettingText writes for most keys therefore reads back as true.
  return v != "0" && v != "false";
}

int ReadEnumSetting(SettingsStore& store, const std::string& section, const std::string& key,
                    int defaultValue, int minimum, int maximum) {
  int value = ReadIntSetting(store, section, key, defaultValue);
  // A value out of range is replaced, not clamped: with 0..3 and a default of 1, a stored 7 gives
  // 1. Text without a number arrives here as 0 and is accepted when the range includes 0.
  return value < minimum || value > maximum ? defaultValue : value;
}

int ReadIntSetting(SettingsStore& store, const std::string& section, const std::string& key,
                   int defaultValue) {
  std::optional<std::string> value = store.Read(section, key);
  // Blank text is caught here because LeadingInteger would turn it into 0 instead of the default.
  if (!value || Trimmed(*value).empty()) return defaultValue;
  return LeadingInteger(*value);
}

std::string ReadTextSetting(SettingsStore& store, const std::string& section,
                            const std::string& key, const std::string& defaultValue) {
  std::optional<std::string> value = store.Read(section, key);
  std::string text = value ? *value : defaultValue;
  if (text.size() > kTextSettingLength) text.resize(kTextSettingLength);
  return text;
}

double ReadNumberSetting(SettingsStore& store, const std::string& section, const std::string& key,
                         double defaultValue) {
  std::optional<std::string> value = store.Read(section, key);
  if (!value) return defaultValue;
  // Independent of the locale: the desktop program runs under the user's, where the
  // decimal sign may be a comma, but the file always has a period.
  std::string text = Trimmed(*value);
  const char* begin = text.data();
  // from_chars does not accept a leading plus sign, so it is stepped over.
  if (!text.empty() && text[0] == '+') ++begin;
  double number = 0;
  auto result = std::from_chars(begin, text.data() + text.size(), number);
  // from_chars stops at the first character that does not fit, so "12.5 cm" gives 12.5. The
  // default is returned for text that does not start with a number, for a number outside the range
  // of double, and for "inf" or "nan".
  if (result.ec != std::errc() || !std::isfinite(number)) return defaultValue;
  return number;
}

void WriteSetting(SettingsStore& store, const std::string& section, const std::string& key,
                  const std::string& value) {
  store.Write(section, key, value);
}

void WriteSetting(SettingsStore& store, const std::string& section, const std::string& key,
                  int value) {
  store.Write(section, key, std::to_string(value));
}

void WriteSetting(SettingsStore& store, const std::string& section, const std::string& key,
                  double value) {
  store.Write(section, key, NumberText(value));
}

std::string NumberText(double value) {
  // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308, so
  // the buffer always suffices and the error code needs no check.
  char buf[64];
  auto result = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, result.ptr);
}

std::string BoolSettingText(std::string_view key, bool value) {
  if (TextEquals(key, "WinWord") || TextEquals(key, "FontBold") || TextEquals(key, "FontItalic"))
    return value ? "True" : "False";
  if (TextEquals(key, "Gray")) return value ? "1" : "0";
  return value ? "-1" : "0";
}

void WriteBoolSetting(SettingsStore& store, const std::string& section, const std::string& key,
                      bool value) {
  store.Write(section, key, BoolSettingText(key, value));
}

WindowPlacement RestoreWindowPosition(const WindowPlacement& remembered,
                                      const WindowPlacement& current, bool sizable,
                                      double screenWidth, double screenHeight) {
  WindowPlacement p = remembered;
  if (!sizable || p.width <= 0) p.width = current.width;
  if (!sizable || p.height <= 0) p.height = current.height;
  // The size is limited before the position is worked out, so that screenWidth - p.width cannot be
  // negative. On a screen 1000 wide, left 900 with width 300 then becomes left 700.
  p.width = std::min(p.width, screenWidth);
  p.height = std::min(p.height, screenHeight);
  if (p.left + p.width > screenWidth) p.left = screenWidth - p.width;
  if (p.top + p.height > screenHeight) p.top = screenHeight - p.height;
  // Raising a negative position to 0 cannot push the far edge off the screen, since the size is
  // already at most the screen's.
  p.left = std::max(p.left, 0.0);
  p.top = std::max(p.top, 0.0);
  return p;
}

WindowPlacement ReadWindowPosition(SettingsStore& store, const std::string& windowName,
                                   const WindowPlacement& current) {
  const std::string section = "WindowPosition";
  // Each key falls back on its own, so a window saved without a size gets its remembered position
  // and its current size.
  return {ReadNumberSetting(store, section, windowName + ".Left", current.left),
          ReadNumberSetting(store, section, windowName + ".Top", current.top),
          ReadNumberSetting(store, section, windowName + ".Width", current.width),
          ReadNumberSetting(store, section, windowName + ".Height", current.height)};
}

WindowPlacement RestoreWindowPosition(SettingsStore& store, const std::string& windowName,
                                      const WindowPlacement& current, bool sizable,
                                      double screenWidth, double screenHeight) {
  return RestoreWindowPosition(ReadWindowPosition(store, windowName, current), current, sizable,
                               screenWidth, screenHeight);
}

void SaveWindowPosition(SettingsStore& store, const std::string& windowName,
                        const WindowPlacement& placement, bool normalState, bool sizable) {
  // The stored placement stays untouched, so the last normal one is what gets restored.
  if (!normalState) return;
  const std::string section = "WindowPosition";
  WriteSetting(store, section, windowName + ".Left", placement.left);
  WriteSetting(store, section, windowName + ".Top", placement.top);
  if (!sizable) return;
  WriteSetting(store, section, windowName + ".Width", placement.width);
  WriteSetting(store, section, windowName + ".Height", placement.height);
}

}  // namespace qm
