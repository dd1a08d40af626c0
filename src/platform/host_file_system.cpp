/*
 * Maps DOS paths to host files by splitting a path into parts, starting at the drive's host folder
 * and matching one part after another against directory listings. Listings, stat results and
 * resolved paths are cached while an operation is open and dropped when the outermost one ends, so
 * a file call made on its own starts fresh. Whatever changes the tree, the drive map, the code
 * page or the current directory must drop the caches it makes stale. The way back, from host to
 * DOS path, picks the drive with the deepest matching folder and remembers the host spelling for
 * files created later.
 */
#include "platform/host_file_system.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "platform/ansi_text.h"
#include "platform/host_file_io.h"
#include "platform/name_case.h"
#include "platform/program_paths.h"

namespace qm {
namespace {

// At most this many listed folders stay open: the files of folders listed after them
// are stat'ed by their whole paths, so that a project spread over more folders than a
// process may have files open is still read whole.
constexpr size_t kMostOpenFolders = 64;

const char kFileNotFound[] = "File not found";
const char kPathNotFound[] = "Path not found";

// Gives 0 for A to 25 for Z in either case, the index into the per-drive tables, and -1 for any
// other character, which callers must test before indexing.
int DriveIndex(char c) {
  c = AnsiToUpper(c);
  return c >= 'A' && c <= 'Z' ? c - 'A' : -1;
}

std::string JoinHost(const std::string& dir, const std::string& name) {
  std::string path = dir;
  if (path != "/") path += '/';
  return path += name;
}

// An entry directly under the root, such as "/vb", has the parent "/", not an empty string.
std::string HostParent(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos || slash == 0) return "/";
  return path.substr(0, slash);
}

// Short names in capitals: by the Windows-1252 rules under a single-byte code page;
// under a double-byte one a-z only outside two-byte characters, so that "ア" (83 41) and
// "ヂ" (83 61) stay apart. A blank or a period is never the second byte of a character.
std::string ShortNameUpper(const CodePage& codePage, std::string_view text) {
  return codePage.IsDoubleByte() ? codePage.Upper(text) : AnsiUpper(text);
}

// The extension of a DOS name as a short name keeps it: after the last period, blanks
// removed, upper case, at most three bytes of whole characters.
std::string ShortExtension(std::string_view name, const CodePage& codePage) {
  size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return "";
  std::string ext;
  for (char c : name.substr(dot + 1))
    if (c != ' ') ext += c;
  // The cut is made on whole characters, so two single-byte characters followed by a two-byte one
  // keep two bytes: a third would be half a character.
  ext.resize(codePage.WholeCharactersWithin(ext, 3));
  return ShortNameUpper(codePage, ext);
}

// The base of a long name as short names abbreviate it: before the last period, blanks
// and periods removed, upper case.
std::string ShortBase(std::string_view name, const CodePage& codePage) {
  size_t dot = name.rfind('.');
  std::string base;
  // A name whose last period is its first character counts as all base: ".profile" gives
  // "PROFILE", where cutting at the period would leave nothing.
  for (char c : name.substr(0, dot == std::string_view::npos || dot == 0 ? name.size() : dot))
    if (c != ' ' && c != '.') base += c;
  return ShortNameUpper(codePage, base);
}

// "ECWMAN~1.DOC" -> prefix "ECWMAN", number 1, extension "DOC"; false for other names.
bool ParseShortName(std::string_view name, const CodePage& codePage, std::string& prefix, int& number,
                    std::string& ext) {
  size_t dot = name.rfind('.');
  std::string_view base = name.substr(0, dot);
  size_t tilde = codePage.FindLastCharacter(base, '~');
  if (tilde == std::string_view::npos || tilde + 1 >= base.size()) return false;
  number = 0;
  for (char c : base.substr(tilde + 1)) {
    // The limit is tested before the next digit is added, so number can reach 999999 at most and a
    // longer run of digits fails instead of overflowing.
    if (c < '0' || c > '9' || number > 99999) return false;
    number = number * 10 + (c - '0');
  }
  // Counting in FindEntry starts at 1, so "~0" could never match an entry.
  if (number == 0) return false;
  prefix = ShortNameUpper(codePage, base.substr(0, tilde));
  ext = dot == std::string_view::npos ? "" : ShortNameUpper(codePage, name.substr(dot + 1));
  return true;
}

DateTime LocalDate(time_t t) {
  struct tm tm {};
  localtime_r(&t, &tm);
  // The C library counts years from 1900 and months from 0: 96 and 4 become 1996 and 5.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

// The whole file at a resolved host path; no bytes when it cannot be read.
ReadResult ReadResolved(const std::string& hostPath) {
  ReadResult result;
  result.ok = ReadHostFile(hostPath, result.bytes, &result.error);
  if (!result.ok) result.bytes.clear();
  return result;
}

}  // namespace

// Opens an operation for one call. Inside a longer operation it merely nests, so the caches live
// on after the call; standing alone, its end brings the depth back to 0 and clears them.
class HostFileSystem::CallScope {
 public:
  explicit CallScope(HostFileSystem& fs) : fs_(fs) { fs_.BeginOperation(); }
  ~CallScope() { fs_.EndOperation(); }
  CallScope(const CallScope&) = delete;
  CallScope& operator=(const CallScope&) = delete;

