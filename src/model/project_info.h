// The open project's own data: its file, title, icon form and version texts.
#pragma once

#include <string>

namespace qm {

struct ProjectInfo {
  std::string File;   // the project file being analysed, upper case
  std::string Title;  // initially the base name of the project file
  bool TitleGiven = false;
  std::string IconForm;
  float VbVersion = 3;  // 3 for a .MAK project, 4 for a .VBP project
  std::string VersionProductName;
  std::string Version;  // "major.minor.revision", .VBP only
  int SourceFileCount = 0;
};

}  // namespace qm
