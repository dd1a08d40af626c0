#include "platform/qt/qt_text.h"

#include "platform/ansi_text.h"

namespace qm {

QString AnsiToQString(std::string_view ansi) {
  return QString::fromStdString(Cp1252ToUtf8(ansi));
}

std::string QStringToAnsi(const QString& text) {
  return Utf8ToCp1252(text.toStdString());
}

}  // namespace qm
