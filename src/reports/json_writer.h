// A JSON document written piece by piece as it is produced, laid out as the command
// line has always printed it: one member or element per line, indented one blank per
// level, "key": value, empty objects and arrays as {} and [].
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/code_page.h"

namespace qm {

class JsonWriter {
 public:
  // Bytes are collected in a buffer of 64 KiB that goes to out whenever it fills, and
  // at the end. The texts the caller hands over in a code page are in codePage.
  explicit JsonWriter(std::ostream& out, CodePage codePage = CodePage());
  // The same, appending to text: one piece of a document that several writers make.
  explicit JsonWriter(std::string& text, CodePage codePage = CodePage());
  ~JsonWriter();
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

  // Goes on where another writer of the same document stopped: depth objects or arrays
  // are open there, the innermost with a member or element already when filled.
  void Resume(size_t depth, bool filled);

  // Inline: a large document is mostly small objects.
  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  // The name of the next value of the open object, plain ASCII that needs no escape;
  // the caller writes the members of an object in byte order of their names, each once.
  // Inline: a name written as a literal is copied in a known length.
  void Key(std::string_view name) {
    KeyThen(name, 0);
    afterKey_ = true;
  }

  void Int(std::int64_t value);
  void Bool(bool value);
  // A UTF-8 text; quotes, backslashes and control characters are escaped.
  void String(std::string_view utf8);
  // A text in the code page, without its leading and trailing blanks, as UTF-8.
  void CodePageText(std::string_view text);
  // The shortest text that reads back as the same double, with ".0" on a whole number.
  void Double(double value);

  // A member: Key(name) and the value. The numbers and flags of the tables are most of
  // a large document: they go in with the key in one step, inline wherever they are
  // written, so that each name is copied in its known length.
  [[gnu::always_inline]] void Member(std::string_view name, std::int64_t value) {
    char* p = KeyThen(name, kDigits);
    used_ = static_cast<size_t>(Digits(p, value) - buffer_.get());
  }
  [[gnu::always_inline]] void Member(std::string_view name, int value) {
    Member(name, static_cast<std::int64_t>(value));
  }
  [[gnu::always_inline]] void Member(std::string_view name, bool value) {
    char* p = KeyThen(name, 5);
    std::memcpy(p, value ? "true " : "false", 5);  // one block of five; "true" keeps four
    used_ += value ? 4 : 5;
  }
  void Member(std::string_view name, std::string_view utf8) { Key(name); String(utf8); }
  void Member(std::string_view name, const char* utf8) { Key(name); String(utf8); }
  // A member whose text is in the code page, as CodePageText writes it.
  void TextMember(std::string_view name, std::string_view text) { Key(name); CodePageText(text); }

  // Hands what is buffered to the stream or text.
  void Flush();

 private:
  static constexpr size_t kCapacity = 1 << 16;
  // Bytes that may be written past what is kept, so that short pieces are copied in
  // blocks of a fixed size.
  static constexpr size_t kSpare = 16;
  static constexpr size_t kDigits = 20;  // of the longest 64-bit integer with its sign
  // Each byte of a text becomes at most six ("\u001f"): a long text goes in pieces.
  static constexpr size_t kPiece = kCapacity / 8;
  // Room for n more bytes (n at most kCapacity: a line start, a number, a piece of a
  // text), flushing first when they do not fit.
  char* Room(size_t n) {
    if (kCapacity - used_ < n) Flush();
    return buffer_.get() + used_;
  }
  // A line feed and the indent of the present depth at p; returns the end.
  [[gnu::always_inline]] char* NewLine(char* p) const {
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
  // Writes the line of name's member up to its value, with room for extra bytes of the
  // value after it; returns where the value goes.
  [[gnu::always_inline]] char* KeyThen(std::string_view name, size_t extra) {
    char* p = Room(name.size() + filled_.size() + 6 + kSpare + extra);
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
    return p;
  }
  // The decimal digits of value at p (room for kDigits); returns the end. Two digits at
  // a time from the right, into a length counted first: the generic conversion costs
  // twice as much for the short numbers that the tables hold.
  [[gnu::always_inline]] static char* Digits(char* p, std::int64_t value) {
    if (value >= 0 && value <= 9) {  // most counts and flags of the tables
      *p = static_cast<char>('0' + value);
      return p + 1;
    }
    std::uint64_t u = static_cast<std::uint64_t>(value);
    if (value < 0) {
      *p++ = '-';
      u = 0 - u;
    }
    char* end = p + DigitCount(u);
    char* q = end;
    while (u >= 100) {
      q -= 2;
      std::memcpy(q, kDigitPairs + 2 * (u % 100), 2);
      u /= 100;
    }
    if (u >= 10)
      std::memcpy(q - 2, kDigitPairs + 2 * u, 2);
    else
      q[-1] = static_cast<char>('0' + u);
    return end;
  }
  static int DigitCount(std::uint64_t u) {
    for (int n = 1;; n += 4, u /= 10000) {
      if (u < 10) return n;
      if (u < 100) return n + 1;
      if (u < 1000) return n + 2;
      if (u < 10000) return n + 3;
    }
  }
  static constexpr char kDigitPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";

  // Opens the next element of an array (a line of its own) before a value; returns
  // where the value goes, with room for extra bytes after the line's start.
  char* BeforeValue(size_t extra) {
    if (afterKey_) {
      afterKey_ = false;
      return Room(extra);
    }
    char* p = Room(extra + filled_.size() + 2 + kSpare);
    if (filled_.empty()) return p;  // the document itself
    if (filled_.back()) *p++ = ',';
    filled_.back() = true;
    p = NewLine(p);
    used_ = static_cast<size_t>(p - buffer_.get());
    return p;
  }
  void Open(char bracket) {
    char* p = BeforeValue(1);
    *p = bracket;
    ++used_;
    filled_.push_back(false);
  }
  void Close(char bracket) {
    bool filled = filled_.back();
    filled_.pop_back();
    char* p = Room(filled_.size() + 2 + kSpare);
    if (filled) p = NewLine(p);
    *p++ = bracket;
    used_ = static_cast<size_t>(p - buffer_.get());
  }
  void Plain(std::string_view bytes);

  std::ostream* out_ = nullptr;  // one of out_ and text_
  std::string* text_ = nullptr;
  CodePage codePage_;
  std::unique_ptr<char[]> buffer_;
  size_t used_ = 0;
  // Per open object or array: whether it has a member or element yet.
  std::vector<char> filled_;
  bool afterKey_ = false;
};

}  // namespace qm
