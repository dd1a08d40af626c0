#include "project/project_reader.h"

#include "platform/ansi_text.h"
#include "project/file_names.h"
#include "project/file_table.h"
#include "project/reset_project.h"

namespace qm {

namespace {

// Adds project files until the file table refuses one; after that the rest of the
// project's files are passed over, so its message is shown once.
class ProjectFileAdder {
 public:
  explicit ProjectFileAdder(Context& ctx) : ctx_(ctx) {}
  bool full() const { return full_; }

  // Adds path; returns its index, or 0 when the table is full.
  int Add(const std::string& path) {
    if (full_) return 0;
    int index = AddFile(ctx_, path);
    if (index == 0) full_ = true;
    return index;
  }
  // A form and, right after it, its binary companion when that exists.
  void AddForm(const std::string& projDir, const std::string& entry) {
    Add(ResolvePath(*ctx_.svc.fs, projDir, entry));
    if (AnsiUpper(GetFileExt(entry)) != "FRM") return;
    std::string frx = ResolvePath(*ctx_.svc.fs, projDir, ChangeExtension(entry, "frx"));
    if (FileExists(*ctx_.svc.fs, frx)) Add(frx);
  }

 private:
  Context& ctx_;
  bool full_ = false;
};

// Removes the first and last characters of a value of two or more characters.
std::string StripEnds(const std::string& value) {
  return value.size() >= 2 ? value.substr(1, value.size() - 2) : value;
}

std::string StripQuotes(const std::string& value) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return StripEnds(value);
  return value;
}

// The key=value lines that end a .MAK, from the first one to the end of the file.
void ReadMakKeys(Context& ctx, SourceReader& reader, std::string line) {
  do {
    std::string value = line;
    std::string key = AnsiLower(GetToken(value, "="));
    value = StripEnds(value);  // the quotes around a title; taken off unconditionally
    if (key == "title") {
      ctx.project.TitleGiven = true;
      ctx.project.Title = value;
    } else if (key == "iconform") {
      ctx.project.IconForm = value;
    }
  } while (reader.ReadLine(line));
}

void ReadMak(Context& ctx, SourceReader& reader, const std::string& projDir) {
  ProjectFileAdder adder(ctx);
  std::string line;
  for (int lineNo = 1; reader.ReadLine(line); ++lineNo) {
    if (line.find('=') != std::string::npos) {
      if (lineNo == 1)
        ReadVbpKeys(ctx, reader);
      else
        ReadMakKeys(ctx, reader, line);
      return;
    }
    if (!line.empty() && !adder.full()) adder.AddForm(projDir, line);
  }
}

}  // namespace

void ReadVbpKeys(Context& ctx, SourceReader& reader) {
  FileSystem& fs = *ctx.svc.fs;
  ProjectInfo& info = ctx.project;
  info.VbVersion = 4;
  std::string projDir = GetFileDir(info.File);
  reader.Seek(1);

  ProjectFileAdder adder(ctx);
  auto addResolved = [&](const std::string& entry) {
    return adder.Add(ResolvePath(fs, projDir, TrimBlanks(entry)));
  };
  std::string major, minor, revision;
  bool versionSeen = false;
  std::string line;
  while (reader.ReadLine(line)) {
    std::string value = line;
    std::string key = AnsiLower(TrimBlanks(GetToken(value, "=")));
    value = StripQuotes(value);
    if (key == "form") {
      adder.AddForm(projDir, value);
    } else if (key == "module" || key == "class") {
      GetToken(value, ";");  // the module name; the file follows it
      int index = addResolved(value);
      if (key == "class" && index != 0) ctx.files[index].IsClass = true;
    } else if (key == "resfile16" || key == "resfile32" || key == "vbx") {
      addResolved(value);
    } else if (key == "object") {
      GetToken(value, ";");  // class id and version
      std::string control(TrimBlanks(value));
      std::string local = ResolvePath(fs, projDir, control);
      if (FileExists(fs, local))
        adder.Add(local);
      else
        adder.Add(ResolvePath(fs, fs.SystemDirectory(), control));
    } else if (key == "title") {
      info.TitleGiven = true;
      info.Title = value;
    } else if (key == "iconform") {
      info.IconForm = value;
    } else if (key == "majorver" || key == "minorver" || key == "revisionver") {
      (key == "majorver" ? major : key == "minorver" ? minor : revision) = value;
      versionSeen = true;
    } else if (key == "versionproductname") {
      info.VersionProductName = value;
    }
  }
  if (versionSeen) info.Version = major + "." + minor + "." + revision;
}

bool ReadProjectFile(Context& ctx, const std::string& dosPath) {
  FileSystem& fs = *ctx.svc.fs;
  FileSystemOperation operation(fs);  // one listing per directory for the whole read
  std::string projDir = GetFileDir(dosPath);
  ResetProject(ctx);
  ProjectInfo& info = ctx.project;
  info.File = AnsiUpper(dosPath);
  info.Title = GetFileBaseName(dosPath);
  info.TitleGiven = false;
  info.IconForm.clear();
  info.VbVersion = 3;

  ReadResult file = fs.ReadFile(dosPath);
  if (file.ok) {
    SourceReader reader(std::move(file.bytes));
    ReadMak(ctx, reader, projDir);
  } else {
    ctx.svc.dialogs->MessageBox(file.error, "", MessageIcon::Exclamation, MessageButtons::Ok);
  }

  ctx.svc.view->SetLabel("AllFiles", std::to_string(ctx.files.Count()));
  ctx.svc.view->SelectFirstFile();
  ctx.svc.view->SetLabel("ProjectTitle", info.Title);
  return file.ok;
}

}  // namespace qm
