/*
 * Prints the project's files in one run sorted by name or in groups by extension. Both orders are
 * built as lists of 1-based indexes or keys beside the file table, which itself is never
 * rearranged. One key function both collects the distinct extensions and matches files against
 * them, so a file falls into exactly one group.
 */
#include "reports/list_files.h"

#include <algorithm>
#include <string>

#include "platform/ansi_text.h"
#include "project/file_names.h"
#include "reports/report_sections.h"

namespace qm {

std::vector<int> FilesInNameOrder(const Context& ctx) {
  std::vector<int> order;
  // Slot 0 stays empty so that a file's table index addresses its name directly. The names are
  // made once here, not again at every comparison of the sort.
  std::vector<std::string> names(static_cast<size_t>(ctx.FileCount()) + 1);
  for (int f = 1; f <= ctx.FileCount(); ++f) {
    order.push_back(f);
    names[static_cast<size_t>(f)] = GetFileNameExt(ctx.files[f].Name, ctx.run.codePage);
  }
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return ctx.run.codePage.NameLess(names[static_cast<size_t>(a)], names[static_cast<size_t>(b)]);
  });
  return order;
}

namespace {

// The extension in upper case; under a double-byte code page only a-z outside two-byte
// characters, so that twin extensions stay two.
std::string ExtensionKey(const Context& ctx, int f) {
  const CodePage& codePage = ctx.run.codePage;
  const std::string ext = GetFileExt(ctx.files[f].Name, codePage);
  return codePage.IsDoubleByte() ? codePage.Upper(ext) : AnsiUpper(ext);
}

}  // namespace

std::vector<std::string> FileExtensions(const Context& ctx) {
  std::vector<std::string> extensions;
  for (int f = 1; f <= ctx.FileCount(); ++f) {
    std::string ext = ExtensionKey(ctx, f);
    // The keys are upper-cased already, so x.frm and y.FRM give a single entry.
    if (std::find(extensions.begin(), extensions.end(), ext) == extensions.end())
      extensions.push_back(ext);
  }
  std::sort(extensions.begin(), extensions.end(),
            [&](const std::string& a, const std::string& b) { return ctx.run.codePage.NameLess(a, b); });
  return extensions;
}

void ReportFileList(const Context& ctx, ReportWriter& w, const ListFilesOptions& options) {
  auto entry = [&](int f) {
    if (options.details)
      ReportFileSection(ctx, w, f);
    else
      w.ReportLine(ctx.files[f].Name);
  };
  w.BeginReport();
  w.ReportTitle("File list");
  w.ReportLine("");
  if (options.sortBy == ListFilesOptions::Sort::ByName) {
    for (int f : FilesInNameOrder(ctx)) entry(f);
  } else {
    for (const std::string& ext : FileExtensions(ctx)) {
      // Within a group the files keep table order; only the groups are sorted.
      for (int f = 1; f <= ctx.FileCount(); ++f)
        if (ExtensionKey(ctx, f) == ext) entry(f);
      w.ReportLine("");
    }
  }
  w.EndReport();
}

}  // namespace qm
