/*
 * Matches typed text against the procedures or files of the project and sorts the entries into
 * exact matches, loose matches and hints. Both Find functions trim the text, fill the three lists
 * in one pass over a table counted from 1, and leave the verdict to Decide. An entry goes into the
 * strongest group it fits and no other. Comparisons go through the code page of the run.
 */
#include "reports/report_name_lookup.h"

#include <functional>

#include "platform/ansi_text.h"
#include "project/file_names.h"
#include "project/file_table.h"
#include "symbols/procedure_title.h"

namespace qm {

namespace {

std::string_view TrimText(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// A needle found at the second byte of a two-byte character is no find.
bool ContainsText(const CodePage& codePage, std::string_view haystack, std::string_view needle) {
  // An empty needle would be found in every name; refusing it keeps a blank text from listing the
  // whole table as hints.
  if (needle.empty()) return false;
  const std::string h = codePage.Lower(haystack);
  const std::string n = codePage.Lower(needle);
  // After a rejected hit the search goes on one byte further, since a later hit may start on a
  // character boundary.
  for (size_t at = h.find(n); at != std::string::npos; at = h.find(n, at + 1))
    if (codePage.WholeCharactersWithin(h, at) == at) return true;
  return false;
}

// The names a file answers to as a prefix or on its own.
std::vector<std::string> FileNames(const Context& ctx, int f) {
  std::string nameExt = GetFileNameExt(ctx.files[f].Name, ctx.run.codePage);
  std::string base = GetFileBaseName(ctx.files[f].Name, ctx.run.codePage);
  std::vector<std::string> names = {FileDisplayName(ctx, f), nameExt};
  // Without this test an empty base name would let ".Init" match a procedure Init of that file.
  if (!base.empty()) names.push_back(base);
  return names;
}

NameLookup Decide(std::vector<int> exact, std::vector<int> loose, std::vector<int> hints,
                  const std::function<std::string(int)>& show) {
  NameLookup result;
  // Loose matches count when there is no exact one. With no exact match and loose {4, 9} the
  // result is Ambiguous with two choices; with exact {4} and loose {9} it is Found with index 4.
  // Hints do not decide anything: a single hint still leaves the status Unknown.
  const std::vector<int>& matches = exact.empty() ? loose : exact;
  if (matches.size() == 1) {
    result.status = NameLookup::Status::Found;
    result.index = matches.front();
    return result;
  }
  result.status = matches.empty() ? NameLookup::Status::Unknown : NameLookup::Status::Ambiguous;
  for (int i : matches.empty() ? hints : matches) result.choices.push_back(show(i));
  return result;
}

}  // namespace

std::string QualifiedProcedureName(const Context& ctx, int procIndex) {
  if (procIndex < 1 || procIndex > ctx.ProcCount()) return {};
  int f = ctx.procs[procIndex].FileIndex;
  std::string module = f >= 1 && f <= ctx.FileCount() ? FileDisplayName(ctx, f) : std::string();
  return module + "." + ProcedureTitle(ctx, procIndex);
}

NameLookup FindProcedureByCliName(const Context& ctx, std::string_view text) {
  text = TrimText(text);
  std::vector<int> exact, loose, hints;
  std::string_view lastPart = text;
  const CodePage& codePage = ctx.run.codePage;
  // The part after the module: the last dot outside a "[Property ...]" suffix.
  size_t bracket = codePage.FindCharacter(text, '[');
  // For "Main.Amount [Property Get]" the bracket is at 12 and the dot at 4, so lastPart ends up as
  // "Amount". Without a bracket, substr takes the whole text. lastPart serves the hints alone; the
  // matches below compare the full text.
  size_t dot = codePage.FindLastCharacter(text.substr(0, bracket), '.');
  if (dot != std::string_view::npos) lastPart = TrimText(text.substr(dot + 1));
  if (size_t b = codePage.FindCharacter(lastPart, '['); b != std::string_view::npos)
    lastPart = TrimText(lastPart.substr(0, b));

  for (int p = 1; p <= ctx.ProcCount(); ++p) {
    std::string title = ProcedureTitle(ctx, p);
    std::string name(TrimBlanks(ctx.procs[p].Name));
    bool isExact = codePage.NamesEqual(text, title);
    bool isLoose = codePage.NamesEqual(text, name);
    int f = ctx.procs[p].FileIndex;
    if (f >= 1 && f <= ctx.FileCount()) {
      for (const std::string& module : FileNames(ctx, f)) {
        isExact = isExact || codePage.NamesEqual(text, module + "." + title);
        isLoose = isLoose || codePage.NamesEqual(text, module + "." + name);
      }
    }
    if (isExact) exact.push_back(p);
    else if (isLoose) loose.push_back(p);
    else if (ContainsText(codePage, name, lastPart)) hints.push_back(p);
  }
  return Decide(std::move(exact), std::move(loose), std::move(hints),
                [&](int p) { return QualifiedProcedureName(ctx, p); });
}

NameLookup FindFileByCliName(const Context& ctx, std::string_view text) {
  text = TrimText(text);
  const CodePage& codePage = ctx.run.codePage;
  std::vector<int> exact, loose, hints;
  for (int f = 1; f <= ctx.FileCount(); ++f) {
    // The full path is the exact match and also what the choices show, so a choice typed back can
    // pick one file even where two folders hold the same file name.
    bool isExact = codePage.NamesEqual(text, ctx.files[f].Name);
    bool isLoose = false;
    for (const std::string& name : FileNames(ctx, f)) isLoose = isLoose || codePage.NamesEqual(text, name);
    if (isExact) exact.push_back(f);
    else if (isLoose) loose.push_back(f);
    else if (ContainsText(codePage, GetFileNameExt(ctx.files[f].Name, codePage), text) ||
             ContainsText(codePage, FileDisplayName(ctx, f), text))
      hints.push_back(f);
  }
  return Decide(std::move(exact), std::move(loose), std::move(hints),
                [&](int f) { return ctx.files[f].Name; });
}

}  // namespace qm
