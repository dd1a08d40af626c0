// The first line of a source file: its kind, format version and header.
#include "parser/form_header.h"

#include "parser/form_description.h"
#include "parser/form_text.h"
#include "platform/ansi_text.h"
#include "project/file_kinds.h"
#include "project/file_names.h"
#include "symbols/fixed_text.h"

namespace qm {

namespace {

using form_text::NameWithExtension;

bool HasFormExtension(std::string_view fileName, const CodePage& codePage) {
  return FormLikeKindOfName(NameWithExtension(fileName, codePage), codePage) != FormLikeKind::kNone;
}

bool StartsWithBytes(std::string_view line, std::string_view bytes) {
  return line.substr(0, bytes.size()) == bytes;
}

// A binary form keeps its name from byte 16 on; the name ends at the first control
// byte, where the binary data goes on.
std::string BinaryFormName(SourceReader& reader, const CodePage& codePage) {
  reader.Seek(16);
  std::string line;
  reader.ReadLine(line);
  size_t end = 0;
  while (end < line.size() && static_cast<unsigned char>(line[end]) >= 32) ++end;
  return FixedText(std::string_view(line).substr(0, end), kNameLength, codePage);
}

// A form-like file is known by its version line; without one it is read as code, and
// the user is told. So is a file kind of Visual Basic 5/6 in an older project.
void NoteMisreadForm(Context& ctx, int fileIndex, HeaderKind kind) {
  const FileRecord& file = ctx.files[fileIndex];
  std::string name = GetFileNameExt(file.Name, ctx.run.codePage);
  if (kind == HeaderKind::kPlainCode)
    ctx.project.MisreadFiles.push_back(name + ": no form description (its first line is no version line)");
  const bool version5Kind = file.IsUserControl || file.IsPropertyPage || file.IsUserDocument || file.IsDesigner;
  if (version5Kind && ctx.project.VbVersion < 5)
    ctx.project.MisreadFiles.push_back(name + ": a file of Visual Basic 5/6 in a Visual Basic " +
                                       (ctx.project.VbVersion < 4 ? "3" : "4") + " project");
}

int TextFormVersion(HeaderKind kind) {
  return kind == HeaderKind::kTextForm5 ? 5 : kind == HeaderKind::kTextForm4 ? 4 : 2;
}

}  // namespace

namespace {

HeaderKind KnownHeaderKind(std::string_view fileName, std::string_view firstLine, const CodePage& codePage) {
  // Some editors indent the version line; the header below it is the same.
  std::string_view version = form_text::TrimHeaderLine(firstLine);
  if (HasFormExtension(fileName, codePage)) {
    if (StartsWithBytes(firstLine, "\xFF\xCC")) return HeaderKind::kBinaryForm2;
    if (StartsWithBytes(firstLine, "\x23\xCC")) return HeaderKind::kBinaryForm1;
    if (form_text::StartsWithNoCase(version, "VERSION 2.00")) return HeaderKind::kTextForm2;
    if (form_text::StartsWithNoCase(version, "VERSION 4.00")) return HeaderKind::kTextForm4;
    if (form_text::StartsWithNoCase(version, "VERSION 5.00")) return HeaderKind::kTextForm5;
    return HeaderKind::kPlainCode;
  }
  if (StartsWithBytes(firstLine, std::string_view("\xFC\x05\x02", 3))) return HeaderKind::kBinaryModule2;
  if (StartsWithBytes(firstLine, std::string_view("\xFC\x01\x02", 3))) return HeaderKind::kBinaryModule1;
  if (form_text::StartsWithNoCase(version, "VERSION 1.0 CLASS")) return HeaderKind::kClass;
  return HeaderKind::kPlainCode;
}

}  // namespace

HeaderKind DetectHeaderKind(std::string_view fileName, std::string_view firstLine, const CodePage& codePage) {
  HeaderKind kind = KnownHeaderKind(fileName, firstLine, codePage);
  // No Basic text holds a NUL byte, while binary data seldom goes a few kilobytes
  // without one: such a file read as code would only give names made of its bytes.
  constexpr size_t kLookedAt = 4096;
  if (kind == HeaderKind::kPlainCode && firstLine.substr(0, kLookedAt).find('\0') != std::string_view::npos)
    return HeaderKind::kBinaryOther;
  return kind;
}

bool ClassifySourceFile(Context& ctx, int fileIndex, SourceReader& reader, bool wasRead,
                        const std::string& firstLine) {
  const CodePage& codePage = ctx.run.codePage;
  HeaderKind kind = DetectHeaderKind(ctx.files[fileIndex].Name, firstLine, codePage);
  SetFormLikeKind(ctx.files[fileIndex],
                  FormLikeKindOfName(NameWithExtension(ctx.files[fileIndex].Name, codePage), codePage));
  // A file that could not be read (not found, say) is listed as such, not as misread.
  if (wasRead && ctx.files[fileIndex].IsForm) NoteMisreadForm(ctx, fileIndex, kind);
  switch (kind) {
    case HeaderKind::kBinaryForm2: {
      std::string name = BinaryFormName(reader, codePage);
      FileRecord& file = ctx.files[fileIndex];
      file.IsBinary = true;
      file.FormatVersion = 2;
      file.FormName = name;
      break;
    }
    case HeaderKind::kBinaryForm1:
    case HeaderKind::kBinaryModule1:
      ctx.files[fileIndex].IsBinary = true;
      ctx.files[fileIndex].FormatVersion = 1;
      break;
    case HeaderKind::kBinaryModule2:
      ctx.files[fileIndex].IsBinary = true;
      ctx.files[fileIndex].FormatVersion = 2;
      break;
    case HeaderKind::kBinaryOther:
      ctx.files[fileIndex].IsBinary = true;
      break;
    case HeaderKind::kTextForm2:
    case HeaderKind::kTextForm4:
    case HeaderKind::kTextForm5: {
      ctx.files[fileIndex].FormatVersion = TextFormVersion(kind);
      std::string name = ReadFormDescription(ctx, reader, fileIndex);
      ctx.files[fileIndex].FormName = name;
      break;
    }
    case HeaderKind::kClass:
      ctx.files[fileIndex].FormatVersion = 1;
      SkipBeginBlock(reader);
      break;
    case HeaderKind::kPlainCode:
      break;
  }

  // From format 4 on, the module name is the Attribute VB_Name that follows the header.
  FileRecord& file = ctx.files[fileIndex];
  const bool namedByAttribute = file.FormatVersion == 4 || file.FormatVersion == 5;
  if (file.IsForm && !namedByAttribute) {
    file.ModuleName = file.FormName;
  } else if (!file.IsClass && !namedByAttribute) {
    file.ModuleName = ctx.run.codePage.Upper(NameWithExtension(file.Name, ctx.run.codePage));
  }
  return !file.IsBinary;
}

void ShowSourceFormat(Context& ctx, int fileIndex) {
  if (!ctx.svc.view) return;
  const bool binary = ctx.files[fileIndex].IsBinary;
  ctx.svc.view->AppendFileRowText(fileIndex, binary ? "\tBinary" : "\tText");
  if (binary) {
    ctx.svc.view->SetLabelColor("BinaryFiles", 255);
    ctx.svc.view->SetLabelColor("BinaryFilesLabel", 255);
  }
}

void SkipFileHeader(const Context& ctx, SourceReader& reader, int fileIndex) {
  reader.Seek(1);
  std::string firstLine;
  reader.ReadLine(firstLine);
  reader.Seek(1);
  HeaderKind kind = DetectHeaderKind(ctx.files[fileIndex].Name, firstLine, ctx.run.codePage);
  switch (kind) {
    case HeaderKind::kTextForm2:
      ReadFormDescriptionLines(nullptr, ctx.run.codePage, reader, fileIndex, 2);
      break;
    case HeaderKind::kTextForm4:
    case HeaderKind::kTextForm5:
      ReadFormDescriptionLines(nullptr, ctx.run.codePage, reader, fileIndex, TextFormVersion(kind));
      break;
    case HeaderKind::kClass:
      SkipBeginBlock(reader);
      break;
    case HeaderKind::kBinaryForm1:
    case HeaderKind::kBinaryForm2:
    case HeaderKind::kBinaryModule1:
    case HeaderKind::kBinaryModule2:
    case HeaderKind::kBinaryOther:
      reader.Seek(reader.Length() + 1);
      return;
    case HeaderKind::kPlainCode:
      break;
  }
  SkipAttributes(reader);
}

std::string Unquote(std::string_view text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
    return std::string(text.substr(1, text.size() - 2));
  return std::string(text);
}

}  // namespace qm
