/*
 * Converts between the code page in use and Qt's Unicode strings at each access to the
 * application's clipboard.
 */
#include "platform/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/qt/qt_text.h"

namespace qm {

void QtClipboard::SetText(const std::string& text) {
  QGuiApplication::clipboard()->setText(AnsiToQString(*codePage_, text));
}

std::string QtClipboard::Text() {
  return QStringToAnsi(*codePage_, QGuiApplication::clipboard()->text());
}

}  // namespace qm
