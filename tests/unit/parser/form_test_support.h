// Helpers of the form header tests: a file record with its FileList row, and the header
// read from a fixture the way the first pass reads it.
#pragma once

#include <string>

#include "parser/form_header.h"
#include "project/source_reader.h"
#include "support/test_context.h"

namespace qm::test {

// Appends a file record (and its FileList row) named dosPath; returns its index.
inline int AddFileRecord(TestContext& t, const std::string& dosPath, bool isClass = false) {
  FileRecord file;
  file.Name = dosPath;
  file.IsClass = isClass;
  t.ctx.files.Append(file);
  int index = t.ctx.files.Count();
  t.view.fileRows.emplace_back(dosPath.substr(dosPath.rfind('\\') + 1), index);
  return index;
}

struct HeaderResult {
  bool text = false;     // what ClassifySourceFile returned
  std::string codeLine;  // the first line left for the code ("" at the end of the file)
  bool atEnd = false;    // nothing was left for the code
};

// Classifies the file from its first line (shown in its file row) and reads its header
// and Attribute lines.
inline HeaderResult ReadHeader(TestContext& t, int fileIndex, const std::string& bytes) {
  SourceReader reader(bytes);
  std::string first;
  reader.ReadLine(first);
  reader.Seek(1);
  HeaderResult r;
  r.text = ClassifySourceFile(t.ctx, fileIndex, reader, true, first);
  ShowSourceFormat(t.ctx, fileIndex);
  if (r.text) ReadAttributes(t.ctx, reader, fileIndex);
  r.atEnd = reader.AtEnd();
  reader.ReadLine(r.codeLine);
  return r;
}

}  // namespace qm::test
