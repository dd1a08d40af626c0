// Form and class file headers: the first line decides a file's kind and format, the
// form description fills the control table, Attribute lines give the module name.
#pragma once

#include <string>
#include <string_view>

#include "model/context.h"
#include "project/source_reader.h"

namespace qm {

// What the first line of a source file says about the header that follows.
enum class HeaderKind {
  kPlainCode,      // no header: the code starts at the first line
  kBinaryForm1,    // binary form, format 1 (codes 35, 204)
  kBinaryForm2,    // binary form, format 2 (codes 255, 204)
  kBinaryModule1,  // binary module, format 1 (codes 252, 1, 2)
  kBinaryModule2,  // binary module, format 2 (codes 252, 5, 2)
  kTextForm2,      // "VERSION 2.00" form description
  kTextForm4,      // "VERSION 4.00" form description
  kTextForm5,      // "VERSION 5.00" form description (also user controls, designers, ...)
  kClass,          // "VERSION 1.0 CLASS" and its BEGIN ... END block
  kBinaryOther,    // no header that is known, and NUL bytes early on: not text at all
};

// The header kind of a file from its name (only the extension of a form-like file
// matters) and first line. A text version line may be indented with blanks or tabs.
HeaderKind DetectHeaderKind(std::string_view fileName, std::string_view firstLine, const CodePage& codePage);

// Inspects the first line (the reader is back at position 1) and reads the header:
// sets IsForm, IsBinary, FormatVersion, FormName, the controls and ModuleName. Returns
// false when the file was saved in binary format (nothing more of it is to be read).
// wasRead is false for a file that could not be read: it is then not named as misread.
bool ClassifySourceFile(Context& ctx, int fileIndex, SourceReader& reader, bool wasRead,
                        const std::string& firstLine);
// Adds "Binary" or "Text" to the file's FileList row (and colours the binary count).
void ShowSourceFormat(Context& ctx, int fileIndex);

// Reads the form description from the reader's position with the reader for the file's
// FormatVersion (4, else 2), adding one control per Begin block. Returns the form name,
// "" when the description names no Form or MDIForm. Reads to the end of the file when
// the description never closes.
std::string ReadFormDescription(Context& ctx, SourceReader& reader, int fileIndex);

// Appends a control record for the file and returns its index.
int AddControl(Context& ctx, int fileIndex, std::string_view type, std::string_view name);

// Reads lines until the outermost Begin/BEGIN block has ended, or to the end of the file.
void SkipBeginBlock(SourceReader& reader);

// Consumes the leading Attribute lines; VB_Name gives the module name, VB_Exposed and
// VB_PredeclaredId the class flags. The reader is
// left at the start of the first other line.
void ReadAttributes(Context& ctx, SourceReader& reader, int fileIndex);
// The same without recording anything.
void SkipAttributes(SourceReader& reader);

// The header skip of the reference pass: from the start of the file, passes over
// exactly the lines that the first pass took as the header (form description or class
// block, then Attribute lines), so line numbers agree between the passes. A binary
// file is passed over whole. Only the reader changes.
void SkipFileHeader(const Context& ctx, SourceReader& reader, int fileIndex);

// Removes one pair of enclosing double quotes; other text is returned unchanged.
std::string Unquote(std::string_view text);

}  // namespace qm
