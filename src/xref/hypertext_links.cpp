/*
 * Answers what the hypertext view needs to know about a link: which one lies under a position, how
 * to describe it, where it leads and what its menus hold. HitTest gives an index into the display
 * list, and the entry found there has a kind that selects the table its target indexes.
 * Procedures, global and module identifiers, and locals are numbered separately, so a target means
 * nothing without its kind. Indexes are mostly checked against their table first, and a bad one
 * gives an empty description or a destination that does not move.
 */
#include "xref/hypertext_links.h"

#include "parser/form_text.h"
#include "platform/ansi_text.h"
#include "project/file_table.h"
#include "symbols/declaration_text.h"
#include "symbols/procedure_table.h"
#include "symbols/procedure_title.h"
#include "xref/call_graph.h"

namespace qm {

namespace {

bool ValidProc(const Context& ctx, int p) { return p >= 1 && p <= ctx.ProcCount(); }
bool ValidFile(const Context& ctx, int f) { return f >= 1 && f <= ctx.FileCount(); }
// Both identifier tables count from 1, so the same number can be valid in each and name different
// identifiers; local must match the table the index came from.
bool ValidIdent(const Context& ctx, int i, bool local) {
  return i >= 1 && i <= (local ? ctx.locals.Count() : ctx.idents.Count());
}
// Does no range check: call ValidIdent with the same arguments first.
const IdentRecord& IdentOf(const Context& ctx, int i, bool local) {
  return local ? ctx.locals[i] : ctx.idents[i];
}

// A single ampersand in a Windows caption marks an access key and is not drawn, so "A & B" has to
// become "A && B".
std::string DoubleAmpersands(std::string_view text) {
  std::string out;
  for (char c : text) {
    out += c;
    if (c == '&') out += '&';
  }
  return out;
}

std::string NameWithoutDirectory(const Context& ctx, int file) {
  if (!ValidFile(ctx, file)) return "";
  return std::string(form_text::NameWithExtension(ctx.files[file].Name, ctx.run.codePage));
}

std::string TrimmedName(const IdentRecord& ident) { return std::string(RightTrim(ident.Name)); }

}  // namespace

// Relies on the list being in ascending line order, since the search stops at the first entry past
// the line. The column is 1-based with tabs expanded, as in the entries.
int HitTest(const DisplayList& list, int line, int column) {
  for (int i = 1; i <= list.Count(); ++i) {
    const DisplayRef& ref = list[i];
    if (ref.line > line) break;
    if (ref.line < line || ref.kind == kDisplayHighlightOnly || ref.kind == kDisplayFileName) continue;
    // The end is exclusive: a name at column 5 with length 3 is hit at columns 5, 6 and 7.
    if (column >= ref.column && column < ref.column + ref.length) return i;
  }
  return -1;
}

LinkDescription DescribeLink(const Context& ctx, const DisplayRef& ref, int currentFile) {
  LinkDescription d;
  switch (ref.kind) {
    case kDisplaySameFileProc:
    case kDisplayOtherFileProc:
    case kDisplayDllProc:
      if (!ValidProc(ctx, ref.target)) break;
      d.descr = ProcKindText(ctx, ref.target) + " " + ref.name;
      // The file is named just for a procedure outside the current file; otherwise it stays empty.
      if (ctx.procs[ref.target].FileIndex != currentFile)
        d.file = "File: " + NameWithoutDirectory(ctx, ctx.procs[ref.target].FileIndex);
      break;
    case kDisplayGlobalIdent:
      if (!ValidIdent(ctx, ref.target, false)) break;
      d.descr = IdentDeclText(ctx, ctx.idents[ref.target]);
      d.file = "File: " + NameWithoutDirectory(ctx, ctx.idents[ref.target].FileIndex);
      break;
    case kDisplayModuleIdent:
      if (!ValidIdent(ctx, ref.target, false)) break;
      d.descr = IdentDeclText(ctx, ctx.idents[ref.target]);
      d.file = "module-level";
      break;
    case kDisplayLocalIdent:
      if (!ValidIdent(ctx, ref.target, true)) break;
      d.descr = IdentDeclText(ctx, ctx.locals[ref.target]);
      d.file = "local";
      break;
    default:
      break;
  }
  // Doubling comes last, once for the finished texts, so that ampersands from names and
  // declarations are covered alike and none is doubled twice.
  d.descr = DoubleAmpersands(d.descr);
  d.file = DoubleAmpersands(d.file);
  return d;
}

// Leads to the text that declares the identifier: the current procedure for a local, the
// declarations section of its file for any other. The highlight is filled in before the file is
// checked, so callers must go by moves and not by a non-empty highlight.
HypertextDestination IdentDeclarationDestination(const Context& ctx, int ident, bool local,
                                                 int currentFile, int currentProc) {
  HypertextDestination to;
  if (!ValidIdent(ctx, ident, local)) return to;
  const IdentRecord& record = IdentOf(ctx, ident, local);
  to.highlight = TrimmedName(record);
  if (local) {
    to.file = currentFile;
    to.proc = currentProc;
  } else {
    if (!ValidFile(ctx, record.FileIndex) || !ctx.files[record.FileIndex].DeclProc) return to;
    to.file = record.FileIndex;
    to.proc = ctx.files[record.FileIndex].DeclProc;
  }
  to.moves = true;
  return to;
}

HypertextDestination FollowLinkDestination(const Context& ctx, const DisplayRef& ref,
                                           int currentFile, int currentProc) {
  HypertextDestination to;
  switch (ref.kind) {
    case kDisplayInDeclarations:
      // A name in a declarations section is already at its declaration, so the view stays where it
      // is and highlights the name.
      to = {true, currentFile, currentProc, ref.name};
      break;
    case kDisplayLocalIdent:
      to = IdentDeclarationDestination(ctx, ref.target, true, currentFile, currentProc);
      break;
    case kDisplayGlobalIdent:
    case kDisplayModuleIdent:
      to = IdentDeclarationDestination(ctx, ref.target, false, currentFile, currentProc);
      break;
    case kDisplaySameFileProc:
    case kDisplayOtherFileProc:
    case kDisplayDllProc: {
      if (!ValidProc(ctx, ref.target)) break;
      const ProcRecord& proc = ctx.procs[ref.target];
      // A DLL procedure has no Basic body to show, so the link goes to the declarations section of
      // the module holding its Declare, with the declared name highlighted. Without a Declare
      // entry or such a section the destination does not move.
      if (proc.IsDeclare) {
        int d = DeclareOfProcedure(ctx, ref.target);
        if (!d) break;
        int file = ctx.declares[d].DeclaringFile;
        if (!ValidFile(ctx, file) || !ctx.files[file].DeclProc) break;
        to = {true, file, ctx.files[file].DeclProc, std::string(RightTrim(ctx.declares[d].Proc.Name))};
      } else {
        to = {true, proc.FileIndex, ref.target, ""};
      }
      break;
    }
    default:
      break;
  }
  return to;
}

LinkMenuKind LinkMenuOf(const DisplayRef& ref) {
  switch (ref.kind) {
    case kDisplaySameFileProc:
    case kDisplayOtherFileProc:
    case kDisplayDllProc:
      return LinkMenuKind::Procedure;
    case kDisplayGlobalIdent:
    case kDisplayModuleIdent:
      return LinkMenuKind::Identifier;
    case kDisplayLocalIdent:
      return LinkMenuKind::LocalIdentifier;
    case kDisplayInDeclarations:
      // In a declarations section the kind alone does not tell procedures from identifiers;
      // subKind 1 marks a procedure.
      return ref.subKind == 1 ? LinkMenuKind::Procedure : LinkMenuKind::Identifier;
    default:
      return LinkMenuKind::None;
  }
}

ProcPopupContent BuildProcPopup(const Context& ctx, int proc, bool currentIsDeclarations) {
  ProcPopupContent popup;
  std::string title = ProcedureTitle(ctx, proc);
  popup.refCaption = "&References to " + title + "...";
  popup.declCaption = "&Declaration of " + title;
  popup.declVisible = !currentIsDeclarations;
  return popup;
}

// Collects the recorded uses by one pass over the whole reference table, keeping its order. An
// invalid index returns just the local flag, with no caption or references.
IdentPopupContent BuildIdentPopup(const Context& ctx, int ident, bool local) {
  IdentPopupContent popup;
  popup.local = local;
  if (!ValidIdent(ctx, ident, local)) return popup;
  const IdentRecord& record = IdentOf(ctx, ident, local);
  popup.headCaption = IdentDeclText(ctx, record) + "\t" +
                      (local ? std::string("[local]")
                             : "[declared in " + FileDisplayName(ctx, record.FileIndex) + "] ");
  for (int i = 1; i <= ctx.identRefs.Count(); ++i) {
    const IdentRef& use = ctx.identRefs[i];
    if (use.IdentIndex != ident || use.IsLocal != local) continue;
    // Tested before adding, so further is set when a use beyond the limit really exists; exactly
    // kMaxPopupReferences uses leave it false.
    if (static_cast<int>(popup.references.size()) == kMaxPopupReferences) {
      popup.further = true;
      break;
    }
    PopupReference item;
    item.proc = use.ProcIndex;
    item.caption = (use.IsReference ? "Reference: " : "Assignment: ") + ProcedureTitle(ctx, use.ProcIndex);
    // The uses of a local need no file name, as they lie in one procedure.
    if (!local && ValidProc(ctx, use.ProcIndex))
      item.caption += "\t[" + FileDisplayName(ctx, ctx.procs[use.ProcIndex].FileIndex) + "]";
    popup.references.push_back(std::move(item));
  }
  return popup;
}

std::vector<CallerLine> CalledByLines(const Context& ctx, int proc) {
  std::vector<CallerLine> lines;
  for (int caller : CallersOf(ctx, proc)) {
    // Callers come in procedure-table order, so a repeated caller could only follow itself and
    // comparing with the last line is enough.
    if (!lines.empty() && lines.back().proc == caller) continue;
    lines.push_back({ProcedureTitle(ctx, caller) + "\t" + FileDisplayName(ctx, ctx.procs[caller].FileIndex), caller});
  }
  return lines;
}

std::string CalledByCaption(const Context& ctx, int proc) {
  return "Procedures that call " + ProcedureTitle(ctx, proc);
}

}  // namespace qm
