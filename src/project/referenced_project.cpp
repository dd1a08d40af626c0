/*
 * Scans a project file line by line and, at each class entry, opens the class file itself to look
 * for the attribute that exposes it. The class files are thus read inside the loop over the
 * project's lines, and their paths start from the directory of the project being read.
 */
#include "project/referenced_project.h"

#include "platform/ansi_text.h"
#include "project/file_names.h"
#include "project/source_reader.h"

namespace qm {

namespace {

// The result is a view into the argument, whose owner must outlive it. A lone quote mark stays, as
// it has no partner.
std::string_view Unquoted(std::string_view value) {
  value = TrimBlanks(value);
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  return value;
}

// Whether the class's own Attribute lines make it public outside its project.
bool IsExposedClass(FileSystem& fs, const std::string& dosPath) {
  ReadResult file = fs.ReadFile(dosPath);
  if (!file.ok) return false;
  SourceReader reader(std::move(file.bytes));
  std::string_view line;
  while (reader.ReadLine(line)) {
    std::string_view text = TrimBlanks(line);
    if (!TextEquals(text.substr(0, 9), "attribute")) continue;
    // A match above proves that nine characters are there, so this substr cannot throw.
    std::string_view rest = text.substr(9);
    size_t eq = rest.find('=');
    if (eq == std::string_view::npos || !TextEquals(TrimBlanks(rest.substr(0, eq)), "vb_exposed")) continue;
    std::string_view value = TrimBlanks(rest.substr(eq + 1));
    // The first VB_Exposed line decides; later ones are not read.
    return TextEquals(value, "true") || value == "-1";
  }
  return false;
}

}  // namespace

std::optional<ReferencedProject> ReadReferencedProject(FileSystem& fs, const std::string& dosPath) {
  ReadResult file = fs.ReadFile(dosPath);
  if (!file.ok) return std::nullopt;
  const std::string dir = GetFileDir(dosPath);
  ReferencedProject project;
  SourceReader reader(std::move(file.bytes));
  std::string line;
  while (reader.ReadLine(line)) {
    std::string_view text = TrimBlanks(line);
    if (!text.empty() && text.front() == '[') break;  // another tool's section
    std::string value(text);
    std::string key = AnsiLower(TrimBlanks(GetToken(value, "=")));
    if (key == "name") {
      project.name = Unquoted(value);
    } else if (key == "class") {
      // "Class=Helper; helper.cls" gives the name Helper and leaves the file in value.
      std::string name(TrimBlanks(GetToken(value, ";")));
      if (!name.empty() && IsExposedClass(fs, ResolvePath(fs, dir, TrimBlanks(value))))
        project.publicClasses.push_back(std::move(name));
    }
  }
  return project;
}

}  // namespace qm
