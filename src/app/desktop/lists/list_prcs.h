// ListPrcs ("List procedures"): the choices of the procedure list report, kept across
// projects.
#pragma once

#include <QDialog>

#include "reports/list_procedures.h"

class QCheckBox;

namespace qm {

class ListPrcs final : public QDialog {
  Q_OBJECT
 public:
  explicit ListPrcs(QWidget* parent = nullptr);

  // Shows the dialog modally; true on OK, when Options() holds the new choices. Cancel
  // puts the controls back as they were.
  bool Ask();
  const ListProceduresOptions& Options() const { return options_; }

  // Liveness and calls need an analysis: while one runs, "List &used procedures" and
  // "List u&nused procedures" are checked, "C&alled procedures" and "&Calling
  // procedures" unchecked, all four hidden and their values remembered; Restore gives
  // them back. Hiding twice keeps the first remembered values.
  void HideAnalysisOptions();
  void RestoreAnalysisOptions();

 private:
  ListProceduresOptions Read() const;
  void Show(const ListProceduresOptions& options);

  QWidget* deadCode_ = nullptr;  // the frame "Dead code:"
  QCheckBox* alive_ = nullptr;
  QCheckBox* dead_ = nullptr;
  QCheckBox* calledProcs_ = nullptr;
  QCheckBox* callingProcs_ = nullptr;
  QCheckBox* comments_ = nullptr;
  ListProceduresOptions options_;
  bool hidden_ = false;
  ListProceduresOptions remembered_;
};

}  // namespace qm
