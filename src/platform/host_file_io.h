// Plain host file operations shared by the platform layer: whole-file reads, writes
// that never leave a half-written file, folder creation and the system's error texts.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace qm {

// The system's text for an errno value ("No such file or directory").
std::string SystemErrorText(int errnoValue);

// The error text of a path that names a device, a pipe or a socket.
inline constexpr const char* kNotARegularFile = "Not a regular file";

// Reads a whole regular file; false with the system's error text (a directory fails
// with "Is a directory", a device or a pipe with kNotARegularFile, at once).
bool ReadHostFile(const std::string& hostPath, std::string& bytes, std::string* error);

// Writes bytes to hostPath through a temporary file in the same folder and a rename
// (refused with kNotARegularFile for a device or a pipe),
// so that a crash leaves the old file or the new one, never a part of it. A symbolic
// link is followed so that the link stays; an existing file keeps its permissions.
// Creates the folder (and its parents) when createFolder. False with the error text.
// Not durable: the data is not forced to the disk, and the old file is removed just
// before the rename, for outputs that a program run writes again at will.
bool WriteFileAtomically(const std::string& hostPath, const std::string& bytes, bool createFolder,
                         std::string* error, bool durable = true);
// Takes one piece of the bytes being written; false when it could not be written.
using PieceWriter = std::function<bool(std::string_view piece)>;
// The same for bytes made while they are written: produce hands them to its writer piece
// by piece, in order. When a piece cannot be written or produce returns false, the old
// file stays as it was.
bool WriteFileAtomically(const std::string& hostPath, const std::function<bool(const PieceWriter&)>& produce,
                         bool createFolder, std::string* error, bool durable = true);
// Appends bytes to hostPath, creating the file when missing.
bool AppendHostFile(const std::string& hostPath, const std::string& bytes, std::string* error);

// Creates a folder and its missing parents (mode 0777 less the umask); true when it is
// a folder afterwards.
bool MakeFolders(const std::string& hostPath);

}  // namespace qm