 private:
  HostFileSystem& fs_;
};

// Drive Z is the host root unless the settings say otherwise, which gives host paths outside the
// other drives a DOS path too. It is set before the settings are read so that an entry for Z can
// replace it. A drive may be keyed as "C" or "C:", and the first form wins when both are present.
HostFileSystem::HostFileSystem(SettingsStore* settings, std::string processDir)
    : settings_(settings),
      processDir_(processDir.empty() ? CurrentHostDirectory() : std::move(processDir)) {
  processDir_ = NormalizeHost(processDir_);
  drives_['Z' - 'A'].assign(1, '/');
  if (!settings_) return;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    std::string key(1, letter);
    std::optional<std::string> folder = settings_->Read("Drives", key);
    if (!folder) folder = settings_->Read("Drives", key.append(":"));
    if (folder && !folder->empty()) MapDrive(letter, *folder);
  }
}

// An empty folder unmaps the drive. A leading "~" stands for HOME, so "~/vb" with HOME "/home"
// becomes "/home/vb"; "~name" is not expanded. The drive's current directory is forgotten because
// it may not exist under the new folder, and all caches go because their paths came from the old
// map.
void HostFileSystem::MapDrive(char letter, const std::string& hostFolder) {
  int d = DriveIndex(letter);
  if (d < 0) return;
  std::string folder = hostFolder;
  if (folder == "~" || folder.rfind("~/", 0) == 0) {
    const char* home = std::getenv("HOME");
    folder = std::string(home ? home : "/") + folder.substr(1);
  }
  drives_[d] = folder.empty() ? "" : NormalizeHost(folder);
  currentDirs_[d].clear();
  cache_.clear();
  stats_.clear();
  resolved_.clear();
  folders_.clear();
}

// Listings hold names converted and folded by the old code page, and resolved paths were matched
// through them, so both go. The stat results are keyed by host path and stay valid.
void HostFileSystem::UseCodePage(const CodePage* codePage) {
  codePage_.Use(codePage);
  cache_.clear();
  resolved_.clear();
  folders_.clear();
}

std::string HostFileSystem::DriveFolder(char letter) const {
  int d = DriveIndex(letter);
  return d < 0 ? "" : drives_[d];
}

// Operations nest: only the end that brings the depth to 0 clears the caches. An end without a
// beginning is ignored, so the depth never goes negative here.
void HostFileSystem::EndOperation() {
  if (depth_ > 0 && --depth_ == 0) {
    cache_.clear();
    stats_.clear();
    resolved_.clear();
    folders_.clear();
  }
}

