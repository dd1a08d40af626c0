/*
 * Turns the DOS names of a run's files into host paths, and host paths into the forms outputs
 * show: relative to a folder, or percent-encoded in a file URI and back. Just the lookup of DOS
 * names uses the context's file system; the other conversions work on the text alone and do not
 * ask whether a path exists.
 */
#include "findings/finding_paths.h"

#include <cctype>
#include <filesystem>

namespace qm {

namespace {

std::string HostPathOf(Context& ctx, const std::string& dosPath) {
  // Without a file system, or when it gives no host path, the DOS name stands in, so each file
  // still has its entry.
  auto host = ctx.svc.fs ? ctx.svc.fs->ToHostPath(dosPath) : std::nullopt;
  return host ? *host : dosPath;
}

// Whether path is absolute and already in its lexically normal form: no empty, "." or
// ".." part and no trailing '/' (but for the root).
bool IsPlainAbsolute(std::string_view path) {
  if (path.empty() || path.front() != '/') return false;
  if (path.size() == 1) return true;
  if (path.back() == '/') return false;
  for (size_t start = 1; start <= path.size();) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    // "/a//b" fails here: after "a" the next part starts on the second '/' and is empty.
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

std::vector<std::string> HostPathsOfFiles(Context& ctx) {
  std::vector<std::string> paths;
  paths.reserve(static_cast<size_t>(ctx.files.Count()) + 1);
  paths.push_back(HostPathOf(ctx, ctx.project.File));
  for (int f = 1; f <= ctx.files.Count(); ++f) paths.push_back(HostPathOf(ctx, ctx.files[f].Name));
  return paths;
}

std::optional<std::string> RelativeBelow(std::string_view path, std::string_view folder) {
  // Paths of one machine are mostly plain already, and then a path lies below the folder
  // exactly when it starts with the folder and a '/': no need to take them apart.
  if (folder.size() > 1 && folder.back() == '/') folder.remove_suffix(1);
  if (IsPlainAbsolute(path) && IsPlainAbsolute(folder) && path != folder) {
    // The root ends in the very '/' the next test looks for after the folder, so "/etc" below "/"
    // is cut here to "etc".
    if (folder == "/") return std::string(path.substr(1));
    // The '/' after the folder keeps "/a/bc" from counting as below "/a/b".
    if (path.size() > folder.size() && path[folder.size()] == '/' && path.starts_with(folder))
      return std::string(path.substr(folder.size() + 1));
    return std::nullopt;
  }
  namespace fs = std::filesystem;
  fs::path p = fs::path(path).lexically_normal();
  fs::path base = fs::path(folder).lexically_normal();
  if (!p.is_absolute() || !base.is_absolute()) return std::nullopt;
  fs::path rel = p.lexically_relative(base);
  // A whole first part ".." means outside the folder; a name such as "..x" passes. A path equal to
  // the folder gives ".".
  if (rel.empty() || *rel.begin() == "..") return std::nullopt;
  return rel.string();
}

const std::string* ShownPaths::Relative(const std::string& hostPath) {
  // Before the first call lastPath_ is empty, so any_ keeps an empty hostPath from matching an
  // answer not yet worked out.
  if (!any_ || hostPath != lastPath_) {
    any_ = true;
    lastPath_ = hostPath;
    lastRelative_ = RelativeBelow(hostPath, folder_);
  }
  // Points into the kept answer: a call with another path overwrites it.
  return lastRelative_ ? &*lastRelative_ : nullptr;
}

std::string PercentEncode(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(path.size());
  for (char ch : path) {
    // Unsigned, because isalnum takes no negative values and the shift below must give 0 to 15:
    // byte 0xC3 becomes "%C3".
    unsigned char c = static_cast<unsigned char>(ch);
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string PercentDecode(std::string_view text) {
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // A '%' without two hex digits after it is copied as it stands: "5%" stays "5%", while "%41"
    // becomes "A".
    if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
      out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string FileUri(std::string_view absolutePath, bool isFolder) {
  std::string uri = "file://" + PercentEncode(absolutePath);
  if (isFolder && uri.back() != '/') uri += '/';
  return uri;
}

std::optional<std::string> PathOfFileUri(std::string_view uri) {
  constexpr std::string_view kScheme = "file://";
  if (uri.substr(0, kScheme.size()) != kScheme) return std::nullopt;
  uri.remove_prefix(kScheme.size());
  if (uri.substr(0, 9) == "localhost") uri.remove_prefix(9);
  return PercentDecode(uri);
}

}  // namespace qm
