#include "findings/json_text.h"

#include <cstdint>
#include <cstring>

#include "findings/output_text.h"

namespace qm {

namespace {

constexpr std::uint64_t kEachByte = 0x0101010101010101ull;
constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

// Whether one of the eight bytes of word is a control character, '"' or '\\': the
// bytes that JSON escapes. Exact in whether, not in which byte.
bool HasEscapedByte(std::uint64_t word) {
  auto zeroIn = [](std::uint64_t v) { return (v - kEachByte) & ~v & kHighBits; };
  const std::uint64_t below0x20 = (word - kEachByte * 0x20) & ~word & kHighBits;
  return (below0x20 | zeroIn(word ^ (kEachByte * '"')) | zeroIn(word ^ (kEachByte * '\\'))) != 0;
}

bool IsEscapedByte(unsigned char c) { return c < 0x20 || c == '"' || c == '\\'; }

void AppendEscape(std::string& out, unsigned char c) {
  static constexpr char kHex[] = "0123456789abcdef";
  switch (c) {
    case '"': out += "\\\""; break;
    case '\\': out += "\\\\"; break;
    case '\n': out += "\\n"; break;
    case '\r': out += "\\r"; break;
    case '\t': out += "\\t"; break;
    default: {
      const char text[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
      out.append(text, sizeof text);
    }
  }
}

// Appends utf8 with JSON's escapes and no quotes. Most texts need none, and are
// checked eight bytes at a time.
void AppendJsonBody(std::string& out, std::string_view utf8) {
  const char* const data = utf8.data();
  const size_t size = utf8.size();
  size_t plain = 0;  // bytes since the last escape are copied in one go
  size_t i = 0;
  while (i < size) {
    if (i + 8 <= size) {
      std::uint64_t word;
      std::memcpy(&word, data + i, sizeof word);
      if (!HasEscapedByte(word)) {
        i += 8;
        continue;
      }
    }
    const size_t stop = i + 8 < size ? i + 8 : size;
    for (; i < stop; ++i) {
      const auto c = static_cast<unsigned char>(data[i]);
      if (!IsEscapedByte(c)) continue;
      out.append(data + plain, i - plain);
      plain = i + 1;
      AppendEscape(out, c);
    }
  }
  out.append(data + plain, size - plain);
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view utf8) {
  out += '"';
  AppendJsonBody(out, utf8);
  out += '"';
}

void AppendJsonAnsiBody(std::string& out, const CodePage& codePage, std::string_view ansi) {
  if (IsAscii(ansi)) return AppendJsonBody(out, ansi);  // names mostly are
  AppendJsonBody(out, codePage.ToUtf8(ansi));
}

void AppendJsonAnsi(std::string& out, const CodePage& codePage, std::string_view ansi) {
  out += '"';
  AppendJsonAnsiBody(out, codePage, ansi);
  out += '"';
}

std::string& JsonObjectText::Key(std::string_view key) {
  if (!first_) out_ += ',';
  first_ = false;
  AppendJsonString(out_, key);
  out_ += ':';
  return out_;
}

JsonObjectText& JsonObjectText::String(std::string_view key, std::string_view utf8) {
  AppendJsonString(Key(key), utf8);
  return *this;
}

JsonObjectText& JsonObjectText::Ansi(std::string_view key, const CodePage& codePage,
                                     std::string_view ansi) {
  AppendJsonAnsi(Key(key), codePage, ansi);
  return *this;
}

JsonObjectText& JsonObjectText::Number(std::string_view key, long long value) {
  AppendNumber(Key(key), value);
  return *this;
}

JsonObjectText& JsonObjectText::Raw(std::string_view key, std::string_view json) {
  Key(key) += json;
  return *this;
}

}  // namespace qm
