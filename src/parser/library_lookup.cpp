// Interim bodies until the project model's file-table operations are in place.
#include "parser/library_lookup.h"

#include "platform/ansi_text.h"

namespace qm {

namespace {

// A dot before the last separator belongs to a folder: in "C:\A.B\FOO" the dot is at 4 and the
// separator at 6, so the result is empty.
std::string_view Extension(std::string_view name) {
  size_t dir = name.find_last_of("\\:");
  size_t dot = name.find_last_of('.');
  if (dot == std::string_view::npos || (dir != std::string_view::npos && dot < dir)) return {};
  return name.substr(dot + 1);
}

bool Exists(Context& ctx, const std::string& path) {
  return ctx.svc.fs && ctx.svc.fs->Stat(path).has_value();
}

std::string InDirectory(std::string_view dir, const std::string& name) {
  std::string path(dir);
  if (!path.empty() && path.back() != '\\') path += '\\';
  return AnsiUpper(path + name);
}

}  // namespace

// A name with no extension, or with one not listed, counts as source; the extension is put in
// upper case first, so "frx" matches too.
bool IsBasicSourceName(std::string_view name) {
  static constexpr std::string_view kListedOnly[] = {"FRX", "MAK", "VBX", "OCX", "DLL",
                                                     "EXE", "DRV", "286", "386", "RES"};
  std::string ext = AnsiUpper(Extension(name));
  for (std::string_view listed : kListedOnly)
    if (ext == listed) return false;
  return true;
}

// Tries the project's folder, the Windows and system directories, then the search path. The first
// hit wins and is returned in upper case.
std::string FindLibraryFile(Context& ctx, const std::string& name) {
  if (!ctx.svc.fs || name.empty()) return {};
  FileSystem& fs = *ctx.svc.fs;
  std::string projectDir;
  size_t slash = ctx.project.File.find_last_of('\\');
  // The backslash is left off here and put back by InDirectory: "C:\X.MAK" gives "C:", which
  // becomes "C:\" before the name.
  if (slash != std::string::npos) projectDir = ctx.project.File.substr(0, slash);
  if (!projectDir.empty() && Exists(ctx, InDirectory(projectDir, name)))
    return InDirectory(projectDir, name);
  for (const std::string& dir : {fs.WindowsDirectory(), fs.SystemDirectory()})
    if (Exists(ctx, InDirectory(dir, name))) return InDirectory(dir, name);
  for (const std::string& dir : fs.SearchPath()) {
    // An empty entry ends the search; those after it are not tried.
    if (dir.empty()) break;
    if (Exists(ctx, InDirectory(dir, name))) return InDirectory(dir, name);
  }
  return {};
}

// Does not look for an existing record of that name, so a second call adds a second one. The count
// returned is the new record's 1-based index.
int AddLibraryFile(Context& ctx, const std::string& name) {
  FileRecord record;
  record.Name = name;
  record.IsLibrary = true;
  ctx.files.items.push_back(std::move(record));
  if (ctx.files.Count() > ctx.files.capacity) ctx.files.capacity = ctx.files.Count() + 30;
  return ctx.files.Count();
}

}  // namespace qm
