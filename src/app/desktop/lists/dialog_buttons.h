// The OK and Cancel buttons the list-option dialogs share.
#pragma once

class QDialog;
class QWidget;

namespace qm {

// Buttons "OK" (default) and "Cancel", named OK and Cancel, that accept or reject dialog.
QWidget* MakeOkCancel(QDialog& dialog);

}  // namespace qm
