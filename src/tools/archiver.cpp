/*
 * Turns the project's file table into a packing list, writes the selected paths to a list file and
 * starts an archiver on that file. The caller owns the PackingList and hands it to each step; its
 * paths are kept in lower case, which lets a plain string comparison find duplicates. Files picked
 * in a dialog pass through SplitDialogSelection and AddChosenFiles to AddToPackingList.
 * PackCommand asks for the archive name, and Pack then writes the list before it tries to start
 * the archiver, so a later failure leaves the list file behind.
 */
#include "tools/archiver.h"

#include <cstdio>
#include <optional>

#include "model/context.h"
#include "platform/ansi_text.h"
#include "platform/process_launcher.h"
#include "project/file_names.h"

namespace qm {

namespace {

// Only the path's extension is folded, so the entries of exts must be given in upper case.
bool ExtensionIn(const CodePage& codePage, std::string_view path, std::initializer_list<std::string_view> exts) {
  std::string ext = AnsiUpper(GetFileExt(path, codePage));
  for (std::string_view e : exts)
    if (ext == e) return true;
  return false;
}

bool Preselected(const Context& ctx, const FileRecord& file) {
  // The files of a Visual Basic 5/6 project: its form-like files and their companions.
  if (ctx.project.VbVersion >= 5 &&
      ExtensionIn(ctx.run.codePage, file.Name, {"CTL", "PAG", "DOB", "DSR", "CTX", "PGX", "DOX", "DCA"}))
    return true;
  // Once phase 1 is finished the IsBasic flag decides, so a Basic file with an unusual extension
  // is selected too. Before that, the extension is all there is to go by.
  if (ctx.status.AnalysisState >= kPhase1Finished)
    return file.IsBasic || ExtensionIn(ctx.run.codePage, file.Name, {"FRX", "RES"});
  return ExtensionIn(ctx.run.codePage, file.Name, {"FRM", "FRX", "BAS", "TXT", "GLB", "RES", "CLS"});
}

// lowerPath must be in lower case already. The pointer leads into list.items and is no longer
// valid once an item is appended.
PackingItem* Find(PackingList& list, const std::string& lowerPath) {
  for (PackingItem& item : list.items)
    if (item.path == lowerPath) return &item;
  return nullptr;
}

// Accepts LF and CR LF endings. An empty line in the middle is kept, but a line break at the end
// adds no further line: "a\r\n\r\nb\r\n" gives "a", "" and "b".
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(std::move(line));
    start = end + 1;
  }
  return out;
}

// A list file names its files relative to its own folder, or as host paths when this
// program wrote it.
void AddListFileEntries(Context& ctx, PackingList& list, const std::string& listPath) {
  // A list file that cannot be read adds nothing, and no message is shown.
  ReadResult read = ctx.svc.fs->ReadFile(listPath);
  if (!read.ok) return;
  std::string dir = GetFileDir(listPath, ctx.run.codePage);
  for (const std::string& raw : Lines(read.bytes)) {
    std::string line(TrimBlanks(raw));
    if (line.empty()) continue;
    // A leading slash marks a host path, which has to be mapped back because the packing list
    // holds DOS paths. One that has no DOS path is skipped.
    if (line.front() == '/') {
      if (std::optional<std::string> dos = ctx.svc.fs->ToDosPath(line)) AddToPackingList(list, *dos, ctx.run.codePage);
      continue;
    }
    std::string resolved = ResolvePath(*ctx.svc.fs, dir, line);
    if (!resolved.empty()) AddToPackingList(list, resolved, ctx.run.codePage);
  }
}

// Tries ~ARC0001.TMP to ~ARCFFFF.TMP, numbered in hexadecimal, and takes the first name that is
// neither a file nor a directory; "" means that all are taken. The file itself is not created
// here, so the name stays free until WritePackingList writes it.
std::string NewTemporaryListName(Context& ctx) {
  std::string dir = ctx.svc.writableDir.empty() ? ctx.svc.startDir : ctx.svc.writableDir;
  if (!dir.empty() && !ctx.run.codePage.EndsWithCharacter(dir, '\\')) dir += '\\';
  for (int n = 1; n <= 0xFFFF; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "~ARC%04X.TMP", n);
    std::string path = dir + name;
    if (ctx.svc.fs->Stat(path) || ctx.svc.fs->IsDirectory(path)) continue;
    // Gone at exit with the program's other temporary files.
    ctx.run.temporaryFiles.push_back(path);
    return path;
  }
  return "";
}

}  // namespace

