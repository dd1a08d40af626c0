/*
 * Finds the help text for a statistics label in two steps. StatisticValueLabelOf turns the name of
 * any known label into that of its value label, and StatisticHelpText turns that into the text. A
 * caption's name must take the first step, since the second knows value labels only. An unknown
 * name gives an empty result in both, so they can be chained without a check between them.
 */
#include "app/desktop/statistics_help.h"

#include <array>
#include <utility>

namespace qm {

namespace {

// Caption label -> value label.
constexpr std::array<std::pair<std::string_view, std::string_view>, 19> kLabelOwners{{
    {"AllFiles", "AllFiles"},
    {"lAllFiles", "AllFiles"},
    {"BinaryFiles", "BinaryFiles"},
    {"BinaryFilesLabel", "BinaryFiles"},
    {"SourceFiles", "SourceFiles"},
    {"lSourceFiles", "SourceFiles"},
    {"SourceSize", "SourceSize"},
    {"lSourceSize", "SourceSize"},
    {"kbSourceSize", "SourceSize"},
    {"SourceLines", "SourceLines"},
    {"lblSource", "SourceLines"},
    {"Procedures", "Procedures"},
    {"lProcedures", "Procedures"},
    {"VarsAndConsts", "VarsAndConsts"},
    {"lVarsAndConsts", "VarsAndConsts"},
    {"LocalVarsAndConsts", "LocalVarsAndConsts"},
    {"lLocalVarsAndConsts", "LocalVarsAndConsts"},
    {"iRefs", "iRefs"},
    {"lIFDeps", "iRefs"},
}};

}  // namespace

// Value labels are listed as their own owners, so "iRefs" and "lIFDeps" both give "iRefs". The
// result points at the table's literals and not into labelName, so it stays valid after the
// caller's string is gone.
std::string_view StatisticValueLabelOf(std::string_view labelName) {
  for (const auto& [label, owner] : kLabelOwners)
    if (label == labelName) return owner;
  return {};
}

std::string StatisticHelpText(const Context& ctx, std::string_view valueLabel) {
  // TEMPORARY ADAPTER: replace with the analysis driver's help texts when they land.
  if (valueLabel == "AllFiles")
    return "Files: The number of all files in your project, including VBX, OCX, FRX and DLL files.";
  if (valueLabel == "SourceFiles")
    return "Source files: The number of Visual Basic form and code files in your project";
  if (valueLabel == "BinaryFiles")
    return "Binary files: The number of VB form and code files saved as binary. Applies to VB "
           "3.0 projects only. In VB 4.0, this should always be 0.";
  if (valueLabel == "SourceSize")
    return "Source size: The total size of your Visual Basic form and code files";
  if (valueLabel == "SourceLines") return "Source lines: The lines of code in your project.";
  // The one text that depends on the project: from VbVersion 4 on it mentions property procedures
  // too.
  if (valueLabel == "Procedures")
    return ctx.project.VbVersion >= 4
               ? "Procedures: The number of subs and functions in your project, including "
                 "property subs and functions."
               : "Procedures: The number of subs and functions in your project.";
  if (valueLabel == "VarsAndConsts")
    return "Vars & consts: The number of variables and constants, excluding any procedure-level "
           "ones.";
  if (valueLabel == "LocalVarsAndConsts")
    return "Local vars & consts: The number of procedure-level variables, constants and "
           "parameters";
  if (valueLabel == "iRefs")
    return "Var & const references: The number of variable and constant references + "
           "assignments.";
  // A value label added to kLabelOwners needs a branch of its own above, or its help text comes
  // out empty.
  return {};
}

}  // namespace qm
