// Sequential reading of one source file held in memory, with 1-based byte positions.
// CR LF, LF and a lone CR each end a line, the same in both phases.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace qm {

class SourceReader {
 public:
  SourceReader() = default;
  explicit SourceReader(std::string bytes) : owned_(std::move(bytes)) {}
  // Reads bytes that their owner keeps alive and unchanged while the reader lives:
  // a text read on several threads at once is not copied for each.
  static SourceReader Viewing(std::string_view bytes) {
    SourceReader reader;
    reader.viewed_ = bytes;
    reader.viewing_ = true;
    return reader;
  }

  // 1-based position of the next byte to read (Length() + 1 at the end).
  std::int64_t Position() const { return static_cast<std::int64_t>(pos_) + 1; }
  void Seek(std::int64_t position1) {
    if (position1 < 1) position1 = 1;
    pos_ = static_cast<size_t>(position1 - 1);
    if (pos_ > bytes().size()) pos_ = bytes().size();
    searched_ = false;
  }
  std::int64_t Length() const { return static_cast<std::int64_t>(bytes().size()); }
  bool AtEnd() const { return pos_ >= bytes().size(); }

  // Reads the next line without its line end; false (and an empty line) at the end.
  bool ReadLine(std::string& line) {
    std::string_view view;
    bool read = ReadLine(view);
    line.assign(view);
    return read;
  }

  // The same, as a view of the reader's bytes (valid while the reader lives).
  bool ReadLine(std::string_view& line) {
    line = {};
    const std::string_view text = bytes();
    if (pos_ >= text.size()) return false;
    size_t end = FindLineEnd(pos_);
    if (end == std::string::npos) {
      line = text.substr(pos_);
      pos_ = text.size();
      return true;
    }
    line = text.substr(pos_, end - pos_);
    pos_ = end + 1;
    if (text[end] == '\r' && pos_ < text.size() && text[pos_] == '\n') ++pos_;
    return true;
  }

  std::string_view bytes() const { return viewing_ ? viewed_ : std::string_view(owned_); }
  // Hands the bytes over (a copy of viewed ones); the reader is empty afterwards.
  std::string TakeBytes() {
    pos_ = 0;
    searched_ = false;
    if (viewing_) {
      std::string copy(viewed_);
      viewed_ = {};
      return copy;
    }
    return std::move(owned_);
  }

 private:
  // Position of the first CR or LF at or after from; npos when none. The next CR and
  // the next LF are each found with memchr and kept until reading passes them, so every
  // byte is searched at most twice however the lines end.
  size_t FindLineEnd(size_t from) {
    if (!searched_ || nextCr_ < from) nextCr_ = Find('\r', from);
    if (!searched_ || nextLf_ < from) nextLf_ = Find('\n', from);
    searched_ = true;
    size_t end = nextCr_ < nextLf_ ? nextCr_ : nextLf_;
    return end == kNone ? std::string::npos : end;
  }
  size_t Find(char c, size_t from) const {
    const std::string_view text = bytes();
    if (from >= text.size()) return kNone;
    const void* at = std::memchr(text.data() + from, c, text.size() - from);
    return at ? static_cast<size_t>(static_cast<const char*>(at) - text.data()) : kNone;
  }

  static constexpr size_t kNone = static_cast<size_t>(-1);
  std::string owned_;
  std::string_view viewed_;
  bool viewing_ = false;
  size_t pos_ = 0;
  // The next CR and LF at or after the last search's start (kNone: there is none);
  // valid while searched_, which a Seek clears.
  bool searched_ = false;
  size_t nextCr_ = kNone;
  size_t nextLf_ = kNone;
};

}  // namespace qm
