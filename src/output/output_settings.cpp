#include "output/output_settings.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/ansi_text.h"
#include "platform/settings_store.h"

namespace qm {

namespace {

// "0" and "false" are false, a missing or empty value is the default, anything else true.
bool ReadBool(SettingsStore& s, const char* section, const char* key, bool def) {
  std::optional<std::string> v = s.Read(section, key);
  if (!v) return def;
  std::string t = AnsiLower(TrimBlanks(*v));
  if (t.empty()) return def;
  return !(t == "0" || t == "false");
}

// The leading integer of the value; a missing key gives the default, a value that is
// not a number 0, as the settings file reader does.
long ReadInt(SettingsStore& s, const char* section, const char* key, long def) {
  std::optional<std::string> v = s.Read(section, key);
  if (!v) return def;
  return std::strtol(std::string(TrimBlanks(*v)).c_str(), nullptr, 10);
}

long ReadEnum(SettingsStore& s, const char* section, const char* key, long def, long lo, long hi) {
  long v = ReadInt(s, section, key, def);
  return v < lo || v > hi ? def : v;
}

std::string ReadText(SettingsStore& s, const char* section, const char* key, const char* def) {
  std::optional<std::string> v = s.Read(section, key);
  if (!v) return def;
  return v->substr(0, 255);
}

}  // namespace

OutputSettings ReadOutputSettings(SettingsStore& s) {
  OutputSettings out;
  out.fileType = static_cast<int>(ReadEnum(s, "Output", "File type", 0, 0, 2));
  out.useWordStyles = ReadBool(s, "Output", "WinWord", false);
  out.grayWindows = ReadBool(s, "Output", "Gray", false);
  out.enhancedDisplay = ReadBool(s, "Options", "EnhancedDisplay", true);
  out.printerFont.name = ReadText(s, "Printer", "FontName", "Courier New");
  out.printerFont.size = static_cast<double>(ReadInt(s, "Printer", "FontSize", 9));
  out.printerFont.bold = ReadBool(s, "Printer", "FontBold", false);
  out.printerFont.italic = ReadBool(s, "Printer", "FontItalic", false);
  return out;
}

void WriteFileTypeSetting(SettingsStore& s, int fileType) {
  s.Write("Output", "File type", std::to_string(fileType));
}

}  // namespace qm
