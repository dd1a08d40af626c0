/*
 * Stores the project code page as one settings entry that reading and writing share, and words the
 * message for a refused value.
 */
#include "app/code_page_setting.h"

#include "platform/settings.h"

namespace qm {

namespace {

constexpr char kSection[] = "Options";
constexpr char kKey[] = "CodePage";

}  // namespace

int ReadCodePageSetting(SettingsStore& settings) {
  std::optional<std::string> value = settings.Read(kSection, kKey);
  // A missing entry and one CodePage::Parse rejects both become nullopt here, so either gives the
  // default.
  std::optional<int> number = value ? CodePage::Parse(*value) : std::nullopt;
  return number ? *number : CodePage::kDefault;
}

void WriteCodePageSetting(SettingsStore& settings, int codePage) {
  WriteSetting(settings, kSection, kKey, codePage);
}

std::string CodePageUsageError(const std::string& switchName, const std::string& given) {
  return switchName + " " + given + ": not a Windows ANSI code page; use one of " +
         CodePage::AcceptedText();
}

}  // namespace qm
