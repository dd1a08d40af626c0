#include "project/project_reader.h"

#include <cctype>
#include <optional>
#include <vector>

#include "model/gauge.h"
#include "platform/ansi_text.h"
#include "project/file_kinds.h"
#include "project/file_names.h"
#include "project/file_table.h"
#include "project/project_group.h"
#include "project/reset_project.h"

namespace qm {

namespace {

// Adds project files until the file table refuses one; after that the rest of the
// project's files are passed over, so its message is shown once.
class ProjectFileAdder {
 public:
  explicit ProjectFileAdder(Context& ctx) : ctx_(ctx) {}
  bool full() const { return full_; }

  // Adds path; returns its index, or 0 when the table is full or Stop was clicked.
  int Add(const std::string& path) {
    if (full_ || Stopped()) return 0;
    int index = AddFile(ctx_, path);
    if (index == 0) full_ = true;
    return index;
  }
  int AddResolved(const std::string& projDir, std::string_view entry) {
    if (Stopped()) return 0;
    return Add(ResolvePath(*ctx_.svc.fs, projDir, TrimBlanks(entry)));
  }
  // A form or another form-like file and, right after it, its binary companion when
  // that exists.
  void AddForm(const std::string& projDir, const std::string& entry) {
    if (Stopped()) return;
    Add(ResolvePath(*ctx_.svc.fs, projDir, entry));
    std::string companion = BinaryCompanionExtension(GetFileExt(entry, ctx_.run.codePage));
    if (companion.empty()) return;
    std::string path = ResolvePath(*ctx_.svc.fs, projDir, ChangeExtension(entry, companion, ctx_.run.codePage));
    if (FileExists(*ctx_.svc.fs, path)) Add(path);
  }

 private:
  // The Stop button is shown while a large project's file list is read (each file is
  // looked up on the disk): a click on it passes over the rest of the list, and the
  // analysis ends before its first file.
  bool Stopped() {
    if (!ctx_.status.AnalysisRunning) return false;
    PumpEvents(ctx_);
    return ctx_.status.StopRequested;
  }

  Context& ctx_;
  bool full_ = false;
};

// The keys that only Visual Basic 5 and 6 write, and always one of them.
bool IsVersion5Key(const std::string& key) {
  return key == "type" || key == "usercontrol" || key == "propertypage" ||
         key == "userdocument" || key == "designer";
}

// A line "[Section]": it and every key after it belong to another tool.
bool IsSectionLine(std::string_view line) {
  std::string_view text = TrimBlanks(line);
  return text.size() >= 2 && text.front() == '[' && text.back() == ']';
}

// Whether the project file's own keys, before any section of another tool, are those of
// Visual Basic 5/6. The reader is left at the start.
bool IsVersion5Project(SourceReader& reader) {
  reader.Seek(1);
  std::string line;
  bool version5 = false;
  while (!version5 && reader.ReadLine(line) && !IsSectionLine(line)) {
    std::string value = line;
    version5 = IsVersion5Key(AnsiLower(TrimBlanks(GetToken(value, "="))));
  }
  reader.Seek(1);
  return version5;
}

// Reference=*\G{guid}#version#lcid#path#description names a type library by its fourth
// field; Reference=*\A path names another project.
template <typename AddLibrary, typename AddProject>
void ReadReference(const std::string& value, AddLibrary addLibrary, AddProject addProject) {
  std::string_view text = TrimBlanks(value);
  if (text.size() < 3 || text.substr(0, 2) != "*\\") return;
  char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(text[2])));
  std::string rest(text.substr(3));
  if (kind == 'A') {
    if (!TrimBlanks(rest).empty()) addProject(rest);
    return;
  }
  if (kind != 'G') return;
  for (int field = 1; field < 4; ++field) GetToken(rest, "#");
  std::string path = GetToken(rest, "#");
  if (!TrimBlanks(path).empty()) addLibrary(path);
}

// Removes the first and last characters of a value of two or more characters.
std::string StripEnds(const std::string& value) {
  return value.size() >= 2 ? value.substr(1, value.size() - 2) : value;
}

std::string StripQuotes(const std::string& value) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return StripEnds(value);
  return value;
}

// Whether a class file's own Attribute lines make it public outside its project.
bool IsExposedClass(FileSystem& fs, const std::string& dosPath) {
  ReadResult file = fs.ReadFile(dosPath);
  if (!file.ok) return false;
  SourceReader reader(std::move(file.bytes));
  std::string line;
  while (reader.ReadLine(line)) {
    std::string value(TrimBlanks(line));
    if (!TextEquals(TrimBlanks(GetToken(value, " ")), "attribute")) continue;
    if (!TextEquals(TrimBlanks(GetToken(value, "=")), "vb_exposed")) continue;
    std::string_view setting = TrimBlanks(value);
    return TextEquals(setting, "true") || setting == "-1";
  }
  return false;
}

