/*
 * Converts between code page bytes and QString; code pages other than the default go through
 * UTF-8, while the default is widened byte by byte.
 */
#include "platform/qt/qt_text.h"

#include "platform/ansi_text.h"

namespace qm {

QString AnsiToQString(const CodePage& codePage, std::string_view ansi) {
  if (codePage.Number() != CodePage::kDefault) {
    std::string utf8 = codePage.ToUtf8(ansi);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  }
  // Windows-1252 is Latin-1 except for bytes 0x80-0x9F, which are put right afterwards.
  QString text = QString::fromLatin1(ansi.data(), static_cast<qsizetype>(ansi.size()));
  // Latin-1 gives one QChar per byte, so i addresses the same character in both texts: byte 0x80
  // at i becomes the euro sign at i.
  for (size_t i = 0; i < ansi.size(); ++i) {
    auto byte = static_cast<unsigned char>(ansi[i]);
    if (byte >= 0x80 && byte < 0xA0)
      text[static_cast<qsizetype>(i)] = QChar(static_cast<char16_t>(DecodeCp1252(byte)));
  }
  return text;
}

std::string QStringToAnsi(const CodePage& codePage, const QString& text) {
  return codePage.FromUtf8(text.toStdString());
}

}  // namespace qm
