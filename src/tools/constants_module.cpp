/*
 * Writes a Basic module with those module-level declarations of one source file that the project
 * refers to, as a smaller replacement for that file. GenerateCommand works through dialogs and
 * RunConstantsModuleCommand through a code and a text, but both end in GenerateConstantsModule.
 * That function checks the analysis state, the source and the target before ConstantsModuleLines
 * builds the text from the identifier table. Whether a declaration is needed is read from its
 * reference count, so the analysis must be complete first.
 */
#include "tools/constants_module.h"

#include <ctime>
#include <filesystem>
#include <map>
#include <optional>

#include "analysis/elapsed_time.h"
#include "model/context.h"
#include "output/report_writer.h"
#include "parser/lexical.h"
#include "platform/ansi_text.h"
#include "project/file_names.h"
#include "reports/detail_window_texts.h"
#include "symbols/declaration_text.h"
#include "symbols/fixed_text.h"

namespace qm {

namespace {

constexpr const char* kPickSource = "Pick up a source file first!";

// The date and time as the host's locale writes them ("03/04/96 10:22:33").
std::string GeneralDateText(const CodePage& codePage, const DateTime& d) {
  std::tm tm{};
  // std::tm counts years from 1900 and months from 0: March 1996 is stored as tm_year 96 and
  // tm_mon 2.
  tm.tm_year = d.year - 1900;
  tm.tm_mon = d.month - 1;
  tm.tm_mday = d.day;
  tm.tm_hour = d.hour;
  tm.tm_min = d.minute;
  tm.tm_sec = d.second;
  tm.tm_isdst = -1;
  char text[128];
  // strftime returns 0 when the text does not fit, which leaves the date blank.
  size_t n = std::strftime(text, sizeof text, "%x %X", &tm);
  return codePage.FromUtf8(std::string_view(text, n));
}

std::string NameWithoutDir(const Context& ctx, const std::string& path) {
  std::string name = GetFileNameExt(path, ctx.run.codePage);
  return name.empty() ? std::string(TrimBlanks(path)) : name;
}

// The range is tested first, so callers may pass 0 or an outdated index.
bool ValidSource(const Context& ctx, int fileIndex) {
  if (fileIndex < 1 || fileIndex > ctx.files.Count()) return false;
  const FileRecord& f = ctx.files[fileIndex];
  return f.IsBasic && !f.IsBinary && !f.IsLibrary;
}

// Two different DOS spellings can lead to one host file, so the host paths are compared when the
// names differ. A path that maps to no host path counts as different.
bool SamePath(Context& ctx, const std::string& a, const std::string& b) {
  if (ctx.run.codePage.NamesEqual(TrimBlanks(a), TrimBlanks(b))) return true;
  std::optional<std::string> hostA = ctx.svc.fs->ToHostPath(a);
  std::optional<std::string> hostB = ctx.svc.fs->ToHostPath(b);
  return hostA && hostB && !hostA->empty() && *hostA == *hostB;
}

// Splits a declaration list at the commas outside literals and parentheses.
std::vector<std::string_view> ListItems(std::string_view list) {
  // The items are views into list and must not outlive its text. For example, A = "x,y", B = (1)
  // gives two items, because the comma in the literal does not split.
  std::vector<std::string_view> items;
  bool inLiteral = false;
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    char c = list[i];
    // A doubled quote inside a literal switches the flag twice and so leaves it as it was.
    if (c == '"') inLiteral = !inLiteral;
    if (inLiteral) continue;
    if (c == '(') ++depth;
    if (c == ')' && depth > 0) --depth;
    if (c == ',' && depth == 0) {
      items.push_back(list.substr(start, i - start));
      start = i + 1;
    }
  }
  items.push_back(list.substr(start));
  return items;
}

// The value texts of the constants a source declares, by lower-case name, as written.
// Stored values are cut to the record's length; a module written from them would not
// compile, so values that reach that length are taken from here.
std::map<std::string, std::string> ConstantValuesInSource(const std::string& bytes, const CodePage& codePage) {
  // The line Global Const A = 1, B = "x" yields a with 1 and b with "x", the quotes included.
  std::map<std::string, std::string> values;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string_view line = StripComment(TrimLine(std::string_view(bytes).substr(start, end - start)));
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string_view rest = line;
    std::string_view word = FirstWord(rest);
    if (IsWord(word, "global") || IsWord(word, "public") || IsWord(word, "private"))
      word = FirstWord(rest);
    if (!IsWord(word, "const")) continue;
    for (std::string_view item : ListItems(rest)) {
      // The first equals sign ends the name part; later ones, as in S = "a=b", belong to the
      // value.
      size_t eq = item.find('=');
      if (eq == std::string_view::npos) continue;
      std::string_view head = TrimBlanks(item.substr(0, eq));
      std::string_view name = NextIdentifier(head, ByteClassesOf(codePage));
      if (name.empty()) continue;
      // emplace keeps the first value when a name is declared more than once.
      values.emplace(codePage.Lower(name), std::string(TrimBlanks(item.substr(eq + 1))));
    }
  }
  return values;
}

