// Group files (.VBG) of Visual Basic 5/6: one line "VBGROUP 5.0", then the start-up
// project and the other projects of the group, by their paths.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace qm {

struct ProjectGroup {
  // DOS paths resolved against the group's folder, upper case, the start-up project
  // first, each project once.
  std::vector<std::string> projects;
};

// Whether the first line of a file is that of a group file.
bool IsGroupFirstLine(std::string_view firstLine);
// A name whose extension is VBG.
bool IsGroupFileName(std::string_view name, const CodePage& codePage);

// Reads a group file. False with error set when the file cannot be read (the system's
// text) or holds no project.
bool ReadProjectGroup(FileSystem& fs, const CodePage& codePage, const std::string& dosPath, ProjectGroup& group,
                      std::string& error);

// The 0-based position of the project named name, matched without regard to case to
// each project's file name with or without its extension (compared as names are);
// -1 when none is.
int FindGroupProject(const ProjectGroup& group, std::string_view name, const CodePage& codePage);

}  // namespace qm
