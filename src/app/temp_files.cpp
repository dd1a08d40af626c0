/*
 * Keeps the run's list of temporary files: names are registered or generated during the run, and
 * DeleteTempFiles removes them all. Names are compared by the code page's rules, not byte by byte.
 */
#include "app/temp_files.h"

#include <algorithm>
#include <cstdio>

#include "platform/ansi_text.h"

namespace qm {

void RegisterTempFile(Context& ctx, const std::string& dosPath) {
  std::vector<std::string>& files = ctx.run.temporaryFiles;
  bool known = std::any_of(files.begin(), files.end(),
                           [&](const std::string& f) { return ctx.run.codePage.NamesEqual(f, dosPath); });
  if (!known) files.push_back(dosPath);
}

std::string NewTempFileName(Context& ctx, std::string_view prefix, std::string_view ext) {
  FileSystem* fs = ctx.svc.fs;
  std::string dir = ctx.svc.writableDir.empty() ? ctx.svc.programDir : ctx.svc.writableDir;
  if (!fs || dir.empty()) return "";
  if (!ctx.run.codePage.EndsWithCharacter(dir, '\\')) dir += '\\';
  // Takes the first free number: with ~QM0001.TXT on disk and ~QM0002.TXT remembered, the result
  // is ~QM0003.TXT.
  for (int n = 1; n <= 9999; ++n) {
    char number[8];
    std::snprintf(number, sizeof number, "%04d", n);
    // The folder is a DOS path in the code page's capitals already: folding it by the
    // Windows-1252 rules would change the second byte of a two-byte character.
    std::string name = dir + AnsiUpper(std::string(prefix) + number + "." + std::string(ext));
    // A remembered name counts as taken even before its file is written, so two calls in a row
    // cannot return the same one.
    bool taken = fs->Stat(name).has_value() ||
                 std::any_of(ctx.run.temporaryFiles.begin(), ctx.run.temporaryFiles.end(),
                             [&](const std::string& f) { return ctx.run.codePage.NamesEqual(f, name); });
    if (taken) continue;
    RegisterTempFile(ctx, name);
    return name;
  }
  // Also reached when all 9999 numbers are taken, so callers must check for an empty name.
  return "";
}

void DeleteTempFiles(Context& ctx) {
  if (ctx.svc.fs)
    for (const std::string& name : ctx.run.temporaryFiles) ctx.svc.fs->RemoveFile(name);
  ctx.run.temporaryFiles.clear();
}

}  // namespace qm
