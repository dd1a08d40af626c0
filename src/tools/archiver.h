// The packing list of the archiver window: the project's files with their preselection,
// files and list files added, the list file written, and the archiver started on it as
// an argument list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/code_page.h"
#include "platform/dialogs.h"

namespace qm {

struct Context;
class FileSystem;

inline constexpr std::string_view kTemporaryListFile = "(temporary)";
inline constexpr std::string_view kDefaultArjCommand = "ARJ a -jm -q";
inline constexpr std::string_view kDefaultZipCommand = "PKZIP -ex -P ";

struct PackingItem {
  std::string path;  // full DOS path in lower case, as the list shows it
  bool selected = false;
};

// What the window shows: its list, the list file and the two command texts.
struct PackingList {
  std::vector<PackingItem> items;
  std::string listFile = std::string(kTemporaryListFile);
  bool listFilesOnlyEnabled = false;  // "List files onl&y", once a list file is chosen
  std::string arjCommand = std::string(kDefaultArjCommand);
  std::string zipCommand = std::string(kDefaultZipCommand);
};

enum class Archiver { Arj, Zip };

// The list as the window opens: every file of the file table in order, preselected by
// kind after an analysis or by extension before one, then the project file, selected.
PackingList OpenPackingList(const Context& ctx);
// Appends a path (any case) selected when it is not listed yet; a listed path keeps
// its selection. True when it was appended.
bool AddToPackingList(PackingList& list, std::string_view dosPath,
                      const CodePage& codePage);

// The names an open dialog returned: a single path, or a directory followed by file
// names separated by blanks, each joined to the directory. Upper case in the code page;
// a directory that ends in the second byte 5C of a two-byte character ("表" is 95 5C)
// still gets its backslash.
std::vector<std::string> SplitDialogSelection(const CodePage& codePage, FileSystem& fs, std::string_view returned);
// Adds chosen files: a ".LST" file adds the files it lists (relative lines against its
// own folder, host paths as they map back), any other file itself.
void AddChosenFiles(Context& ctx, PackingList& list, const std::vector<std::string>& dosPaths);
// "A&dd files...": the open dialog, then AddChosenFiles; nothing when cancelled.
FileDialogRequest AddFilesRequest();
void AddFilesCommand(Context& ctx, PackingList& list);

// "&Select...": the save dialog for the list file; a chosen path becomes the list file
// and enables "List files onl&y". False when cancelled.
FileDialogRequest SelectListFileRequest();
void SetListFile(PackingList& list, const std::string& dosPath);
bool SelectListFileCommand(Context& ctx, PackingList& list);

// Writes the host path of each selected item, in list order, one per line (CR LF), to
// the list file or a new temporary "~ARCnnnn.TMP" in the writable folder. Returns the
// DOS path of the list file, or "" when it is empty or could not be written. An item
// that maps to no host path is left out.
std::string WritePackingList(Context& ctx, const PackingList& list);

// Splits a command text into words at blanks and tabs; double quotes group blanks into
// a word and are removed ("" is an empty word). Nothing else is special.
std::vector<std::string> SplitCommandWords(std::string_view text);
// The archiver's arguments: the command text's words, the archive, then "!" (ARJ) or
// "@" (PKZIP) joined to the list file. Paths are host paths and stay one argument.
std::vector<std::string> ArchiverArguments(const PackingList& list, Archiver archiver,
                                           const std::string& hostArchive,
                                           const std::string& hostListFile);

struct PackResult {
  std::string listFile;           // DOS path; "" when nothing was written
  std::vector<std::string> argv;  // what was started; empty when nothing was
  bool started = false;
  std::string error;  // why nothing was started, when a list was written
};
// Writes the list and, when it is not empty, starts the archiver without waiting.
PackResult Pack(Context& ctx, const PackingList& list, Archiver archiver,
                const std::string& archiveDosPath);
// "Pack &ARJ..." / "Pack &PKZIP...": the save dialog, then Pack when a path was chosen.
// The window closes afterwards either way.
FileDialogRequest ArchiveToRequest(Archiver archiver);
PackResult PackCommand(Context& ctx, const PackingList& list, Archiver archiver);

}  // namespace qm
