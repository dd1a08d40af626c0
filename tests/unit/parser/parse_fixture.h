// Helpers of the parser tests: a source file in the in-memory project, parsed by
// phase 1, and readable one-line descriptions of the records it produced.
#pragma once

#include <string>
#include <vector>

#include "parser/source_file_parser.h"
#include "support/test_context.h"

namespace qm::test {

// Adds a file to the file system and the file table; returns its index.
inline int AddSourceFile(TestContext& t, const std::string& path, std::string text) {
  t.fs.AddFile(path, std::move(text));
  FileRecord record;
  record.Name = path;
  t.ctx.files.Append(record);
  return t.ctx.files.Count();
}

// Adds and parses a file.
inline int ParseText(TestContext& t, const std::string& path, std::string text) {
  int file = AddSourceFile(t, path, std::move(text));
  ParseSourceFile(t.ctx, file);
  return file;
}

// Lines joined with CR LF, as the files are written.
inline std::string Lines(std::initializer_list<const char*> lines) {
  std::string out;
  for (const char* line : lines) out += std::string(line) + "\r\n";
  return out;
}

// "name" then " As type", " bounds=...", " const", " global", " param=N" as they apply.
inline std::string Describe(const IdentRecord& r) {
  std::string s = r.Name;
  if (!r.TypeName.empty()) s += " As " + r.TypeName;
  if (!r.Bounds.empty()) s += " bounds=" + r.Bounds;
  if (r.IsConst) s += " const";
  if (r.IsGlobal) s += " global";
  if (r.ParamKind != 0) s += " param=" + std::to_string(r.ParamKind);
  return s;
}

inline std::vector<std::string> DescribeAll(const Table<IdentRecord>& table) {
  std::vector<std::string> out;
  for (int i = 1; i <= table.Count(); ++i) out.push_back(Describe(table[i]));
  return out;
}

// The locals of one procedure, described.
inline std::vector<std::string> LocalsOf(const Context& ctx, int proc) {
  std::vector<std::string> out;
  for (int i = 1; i <= ctx.locals.Count(); ++i)
    if (ctx.locals[i].ProcIndex == proc) out.push_back(Describe(ctx.locals[i]));
  return out;
}

// The index of the first procedure of that name, 0 when none.
inline int ProcNamed(const Context& ctx, const std::string& name) {
  for (int i = 1; i <= ctx.procs.Count(); ++i)
    if (ctx.procs[i].Name == name) return i;
  return 0;
}

}  // namespace qm::test
