#include "reports/json_writer.h"

#include <array>
#include <charconv>
#include <cstring>

#include <nlohmann/json.hpp>

#include "platform/ansi_text.h"

namespace qm {

namespace {

// The escape of each byte that needs one; 0 for the bytes that stand for themselves
// (non-ASCII bytes too: the text is UTF-8 already).
constexpr std::array<char, 256> EscapeTable() {
  std::array<char, 256> table{};
  for (int c = 0; c < 0x20; ++c) table[static_cast<size_t>(c)] = 'u';
  table['\b'] = 'b';
  table['\t'] = 't';
  table['\n'] = 'n';
  table['\f'] = 'f';
  table['\r'] = 'r';
  table['"'] = '"';
  table['\\'] = '\\';
  return table;
}
constexpr std::array<char, 256> kEscape = EscapeTable();

}  // namespace

JsonWriter::JsonWriter(std::ostream& out, CodePage codePage)
    : out_(&out), codePage_(std::move(codePage)), buffer_(new char[kCapacity]) {}

JsonWriter::JsonWriter(std::string& text, CodePage codePage)
    : text_(&text), codePage_(std::move(codePage)), buffer_(new char[kCapacity]) {}

JsonWriter::~JsonWriter() { Flush(); }

void JsonWriter::Flush() {
  if (used_ == 0) return;
  if (text_)
    text_->append(buffer_.get(), used_);
  else
    out_->write(buffer_.get(), static_cast<std::streamsize>(used_));
  used_ = 0;
}

void JsonWriter::Resume(size_t depth, bool filled) {
  filled_.assign(depth, true);
  if (depth > 0) filled_.back() = filled;
  afterKey_ = false;
}

char* JsonWriter::BeforeValue(size_t extra) {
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

void JsonWriter::Open(char bracket) {
  char* p = BeforeValue(1);
  *p = bracket;
  ++used_;
  filled_.push_back(false);
}

void JsonWriter::Close(char bracket) {
  bool filled = filled_.back();
  filled_.pop_back();
  char* p = Room(filled_.size() + 2 + kSpare);
  if (filled) p = NewLine(p);
  *p++ = bracket;
  used_ = static_cast<size_t>(p - buffer_.get());
}

void JsonWriter::BeginObject() { Open('{'); }
void JsonWriter::EndObject() { Close('}'); }
void JsonWriter::BeginArray() { Open('['); }
void JsonWriter::EndArray() { Close(']'); }

void JsonWriter::Plain(std::string_view bytes) {
  char* p = BeforeValue(bytes.size());
  std::memcpy(p, bytes.data(), bytes.size());
  used_ += bytes.size();
}

void JsonWriter::Int(std::int64_t value) {
  char* p = BeforeValue(kDigits);
  used_ = static_cast<size_t>(Digits(p, value) - buffer_.get());
}

void JsonWriter::Bool(bool value) {
  char* p = BeforeValue(5);
  std::memcpy(p, value ? "true " : "false", 5);  // one block of five; "true" keeps four
  used_ += value ? 4 : 5;
}

void JsonWriter::Double(double value) {
  // Few numbers are fractional: the JSON library's shortest round-trip form is kept.
  Plain(nlohmann::json(value).dump());
}

void JsonWriter::CodePageText(std::string_view text) {
  text = TrimBlanks(text);
  // Most names and texts are ASCII, the same bytes in UTF-8: they need no copy.
  bool ascii = true;
  for (char c : text) ascii &= static_cast<unsigned char>(c) < 0x80;
  if (ascii)
    String(text);
  else
    String(codePage_.ToUtf8(text));
}

void JsonWriter::String(std::string_view utf8) {
  // Each byte becomes at most six ("\u001f"); a long text goes in pieces.
  constexpr size_t kPiece = kCapacity / 8;
  char* p = BeforeValue(1);
  *p = '"';
  ++used_;
  while (!utf8.empty()) {
    std::string_view piece = utf8.substr(0, kPiece);
    utf8.remove_prefix(piece.size());
    p = Room(6 * piece.size());
    for (char c : piece) {
      char escape = kEscape[static_cast<unsigned char>(c)];
      if (escape == 0) {
        *p++ = c;
        continue;
      }
      *p++ = '\\';
      *p++ = escape;
      if (escape == 'u') {
        static constexpr char kHex[] = "0123456789abcdef";
        *p++ = '0';
        *p++ = '0';
        *p++ = kHex[static_cast<unsigned char>(c) >> 4];
        *p++ = kHex[c & 0xF];
      }
    }
    used_ = static_cast<size_t>(p - buffer_.get());
  }
  *Room(1) = '"';
  ++used_;
}

}  // namespace qm
