// The file list report ("List files..."): every project file by name or grouped by
// extension, as full paths or with each file's section.
#pragma once

#include <vector>

#include "model/context.h"
#include "output/report_writer.h"

namespace qm {

// The choices of the "List files" dialog; the dialog owns them across projects.
struct ListFilesOptions {
  enum class Sort { ByName, ByType };
  Sort sortBy = Sort::ByName;
  bool details = false;
};

// The order of the main window's sorted file list: by name with extension (compared as
// the code page compares names), files of equal names in table order.
std::vector<int> FilesInNameOrder(const Context& ctx);
// The distinct upper-case extensions of all files, sorted.
std::vector<std::string> FileExtensions(const Context& ctx);

void ReportFileList(const Context& ctx, ReportWriter& w, const ListFilesOptions& options);

}  // namespace qm
