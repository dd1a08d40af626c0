/*
 * Looks up form-like kinds and binary companions by file extension in one table, kKinds, and names
 * the kind of a file record from its flags and, failing those, its extension. SetFormLikeKind sets
 * flags that FileKindName tests, so the two have to agree on what IsForm means.
 */
#include "project/file_kinds.h"

#include "platform/ansi_text.h"
#include "project/file_names.h"

namespace qm {

namespace {

struct KindEntry {
  std::string_view extension;
  std::string_view companion;
  FormLikeKind kind;
};

constexpr KindEntry kKinds[] = {
    {"FRM", "FRX", FormLikeKind::kForm},
    {"CTL", "CTX", FormLikeKind::kUserControl},
    {"PAG", "PGX", FormLikeKind::kPropertyPage},
    {"DOB", "DOX", FormLikeKind::kUserDocument},
    {"DSR", "DCA", FormLikeKind::kDesigner},
};

// Gives null for an extension not in the table, which the callers turn into kNone or an empty
// text.
const KindEntry* EntryOf(std::string_view extension) {
  for (const KindEntry& entry : kKinds)
    if (TextEquals(extension, entry.extension)) return &entry;
  return nullptr;
}

}  // namespace

FormLikeKind FormLikeKindOfName(std::string_view fileName, const CodePage& codePage) {
  const KindEntry* entry = EntryOf(GetFileExt(fileName, codePage));
  return entry ? entry->kind : FormLikeKind::kNone;
}

std::string BinaryCompanionExtension(std::string_view extension) {
  const KindEntry* entry = EntryOf(extension);
  return entry ? std::string(entry->companion) : std::string();
}

std::string FileKindName(const FileRecord& file, const CodePage& codePage) {
  // The special kinds are tested before IsForm because SetFormLikeKind sets IsForm for them too;
  // in the other order a user control would be named "Form".
  if (file.IsUserControl) return "UserControl";
  if (file.IsPropertyPage) return "PropertyPage";
  if (file.IsUserDocument) return "UserDocument";
  if (file.IsDesigner) return "Designer";
  if (file.IsMDIForm) return "MDIForm";
  if (file.IsForm) return "Form";
  if (file.IsClass) return "Class";
  if (file.IsBasic) return "Module";
  std::string ext = GetFileExt(file.Name, codePage);
  // The flag is enough by itself, so a library is recognised whatever its extension.
  if (file.IsLibrary) return "Library";
  for (std::string_view library : {"OCX", "DLL", "TLB", "OLB", "VBX"})
    if (TextEquals(ext, library)) return "Library";
  if (TextEquals(ext, "VBP")) return "Project";
  return "Binary";
}

void SetFormLikeKind(FileRecord& file, FormLikeKind kind) {
  // kNone leaves the record as it was, while any other kind overwrites all four special flags, so
  // at most one of them is set afterwards.
  if (kind == FormLikeKind::kNone) return;
  file.IsForm = true;
  file.IsUserControl = kind == FormLikeKind::kUserControl;
  file.IsPropertyPage = kind == FormLikeKind::kPropertyPage;
  file.IsUserDocument = kind == FormLikeKind::kUserDocument;
  file.IsDesigner = kind == FormLikeKind::kDesigner;
}

}  // namespace qm
