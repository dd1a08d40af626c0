#include "platform/host_file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace qm {
namespace {

std::string ParentOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

bool Fail(std::string* error, int err) {
  if (error) *error = SystemErrorText(err);
  return false;
}

// The file a write to path really changes: the target of a symbolic link, else path.
std::string WriteTarget(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char resolved[PATH_MAX];
  if (::realpath(path.c_str(), resolved)) return resolved;
  // A dangling link: write where it points, relative to the link's folder.
  char target[PATH_MAX];
  ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
  if (n <= 0) return path;
  std::string t(target, static_cast<size_t>(n));
  return t[0] == '/' ? t : ParentOf(path) + "/" + t;
}

}  // namespace

std::string SystemErrorText(int errnoValue) {
  char buf[256];
  // The GNU variant returns the text, possibly not in buf.
  return ::strerror_r(errnoValue, buf, sizeof buf);
}

bool ReadHostFile(const std::string& hostPath, std::string& bytes, std::string* error) {
  // Opened without blocking, so that a pipe with no writer does not wait for one; only
  // a regular file is read, since a device or a pipe may never end.
  int fd = ::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return Fail(error, errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    int err = errno;
    ::close(fd);
    return Fail(error, err);
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    if (S_ISDIR(st.st_mode)) return Fail(error, EISDIR);
    if (error) *error = kNotARegularFile;
    return false;
  }
  // Read straight into the result, sized from the stat; a file that grows meanwhile
  // makes the buffer grow until the end is read.
  size_t got = 0;
  bytes.resize(st.st_size > 0 ? static_cast<size_t>(st.st_size) + 1 : 4096);
  for (;;) {
    if (got == bytes.size()) bytes.resize(bytes.size() * 2);
    ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      bytes.clear();
      return Fail(error, err);
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  bytes.resize(got);
  return true;
}

bool MakeFolders(const std::string& hostPath) {
  struct stat st {};
  if (hostPath.empty()) return false;
  if (::stat(hostPath.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return true;
    errno = ENOTDIR;
    return false;
  }
  std::string parent = ParentOf(hostPath);
  if (parent != hostPath && parent != "." && !MakeFolders(parent)) return false;
  if (::mkdir(hostPath.c_str(), 0777) == 0) return true;
  if (errno == EEXIST && ::stat(hostPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return true;
  return false;
}

bool WriteFileAtomically(const std::string& hostPath, const std::string& bytes, bool createFolder,
                         std::string* error, bool durable) {
  return WriteFileAtomically(
      hostPath, [&bytes](const PieceWriter& write) { return write(bytes); }, createFolder, error, durable);
}

bool WriteFileAtomically(const std::string& hostPath, const std::function<bool(const PieceWriter&)>& produce,
                         bool createFolder, std::string* error, bool durable) {
  static std::atomic<unsigned> counter{0};
  std::string target = WriteTarget(hostPath);
  std::string folder = ParentOf(target);
  if (createFolder && !MakeFolders(folder)) return Fail(error, errno);

  struct stat old {};
  bool hadFile = ::stat(target.c_str(), &old) == 0;
  if (hadFile && S_ISDIR(old.st_mode)) return Fail(error, EISDIR);
  // The rename would put a file in place of a device or a pipe.
  if (hadFile && !S_ISREG(old.st_mode)) {
    if (error) *error = kNotARegularFile;
    return false;
  }

  std::string base = target.substr(target.find_last_of('/') + 1);
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = folder + "/." + base + ".tmp" + std::to_string(::getpid()) + "-" +
           std::to_string(counter++);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return Fail(error, errno);
  }
  if (fd < 0) return Fail(error, EEXIST);

  int err = 0;
  if (hadFile && ::fchmod(fd, old.st_mode & 07777) != 0) err = errno;
  if (!err) {
    const PieceWriter write = [fd, &err](std::string_view piece) {
      if (!err && !WriteAll(fd, piece)) err = errno;
      return err == 0;
    };
    if (!produce(write) && !err) err = EIO;
  }
  if (!err && durable && ::fsync(fd) != 0 && errno != EINVAL) err = errno;
  if (::close(fd) != 0 && !err) err = errno;
  // Renaming over an existing file makes ext4 write the new data out at once; an
  // output that is not kept durable leaves the old name free first.
  if (!err && !durable && hadFile) ::unlink(target.c_str());
  if (!err && ::rename(temp.c_str(), target.c_str()) != 0) err = errno;
  if (err) {
    ::unlink(temp.c_str());
    return Fail(error, err);
  }
  return true;
}

bool AppendHostFile(const std::string& hostPath, const std::string& bytes, std::string* error) {
  int fd = ::open(hostPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) return Fail(error, errno);
  int err = WriteAll(fd, bytes) ? 0 : errno;
  if (::close(fd) != 0 && !err) err = errno;
  return err ? Fail(error, err) : true;
}

}  // namespace qm
