// One file of the open project: its path, kind flags, counts and table ranges.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qm {

inline constexpr int kMaxCalledBy = 200;
inline constexpr int kMaxCalls = 50;

struct FileRecord {
  std::string Name;  // full upper-case DOS path, or a bare library name
  int DeclProc = 0;  // procedure index of the file's declarations section; 0 = none
  std::array<std::int16_t, kMaxCalledBy + 1> CalledBy{};  // 1..200 used
  int CalledByCount = 0;
  std::array<std::int16_t, kMaxCalls + 1> Calls{};  // 1..50 used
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
  // Why a source file that exists could not be read ("Permission denied"); empty when
  // it was read, or is not there.
  std::string ReadError;
  std::int32_t CodeLines = 0;
};

}  // namespace qm
