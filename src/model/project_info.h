// The open project's own data: its file, title, icon form and version texts, and what a
// Visual Basic 5/6 project file says of the project's type, start-up and name.
#pragma once

#include <string>
#include <vector>

namespace qm {

struct ProjectInfo {
  std::string File;   // the project file being analysed, upper case
  std::string Title;  // initially the base name of the project file
  bool TitleGiven = false;
  std::string IconForm;
  // 3 for a .MAK project, 4 for a .VBP project, 5 for a .VBP of Visual Basic 5 or 6 (one
  // value for both: their files have the same formats).
  float VbVersion = 3;
  std::string VersionProductName;
  std::string Version;  // "major.minor.revision", .VBP only
  int SourceFileCount = 0;
  // Version 5 only; empty in any other project, whatever its project file holds.
  std::string ProjectType;  // Type: "Exe", "OleExe", "OleDll" or "Control"
  std::string Startup;      // "Sub Main", a form's name or "(None)"; "" = no Startup key
  std::string ProjectName;  // Name
  // Files that could not be read as what the project file says they are, each as
  // "NAME: why"; named in one message when the analysis ends.
  std::vector<std::string> MisreadFiles;
};

}  // namespace qm
