// The file table: appending a project file with its date and size, the kind of a file
// decided from its name, and the texts by which reports and windows show a file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/context.h"

namespace qm {

// Files are indexed by 16-bit numbers everywhere else (dependency lists, records).
inline constexpr int kMaxFiles = 32767;

// Appends a file, reads its date and size, adds its FileList row and shows the count.
// Returns the new index, or 0 when the table cannot take it (after a message box).
int AddFile(Context& ctx, const std::string& name);
// False for the listed-only kinds (FRX, MAK, VBX, OCX, DLL, EXE, DRV, 286, 386, RES, and
// of Visual Basic 5/6 CTX, PGX, DOX, DCA, TLB, OLB, VBP, VBG).
bool IsBasicFileName(std::string_view name, const CodePage& codePage);
// The module name when the file has one, else the lower-case name with extension.
std::string FileDisplayName(const Context& ctx, int fileIndex);

// The pictures the file details window shows for a kind of file.
enum class FileKindIcon {
  MdiParent, MdiChild, Form, Class, Module,
  UserControl, PropertyPage, UserDocument, Designer  // Visual Basic 5/6
};

struct FileKindTexts {
  std::string kindLabel;  // "Form:", "MDI Child:", "Class:", "Library:", "Module:", "User Control:", ...
  std::string caption;    // "Form: Form1", "Module: UTIL.BAS"
  std::string nameShown;
  FileKindIcon icon = FileKindIcon::Module;
  bool showsFormIcon = false;  // a form's own icon follows the kind icon when it has one
};
FileKindTexts FileKindCaption(const Context& ctx, int fileIndex);
// "User Control", "Property Page", "User Document" or "Designer" for the form-like files
// of Visual Basic 5/6; "" for every other file.
std::string Version5KindName(const FileRecord& file);

// The date and size texts of a file as the file list shows them: "yyyy-mm-dd" and
// "2 kB"; "Not found" and no size for a missing file, no date for the bare name KERNEL.
struct FileListTexts {
  std::string date;
  std::string size;
  std::int64_t bytes = 0;  // 0 when the file is not there
};
FileListTexts FileListTextsOf(FileSystem& fs, const std::string& name);

// A size in bytes as whole kilobytes, "2 kB" (rounded).
std::string KilobyteText(std::int64_t bytes);
// A header version, "2.0" or "1.25"; 0 (none) gives "N/A".
std::string FormatVersionText(float version);
// "120 (max 65534)", "120" in a Visual Basic 5/6 project, or "(DLL file)" for a library.
std::string LineCountText(const FileRecord& file, float vbVersion);

}  // namespace qm
