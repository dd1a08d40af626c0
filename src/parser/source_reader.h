// Sequential reading of one source file held in memory, with 1-based byte positions.
// CR LF, LF and a lone CR each end a line, the same in both phases.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qm {

class SourceReader {
 public:
  SourceReader() = default;
  explicit SourceReader(std::string bytes) : bytes_(std::move(bytes)) {}

  // 1-based position of the next byte to read (Length() + 1 at the end).
  std::int64_t Position() const { return static_cast<std::int64_t>(pos_) + 1; }
  void Seek(std::int64_t position1) {
    if (position1 < 1) position1 = 1;
    pos_ = static_cast<size_t>(position1 - 1);
    if (pos_ > bytes_.size()) pos_ = bytes_.size();
  }
  std::int64_t Length() const { return static_cast<std::int64_t>(bytes_.size()); }
  bool AtEnd() const { return pos_ >= bytes_.size(); }

  // Reads the next line without its line end; false (and an empty line) at the end.
  bool ReadLine(std::string& line) {
    line.clear();
    if (pos_ >= bytes_.size()) return false;
    size_t end = FindLineEnd(pos_);
    if (end == std::string::npos) {
      line.assign(bytes_, pos_, std::string::npos);
      pos_ = bytes_.size();
      return true;
    }
    line.assign(bytes_, pos_, end - pos_);
    pos_ = end + 1;
    if (bytes_[end] == '\r' && pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
    return true;
  }

  std::string_view bytes() const { return bytes_; }

 private:
  // Position of the first CR or LF at or after from; npos when none. A plain loop: the
  // two-character find_first_of searches the set once per byte.
  size_t FindLineEnd(size_t from) const {
    const char* data = bytes_.data();
    for (size_t i = from, n = bytes_.size(); i < n; ++i)
      if (data[i] == '\n' || data[i] == '\r') return i;
    return std::string::npos;
  }

  std::string bytes_;
  size_t pos_ = 0;
};

}  // namespace qm
