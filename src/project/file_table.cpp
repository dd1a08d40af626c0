/*
 * Grows the shared table ctx.files and derives, from a record or a name, the texts that describe a
 * file. AddFile is the one function here that changes state: it appends a record, asks
 * FileListTextsOf for date and size, and passes the row to the view. It fills only the name and
 * byte count, so FileKindCaption, Version5KindName and LineCountText give a useful answer only
 * after the record's kind flags, names and line count are set.
 */
#include "project/file_table.h"

#include <cmath>
#include <cstdio>
#include <new>

#include "model/table_limits.h"
#include "platform/ansi_text.h"
#include "project/file_names.h"

namespace qm {

namespace {

void ShowAddFileError(Context& ctx, const std::string& error, const std::string& name) {
  ctx.svc.dialogs->MessageBox(error, "Error adding new file " + name, MessageIcon::Exclamation,
                              MessageButtons::Ok);
}

}  // namespace

int AddFile(Context& ctx, const std::string& name) {
  Table<FileRecord>& files = ctx.files;
  // Table indexes start at 1, so the new record's index is the old count plus one, and 0 stays
  // free to report failure.
  int index = files.Count() + 1;
  if (index > TableLimit(ctx, kMaxFiles)) {
    ShowAddFileError(ctx, "Overflow", name);
    return 0;
  }
  try {
    files.Append();
  } catch (const std::bad_alloc&) {
    ShowAddFileError(ctx, "Out of memory", name);
    return 0;
  }
  files[index].Name = name;

  FileListTexts texts = FileListTextsOf(*ctx.svc.fs, name);
  files[index].BytesOnDisk = texts.bytes;
  ctx.svc.view->AddFileRow(GetFileNameExt(name, ctx.run.codePage) + "\t" + texts.date + "\t" + texts.size, index);
  ctx.svc.view->SetLabel("AllFiles", std::to_string(index));
  return index;
}

FileListTexts FileListTextsOf(FileSystem& fs, const std::string& name) {
  FileListTexts texts;
  // A bare KERNEL that Stat does not find keeps both texts empty, in any letter case and with
  // blanks around it; a missing KERNEL.DLL gets "Not found". The byte count stays 0 for both.
  if (auto st = fs.Stat(name)) {
    texts.date = FormatDate(st->modified);
    texts.size = KilobyteText(st->size);
    texts.bytes = st->size;
  } else if (AnsiUpper(TrimBlanks(name)) != "KERNEL") {
    texts.date = "Not found";
    texts.size = fs.NotRegularReason(name);
  }
  return texts;
}

bool IsBasicFileName(std::string_view name, const CodePage& codePage) {
  static constexpr std::string_view kListedOnly[] = {
      "FRX", "MAK", "VBX", "OCX", "DLL", "EXE", "DRV", "286", "386", "RES",
      // Visual Basic 5/6: binary companions, type libraries and referenced projects.
      "CTX", "PGX", "DOX", "DCA", "TLB", "OLB", "VBP", "VBG"};
  // A name without an extension, or one that cannot be split, gives an empty text here and so
  // counts as Basic.
  std::string ext = AnsiUpper(GetFileExt(name, codePage));
  for (std::string_view e : kListedOnly)
    if (ext == e) return false;
  return true;
}

std::string FileDisplayName(const Context& ctx, int fileIndex) {
  const FileRecord& f = ctx.files[fileIndex];
  std::string_view module = TrimBlanks(f.ModuleName);
  if (!module.empty() && module.front() != '\0') return std::string(module);
  return ctx.run.codePage.Lower(TrimBlanks(GetFileNameExt(f.Name, ctx.run.codePage)));
}

std::string Version5KindName(const FileRecord& file) {
  if (file.IsUserControl) return "User Control";
  if (file.IsPropertyPage) return "Property Page";
  if (file.IsUserDocument) return "User Document";
  if (file.IsDesigner) return "Designer";
  return "";
}

FileKindTexts FileKindCaption(const Context& ctx, int fileIndex) {
  const FileRecord& f = ctx.files[fileIndex];
  FileKindTexts t;
  // Tested before IsForm, which is set for these files too; otherwise a user control would be
  // captioned as a form.
  if (std::string kind = Version5KindName(f); !kind.empty()) {
    t.kindLabel = kind + ":";
    t.caption = kind + ": " + f.FormName;
    t.nameShown = f.FormName;
    t.icon = f.IsUserControl    ? FileKindIcon::UserControl
             : f.IsPropertyPage ? FileKindIcon::PropertyPage
             : f.IsUserDocument ? FileKindIcon::UserDocument
                                : FileKindIcon::Designer;
  } else if (f.IsForm) {
    t.kindLabel = f.IsMDIForm ? "MDI Form:" : f.IsMDIChild ? "MDI Child:" : "Form:";
    t.icon = f.IsMDIForm ? FileKindIcon::MdiParent
             : f.IsMDIChild ? FileKindIcon::MdiChild
                            : FileKindIcon::Form;
    t.caption = "Form: " + f.FormName;
    t.nameShown = f.FormName;
    t.showsFormIcon = true;
  } else if (f.IsClass) {
    // A class file's header names no form: its name is the module name (VB_Name).
    const std::string& name = f.FormName.empty() ? f.ModuleName : f.FormName;
    t.kindLabel = "Class:";
    t.caption = "Class: " + name;
    t.nameShown = name;
    t.icon = FileKindIcon::Class;
  } else {
    t.kindLabel = f.IsLibrary ? "Library:" : "Module:";
    t.caption = (f.IsLibrary ? "Library: " : "Module: ") + GetFileNameExt(f.Name, ctx.run.codePage);
    // The caption has the file name, but nameShown prefers the module name: UTIL.BAS with module
    // name Helpers gives "Module: UTIL.BAS" and "Helpers".
    t.nameShown = FileDisplayName(ctx, fileIndex);
    t.icon = FileKindIcon::Module;
  }
  return t;
}

std::string KilobyteText(std::int64_t bytes) {
  // Halves round up: 1536 bytes are 1.5 and give "2 kB", while 511 bytes give "0 kB".
  return std::to_string(std::llround(static_cast<double>(bytes) / 1024.0)) + " kB";
}

std::string FormatVersionText(float version) {
  if (version == 0) return "N/A";
  char buf[64];
  // Two decimals are printed and at most one zero is dropped: 2 becomes "2.00" and then "2.0",
  // 1.25 stays.
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(version));
  std::string s = buf;
  for (char& c : s)
    if (c == ',') c = '.';  // a desktop locale may format with a decimal comma
  if (s.size() > 1 && s.back() == '0') s.pop_back();  // "0.0#": the second decimal is optional
  return s;
}

std::string LineCountText(const FileRecord& file, float vbVersion) {
  if (file.IsLibrary) return "(DLL file)";
  if (vbVersion >= 5) return std::to_string(file.CodeLines);
  return std::to_string(file.CodeLines) + " (max 65534)";
}

}  // namespace qm
