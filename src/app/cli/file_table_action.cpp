/*
 * Walks the file table from index 1 to FileCount() inclusive, asking fs for each file's date and
 * size texts.
 */
#include "app/cli/file_table_action.h"

#include "project/file_table.h"

namespace qm::cli {

void PrintFileTable(const Context& ctx, FileSystem& fs, std::ostream& out) {
  for (int i = 1; i <= ctx.FileCount(); ++i) {
    const std::string& name = ctx.files[i].Name;
    FileListTexts texts = FileListTextsOf(fs, name);
    out << i << '\t' << ctx.run.codePage.ToUtf8(name) << '\t' << texts.date << '\t' << texts.size << '\n';
  }
}

}  // namespace qm::cli
