/*
 * Recognises group files, reads one into a list of project paths and finds a project in that list
 * by name. ReadProjectGroup empties the list first and fills it only after the last line is read,
 * so a failed read leaves it empty. FindGroupProject returns a position in that same list.
 */
#include "project/project_group.h"

#include <algorithm>

#include "project/source_reader.h"
#include "platform/ansi_text.h"
#include "project/file_names.h"

namespace qm {

bool IsGroupFirstLine(std::string_view firstLine) {
  // Only the first seven characters count, so "VBGROUP 5.0" passes whatever version follows.
  std::string_view word = TrimBlanks(firstLine).substr(0, 7);
  return TextEquals(word, "VBGROUP");
}

bool IsGroupFileName(std::string_view name, const CodePage& codePage) {
  return TextEquals(GetFileExt(name, codePage), "VBG");
}

bool ReadProjectGroup(FileSystem& fs, const CodePage& codePage, const std::string& dosPath, ProjectGroup& group,
                      std::string& error) {
  group.projects.clear();
  ReadResult file = fs.ReadFile(dosPath);
  if (!file.ok) {
    error = file.error;
    return false;
  }
  SourceReader reader(std::move(file.bytes));
  std::string line;
  reader.ReadLine(line);
  if (!IsGroupFirstLine(line)) {
    error = GetFileNameExt(dosPath, codePage) + " is not a project group (its first line is not VBGROUP).";
    return false;
  }
  const std::string dir = GetFileDir(dosPath, codePage);
  std::vector<std::string> others;
  std::string startup;
  while (reader.ReadLine(line)) {
    // GetToken cuts the key off its argument, hence the copy; a line without "=" leaves no path
    // and is skipped.
    std::string value = line;
    std::string key = AnsiLower(TrimBlanks(GetToken(value, "=")));
    std::string_view path = TrimBlanks(value);
    if (path.empty()) continue;
    if (key == "startupproject" && startup.empty())
      startup = ResolvePath(fs, dir, path);
    else if (key == "project")
      others.push_back(ResolvePath(fs, dir, path));
  }
  // The start-up project goes first wherever its line stands. Exact comparison finds repeats
  // because ResolvePath returns full upper-case paths.
  if (!startup.empty()) group.projects.push_back(startup);
  for (std::string& project : others)
    if (std::find(group.projects.begin(), group.projects.end(), project) == group.projects.end())
      group.projects.push_back(std::move(project));
  if (group.projects.empty()) {
    error = GetFileNameExt(dosPath, codePage) + " names no project.";
    return false;
  }
  return true;
}

int FindGroupProject(const ProjectGroup& group, std::string_view name, const CodePage& codePage) {
  // The first match wins when two folders hold projects of the same file name.
  for (size_t i = 0; i < group.projects.size(); ++i) {
    const std::string& project = group.projects[i];
    if (codePage.NamesEqual(GetFileNameExt(project, codePage), name) ||
        codePage.NamesEqual(GetFileBaseName(project, codePage), name))
      return static_cast<int>(i);
  }
  return -1;
}

}  // namespace qm