std::string DeclarationLine(const Context& ctx, const IdentRecord& ident,
                            const std::map<std::string, std::string>& fullValues) {
  std::string_view stored = RightTrim(ident.Bounds);
  // A stored value that fills the whole field may have been cut, while a shorter one is complete
  // and needs no look at the source.
  if (ident.IsConst && stored.size() >= kBoundsLength) {
    auto it = fullValues.find(ctx.run.codePage.Lower(RightTrim(ident.Name)));
    // The source's text is taken only if it is longer than the stored value and begins with it.
    // This keeps out the value of another constant of the same name; in that case the stored text
    // is used.
    if (it != fullValues.end() && it->second.size() > stored.size() &&
        it->second.compare(0, stored.size(), stored) == 0) {
      IdentRecord whole = ident;
      whole.Bounds = it->second;
      return IdentDeclText(ctx, whole);
    }
  }
  return IdentDeclText(ctx, ident);
}

}  // namespace

std::vector<ConstantsSource> ConstantsSourceFiles(const Context& ctx) {
  std::vector<ConstantsSource> out;
  for (int i = 1; i <= ctx.files.Count(); ++i) {
    // A file the project names but the disk does not hold has no constants to keep.
    const bool onDisk = !ctx.svc.fs || ctx.svc.fs->Stat(ctx.files[i].Name);
    // Without a file system the disk test is passed over and each valid source is offered.
    if (ValidSource(ctx, i) && onDisk) out.push_back({FileNameForPerson(ctx, i), i});
  }
  return out;
}

// Two separate passes make constant.txt win over datacons.txt wherever each stands in the list. 0
// means no preselection, which GenerateCommand answers with a message.
int PreselectedConstantsSource(const std::vector<ConstantsSource>& sources) {
  for (const ConstantsSource& s : sources)
    if (AnsiLower(s.name) == "constant.txt") return s.fileIndex;
  for (const ConstantsSource& s : sources)
    if (AnsiLower(s.name) == "datacons.txt") return s.fileIndex;
  return 0;
}

// sourceFileIndex must be valid, since it is used here without a test; GenerateConstantsModule
// checks it beforehand. Declarations keep the order of the identifier table, and with commentOut
// the unused ones stay in the module as comment lines.
std::vector<std::string> ConstantsModuleLines(Context& ctx, bool commentOut, int sourceFileIndex,
                                              const DateTime& now) {
  const FileRecord& source = ctx.files[sourceFileIndex];
  std::vector<std::string> lines = {
      "' This module has been automatically generated by " + std::string(kReportProduct),
      "' Project:     " + NameWithoutDir(ctx, ctx.project.File),
      "' Date:        " + GeneralDateText(ctx.run.codePage, now),
      "' Source file: " + NameWithoutDir(ctx, source.Name),
      "' This module includes only those declarations that were needed by the project",
      "",
  };
  std::map<std::string, std::string> fullValues;
  bool valuesRead = false;
  for (int i = 1; i <= ctx.idents.Count(); ++i) {
    const IdentRecord& ident = ctx.idents[i];
    if (ident.FileIndex != sourceFileIndex) continue;
    bool used = ident.RefCount > 0;
    if (!used && !commentOut) continue;
    // The source is read only when a constant may have been cut, and at most once: valuesRead is
    // set even if reading fails, so the attempt is not repeated for each further constant.
    if (!valuesRead && ident.IsConst && RightTrim(ident.Bounds).size() >= kBoundsLength) {
      ReadResult read = ctx.svc.fs->ReadFile(source.Name);
      if (read.ok) fullValues = ConstantValuesInSource(read.bytes, ctx.run.codePage);
      valuesRead = true;
    }
    std::string text = DeclarationLine(ctx, ident, fullValues);
    lines.push_back(used ? text : "' " + text);
  }
  return lines;
}

