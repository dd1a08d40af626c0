/*
 * Lays out a fixed window: the icon at the left, the version above the purpose beside it, and OK
 * below. The constructor does all the work.
 */
#include "app/desktop/about_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/desktop/default_icon.h"

namespace qm {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("About");
  setWindowTitle("About Quillmap");

  auto* icon = new QLabel;
  icon->setObjectName("AboutIcon");
  icon->setPixmap(DefaultProjectIcon());
  auto* version = new QLabel("Quillmap 3.0.03 (16-bit)");
  version->setObjectName("Version");
  // The label hands out its font read-only, so a copy is made bold and set back.
  QFont bold = version->font();
  bold.setBold(true);
  version->setFont(bold);
  auto* purpose = new QLabel(
      "Analyses the source of Visual Basic 3, 4, 5 and 6 projects: what the code contains,\n"
      "what uses what, dead code, call trees, complexity and reports.");
  purpose->setObjectName("Purpose");

  auto* buttons = new QDialogButtonBox;
  QPushButton* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
  ok->setObjectName("OK");
  ok->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* top = new QHBoxLayout;
  top->addWidget(icon, 0, Qt::AlignTop);
  auto* texts = new QVBoxLayout;
  texts->addWidget(version);
  texts->addWidget(purpose);
  top->addLayout(texts, 1);
  // Built on this, the layout gives the dialog ownership of the parentless widgets added through
  // it.
  auto* column = new QVBoxLayout(this);
  column->addLayout(top);
  column->addWidget(buttons);
  // Comes last, because the size hint is computed from the filled layout.
  setFixedSize(sizeHint());
}

}  // namespace qm
