#include "platform/qt/qt_text.h"

#include "platform/ansi_text.h"

namespace qm {

QString AnsiToQString(std::string_view ansi) {
  // Windows-1252 is Latin-1 except for bytes 0x80-0x9F, which are put right afterwards.
  QString text = QString::fromLatin1(ansi.data(), static_cast<qsizetype>(ansi.size()));
  for (size_t i = 0; i < ansi.size(); ++i) {
    auto byte = static_cast<unsigned char>(ansi[i]);
    if (byte >= 0x80 && byte < 0xA0)
      text[static_cast<qsizetype>(i)] = QChar(static_cast<char16_t>(DecodeCp1252(byte)));
  }
  return text;
}

std::string QStringToAnsi(const QString& text) {
  return Utf8ToCp1252(text.toStdString());
}

}  // namespace qm
