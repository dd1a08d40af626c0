// The setting of the code page projects are read in: "Options" / "CodePage".
#pragma once

#include <string>

#include "model/context.h"
#include "platform/settings_store.h"

namespace qm {

// The code page the settings name; 1252 when none is set or the value is no accepted
// code page.
int ReadCodePageSetting(SettingsStore& settings);
void WriteCodePageSetting(SettingsStore& settings, int codePage);
// "--codepage 1234: not a Windows ANSI code page; use one of 874, ...".
std::string CodePageUsageError(const std::string& switchName, const std::string& given);

}  // namespace qm
