// A JSON document written piece by piece as it is produced, laid out as the command
// line has always printed it: one member or element per line, indented one blank per
// level, "key": value, empty objects and arrays as {} and [].
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <string_view>
#include <vector>

#include "platform/code_page.h"

namespace qm {

class JsonWriter {
 public:
  // Bytes are collected in a buffer of 64 KiB that goes to out whenever it fills, and
  // at the end. The texts the caller hands over in a code page are in codePage.
  explicit JsonWriter(std::ostream& out, CodePage codePage = CodePage());
  ~JsonWriter();
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  // The name of the next value of the open object, plain ASCII that needs no escape;
  // the caller writes the members of an object in byte order of their names, each once.
  // Inline: a name written as a literal is copied in a known length.
  void Key(std::string_view name) {
    char* p = Room(name.size() + filled_.size() + 6 + kSpare);
    if (filled_.back()) *p++ = ',';
    filled_.back() = true;
    p = NewLine(p);
    *p++ = '"';
    std::memcpy(p, name.data(), name.size());
    p += name.size();
    *p++ = '"';
    *p++ = ':';
    *p++ = ' ';
    used_ = static_cast<size_t>(p - buffer_.get());
    afterKey_ = true;
  }

  void Int(std::int64_t value);
  void Bool(bool value);
  // A UTF-8 text; quotes, backslashes and control characters are escaped.
  void String(std::string_view utf8);
  // The shortest text that reads back as the same double, with ".0" on a whole number.
  void Double(double value);

  // A member: Key(name) and the value.
  void Member(std::string_view name, std::int64_t value) { Key(name); Int(value); }
  void Member(std::string_view name, int value) { Key(name); Int(value); }
  void Member(std::string_view name, bool value) { Key(name); Bool(value); }
  void Member(std::string_view name, std::string_view utf8) { Key(name); String(utf8); }
  void Member(std::string_view name, const char* utf8) { Key(name); String(utf8); }

  // Hands what is buffered to the stream.
  void Flush();
  const CodePage& TextCodePage() const { return codePage_; }

 private:
  static constexpr size_t kCapacity = 1 << 16;
  // Bytes that may be written past what is kept, so that short pieces are copied in
  // blocks of a fixed size.
  static constexpr size_t kSpare = 16;
  // Room for n more bytes (n at most kCapacity: a line start, a number, a piece of a
  // text), flushing first when they do not fit.
  char* Room(size_t n) {
    if (kCapacity - used_ < n) Flush();
    return buffer_.get() + used_;
  }
  // A line feed and the indent of the present depth at p; returns the end.
  char* NewLine(char* p) const {
    *p++ = '\n';
    size_t depth = filled_.size();
    // The document is shallow: a block of kSpare blanks copied whole, of which depth
    // are kept, costs less than a call (Room leaves that much to spare).
    if (depth <= kSpare) {
      std::memcpy(p, "                ", kSpare);
      return p + depth;
    }
    std::memset(p, ' ', depth);
    return p + depth;
  }
  // Opens the next element of an array (a line of its own) before a value; returns
  // where the value goes, with room for extra bytes after the line's start.
  char* BeforeValue(size_t extra);
  void Close(char bracket);
  void Open(char bracket);
  void Plain(std::string_view bytes);

  std::ostream& out_;
  CodePage codePage_;
  std::unique_ptr<char[]> buffer_;
  size_t used_ = 0;
  // Per open object or array: whether it has a member or element yet.
  std::vector<char> filled_;
  bool afterKey_ = false;
};

}  // namespace qm