// What a project reference tells of the other project: its Name= and the classes it
// makes public, which this project's code may name. Nothing when it cannot be read; a
// class file that cannot be read is taken as private.
struct ReferencedProject {
  std::string name;
  std::vector<std::string> publicClasses;
};

std::optional<ReferencedProject> ReadReferencedProject(FileSystem& fs, const CodePage& codePage,
                                                        const std::string& dosPath) {
  ReadResult file = fs.ReadFile(dosPath);
  if (!file.ok) return std::nullopt;
  const std::string dir = GetFileDir(dosPath, codePage);
  ReferencedProject project;
  SourceReader reader(std::move(file.bytes));
  std::string line;
  while (reader.ReadLine(line) && !IsSectionLine(line)) {
    std::string value = line;
    std::string key = AnsiLower(TrimBlanks(GetToken(value, "=")));
    if (key == "name") {
      project.name = StripQuotes(std::string(TrimBlanks(value)));
    } else if (key == "class") {
      std::string name(TrimBlanks(GetToken(value, ";")));
      if (!name.empty() && IsExposedClass(fs, ResolvePath(fs, dir, TrimBlanks(value))))
        project.publicClasses.push_back(std::move(name));
    }
  }
  return project;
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
    if (lineNo == 1 && IsGroupFirstLine(line)) {
      // Its project lines are no files of a project: the user is told, nothing is read.
      ctx.project.MisreadFiles.push_back(GetFileNameExt(ctx.project.File, ctx.run.codePage) +
                                         ": a project group, not a project (open it as a .vbg)");
      return;
    }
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
  const bool version5 = IsVersion5Project(reader);
  info.VbVersion = version5 ? 5 : 4;
  std::string projDir = GetFileDir(info.File, ctx.run.codePage);

  ProjectFileAdder adder(ctx);
  auto addResolved = [&](const std::string& entry) { return adder.AddResolved(projDir, entry); };
  // A library found in the project folder, else taken from the system directory by its
  // file name, whether it is there or not.
  auto addLibrary = [&](const std::string& entry) {
    std::string name(TrimBlanks(entry));
    std::string local = ResolvePath(fs, projDir, name);
    if (FileExists(fs, local))
      adder.Add(local);
    else
      adder.Add(ResolvePath(fs, fs.SystemDirectory(), version5 ? GetFileNameExt(name, ctx.run.codePage) : name));
  };
  // A referenced project that is there: the names of its public classes become known.
  auto addProject = [&](const std::string& entry) {
    int index = addResolved(entry);
    if (index == 0) return;
    FileRecord& record = ctx.files[index];
    if (std::optional<ReferencedProject> other = ReadReferencedProject(fs, ctx.run.codePage, record.Name)) {
      record.ReferencedProjectName = std::move(other->name);
      record.ReferencedClasses = std::move(other->publicClasses);
    }
  };
  std::string major, minor, revision;
  bool versionSeen = false;
  std::string line;
  while (reader.ReadLine(line)) {
    if (version5 && IsSectionLine(line)) break;
    std::string value = line;
    std::string key = AnsiLower(TrimBlanks(GetToken(value, "=")));
    value = StripQuotes(value);
    if (key == "form") {
      adder.AddForm(projDir, value);
    } else if (version5 && IsVersion5Key(key) && key != "type") {
      adder.AddForm(projDir, std::string(TrimBlanks(value)));
    } else if (version5 && key == "reference") {
      ReadReference(value, addLibrary, addProject);
    } else if (version5 && key == "type") {
      info.ProjectType = TrimBlanks(value);
    } else if (version5 && key == "startup") {
      info.Startup = TrimBlanks(value);
    } else if (version5 && key == "name") {
      info.ProjectName = value;
    } else if (key == "module" || key == "class") {
      GetToken(value, ";");  // the module name; the file follows it
      int index = addResolved(value);
      if (key == "class" && index != 0) ctx.files[index].IsClass = true;
    } else if (key == "resfile16" || key == "resfile32" || key == "vbx") {
      addResolved(value);
    } else if (key == "object") {
      GetToken(value, ";");  // class id and version
      addLibrary(value);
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
  std::string projDir = GetFileDir(dosPath, ctx.run.codePage);
  ResetProject(ctx);
  ProjectInfo& info = ctx.project;
  info.File = ctx.run.codePage.Upper(dosPath);
  info.Title = GetFileBaseName(dosPath, ctx.run.codePage);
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
  // A Visual Basic 5/6 project's name stands beside its title, as its own window shows.
  std::string shownTitle = info.Title;
  if (!TrimBlanks(info.ProjectName).empty() && !TextEquals(info.ProjectName, info.Title))
    shownTitle += " (" + info.ProjectName + ")";
  ctx.svc.view->SetLabel("ProjectTitle", shownTitle);
  return file.ok;
}

}  // namespace qm
