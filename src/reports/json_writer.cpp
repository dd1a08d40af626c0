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
  // Most names and texts are ASCII with nothing to escape, the same bytes in UTF-8: they
  // are copied as they are.
  bool ascii = true, plain = true;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    ascii &= byte < 0x80;
    plain &= kEscape[byte] == 0;
  }
  if (!ascii) return String(codePage_.ToUtf8(text));
  if (!plain || text.size() > kPiece) return String(text);
  char* p = BeforeValue(text.size() + 2);
  *p++ = '"';
  if (!text.empty()) std::memcpy(p, text.data(), text.size());  // an empty view may hold no address
  p += text.size();
  *p++ = '"';
  used_ = static_cast<size_t>(p - buffer_.get());
}

void JsonWriter::String(std::string_view utf8) {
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
