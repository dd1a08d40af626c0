// What a project reference (Reference=*\A path) of a Visual Basic 5/6 project tells of
// the other project: the names by which this project's code can name its classes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace qm {

struct ReferencedProject {
  std::string name;                       // its Name=, as written
  std::vector<std::string> publicClasses;  // its classes with Attribute VB_Exposed = True
};

// Reads the project file at dosPath (resolved already); nullopt when it cannot be
// read. A class file that cannot be read is taken as not public.
std::optional<ReferencedProject> ReadReferencedProject(FileSystem& fs, const std::string& dosPath);

}  // namespace qm
