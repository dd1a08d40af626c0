#include "app/cli/file_table_action.h"

#include "platform/ansi_text.h"
#include "project/file_table.h"

namespace qm::cli {

std::string FileDateText(FileSystem& fs, const std::string& name) {
  auto stat = fs.Stat(name);
  if (!stat) return AnsiUpper(TrimBlanks(name)) == "KERNEL" ? "" : "Not found";
  return FormatDate(stat->modified);
}

std::string FileSizeText(FileSystem& fs, const std::string& name) {
  auto stat = fs.Stat(name);
  if (!stat) return "";
  return KilobyteText(stat->size);
}

void PrintFileTable(const Context& ctx, FileSystem& fs, std::ostream& out) {
  for (int i = 1; i <= ctx.FileCount(); ++i) {
    const std::string& name = ctx.files[i].Name;
    out << i << '\t' << Cp1252ToUtf8(name) << '\t' << FileDateText(fs, name) << '\t'
        << FileSizeText(fs, name) << '\n';
  }
}

}  // namespace qm::cli
