// DOS file names: splitting and joining drive, directory, name and extension, resolving
// relative names, existence checks, the library search path and the project directory.
#pragma once

#include <string>
#include <string_view>

#include "platform/code_page.h"
#include "platform/file_system.h"

namespace qm {

struct Context;

// The five fields of a split file name; every field is empty for an invalid name.
struct FileNameParts {
  std::string Drive;    // "C:", or a whole device name such as "LPT1:"
  std::string Dir;      // with the drive, no trailing backslash except for a root
  std::string NameExt;  // "MAIN.FRM"
  std::string BaseName;  // "MAIN"
  std::string Ext;       // "FRM", without the dot
};

// Splits a name (surrounding blanks ignored); false, with all parts empty, for an
// invalid name such as "AB:C" or ".BAS". Under a double-byte code page the second byte
// of a two-byte character is never taken for a backslash.
bool SplitFileName(std::string_view name, FileNameParts& parts,
                   const CodePage& codePage);
// The inverse of SplitFileName; a device part yields the device name alone.
std::string JoinFileName(const FileNameParts& parts, const CodePage& codePage);

// The parts of a name, all empty when it cannot be split.
FileNameParts SplitFileName(std::string_view name, const CodePage& codePage);
// One field of them.
inline std::string GetFileDir(std::string_view name, const CodePage& codePage) {
  return SplitFileName(name, codePage).Dir;
}
inline std::string GetFileBaseName(std::string_view name, const CodePage& codePage) {
  return SplitFileName(name, codePage).BaseName;
}
inline std::string GetFileExt(std::string_view name, const CodePage& codePage) {
  return SplitFileName(name, codePage).Ext;
}
inline std::string GetFileNameExt(std::string_view name, const CodePage& codePage) {
  return SplitFileName(name, codePage).NameExt;
}
inline std::string GetFileDrive(std::string_view name, const CodePage& codePage) {
  return SplitFileName(name, codePage).Drive;
}

// The name with its extension replaced or added (ext without the dot); empty when the
// name cannot be split.
std::string ChangeExtension(std::string_view name, std::string_view ext,
                            const CodePage& codePage);

// Takes the first component off a path: a leading "X:" is dropped first; a leading
// backslash comes back as "\" on its own.
std::string NextPathComponent(std::string& path, const CodePage& codePage);
// Returns the text before the first delimiter and removes it and the delimiter from
// text; without a delimiter the whole text, leaving text empty.
std::string GetToken(std::string& text, std::string_view delimiter);

// dir with a trailing backslash; empty or ending in ":" or "\" stays as it is, and a
// dir that names an existing file gives that file's own directory.
std::string AddBackslash(FileSystem& fs, std::string_view dir);
// rel resolved against base (the current directory when base is empty; the drive's
// current directory when rel names a drive), as a full upper-case path.
std::string ResolvePath(FileSystem& fs, std::string_view base, std::string_view rel);
// True when exactly that file exists (a directory or a wildcard name never does).
bool FileExists(FileSystem& fs, std::string_view name);

// A path as a person reads it in a window or message: the host path, spelled as on
// disk and put in the project's code page, of a file or folder that exists; the DOS
// path of one that does not.
std::string PathForPerson(FileSystem& fs, const CodePage& codePage, std::string_view dosPath);
// The name with extension of such a path ("frmMain.frm").
std::string NameOfPathForPerson(std::string_view personPath, const CodePage& codePage);

// Full upper-case path of a library file found in the project directory, the Windows
// directory, the system directory or along the search path; empty when none has it.
std::string FindOnSearchPath(Context& ctx, std::string_view name);

// Makes the remembered project directory current (errors ignored).
void GoToProjectDirectory(Context& ctx);
// Remembers the current directory as the project directory.
void SaveProjectDirectory(Context& ctx);
// Save dialogs start where the person last saved in this run, else in the open
// project's folder, else in the remembered project directory.
void GoToSaveFolder(Context& ctx);
// A file was saved: its folder is where the next save dialog starts.
void RememberSaveFolder(Context& ctx, const std::string& dosPath);

}  // namespace qm
