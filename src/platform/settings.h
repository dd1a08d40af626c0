// Typed reading and writing of the program's settings (booleans, enumerations,
// integers, texts, real numbers) and the remembered window placements.
#pragma once

#include <string>
#include <string_view>

#include "platform/settings_store.h"

namespace qm {

// Boolean: the value lower-cased and trimmed; "0" and "false" are false, an empty value
// or a missing key gives defaultValue, anything else is true.
bool ReadBoolSetting(SettingsStore& store, const std::string& section, const std::string& key,
                     bool defaultValue);
// Enumeration: the integer value, or defaultValue when the key is missing or the value
// lies outside minimum..maximum.
int ReadEnumSetting(SettingsStore& store, const std::string& section, const std::string& key,
                    int defaultValue, int minimum, int maximum);
// Integer: the leading integer of the value (a value without one reads as 0); a missing
// key or an empty value gives defaultValue.
int ReadIntSetting(SettingsStore& store, const std::string& section, const std::string& key,
                   int defaultValue);
// Text of at most 256 characters; a missing key gives defaultValue (cut likewise).
std::string ReadTextSetting(SettingsStore& store, const std::string& section,
                            const std::string& key, const std::string& defaultValue);
// Real number kept as text; a missing key or a value that is not a number gives
// defaultValue.
double ReadNumberSetting(SettingsStore& store, const std::string& section, const std::string& key,
                         double defaultValue);

// Values are written as text: texts as they are, numbers in decimal.
void WriteSetting(SettingsStore& store, const std::string& section, const std::string& key,
                  const std::string& value);
void WriteSetting(SettingsStore& store, const std::string& section, const std::string& key,
                  int value);
void WriteSetting(SettingsStore& store, const std::string& section, const std::string& key,
                  double value);
// Writes a boolean in the form fixed for its key: "True"/"False" for WinWord, FontBold
// and FontItalic, 1/0 for Gray, -1/0 for every other key.
void WriteBoolSetting(SettingsStore& store, const std::string& section, const std::string& key,
                      bool value);
// The text WriteBoolSetting writes for a key.
std::string BoolSettingText(std::string_view key, bool value);
// The decimal text of a real number, as short as reads back the same ("1200", "12.5").
std::string NumberText(double value);

// A window's position and size in the caller's units (pixels or twips).
struct WindowPlacement {
  double left = 0, top = 0, width = 0, height = 0;
  bool operator==(const WindowPlacement&) const = default;
};

// Where a window goes: the remembered left and top, and when sizable the remembered
// width and height (a size that is not positive keeps the current one); a size larger
// than the screen becomes the screen's; a window reaching past the right or bottom edge
// moves left or up to fit, and a position below 0 becomes 0.
WindowPlacement RestoreWindowPosition(const WindowPlacement& remembered,
                                      const WindowPlacement& current, bool sizable,
                                      double screenWidth, double screenHeight);
// The remembered placement of a window from "WindowPosition"/name + ".Left", ".Top",
// ".Width", ".Height"; missing keys give the current values.
WindowPlacement ReadWindowPosition(SettingsStore& store, const std::string& windowName,
                                   const WindowPlacement& current);
// Reads the remembered placement and fits it to the screen.
WindowPlacement RestoreWindowPosition(SettingsStore& store, const std::string& windowName,
                                      const WindowPlacement& current, bool sizable,
                                      double screenWidth, double screenHeight);
// Remembers a window's placement, only when it is in its normal state (neither
// minimised nor maximised); width and height only for a sizable window.
void SaveWindowPosition(SettingsStore& store, const std::string& windowName,
                        const WindowPlacement& placement, bool normalState, bool sizable);

}  // namespace qm
