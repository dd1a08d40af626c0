// The Attribute lines that open every Visual Basic 4, 5 and 6 file after its header.
#include "parser/form_header.h"
#include "parser/form_text.h"
#include "platform/ansi_text.h"

namespace qm {

namespace {

// ⟨Attribute VB_Exposed = True⟩: Basic's True, in any case.
bool AttributeIsTrue(std::string_view value) {
  return TextEquals(TrimBlanks(value), "true") || TextEquals(TrimBlanks(value), "-1");
}

// Reads Attribute lines while there are any; VB_Name, VB_Exposed and VB_PredeclaredId go
// to the file when it is given. The first other line is left to be read again as code.
void ConsumeAttributes(SourceReader& reader, FileRecord* file) {
  std::string raw;
  while (!reader.AtEnd()) {
    std::int64_t start = reader.Position();
    reader.ReadLine(raw);
    std::string_view line = raw;
    size_t lead = line.find_first_not_of(" \t");
    line = lead == std::string_view::npos ? std::string_view{} : line.substr(lead);
    size_t blank = line.find(' ');
    if (blank == std::string_view::npos || !TextEquals(line.substr(0, blank), "attribute")) {
      reader.Seek(start);
      return;
    }
    std::string_view rest = line.substr(blank + 1);
    size_t eq = rest.find('=');
    if (eq == std::string_view::npos || file == nullptr) continue;
    std::string_view key = TrimBlanks(rest.substr(0, eq));
    std::string_view value = rest.substr(eq + 1);
    if (TextEquals(key, "vb_name"))
      file->ModuleName = Unquote(TrimBlanks(value));
    else if (TextEquals(key, "vb_exposed"))
      file->IsExposed = AttributeIsTrue(value);
    else if (TextEquals(key, "vb_predeclaredid"))
      file->IsPredeclared = AttributeIsTrue(value);
  }
}

}  // namespace

void ReadAttributes(Context& ctx, SourceReader& reader, int fileIndex) {
  ConsumeAttributes(reader, &ctx.files[fileIndex]);
}

void SkipAttributes(SourceReader& reader) { ConsumeAttributes(reader, nullptr); }

}  // namespace qm
