#include "project/file_names.h"

#include "model/context.h"
#include "platform/ansi_text.h"

namespace qm {

namespace {

// No host can hold a path this long, so longer ones are not looked up on disk: a
// pathological project line then costs no disk query per component.
constexpr size_t kMaxLookupPath = 4096;

bool EndsWithSeparator(std::string_view s, const CodePage& codePage) {
  return !s.empty() && (s.back() == ':' || codePage.EndsWithCharacter(s, '\\'));
}

// The view form of NextPathComponent, so a long path is not copied per component.
std::string_view TakeComponent(std::string_view& path, const CodePage& codePage) {
  if (path.size() >= 2 && path[1] == ':') path.remove_prefix(2);
  size_t p = codePage.FindCharacter(path, '\\');
  std::string_view comp;
  if (p == std::string_view::npos) {
    comp = path;
    path = {};
  } else if (p == 0) {
    comp = path.substr(0, 1);
    path.remove_prefix(1);
  } else {
    comp = path.substr(0, p);
    path.remove_prefix(p + 1);
  }
  return comp;
}

// cur := GetFileDir(cur), in place for the common shape "X:\...\NAME" so that a long
// chain of ".." stays linear.
void GoToParent(std::string& cur, const CodePage& codePage) {
  bool simple = cur.size() >= 3 && cur[1] == ':' && cur[0] != ':' && cur[2] == '\\' &&
                cur.front() != ' ' && cur.back() != ' ';
  if (simple) {
    size_t k = codePage.FindLastCharacter(cur, '\\');
    std::string_view rest = std::string_view(cur).substr(k + 1);
    size_t dot = rest.rfind('.');
    bool awkward = rest == ".." || (dot == 0 && rest.size() > 1);
    if (!awkward) {
      cur.resize(k == 2 ? 3 : k);
      return;
    }
  }
  cur = GetFileDir(cur, codePage);
}

void AppendBackslash(FileSystem& fs, std::string& dir, const CodePage& codePage) {
  if (dir.empty() || EndsWithSeparator(dir, codePage)) return;
  if (dir.size() <= kMaxLookupPath && fs.Stat(dir)) {
    GoToParent(dir, codePage);
    AppendBackslash(fs, dir, codePage);
    return;
  }
  dir += '\\';
}

std::string CurrentDirectory(FileSystem& fs) { return fs.CurrentDirectoryOf(fs.CurrentDrive()); }

}  // namespace

bool SplitFileName(std::string_view name, FileNameParts& parts, const CodePage& codePage) {
  parts = FileNameParts{};
  std::string_view s = TrimBlanks(name);

  size_t driveLen = 0;
  size_t colon = s.find(':');
  if (colon == 1) {
    parts.Drive = std::string(s.substr(0, 2));
    driveLen = 2;
  } else if (colon != std::string_view::npos) {
    // 1-based positions 4 and 5: PRN:, LPT1:
    if (colon == s.size() - 1 && (colon == 3 || colon == 4)) {
      parts.Drive = std::string(s);
      return true;
    }
    return false;
  }

  // i: number of characters up to and including the last backslash after the drive.
  size_t i = driveLen;
  size_t slash = codePage.FindLastCharacter(s, '\\');
  if (slash != std::string_view::npos && slash >= driveLen) {
    i = slash + 1;
    parts.Dir = std::string(s.substr(0, i == driveLen + 1 ? i : i - 1));
  }

  std::string_view rest = s.substr(i);
  if (rest == "..") {
    // The parent of the directory, kept as a directory path of its own.
    if (!parts.Dir.empty() && !EndsWithSeparator(parts.Dir, codePage)) parts.Dir += '\\';
    parts.Dir += "..";
    return true;
  }
  std::string_view base = rest;
  size_t dot = rest.rfind('.');
  if (dot != std::string_view::npos) {
    base = rest.substr(0, dot);
    parts.Ext = std::string(rest.substr(dot + 1));
  }
  if (base.empty() && !parts.Ext.empty()) {
    parts = FileNameParts{};
    return false;
  }
  parts.BaseName = std::string(base);
  parts.NameExt = parts.Ext.empty() ? parts.BaseName : parts.BaseName + "." + parts.Ext;
  if (parts.NameExt == ".") parts.NameExt.clear();
  return true;
}

std::string JoinFileName(const FileNameParts& parts, const CodePage& codePage) {
  if (parts.Drive.size() > 2) return parts.Drive;
  std::string sep = parts.Dir.empty() || EndsWithSeparator(parts.Dir, codePage) ? "" : "\\";
  std::string joined;
  if (TextEquals(std::string_view(parts.Dir).substr(0, 2), parts.Drive))
    joined = parts.Dir + sep + parts.NameExt;
  else
    joined = parts.Drive + parts.Dir + sep + parts.NameExt;
  return std::string(TrimBlanks(joined));
}

FileNameParts SplitFileName(std::string_view name, const CodePage& codePage) {
  FileNameParts p;
  SplitFileName(name, p, codePage);
  return p;
}

std::string ChangeExtension(std::string_view name, std::string_view ext, const CodePage& codePage) {
  FileNameParts p;
  if (!SplitFileName(name, p, codePage)) return "";
  p.Ext = std::string(ext);
  p.NameExt = ext.empty() ? p.BaseName : p.BaseName + "." + p.Ext;
  return JoinFileName(p, codePage);
}

std::string NextPathComponent(std::string& path, const CodePage& codePage) {
  std::string_view rest = path;
  std::string comp(TakeComponent(rest, codePage));
  path = std::string(rest);
  return comp;
}

std::string GetToken(std::string& text, std::string_view delimiter) {
  size_t p = delimiter.empty() ? std::string::npos : text.find(delimiter);
  if (p == std::string::npos) {
    std::string all = std::move(text);
    text.clear();
    return all;
  }
  std::string token = text.substr(0, p);
  text.erase(0, p + delimiter.size());
  return token;
}

std::string AddBackslash(FileSystem& fs, std::string_view dir) {
  std::string d(dir);
  AppendBackslash(fs, d, fs.NameCodePage());
  return d;
}

std::string ResolvePath(FileSystem& fs, std::string_view base, std::string_view rel) {
  const CodePage codePage = fs.NameCodePage();
  FileNameParts parts;
  SplitFileName(rel, parts, codePage);
  std::string cur;
  if (!parts.Drive.empty()) {
    cur = fs.CurrentDirectoryOf(parts.Drive);
    if (cur.empty()) cur = parts.Drive + "\\";
  } else {
    cur = base.empty() ? CurrentDirectory(fs) : std::string(base);
  }

  std::string_view rest = rel;
  while (!rest.empty()) {
    std::string_view comp = TakeComponent(rest, codePage);
    if (comp == "..") {
      GoToParent(cur, codePage);
    } else if (comp == ".") {
    } else if (comp == "\\") {
      if (cur.size() >= 2 && cur[1] == ':' && cur[0] != ' ' && cur[0] != ':')
        cur.resize(2);  // the drive itself, as GetFileDrive gives it
      else
        cur = GetFileDrive(cur, codePage);
      cur += '\\';
    } else {
      AppendBackslash(fs, cur, codePage);
      cur += comp;
    }
  }
  return codePage.Upper(cur);
}

std::string PathForPerson(FileSystem& fs, const CodePage& codePage, std::string_view dosPath) {
  std::string dos(dosPath);
  if (!fs.Stat(dos) && !fs.IsDirectory(dos)) return dos;
  std::optional<std::string> host = fs.ToHostPath(dos);
  return host ? codePage.FromUtf8(*host) : dos;
}

std::string NameOfPathForPerson(std::string_view personPath, const CodePage& codePage) {
  // A host path splits at its slashes; a DOS path by the code page's rules. A last part
  // that still holds backslashes is a DOS path kept inside a host path (as the file
  // systems in memory keep them), whose name is split off it.
  if (!personPath.empty() && personPath.front() == '/') {
    personPath.remove_prefix(personPath.find_last_of('/') + 1);
    if (personPath.find('\\') == std::string_view::npos) return std::string(personPath);
  }
  return GetFileNameExt(personPath, codePage);
}

bool FileExists(FileSystem& fs, std::string_view name) {
  const CodePage codePage = fs.NameCodePage();
  FileNameParts parts;
  if (!SplitFileName(name, parts, codePage) || parts.NameExt.empty()) return false;
  if (parts.NameExt.find_first_of("*?") != std::string::npos) return false;

  std::string dir;
  if (parts.Dir.empty()) {
    dir = parts.Drive.empty() ? CurrentDirectory(fs) : fs.CurrentDirectoryOf(parts.Drive);
  } else {
    const std::string& d = parts.Dir;
    bool absolute = d.size() >= 3 && d[1] == ':' && d[2] == '\\';
    dir = absolute ? d : ResolvePath(fs, "", d);
  }
  if (dir.empty()) return false;

  // The file system finds the entry case-insensitively from its cached listing; scanning
  // the listing here would make reading a large project quadratic.
  std::string path = dir;
  AppendBackslash(fs, path, codePage);
  return fs.Stat(path + parts.NameExt).has_value();
}

std::string FindOnSearchPath(Context& ctx, std::string_view name) {
  FileSystem& fs = *ctx.svc.fs;
  std::string projectDir = GetFileDir(ctx.project.File, ctx.run.codePage);
  auto tryIn = [&](const std::string& dir, std::string& found) {
    std::string path = ResolvePath(fs, dir, name);
    if (!FileExists(fs, path)) return false;
    found = path;
    return true;
  };

  std::string found;
  if (tryIn(projectDir, found) || tryIn(fs.WindowsDirectory(), found) ||
      tryIn(fs.SystemDirectory(), found))
    return found;
  for (const std::string& dir : fs.SearchPath()) {
    if (dir.empty()) break;
    if (tryIn(dir, found)) return found;
  }
  return "";
}

void GoToProjectDirectory(Context& ctx) {
  std::string dir = ctx.svc.settings->Read("General", "ProjectDirectory").value_or(ctx.svc.startDir);
  if (dir.empty()) dir = ctx.svc.startDir;
  ctx.svc.fs->ChangeDirectory(dir);
}

void GoToSaveFolder(Context& ctx) {
  FileSystem& fs = *ctx.svc.fs;
  if (!ctx.run.lastSaveFolder.empty() && fs.ChangeDirectory(ctx.run.lastSaveFolder)) return;
  if (!ctx.project.File.empty() && fs.ChangeDirectory(GetFileDir(ctx.project.File, ctx.run.codePage))) return;
  GoToProjectDirectory(ctx);
}

void RememberSaveFolder(Context& ctx, const std::string& dosPath) {
  if (dosPath.empty()) return;
  std::string dir = GetFileDir(dosPath, ctx.run.codePage);
  if (dir.size() == 2) dir += '\\';  // "C:" is the drive's current folder, "C:\" its root
  ctx.run.lastSaveFolder = dir;
  ctx.svc.fs->ChangeDirectory(dir);
}

void SaveProjectDirectory(Context& ctx) {
  std::string dir = CurrentDirectory(*ctx.svc.fs);
  if (!dir.empty()) ctx.svc.settings->Write("General", "ProjectDirectory", dir);
}

}  // namespace qm
