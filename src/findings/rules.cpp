/*
 * Holds the one table of rules and answers lookups in it by RuleId, by id or name, and for the
 * level texts. A rule's position in the table equals the number of its RuleId, which is checked at
 * compile time, so going from a RuleId to its rule or index is a cast, while FindRule has to
 * search. ParseLevel compares with what LevelName returns, so each spelling is written once. The
 * table is constant and nothing is set up at run time, so the functions can be called in any order
 * and from several threads.
 */
#include "findings/rules.h"

#include <array>

#include "platform/ansi_text.h"

namespace qm {

namespace {

using enum FindingLevel;

// The array takes its size from the entries, so a forgotten one makes it shorter instead of
// leaving a blank Rule at the end. A new rule needs its enumerator in RuleId and its entry here at
// the same position; if it goes after the last one, kRuleCount must name the new last enumerator.
// The texts are literals, so views of them stay valid for the whole run.
constexpr std::array kRules = {
    Rule{RuleId::kDeadProcedure, "QM1001", "dead-procedure", kWarning,
         "Procedure that no live code calls.",
         "A procedure that is neither an entry point (the startup procedure, an event "
         "procedure) nor called from a procedure that is live.",
         "Delete the procedure, or call it from live code if it is meant to run."},
    Rule{RuleId::kDeadVariable, "QM1002", "dead-variable", kWarning,
         "Variable that is never read.",
         "A variable that no live or dead code reads. When it is only assigned, the "
         "message says so. Locals of event procedures are left out.",
         "Delete the variable and its assignments."},
    Rule{RuleId::kDeadConstant, "QM1003", "dead-constant", kWarning,
         "Constant that is never used.",
         "A constant that no procedure uses. Uses in declarations sections (in another "
         "constant's value or an array bound) do not count.",
         "Delete the constant."},
    Rule{RuleId::kDeadParameter, "QM1004", "dead-parameter", kNote,
         "Parameter that is never used.",
         "A parameter that the procedure never reads. A ByRef parameter that is assigned "
         "passes a value back and counts as used. Parameters of event procedures are left "
         "out, since the event fixes them.",
         "Delete the parameter and the arguments that callers pass for it."},
    Rule{RuleId::kUnusedDeclare, "QM1005", "unused-declare", kWarning,
         "Declared DLL procedure that is never called.",
         "A Declare statement whose procedure no live code calls.",
         "Delete the Declare statement."},
    Rule{RuleId::kNeedlessGlobal, "QM1006", "needless-global", kNote,
         "Public name used only in its own module.",
         "A public procedure, variable or constant that only its own module uses, so it "
         "could be private. Dead ones and the startup procedure are left out.",
         "Declare it Private (Dim or Const in a Visual Basic 3 module)."},
    Rule{RuleId::kUnusedLibrary, "QM1007", "unused-library", kWarning,
         "DLL that no file calls.",
         "A library that the project declares procedures from, none of which live code "
         "calls. The program may not need to ship it.",
         "Delete its Declare statements, and drop the library from the setup."},
    Rule{RuleId::kNoOptionExplicit, "QM1101", "no-option-explicit", kWarning,
         "File without Option Explicit.",
         "A Basic file with no Option Explicit statement, so a misspelt name becomes a "
         "new Variant variable instead of an error.",
         "Add Option Explicit to the file's declarations section."},
    Rule{RuleId::kVariantByDefault, "QM1102", "variant-by-default", kNote,
         "Variable with no type.",
         "A variable or parameter declared without As, which makes it a Variant.",
         "Give it a type with As."},
    Rule{RuleId::kBinaryFile, "QM1103", "binary-file", kWarning,
         "Basic file saved in binary form.",
         "A form or module saved in the binary format, which cannot be analysed.",
         "Save the file as text in Visual Basic."},
    Rule{RuleId::kHighComplexity, "QM1104", "high-complexity", kWarning,
         "Procedure with cyclomatic complexity of 10 or more.",
         "A procedure with many decisions and loops: hard to read and to test. The message "
         "carries the value.",
         "Split the procedure into smaller ones."},
    Rule{RuleId::kFormWithoutIcon, "QM1105", "form-without-icon", kNote,
         "Minimizable form without an icon.",
         "A form that can be minimised but has no icon of its own, so it shows the default "
         "icon when minimised.",
         "Set the form's Icon property."},
    Rule{RuleId::kExeIconMissing, "QM1106", "exe-icon-missing", kNote,
         "Executable without an icon.",
         "The project takes no icon for its executable from its icon form.",
         "Name an icon form in the project options and give that form an icon."},
    Rule{RuleId::kExeTitleMissing, "QM1107", "exe-title-missing", kNote,
         "Executable without a title.",
         "The project file gives the executable no title.",
         "Set the application title in the project options."},
    Rule{RuleId::kEventNeverRaised, "QM1201", "event-never-raised", kWarning,
         "Event that nothing raises.",
         "An Event declared in a class or form that no RaiseEvent statement raises.",
         "Raise the event where it happens, or delete its declaration."},
};
// Evaluated in the static_assert below. The entry at position 7, for example, must be
// kNoOptionExplicit, though its id is QM1101: positions run on where the ids jump.
constexpr bool InIdOrder() {
  for (size_t i = 0; i < kRules.size(); ++i)
    if (kRules[i].rule != static_cast<RuleId>(i)) return false;
  return true;
}
// Both tests are needed: a table without its last entry is still in order, and only the size shows
// the gap.
static_assert(kRules.size() == kRuleCount && InIdOrder(), "every RuleId has its rule, in id order");

}  // namespace

std::span<const Rule> AllRules() { return kRules; }

// Counts from 0, so kUnusedLibrary gives 6. The same number picks a rule's text in RuleTexts.
int RuleIndexOf(RuleId rule) { return static_cast<int>(rule); }

// There is no range check: rule must be one of the enumerators, or the read goes past the table.
const Rule& RuleOf(RuleId rule) { return kRules[static_cast<size_t>(rule)]; }

// "QM1001" and "dead-procedure" both give kDeadProcedure. An empty text matches no entry, which
// SuppressionOf relies on to end its list of rules.
std::optional<RuleId> FindRule(std::string_view idOrName) {
  for (const Rule& r : kRules)
    if (TextEquals(idOrName, r.id) || TextEquals(idOrName, r.name)) return r.rule;
  return std::nullopt;
}

std::string_view LevelName(FindingLevel level) {
  switch (level) {
    case kNote: return "note";
    case kWarning: return "warning";
    case kError: return "error";
    // Reached by kNone, and by a number that is no enumerator.
    default: return "none";
  }
}

// Case counts here, unlike in FindRule: "Warning" gives kNone. So does "none", which a caller
// therefore cannot tell from an unknown word. A new level must be added to this list as well as to
// LevelName.
FindingLevel ParseLevel(std::string_view text) {
  for (FindingLevel level : {kNote, kWarning, kError})
    if (text == LevelName(level)) return level;
  return kNone;
}

}  // namespace qm
