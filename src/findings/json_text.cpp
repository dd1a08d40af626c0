#include "findings/json_text.h"

namespace qm {

void AppendJsonString(std::string& out, std::string_view utf8) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  size_t plain = 0;  // bytes since the last escape are copied in one go
  for (size_t i = 0; i < utf8.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(utf8.substr(plain, i - plain));
    plain = i + 1;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        out += "\\u00";
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
  }
  out.append(utf8.substr(plain));
  out += '"';
}

void AppendJsonAnsi(std::string& out, const CodePage& codePage, std::string_view ansi) {
  size_t ascii = 0;
  while (ascii < ansi.size() && static_cast<unsigned char>(ansi[ascii]) < 0x80) ++ascii;
  if (ascii == ansi.size()) return AppendJsonString(out, ansi);  // names mostly are
  AppendJsonString(out, codePage.ToUtf8(ansi));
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
  Key(key) += std::to_string(value);
  return *this;
}

JsonObjectText& JsonObjectText::Raw(std::string_view key, std::string_view json) {
  Key(key) += json;
  return *this;
}

}  // namespace qm
