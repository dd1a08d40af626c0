// The kinds of form-like files that their extensions name, and the binary companion each
// kind keeps its pictures and property data in.
#pragma once

#include <string>
#include <string_view>

#include "model/file_record.h"
#include "platform/code_page.h"

namespace qm {

enum class FormLikeKind { kNone, kForm, kUserControl, kPropertyPage, kUserDocument, kDesigner };

// FRM a form; CTL, PAG, DOB and DSR the form-like files of Visual Basic 5/6.
FormLikeKind FormLikeKindOfName(std::string_view fileName, const CodePage& codePage);
// The extension of the binary companion of a form-like file's extension (FRX for FRM,
// CTX, PGX, DOX, DCA), upper case; "" for any other extension.
std::string BinaryCompanionExtension(std::string_view extension);
// The kind of a file as the JSON document names it: "Form", "MDIForm", "UserControl",
// "PropertyPage", "UserDocument", "Designer", "Class", "Module" (other Basic text),
// "Library" (OCX, DLL, TLB, OLB, VBX and the DLLs of Declare statements), "Project" (a
// project reference) or "Binary" (pictures, resources and the other listed files).
std::string FileKindName(const FileRecord& file, const CodePage& codePage);
// Sets IsForm and the file's own kind flag for a form-like kind.
void SetFormLikeKind(FileRecord& file, FormLikeKind kind);

}  // namespace qm
