// Small builders for symbol-table tests: files, procedures and identifiers added the
// way phase 1 adds them.
#pragma once

#include <string>

#include "model/context.h"
#include "symbols/identifier_tables.h"

namespace qm::test {

struct FileKind {
  bool form = false;
  bool cls = false;
  bool library = false;
};

inline int AddTestFile(Context& ctx, const std::string& name, FileKind kind = {},
                       const std::string& moduleName = "") {
  FileRecord f;
  f.Name = name;
  f.IsForm = kind.form;
  f.IsClass = kind.cls;
  f.IsLibrary = kind.library;
  f.IsBasic = !kind.library;
  f.ModuleName = moduleName;
  ctx.files.Append(f);
  return ctx.FileCount();
}

inline int AddTestProc(Context& ctx, int file, const std::string& name, bool isPublic = false) {
  ProcRecord p;
  p.Name = name;
  p.FileIndex = file;
  p.IsPublic = isPublic;
  return AppendProcedure(ctx, p);
}

}  // namespace qm::test