GenerateResult GenerateConstantsModule(Context& ctx, bool commentOut, const std::string& outputPath,
                                       int sourceFileIndex, const DateTime* now) {
  // A count of 0 marks a declaration as unused, so a module made from unfinished counts could lack
  // declarations that the project needs.
  if (ctx.status.AnalysisState < kAnalysisComplete || ctx.status.AnalysisRunning)
    return {false, kPhase2NotEndedLine};
  if (!ValidSource(ctx, sourceFileIndex)) return {false, kPickSource};
  const std::string& sourcePath = ctx.files[sourceFileIndex].Name;
  // The module is meant to replace the source in the project, so the source must stay
  // until the user has checked the module.
  if (SamePath(ctx, outputPath, sourcePath))
    return {false, "The constants module cannot be written over its own source file " +
                       FileNameForPerson(ctx, sourceFileIndex) + ". Please choose another file name."};

  std::string bytes;
  // A null now stands for the current local time; passing a time makes the header's date
  // repeatable.
  for (const std::string& line : ConstantsModuleLines(ctx, commentOut, sourceFileIndex,
                                                      now ? *now : LocalNow())) {
    bytes += line;
    bytes += "\r\n";
  }
  std::string error;
  if (!ctx.svc.fs->WriteFile(outputPath, bytes, false, &error))
    return {false, error.empty() ? "Cannot write " + outputPath : error};
  return {true, ""};
}

GenerateOutcome GenerateCommand(Context& ctx, int sourceFileIndex, const std::string& listText,
                                bool commentOut) {
  if (sourceFileIndex == 0) {
    ctx.svc.dialogs->MessageBox(kPickSource, "", MessageIcon::Exclamation, MessageButtons::Ok);
    return GenerateOutcome::NoSourceSelected;
  }
  FileDialogRequest request;
  request.title = "Save Constants Module";
  request.defaultExt = "bas";
  request.filter = "Basic modules|*.bas|All files|*.*";
  GoToSaveFolder(ctx);
  std::string path = ctx.svc.dialogs->SaveFile(request);
  // The cancel is tested first so that an empty path is not remembered as the save folder.
  if (path.empty()) return GenerateOutcome::Cancelled;
  RememberSaveFolder(ctx, path);

  ctx.svc.dialogs->SetBusy(true);
  GenerateResult result = GenerateConstantsModule(ctx, commentOut, path, sourceFileIndex);
  // GenerateConstantsModule reports its failures in the result, so this one call ends the busy
  // state for both outcomes, before either message box opens.
  ctx.svc.dialogs->SetBusy(false);
  if (!result.ok) {
    ctx.svc.dialogs->MessageBox(result.error, "", MessageIcon::Exclamation, MessageButtons::Ok);
    return GenerateOutcome::Failed;
  }
  ctx.svc.dialogs->MessageBox("Now you can remove " + listText + " from your project and replace it with " +
                                  PathForPerson(*ctx.svc.fs, ctx.run.codePage, path) + ".",
                              "Module generated", MessageIcon::Information, MessageButtons::Ok);
  return GenerateOutcome::Generated;
}

CommandOutcome RunConstantsModuleCommand(Context& ctx, const std::string& outputPath,
                                         const std::string& source, bool commentOut) {
  std::vector<ConstantsSource> sources = ConstantsSourceFiles(ctx);
  int fileIndex = 0;
  std::string listText;
  for (const ConstantsSource& s : sources) {
    const CodePage& codePage = ctx.run.codePage;
    // The source may be given by its displayed name or by the full name in the file table. The
    // first match in file order wins.
    if (codePage.NamesEqual(s.name, TrimBlanks(source)) ||
        codePage.NamesEqual(ctx.files[s.fileIndex].Name, TrimBlanks(source))) {
      fileIndex = s.fileIndex;
      listText = s.name;
      break;
    }
  }
  if (fileIndex == 0) {
    std::string names;
    for (const ConstantsSource& s : sources) names += (names.empty() ? "" : ", ") + s.name;
    return {2, "The project has no Basic text file " + std::string(TrimBlanks(source)) +
                   (names.empty() ? "." : ". Files offered: " + names + ".")};
  }

  std::string out = outputPath;
  // A drive part of two characters, such as C:, marks a DOS path, which is used as it stands.
  if (GetFileDrive(out, ctx.run.codePage).size() != 2) {
    // A host path: the file system only takes DOS paths.
    std::error_code ec;
    // The form with an error code does not throw on a file system error; a failure ends in the
    // "Path not found" result below. In /home/u, the path out/../c.bas becomes /home/u/c.bas
    // before it is mapped.
    std::filesystem::path absolute = std::filesystem::absolute(outputPath, ec);
    std::optional<std::string> dos =
        ec ? std::nullopt : ctx.svc.fs->ToDosPath(absolute.lexically_normal().string());
    if (!dos) return {2, "Path not found: " + outputPath};
    out = *dos;
  }
  GenerateResult result = GenerateConstantsModule(ctx, commentOut, out, fileIndex);
  if (!result.ok) return {2, result.error};
  return {0, "Now you can remove " + listText + " from your project and replace it with " +
                 PathForPerson(*ctx.svc.fs, ctx.run.codePage, out) + "."};
}

}  // namespace qm