PackingList OpenPackingList(const Context& ctx) {
  PackingList list;
  for (int i = 1; i <= ctx.files.Count(); ++i) {
    const FileRecord& file = ctx.files[i];
    list.items.push_back({ctx.run.codePage.Lower(file.Name), Preselected(ctx, file)});
  }
  if (!ctx.project.File.empty()) {
    std::string project = ctx.run.codePage.Lower(ctx.project.File);
    // The project file may already be in the file table. It is then only selected, so that it does
    // not appear twice.
    if (PackingItem* listed = Find(list, project))
      listed->selected = true;
    else
      list.items.push_back({project, true});
  }
  return list;
}

// False can mean a blank path as well as one that is listed already.
bool AddToPackingList(PackingList& list, std::string_view dosPath, const CodePage& codePage) {
  std::string path = codePage.Lower(TrimBlanks(dosPath));
  if (path.empty() || Find(list, path)) return false;
  list.items.push_back({path, true});
  return true;
}

// For example, "c:\src a.bas b.frm" becomes C:\SRC\A.BAS and C:\SRC\B.FRM, unless a file of that
// whole name exists.
std::vector<std::string> SplitDialogSelection(const CodePage& codePage, FileSystem& fs, std::string_view returned) {
  std::string whole = codePage.Upper(TrimBlanks(returned));
  if (whole.empty()) return {};
  // Host names may hold blanks: a name that exists as a whole is one file.
  if (FileExists(fs, whole) || whole.find(' ') == std::string::npos) return {whole};
  std::vector<std::string> words;
  size_t i = 0;
  while (i < whole.size()) {
    size_t start = whole.find_first_not_of(' ', i);
    if (start == std::string::npos) break;
    size_t end = whole.find(' ', start);
    if (end == std::string::npos) end = whole.size();
    words.push_back(whole.substr(start, end - start));
    i = end;
  }
  // The text is trimmed and holds a blank at this point, so there are at least two words and
  // front() has one to return.
  std::string dir = words.front();
  if (!codePage.EndsWithCharacter(dir, '\\')) dir += '\\';
  std::vector<std::string> out;
  for (size_t w = 1; w < words.size(); ++w) out.push_back(dir + words[w]);
  return out;
}

void AddChosenFiles(Context& ctx, PackingList& list, const std::vector<std::string>& dosPaths) {
  for (const std::string& chosen : dosPaths) {
    std::string path = ctx.run.codePage.Upper(TrimBlanks(chosen));
    if (path.empty()) continue;
    // Only a list file chosen directly is expanded. A .LST name inside a list file goes straight
    // to AddToPackingList and is listed as a plain file, so list files that name each other cannot
    // cause endless recursion.
    if (ExtensionIn(ctx.run.codePage, path, {"LST"}))
      AddListFileEntries(ctx, list, path);
    else
      AddToPackingList(list, path, ctx.run.codePage);
  }
}

FileDialogRequest AddFilesRequest() {
  FileDialogRequest r;
  r.title = "Add files to packing list";
  r.filter =
      "Basic files|*.bas; *.frm; *.glb|VB files|*.bas; *.frm; *.glb; *.txt; *.mak; *.vbx; "
      "*.dll|List files|*.lst|All files|*.*";
  return r;
}

void AddFilesCommand(Context& ctx, PackingList& list) {
  // The files to add lie with the project, wherever the program was started.
  GoToProjectDirectory(ctx);
  std::string returned = ctx.svc.dialogs->OpenFile(AddFilesRequest());
  if (returned.empty()) return;
  AddChosenFiles(ctx, list, SplitDialogSelection(ctx.run.codePage, *ctx.svc.fs, returned));
}

FileDialogRequest SelectListFileRequest() {
  FileDialogRequest r;
  r.title = "Save file list to";
  r.filter = "List file|*.lst|All files|*.*";
  r.defaultExt = "lst";
  return r;
}

void SetListFile(PackingList& list, const std::string& dosPath) {
  list.listFile = dosPath;
  list.listFilesOnlyEnabled = true;
}

// A cancelled dialog leaves the list file chosen earlier in place.
bool SelectListFileCommand(Context& ctx, PackingList& list) {
  GoToSaveFolder(ctx);
  std::string chosen = ctx.svc.dialogs->SaveFile(SelectListFileRequest());
  RememberSaveFolder(ctx, chosen);
  if (chosen.empty()) return false;
  SetListFile(list, chosen);
  return true;
}

