// Records of the symbol tables: procedures, identifiers, declares, the global
// procedure index and the controls of forms. Texts are stored as FixedText keeps them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/callee_list.h"

namespace qm {

inline constexpr int kMaxCallees = 50;

enum PropertyKind : std::uint8_t { kNoProperty = 0, kPropertyGet = 1, kPropertyLet = 2, kPropertySet = 3 };

struct ProcRecord {
  std::string Name;  // 64; "(declarations)" or "(declarations of form X)" for a section
  int StartLine = 0;
  std::int32_t FilePos = 0;  // 1-based byte position of the text (comment block or header)
  int LineCount = 0;
  int FileIndex = 0;
  bool IsPublic = false;
  bool IsFunction = false;
  bool IsDeclarations = false;
  bool IsDeclare = false;
  // Visual Basic 5/6: reached through an object only, so never in the global index.
  bool IsFriend = false;
  // Visual Basic 5/6: named by AddressOf, so called by what it is handed to, with the
  // parameters that caller passes.
  bool IsCallback = false;
  std::uint8_t PropertyKind = kNoProperty;
  // 1..50 used. 32-bit: the procedure table is not capped at 16-bit indexes, and a
  // wrapped index would silently lose a call.
  CalleeList Callees;
  int CalleeCount = 0;
  int FirstLocal = 0;  // 0 = none
  int LastLocal = 0;
  int Complexity = 0;
  std::uint8_t MaxLoopDepth = 0;
  bool IsLive = false;
  bool InTree = false;
};

enum ParamKind : std::uint8_t { kNotParameter = 0, kByRefParameter = 1, kByValParameter = 2 };

// What a module-level identifier of Visual Basic 5/6 declares beyond a variable or a
// constant.
enum IdentKind : std::uint8_t { kPlainIdent = 0, kEventIdent = 1, kEnumMemberIdent = 2 };

struct IdentRecord {
  std::string Name;      // 64
  std::string TypeName;  // 64; empty when none
  int TypeFile = 0;
  std::uint8_t TypeIsModule = 0;
  bool IsConst = false;
  bool IsGlobal = false;
  // 60; array bounds with parentheses, or a constant's value text; 180 for an event's
  // parameter list with its parentheses
  std::string Bounds;
  int FileIndex = 0;
  int ProcIndex = 0;  // locals: the owning procedure; 0 for module level
  std::uint8_t ParamKind = kNotParameter;
  std::uint8_t Kind = kPlainIdent;  // an enum member is also IsConst, its enum the TypeName
  int RefCount = 0;
  int AssignCount = 0;
  int SelfIndex = 0;  // module level: index in the non-local table
  // Line of the code the identifier is declared on, counted as StartLine is (a
  // parameter: its procedure's header line); 0 when unknown.
  int DeclLine = 0;
};

struct PublicProcEntry {
  std::string Name;  // 64, trimmed
  int ProcIndex = 0;
};

struct DeclareRecord {
  std::string EntryName;  // 64: the alias, else the procedure name
  ProcRecord Proc;
  int DeclaringFile = 0;
  std::string DeclText;  // 180: the statement as written
};

struct ControlRecord {
  std::string Name;         // 64
  std::string DisplayName;  // 72: Name, or Name(index) for an array member
  std::string TypeName;     // 64
  int Index = 0;
  bool IsArrayMember = false;
  int Level = 0;
  std::string PictureFile;  // 75
  std::int32_t PictureOffset = 0;
  std::string PictureProperty;  // 40
};

}  // namespace qm