// Works on the text alone, without asking the disk or following links: "/a/./b/../c/" becomes
// "/a/c". A relative path starts at the process directory, and ".." at the root is dropped. The
// result has no trailing slash unless it is "/" itself, which the prefix comparisons with drive
// folders rely on.
std::string HostFileSystem::NormalizeHost(const std::string& hostPath) const {
  std::string path = hostPath;
  if (path.empty() || path[0] != '/') path = processDir_ + '/' + hostPath;
  std::vector<std::string_view> parts;
  std::string_view rest(path);
  while (!rest.empty()) {
    size_t slash = rest.find('/');
    std::string_view part = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  std::string out;
  for (std::string_view part : parts) out.append("/").append(part);
  return out.empty() ? "/" : out;
}

// Splits a DOS path into a drive and its parts, with "." and ".." worked out. It fails for an
// empty path, a bad drive letter or when there is no current drive; whether the path exists is
// left to Resolve.
bool HostFileSystem::ParseDosPath(const std::string& dosPath, DosPath& out) {
  std::string path = dosPath;
  std::replace(path.begin(), path.end(), '/', '\\');
  std::string_view rest(path);
  out = DosPath{};
  if (rest.size() >= 2 && rest[1] == ':') {
    out.drive = DriveIndex(rest[0]);
    if (out.drive < 0) return false;
    rest.remove_prefix(2);
  } else {
    if (rest.empty()) return false;
    std::string drive = CurrentDrive();
    if (drive.empty()) return false;
    out.drive = drive[0] - 'A';
  }
  std::vector<std::string> parts;
  // With "C:\VB" current on C, "C:MAIN.FRM" gives the parts VB and MAIN.FRM, while "C:\MAIN.FRM"
  // gives MAIN.FRM alone.
  if (rest.empty() || rest[0] != '\\') {
    // Relative to the drive's current directory.
    std::string current = CurrentDirectoryOf(std::string(1, static_cast<char>('A' + out.drive)) + ":");
    // A bare root such as "C:\" is three bytes and adds no parts; an unqueryable drive gives an
    // empty string and is treated alike. Longer texts start with a drive and backslash, so the
    // call below does not recurse again.
    if (current.size() > 3) {
      DosPath base;
      ParseDosPath(current, base);
      parts = std::move(base.parts);
    }
  }
  while (!rest.empty()) {
    // The separator is searched by characters, because in a double-byte code page the byte of a
    // backslash can be the second half of a character.
    size_t sep = codePage_->FindCharacter(rest, '\\');
    std::string_view part = rest.substr(0, sep);
    rest = sep == std::string_view::npos ? std::string_view() : rest.substr(sep + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.emplace_back(part);
  }
  out.parts = std::move(parts);
  return true;
}

// The upper-case form used as key for remembered spellings and as current directory. Only a drive
// root ends in a backslash.
std::string HostFileSystem::DosText(const DosPath& p) const {
  std::string out(1, static_cast<char>('A' + p.drive));
  out += ":";
  for (const std::string& part : p.parts) {
    out += '\\';
    out += codePage_->Upper(part);
  }
  if (p.parts.empty()) out += "\\";
  return out;
}

HostFileSystem::Listing& HostFileSystem::ListingOf(const std::string& hostDir) {
  // The entry is made before the folder is opened, so a folder that cannot be listed is remembered
  // as such, with ok false, and not tried again while the cache lasts.
  auto [it, added] = cache_.try_emplace(hostDir);
  Listing& listing = it->second;
  if (!added) return listing;
  ++listings_;
  DIR* dir = ::opendir(hostDir.c_str());
  if (!dir) return listing;
  // The listing owns the open handle from here on, and StatHost uses it to look up entries
  // relative to the folder.
  listing.dir.reset(dir);
  listing.ok = true;
  while (struct dirent* e = ::readdir(dir)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    std::string dos = codePage_->FromUtf8(name);
    listing.entries.push_back({std::move(name), std::move(dos)});
  }
  if (cache_.size() > kMostOpenFolders) listing.dir.reset();
  listing.folded.reserve(listing.entries.size());
  for (size_t i = 0; i < listing.entries.size(); ++i) {
    // Indexes entries by upper-cased DOS name. When "Main.frm" and "MAIN.FRM" both exist, the slot
    // is marked several and first points to the lower host name, "MAIN.FRM", so the choice does
    // not depend on the order in which the system lists them.
    auto [name, added] = listing.folded.try_emplace(codePage_->Upper(listing.entries[i].dosName), FoldedName{i});
    if (added) continue;
    FoldedName& folded = name->second;
    folded.several = true;
    if (listing.entries[i].hostName < listing.entries[folded.first].hostName) folded.first = i;

  }
  return listing;
}

// Sorts on first use, since most lookups are answered by the folded index. The order is by host
// name bytes, which makes directory lists and short-name numbers repeatable.
const std::vector<size_t>& HostFileSystem::ByHostName(Listing& listing) {
  if (!listing.sorted) {
    listing.byHostName.resize(listing.entries.size());
    for (size_t i = 0; i < listing.entries.size(); ++i) listing.byHostName[i] = i;
    std::sort(listing.byHostName.begin(), listing.byHostName.end(), [&](size_t a, size_t b) {
      return listing.entries[a].hostName < listing.entries[b].hostName;
    });
    listing.sorted = true;
  }
  return listing.byHostName;
}

// A second index by the case key of the host name, also built on first use. Where two names share
// a key, the lower host name wins, as in the folded index.
const std::unordered_map<std::string, size_t>& HostFileSystem::CaseKeys(Listing& listing) {
  if (!listing.caseKeysMade) {
    listing.caseKeys.reserve(listing.entries.size());
    for (size_t i = 0; i < listing.entries.size(); ++i) {
      auto [key, added] = listing.caseKeys.try_emplace(HostNameCaseKey(*codePage_, listing.entries[i].hostName), i);
      if (!added && listing.entries[i].hostName < listing.entries[key->second].hostName) key->second = i;
    }
    listing.caseKeysMade = true;
  }
  return listing.caseKeys;
}

// Finds the host name for one part of a path, or an empty string. It tries the code page's upper
// case, then the wider case keys, then a short name, so a real file whose name looks like
// "ECWMAN~1.DOC" is preferred to the abbreviation.
std::string HostFileSystem::FindEntry(const std::string& hostDir, const std::string& component) {
  Listing& listing = ListingOf(hostDir);
  if (!listing.ok) {
    // A folder that may be searched but not listed: only the exact name can be found.
    std::string exact = codePage_->ToUtf8(component);
    struct stat st {};
    return ::lstat(JoinHost(hostDir, exact).c_str(), &st) == 0 ? exact : "";
  }
  // The engine's paths are in the code page's upper case, so that fold comes first;
  // Unicode's case rules then find names a person wrote in other capitals ("ΧΗΜΙΚΑ.BAS"
  // for "Χημικά.bas", whose capital alpha keeps its accent in the code page).
  if (auto it = listing.folded.find(codePage_->Upper(component)); it != listing.folded.end()) {
    const FoldedName& folded = it->second;
    // Names that differ in case only: the one spelled as asked wins.
    if (folded.several)
      for (size_t i : ByHostName(listing))
        if (listing.entries[i].dosName == component) return listing.entries[i].hostName;
    return listing.entries[folded.first].hostName;
  }
  // Under the default code page this step is skipped, and the case-key index is never built from
  // here.
  if (codePage_->Number() != CodePage::kDefault) {
    const auto& keys = CaseKeys(listing);
    if (auto it = keys.find(NameCaseKey(*codePage_, component)); it != keys.end())
      return listing.entries[it->second].hostName;
  }
  std::string prefix, ext;
  int number = 0;
  if (!ParseShortName(component, *codePage_, prefix, number, ext)) return "";
  // Short names are not stored on the host, so their numbers are counted in host name order. With
  // "ecwmanifest.doc" and "ecwmanual.doc" in the folder, ECWMAN~1.DOC is the first and
  // ECWMAN~2.DOC the second; a new file sorting earlier shifts the numbers.
  for (size_t i : ByHostName(listing)) {
    const Entry& entry = listing.entries[i];
    if (ShortExtension(entry.dosName, *codePage_) != ext) continue;
    if (ShortBase(entry.dosName, *codePage_).compare(0, prefix.size(), prefix) != 0) continue;
    if (--number == 0) return entry.hostName;
  }
  return "";
}

HostFileSystem::Resolved HostFileSystem::Resolve(const std::string& dosPath) {
  if (auto it = resolved_.find(dosPath); it != resolved_.end()) return it->second;
  DosPath p;
  Resolved r = ParseDosPath(dosPath, p) ? Resolve(p) : Resolved{Found::kBadPath, ""};
  // Kept only inside an operation, whose end clears it; an answer stored outside one could outlive
  // the files it describes.
  if (depth_ > 0) resolved_.emplace(dosPath, r);
  return r;
}

// Walks from the drive's folder down, replacing each part by the host's spelling. A missing last
// part in an existing folder gives kFileMissing with the path where the file would be created; any
// earlier gap gives kPathMissing and no path.
HostFileSystem::Resolved HostFileSystem::Resolve(const DosPath& p) {
  const std::string& root = drives_[p.drive];
  if (root.empty()) return {Found::kNoDrive, ""};
  std::string host = root;
  // A project's files mostly share a few folders: each folder is looked up once.
  std::string folderKey(1, static_cast<char>('A' + p.drive));
  // The key leaves out the last part: C:\VB\PROJ\MAIN.FRM is filed under "C\VB\PROJ", which its
  // neighbours in that folder share.
  for (size_t i = 0; i + 1 < p.parts.size(); ++i) (folderKey += '\\') += p.parts[i];
  size_t i = 0;
  if (auto it = folders_.find(folderKey); it != folders_.end()) {
    host = it->second;
    // On a hit, host is already the containing folder, so just the last part remains to be found.
    i = p.parts.empty() ? 0 : p.parts.size() - 1;
  }
  for (; i < p.parts.size(); ++i) {
    // At the last part, host has reached the containing folder, which is what the key stands for.
    if (i + 1 == p.parts.size() && depth_ > 0) folders_.try_emplace(folderKey, host);
    std::string name = FindEntry(host, p.parts[i]);
    if (name.empty()) {
      bool last = i + 1 == p.parts.size();
      // The listing was just read (or taken from the cache): it tells whether the folder
      // exists without another system call per missing name.
      struct stat st {};
      bool folderExists = ListingOf(host).ok || (CachedStat(host, st) && S_ISDIR(st.st_mode));
      if (last && folderExists) {
        std::string missing = JoinHost(host, codePage_->ToUtf8(p.parts[i]));
        // A remembered spelling is used only if it lies in the very folder just reached; otherwise
        // the file would be created somewhere other than where the DOS path leads.
        auto spelled = spelledNames_.find(DosText(p));
        if (spelled != spelledNames_.end() && HostParent(spelled->second) == host)
          missing = spelled->second;
        return {Found::kFileMissing, missing};
      }
      return {Found::kPathMissing, ""};
    }
    host = JoinHost(host, name);
  }
  return {Found::kYes, host};
}

// Call after a write or removal. The parent's listing and the file's stat are out of date, and
// resolved paths go as a whole because several DOS spellings may lead to the same file, or have
// been recorded as missing.
void HostFileSystem::Forget(const std::string& hostPath) {
  cache_.erase(HostParent(hostPath));
  cache_.erase(hostPath);
  stats_.erase(hostPath);
  resolved_.clear();
  folders_.clear();
}

ReadResult HostFileSystem::ReadFile(const std::string& dosPath) {
  CallScope scope(*this);
  Resolved r = Resolve(dosPath);
  // Only a missing last part is reported as a missing file; a bad path, an unmapped drive and a
  // missing folder share the other text.
  if (r.found == Found::kFileMissing) return {false, "", kFileNotFound};
  if (r.found != Found::kYes) return {false, "", kPathNotFound};
  return ReadResolved(r.host);
}

std::function<ReadResult()> HostFileSystem::DetachedReader(const std::string& dosPath) {
  CallScope scope(*this);
  Resolved r = Resolve(dosPath);
  if (r.found != Found::kYes) return {};
  // Only the host path goes along: the reader touches none of the caches.
  return [host = std::move(r.host)] { return ReadResolved(host); };
}

// Directories, devices and failed lookups give nullopt. A symbolic link is followed, so size and
// date are those of its target.
std::optional<FileStat> HostFileSystem::Stat(const std::string& dosPath) {
  CallScope scope(*this);
  Resolved r = Resolve(dosPath);
  struct stat st {};
  if (r.found != Found::kYes || !CachedStat(r.host, st) || !S_ISREG(st.st_mode))
    return std::nullopt;
  return FileStat{static_cast<std::int64_t>(st.st_size), LocalDate(st.st_mtime)};
}

std::string HostFileSystem::NotRegularReason(const std::string& dosPath) {
  CallScope scope(*this);
  Resolved r = Resolve(dosPath);
  struct stat st {};
  if (r.found != Found::kYes || !CachedStat(r.host, st) || S_ISREG(st.st_mode) || S_ISDIR(st.st_mode))
    return "";
  return kNotARegularFile;
}

bool HostFileSystem::IsDirectory(const std::string& dosPath) {
  CallScope scope(*this);
  Resolved r = Resolve(dosPath);
  struct stat st {};
  return r.found == Found::kYes && CachedStat(r.host, st) && S_ISDIR(st.st_mode);
}

// A failed stat is cached too, marked by mode 0, which no existing entry has because its type bits
// are set. Repeated questions about a missing path thus cost one system call per operation.
bool HostFileSystem::CachedStat(const std::string& hostPath, struct stat& st) {
  auto it = stats_.find(hostPath);
  if (it == stats_.end()) {
    struct stat fresh {};
    if (StatHost(hostPath, fresh) != 0) fresh.st_mode = 0;
    it = stats_.emplace(hostPath, fresh).first;
  }
  st = it->second;
  return st.st_mode != 0;
}

// When the parent folder's handle is open, only the last name is looked up, sparing the system the
// walk through the whole path. Flag 0 follows links just as stat does, so both ways agree.
int HostFileSystem::StatHost(const std::string& hostPath, struct stat& st) const {
  const size_t slash = hostPath.find_last_of('/');
  if (slash != std::string::npos && slash + 1 < hostPath.size()) {
    auto folder = cache_.find(slash == 0 ? std::string("/") : hostPath.substr(0, slash));
    if (folder != cache_.end() && folder->second.dir)
      return ::fstatat(::dirfd(folder->second.dir.get()), hostPath.c_str() + slash + 1, &st, 0);
  }
  return ::stat(hostPath.c_str(), &st);
}

// A path that names a file resolves but cannot be opened as a directory, so it gives an empty
// list, as a missing one does.
std::vector<std::string> HostFileSystem::ListDirectory(const std::string& dosDir) {
  CallScope scope(*this);
  Resolved r = Resolve(dosDir);
  std::vector<std::string> names;
  if (r.found != Found::kYes) return names;
  Listing& listing = ListingOf(r.host);
  names.reserve(listing.entries.size());
  for (size_t i : ByHostName(listing)) names.push_back(listing.entries[i].dosName);
  return names;
}

bool HostFileSystem::WriteFile(const std::string& dosPath, const std::string& bytes, bool append,
                               std::string* error) {
  CallScope scope(*this);
  Resolved r = Resolve(dosPath);
  // A missing file is accepted because Resolve supplies the path to create. Its folder must
  // already exist, so the write below is told not to create any.
  if (r.found != Found::kYes && r.found != Found::kFileMissing) {
    if (error) *error = kPathNotFound;
    return false;
  }
  bool ok = append ? AppendHostFile(r.host, bytes, error)
                   : WriteFileAtomically(r.host, bytes, false, error);
  // Done on failure as well, since an append may have written some bytes before it failed.
  Forget(r.host);
  return ok;
}

// A directory is not removed: unlink refuses it and the result is false. For a symbolic link, the
// link goes and its target stays.
bool HostFileSystem::RemoveFile(const std::string& dosPath) {
  CallScope scope(*this);
  Resolved r = Resolve(dosPath);
  if (r.found != Found::kYes) return false;
  bool ok = ::unlink(r.host.c_str()) == 0;
  Forget(r.host);
  return ok;
}

// The path must be normalized and lie within the drive's folder. With D on "/src/vb",
// "/src/vb/Proj/Main.frm" leaves "/Proj/Main.frm" and becomes "D:\PROJ\MAIN.FRM". For the root
// folder nothing is cut, since its slash is needed as the first separator.
std::string HostFileSystem::HostToDosVia(int drive, const std::string& normalizedHost) const {
  const std::string& root = drives_[drive];
  std::string rest = root == "/" ? normalizedHost : normalizedHost.substr(root.size());
  std::string dos(1, static_cast<char>('A' + drive));
  dos += ":";
  dos += codePage_->Upper(codePage_->FromUtf8(rest));
  std::replace(dos.begin(), dos.end(), '/', '\\');
  if (dos.size() == 2) dos += "\\";
  return dos;
}

std::optional<std::string> HostFileSystem::ToDosPath(const std::string& hostPath) {
  std::string host = NormalizeHost(hostPath);
  int best = -1;
  for (int d = 0; d < 26; ++d) {
    const std::string& root = drives_[d];
    if (root.empty()) continue;
    // The character after the prefix must be a slash, so "/src/vb2" does not count as inside
    // "/src/vb". Among the drives that match, the longest folder wins, and the lowest letter wins
    // a tie.
    bool inside = root == "/" || host == root ||
                  (host.compare(0, root.size(), root) == 0 && host[root.size()] == '/');
    if (inside && (best < 0 || root.size() > drives_[best].size())) best = d;
  }
  if (best < 0) return std::nullopt;
  std::string dos = HostToDosVia(best, host);
  // Remember how the user spelled it: a file created later under this DOS path (a
  // report chosen in a save dialog) gets that name, not the upper-case one.
  std::string& spelled = spelledNames_[dos];
  if (spelled != host) {
    spelled = host;
    // A missing file's host path may follow the spelling; the files found keep theirs
    // (a search path's folders are spelled while a project's files are resolved).
    std::erase_if(resolved_, [](const auto& entry) { return entry.second.found == Found::kFileMissing; });
  }
  return dos;
}

// A file that does not exist yet still has a host path as long as its folder exists; a missing
// folder or unmapped drive gives nullopt.
std::optional<std::string> HostFileSystem::ToHostPath(const std::string& dosPath) {
  CallScope scope(*this);
  Resolved r = Resolve(dosPath);
  if (r.found != Found::kYes && r.found != Found::kFileMissing) return std::nullopt;
  return r.host;
}

// Until ChangeDirectory succeeds, the current drive is the one the process directory maps to; it
// is empty when no drive covers that directory.
std::string HostFileSystem::CurrentDrive() {
  if (currentDrive_ >= 0) return std::string(1, static_cast<char>('A' + currentDrive_)) + ":";
  std::optional<std::string> dos = ToDosPath(processDir_);
  return dos ? dos->substr(0, 2) : "";
}

// A directory set by ChangeDirectory comes first, then the process directory if it lies in this
// drive's folder, else the drive's root. The drive asked for is kept even when another one maps
// the process directory more closely.
std::string HostFileSystem::CurrentDirectoryOf(const std::string& drive) {
  int d = drive.empty() ? -1 : DriveIndex(drive[0]);
  if (d < 0 || drives_[d].empty()) return "";
  if (!currentDirs_[d].empty()) return currentDirs_[d];
  struct stat st {};
  if (::stat(drives_[d].c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return "";
  const std::string& root = drives_[d];
  if (root == "/" || processDir_ == root || processDir_.rfind(root + "/", 0) == 0)
    return HostToDosVia(d, processDir_);
  return std::string(1, static_cast<char>('A' + d)) + ":\\";
}

bool HostFileSystem::ChangeDirectory(const std::string& dosDir) {
  CallScope scope(*this);
  DosPath p;
  if (!ParseDosPath(dosDir, p)) return false;
  Resolved r = Resolve(p);
  struct stat st {};
  // Asks the disk directly instead of the stat cache, and changes no state until every check has
  // passed, so a failure leaves the old directory current.
  if (r.found != Found::kYes || ::stat(r.host.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    return false;
  currentDrive_ = p.drive;
  currentDirs_[p.drive] = DosText(p);
  resolved_.clear();  // relative paths now start elsewhere
  folders_.clear();
  return true;
}

std::string HostFileSystem::DirectorySetting(const char* key, const char* fallback) {
  std::optional<std::string> value = settings_ ? settings_->Read("Directories", key) : std::nullopt;
  // A missing or empty setting falls back to the default. The result is upper case without
  // trailing backslashes, except that a root such as "C:\" keeps its own.
  std::string dir = codePage_->Upper(value && !value->empty() ? *value : fallback);
  std::replace(dir.begin(), dir.end(), '/', '\\');  // never a trail byte
  while (dir.size() > 3 && codePage_->EndsWithCharacter(dir, '\\')) dir.pop_back();
  return dir;
}

std::string HostFileSystem::WindowsDirectory() { return DirectorySetting("WindowsDir", "C:\\WINDOWS"); }

std::string HostFileSystem::SystemDirectory() {
  return DirectorySetting("SystemDir", "C:\\WINDOWS\\SYSTEM");
}

std::vector<std::string> HostFileSystem::SearchPath() {
  std::vector<std::string> dirs;
  const char* path = std::getenv("PATH");
  std::string_view rest = path ? path : "";
  while (!rest.empty()) {
    size_t colon = rest.find(':');
    std::string entry(rest.substr(0, colon));
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    if (entry.empty()) continue;
    if (std::optional<std::string> dos = ToDosPath(entry)) dirs.push_back(*dos);
  }
  return dirs;
}

}  // namespace qm