std::string WritePackingList(Context& ctx, const PackingList& list) {
  std::string path = list.listFile == kTemporaryListFile ? NewTemporaryListName(ctx) : list.listFile;
  if (path.empty()) return "";
  // The archiver runs on this host, so it is handed host paths; there is no separate
  // DOS character set to convert them to.
  std::string bytes;
  for (const PackingItem& item : list.items) {
    if (!item.selected) continue;
    std::optional<std::string> host = ctx.svc.fs->ToHostPath(ctx.run.codePage.Upper(item.path));
    if (!host || host->empty()) continue;
    bytes += *host;
    bytes += "\r\n";
  }
  std::string error;
  // The file is written even when no item yielded a path, so an existing list file is then left
  // empty. The "" returned in that case keeps Pack from starting the archiver.
  if (!ctx.svc.fs->WriteFile(path, bytes, false, &error)) return "";
  return bytes.empty() ? "" : path;
}

// inWord is kept apart from the word's text so that "" still counts as a word. Quotes may also
// open inside a word: a"b c"d gives the single word ab cd. A quote that is not closed runs to the
// end of the text.
std::vector<std::string> SplitCommandWords(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  bool quoted = false;
  for (char c : text) {
    if (c == '"') {
      quoted = !quoted;
      inWord = true;
    } else if (!quoted && (c == ' ' || c == '\t')) {
      if (inWord) words.push_back(std::move(word));
      // The word may have been moved from just above; clear() puts it back into a known state.
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(std::move(word));
  return words;
}

// With the command "ARJ a -jm -q", the archive /w/p.arj and the list /w/l.lst, the arguments are
// ARJ, a, -jm, -q, /w/p.arj and !/w/l.lst. The paths are added after the splitting, so blanks in
// them do no harm.
std::vector<std::string> ArchiverArguments(const PackingList& list, Archiver archiver,
                                           const std::string& hostArchive,
                                           const std::string& hostListFile) {
  bool arj = archiver == Archiver::Arj;
  std::vector<std::string> argv = SplitCommandWords(arj ? list.arjCommand : list.zipCommand);
  argv.push_back(hostArchive);
  argv.push_back((arj ? "!" : "@") + hostListFile);
  return argv;
}

PackResult Pack(Context& ctx, const PackingList& list, Archiver archiver,
                const std::string& archiveDosPath) {
  PackResult result;
  result.listFile = WritePackingList(ctx, list);
  // No error text is set here: an empty listFile is the sign that nothing was selected or that the
  // list could not be written.
  if (result.listFile.empty()) return result;
  if (SplitCommandWords(archiver == Archiver::Arj ? list.arjCommand : list.zipCommand).empty()) {
    result.error = "No archiver command given";
    return result;
  }
  std::optional<std::string> hostArchive = ctx.svc.fs->ToHostPath(archiveDosPath);
  std::optional<std::string> hostList = ctx.svc.fs->ToHostPath(result.listFile);
  if (!hostArchive || !hostList) {
    result.error = "Path not found";
    return result;
  }
  if (!ctx.svc.launcher) {
    result.error = "Programs cannot be started here";
    return result;
  }
  std::vector<std::string> argv = ArchiverArguments(list, archiver, *hostArchive, *hostList);
  result.started = ctx.svc.launcher->Launch(argv, &result.error);
  // argv is handed over only after a successful start, so a filled result.argv means that the
  // archiver was launched.
  if (result.started) result.argv = std::move(argv);
  return result;
}

FileDialogRequest ArchiveToRequest(Archiver archiver) {
  FileDialogRequest r;
  r.title = "Archive to file";
  if (archiver == Archiver::Arj) {
    r.filter = "ARJ files|*.arj|All files|*.*";
    r.defaultExt = "arj";
  } else {
    r.filter = "ZIP files|*.zip|All files|*.*";
    r.defaultExt = "zip";
  }
  return r;
}

PackResult PackCommand(Context& ctx, const PackingList& list, Archiver archiver) {
  GoToSaveFolder(ctx);
  std::string archive = ctx.svc.dialogs->SaveFile(ArchiveToRequest(archiver));
  RememberSaveFolder(ctx, archive);
  // A cancel returns the same empty result as a list with nothing to pack, so the caller cannot
  // tell the two apart.
  if (archive.empty()) return {};
  return Pack(ctx, list, archiver, archive);
}

}  // namespace qm
