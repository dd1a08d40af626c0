// The browsing windows of an analysed project and the ways between them: procedure
// and file details, the variable and constant window, Find, the selection dialog and
// the complexity and nested-loop lists. Each window exists at most once, is created on
// first use and destroyed when closed or when another project is opened.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <string>

#include "model/context.h"

class QWidget;

namespace qm {

class ReportWriter;
class ProcData;
class FileData;
class IdentData;
class FindDialog;
class ListSelect;
class ProcListDialog;

// What the windows ask of the rest of the program; an unset hook does nothing.
struct DetailHooks {
  // The hypertext view at a procedure of a file, with a name highlighted.
  std::function<void(int file, int proc, const std::string& highlight)> showHypertext;
  // The single-procedure and single-file reports.
  std::function<void(int proc)> procedureReport;
  std::function<void(int file)> fileReport;
  // The writer the variable and constant report goes through.
  std::function<ReportWriter*()> reportWriter;
  // "&Dull gray windows" is checked.
  std::function<bool()> grayWindows;
};

class DetailWindows final : public QObject {
  Q_OBJECT
 public:
  // owner: the main window; the windows are its children.
  DetailWindows(Context& ctx, QWidget* owner, DetailHooks hooks = {});
  ~DetailWindows() override;

  void SetHooks(DetailHooks hooks) { hooks_ = std::move(hooks); }
  const DetailHooks& Hooks() const { return hooks_; }
  Context& ctx() { return ctx_; }

  // The procedure details window at procedure p (ignored unless p > 0).
  void ShowProcedureDetails(int p);
  // The file details window at file f (ignored unless f > 0).
  void ShowFileDetails(int f);
  // The variable and constant window, its list refilled.
  void ShowIdentWindow();
  // The modal Find dialog over window over (the active window when null): the chosen
  // procedure, 0 when none.
  int FindProcedure(QWidget* over = nullptr);
  // The uses of non-local identifier k in the selection dialog; a confirmed use opens
  // the hypertext view at that procedure with the identifier highlighted.
  void ShowIdentReferences(int k);
  // The modal complexity and nested-loop lists.
  void ShowComplexList();
  void ShowLoopList();
  // The hypertext view through the hook (no-op without one).
  void ShowHypertext(int file, int proc, const std::string& highlight);
  // The hypertext view at the declarations of non-local identifier k's file, its name
  // highlighted (ignored unless k is one).
  void ShowIdentDeclaration(int k);
  bool GrayWindows() const { return hooks_.grayWindows && hooks_.grayWindows(); }

  // The selection dialog over window over (the active window when null), created on
  // first use; callers fill its List and run it.
  ListSelect* SelectionDialog(QWidget* over = nullptr);
  // "&Dull gray windows" toggled: the variable and constant window follows at once.
  void ApplyWindowColors();
  // Every window closed and destroyed (a new project is opened).
  void UnloadAll();

  // The windows as they are now; null when not loaded.
  ProcData* procData() const;
  FileData* fileData() const;
  IdentData* identData() const;
  FindDialog* findDialog() const;
  ListSelect* listSelect() const;
  ProcListDialog* procListDialog() const;

 private:
  void Busy(bool on);
  // Makes the window a modal dialog opens from its owner.
  void OwnDialog(QWidget* dialog, QWidget* over) const;

  Context& ctx_;
  QPointer<QWidget> owner_;
  DetailHooks hooks_;
  QPointer<ProcData> procData_;
  QPointer<FileData> fileData_;
  QPointer<IdentData> identData_;
  QPointer<FindDialog> find_;
  QPointer<ListSelect> listSelect_;
  QPointer<ProcListDialog> procList_;
};

}  // namespace qm
