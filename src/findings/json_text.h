// JSON text written straight into a string: the findings outputs hold thousands of
// results, and building a document tree for them first would cost more than the
// analysis.
#pragma once

#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/code_page.h"

namespace qm {

// Appends utf8 as a JSON string literal, quotes included.
void AppendJsonString(std::string& out, std::string_view utf8);
// The same for text in a code page, converted to UTF-8 on the way.
void AppendJsonAnsi(std::string& out, const CodePage& codePage, std::string_view ansi);
// Appends what goes between the quotes of a string literal: text in the code page in
// UTF-8 with JSON's escapes. Escaping is byte by byte, so texts escaped one after the
// other make one literal of their concatenation.
void AppendJsonAnsiBody(std::string& out, const CodePage& codePage, std::string_view ansi);

// Whether ansi goes into a JSON string as it is, in any code page: no byte of it needs
// an escape or a conversion.
bool IsPlainJsonText(std::string_view ansi);

// Appends pieces straight into out's memory, once room for all of them is made: most
// is left to the caller, who knows how long the pieces are. Texts go in as they are.
class PieceAppender {
 public:
  PieceAppender(std::string& out, size_t most) : out_(out) {
    const size_t at = out.size();
    out.resize(at + most);
    next_ = out.data() + at;
  }
  ~PieceAppender() { out_.resize(static_cast<size_t>(next_ - out_.data())); }
  PieceAppender(const PieceAppender&) = delete;
  PieceAppender& operator=(const PieceAppender&) = delete;

  PieceAppender& operator<<(std::string_view text) {
    if (!text.empty()) std::memcpy(next_, text.data(), text.size());
    next_ += text.size();
    return *this;
  }
  PieceAppender& operator<<(char c) {
    *next_++ = c;
    return *this;
  }
  PieceAppender& operator<<(int number) {
    next_ = std::to_chars(next_, next_ + kIntDigits, number).ptr;
    return *this;
  }
  static constexpr size_t kIntDigits = 11;

 private:
  std::string& out_;
  char* next_;
};

// Appends "key":value pairs of an object being written, with the comma before each but
// the first.
class JsonObjectText {
 public:
  explicit JsonObjectText(std::string& out) : out_(out) { out_ += '{'; }
  JsonObjectText& String(std::string_view key, std::string_view utf8);
  JsonObjectText& Ansi(std::string_view key, const CodePage& codePage, std::string_view ansi);
  JsonObjectText& Number(std::string_view key, long long value);
  // The value as JSON text already (an object or array written by the caller).
  JsonObjectText& Raw(std::string_view key, std::string_view json);
  // Starts a pair whose value the caller appends next.
  std::string& Key(std::string_view key);
  void Close() { out_ += '}'; }

 private:
  std::string& out_;
  bool first_ = true;
};

}  // namespace qm
