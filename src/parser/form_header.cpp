// Stand-in bodies until the form headers are built.
#include "parser/form_header.h"

namespace qm {

bool ClassifySourceFile(Context&, int, SourceReader&, const std::string&) { return true; }
void ReadAttributes(Context&, SourceReader&, int) {}
void SkipFileHeader(Context&, SourceReader&, int) {}
int AddControl(Context&, int, std::string_view, std::string_view) { return 0; }
std::string Unquote(std::string_view text) { return std::string(text); }

}  // namespace qm
