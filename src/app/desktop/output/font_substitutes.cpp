#include "app/desktop/output/font_substitutes.h"

#include <QFont>
#include <QStringList>

namespace qm {

void InstallFontSubstitutes() {
  // The first stand-in installed is used; the others keep a similar look.
  QFont::insertSubstitutions("Courier New", QStringList{"Liberation Mono", "DejaVu Sans Mono", "Monospace"});
  QFont::insertSubstitutions("Times New Roman", QStringList{"Liberation Serif", "DejaVu Serif", "Serif"});
  QFont::insertSubstitutions("Arial", QStringList{"Liberation Sans", "DejaVu Sans", "Sans Serif"});
}

}  // namespace qm
