// Host paths of findings and the forms the outputs write them in: relative to a folder,
// file:// URIs, and back.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "findings/finding.h"
#include "model/context.h"

namespace qm {

// Where each file of the table is on this machine, by file index (0: the project file).
std::vector<std::string> HostPathsOfFiles(Context& ctx);

// path relative to folder when it lies below it (lexically, both absolute); nullopt
// otherwise.
std::optional<std::string> RelativeBelow(std::string_view path, std::string_view folder);
// The path as a URI reference: each byte outside the unreserved set and '/' as %XX.
std::string PercentEncode(std::string_view path);
std::string PercentDecode(std::string_view text);
// How the outputs show host paths: relative to a folder when below it, else as they
// are. Findings come file by file, so the last answer is kept.
class ShownPaths {
 public:
  explicit ShownPaths(std::string folder) : folder_(std::move(folder)) {}
  // The path relative to the folder, or nullptr when it does not lie below it.
  const std::string* Relative(const std::string& hostPath);
  const std::string& Shown(const std::string& hostPath) {
    const std::string* relative = Relative(hostPath);
    return relative ? *relative : hostPath;
  }

 private:
  std::string folder_;
  std::string lastPath_;
  std::optional<std::string> lastRelative_;
  bool any_ = false;
};

// "file:///home/me/p/X.BAS" for an absolute host path; a folder gets a trailing '/'.
std::string FileUri(std::string_view absolutePath, bool isFolder = false);
// The host path of a file:// URI; nullopt for another scheme.
std::optional<std::string> PathOfFileUri(std::string_view uri);

}  // namespace qm
