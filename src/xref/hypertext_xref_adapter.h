// The resolver's display list, style table and highlight name as the hypertext view
// reaches them. STAND-IN: until the resolver's display list is merged, this header
// carries copies of its types and an empty ListProcedureReferences; once
// "xref/xref_state.h" exists the real ones are used and the stand-in part goes.
#pragma once

#include "project/context.h"

#if __has_include("xref/xref_state.h")

#include "xref/display_references.h"
#include "xref/hypertext_palette.h"
#include "xref/xref_state.h"

namespace qm {
inline XrefState& HypertextXref(Context& ctx) { return ctx.xref; }
inline const XrefState& HypertextXref(const Context& ctx) { return ctx.xref; }
}  // namespace qm

#else  // STAND-IN until the resolver's display list lands

#include <array>
#include <cstdint>
#include <map>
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
  kDisplayHighlightOnly = 7,
  kDisplayFileName = 8,
  kDisplayInDeclarations = 9,
};

struct DisplayRef {
  std::uint32_t color = 0;
  std::string name;
  int line = 0;
  int column = 0;
  int length = 0;
  std::uint8_t kind = 0;
  std::uint8_t subKind = 0;
  int target = 0;
  bool underline = false;
  bool dead = false;
  bool highlighted = false;
};

struct DisplayList {
  std::vector<DisplayRef> refs = std::vector<DisplayRef>(1);
  int firstLineToShow = 0;
  int lineCount = 0;
  int Count() const { return static_cast<int>(refs.size()) - 1; }
  const DisplayRef& operator[](int i) const { return refs[static_cast<size_t>(i)]; }
};

struct HypertextStyle {
  std::uint8_t colorIndex = 0;
  bool underline = false;
};

inline constexpr std::array<HypertextStyle, 10> kDefaultHypertextStyles = {{
    {0, false}, {2, true}, {5, true}, {12, true}, {5, true},
    {2, true}, {3, false}, {12, false}, {6, false}, {0, false},
}};

inline constexpr std::array<std::uint32_t, 16> kPalette16 = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};
inline std::uint32_t PaletteColor(int index) {
  return (index >= 0 && index < 16) ? kPalette16[static_cast<size_t>(index)] : kPalette16[0];
}

struct XrefState {
  std::array<HypertextStyle, 10> styles = kDefaultHypertextStyles;
  bool strikeOutDead = true;
  std::string highlightName;
  DisplayList display;
};

// STAND-IN storage keyed by context, only until the context carries the resolver state.
inline XrefState& HypertextXref(const Context& ctx) {
  static std::map<const Context*, XrefState> states;
  return states[&ctx];
}

inline const DisplayList& ListProcedureReferences(Context& ctx, int, int) {
  XrefState& x = HypertextXref(ctx);
  x.display = DisplayList{};
  x.highlightName.clear();
  return x.display;
}

}  // namespace qm

#endif
