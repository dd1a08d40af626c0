#include "findings/json_text.h"

#include <array>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "findings/output_text.h"

namespace qm {

namespace {

// What a byte needs: an escape in JSON (a control character, '"' or '\\'), or conversion
// from the code page (0x80 or more).
constexpr unsigned char kEscaped = 1, kHigh = 2;
constexpr auto kTreatment = [] {
  std::array<unsigned char, 256> table{};
  for (int c = 0; c < 256; ++c)
    table[static_cast<size_t>(c)] = static_cast<unsigned char>((c < 0x20 || c == '"' || c == '\\' ? kEscaped : 0) |
                                                               (c >= 0x80 ? kHigh : 0));
  return table;
}();

// The first byte of text from which on it cannot be copied as it is: one that JSON
// escapes (a control character, '"' or '\\'), or with high also one of 0x80 or more,
// which a code page's text has to be converted from; text.size() when there is none.
// Sixteen bytes are looked at a time where the processor can.
size_t FirstToTreat(std::string_view text, bool high) {
  const char* const data = text.data();
  const size_t size = text.size();
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i quote = _mm_set1_epi8('"'), backslash = _mm_set1_epi8('\\'), control = _mm_set1_epi8(0x1f);
  auto marks = [&](__m128i bytes) {
    const __m128i isControl = _mm_cmpeq_epi8(_mm_min_epu8(bytes, control), bytes);
    const __m128i isQuote = _mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash));
    unsigned bits = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(isControl, isQuote)));
    if (high) bits |= static_cast<unsigned>(_mm_movemask_epi8(bytes));
    return bits;
  };
  if (size >= 16) {
    for (; i + 16 <= size; i += 16)
      if (unsigned bits = marks(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i))))
        return i + static_cast<size_t>(std::countr_zero(bits));
    if (i < size) {
      // The last bytes in the block that ends the text: the bytes it shares with the
      // block before were looked at already, and are shifted out.
      const size_t start = size - 16;
      const unsigned bits = marks(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + start))) >> (i - start);
      if (bits) return i + static_cast<size_t>(std::countr_zero(bits));
    }
    return size;
  }
#endif
  // Short texts, most names among them, byte by byte: copying them into a block of
  // their own costs more.
  const unsigned char mask = high ? kEscaped | kHigh : kEscaped;
  for (; i < size; ++i)
    if (kTreatment[static_cast<unsigned char>(data[i])] & mask) return i;
  return size;
}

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

// Appends utf8 with JSON's escapes and no quotes. Most texts need none, and are copied
// in one go.
void AppendJsonBody(std::string& out, std::string_view utf8) {
  for (size_t escaped = FirstToTreat(utf8, false); escaped < utf8.size();
       escaped = FirstToTreat(utf8, false)) {
    out.append(utf8.data(), escaped);
    AppendEscape(out, static_cast<unsigned char>(utf8[escaped]));
    utf8.remove_prefix(escaped + 1);
  }
  out.append(utf8);
}

}  // namespace

bool IsPlainJsonText(std::string_view ansi) { return FirstToTreat(ansi, true) == ansi.size(); }

void AppendJsonString(std::string& out, std::string_view utf8) {
  out += '"';
  AppendJsonBody(out, utf8);
  out += '"';
}

void AppendJsonAnsiBody(std::string& out, const CodePage& codePage, std::string_view ansi) {
  // Names and messages mostly need neither an escape nor a conversion.
  const size_t first = FirstToTreat(ansi, true);
  if (first == ansi.size()) {
    out.append(ansi);
  } else if (IsAscii(ansi.substr(first))) {
    out.append(ansi.data(), first);
    AppendJsonBody(out, ansi.substr(first));
  } else {
    AppendJsonBody(out, codePage.ToUtf8(ansi));
  }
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
