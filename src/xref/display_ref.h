// The display reference list: the resolved words of one procedure as the hypertext
// view draws them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qm {

enum DisplayKind : std::uint8_t {
  kDisplaySameFileProc = 1,
  kDisplayOtherFileProc = 2,
  kDisplayDllProc = 3,
  kDisplayGlobalIdent = 4,
  kDisplayModuleIdent = 5,
  kDisplayLocalIdent = 6,
  kDisplayHighlightOnly = 7,  // the highlight name where it resolves to nothing
  kDisplayFileName = 8,
  kDisplayInDeclarations = 9,  // subKind 1: a procedure, 0: an identifier
};

struct DisplayRef {
  std::uint32_t color = 0;  // 0x00BBGGRR of the style entry
  std::string name;         // as written in the source, periods removed
  int line = 0;             // 1-based within the text read for the procedure
  int column = 0;           // 1-based in the line with each tab replaced by 8 blanks
  int length = 0;
  std::uint8_t kind = 0;
  std::uint8_t subKind = 0;
  int target = 0;  // procedure, file or identifier index by kind; -1 for kind 7
  bool underline = false;
  bool dead = false;
  bool highlighted = false;
  // What the analysis made of the word: declared there (a Dim or a header names it), not
  // used; or the target of an assignment.
  bool declared = false;
  bool assigned = false;
};

inline constexpr int kMaxDisplayRefs = 32767;

struct DisplayList {
  std::vector<DisplayRef> refs = std::vector<DisplayRef>(1);  // 1-based
  int firstLineToShow = 0;  // 0 = the top
  int lineCount = 0;        // lines read, for the view's status label

  int Count() const { return static_cast<int>(refs.size()) - 1; }
  const DisplayRef& operator[](int i) const { return refs[static_cast<size_t>(i)]; }
};

}  // namespace qm
