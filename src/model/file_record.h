// One file of the open project: its path, kind flags, counts and table ranges.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/callee_list.h"

namespace qm {

inline constexpr int kMaxCalledBy = 200;
inline constexpr int kMaxCalls = 50;

struct FileRecord {
  std::string Name;  // full upper-case DOS path, or a bare library name
  int DeclProc = 0;  // procedure index of the file's declarations section; 0 = none
  // 1-based file indexes: at most 200 used by and 50 uses in a Visual Basic 3/4 project.
  CalleeList CalledBy;
  int CalledByCount = 0;
  CalleeList Calls;
  int CallsCount = 0;
  bool IsBasic = false;
  bool IsLibrary = false;
  bool IsForm = false;
  bool IsClass = false;
  // Form-like files of Visual Basic 5/6 (IsForm is set as well: they have a form header,
  // controls and event procedures like a form).
  bool IsUserControl = false;   // .CTL
  bool IsPropertyPage = false;  // .PAG
  bool IsUserDocument = false;  // .DOB
  bool IsDesigner = false;      // .DSR
  bool IsExposed = false;       // Attribute VB_Exposed = True: public outside the project
  bool IsPredeclared = false;   // Attribute VB_PredeclaredId = True
  int FirstControl = 0;  // 0 = none
  int LastControl = 0;
  bool HasOptionExplicit = false;
  bool MinButton = false;
  bool IsMDIChild = false;
  bool IsMDIForm = false;
  bool InTree = false;
  std::string FormName;
  std::string ModuleName;
  bool IsBinary = false;
  float FormatVersion = 0;
  int FirstGlobalIdent = 0;
  int GlobalIdentCount = 0;
  bool Unchanged = false;
  // The file's size when the project was read (0: not there): how long its parse may
  // hold up the thread that does it.
  std::int64_t BytesOnDisk = 0;
  // Small enough for the window's thread to parse or scan while it would wait for a
  // worker: well under a millisecond, so a click on Stop is still answered at once.
  bool QuickToPrepare() const { return BytesOnDisk <= 64 * 1024; }
  // Why a source file that exists could not be read ("Permission denied"); empty when
  // it was read, or is not there.
  std::string ReadError;
  std::int32_t CodeLines = 0;
  // Visual Basic 5/6: the variables declared WithEvents (their name_Event procedures
  // are event procedures) and the interfaces named by Implements, as written.
  std::vector<std::string> WithEventsNames;
  std::vector<std::string> ImplementsNames;
  // Visual Basic 5/6, a project named by a project reference and found: its Name= and
  // its public classes, which this project's code names as types (Other.CLogger).
  std::string ReferencedProjectName;
  std::vector<std::string> ReferencedClasses;
  // Lines before the code (form description, class block, Attribute lines): line n of
  // the code, as the tables count it, is line HeaderLines + n of the file.
  int HeaderLines = 0;
  // The text holds "quillmap" in some case, so it may hold suppression comments.
  bool MentionsQuillmap = false;
};

}  // namespace qm
