// The hypertext view: one procedure's text with every resolved name as a link, its
// history, pop-up menus and commands.
#pragma once

#include <QMainWindow>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "model/context.h"
#include "xref/hypertext_history.h"
#include "xref/hypertext_links.h"

class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;

namespace qm {

class HyperTextForm;

// What the view asks of other windows; an empty hook leaves its command without effect.
struct HypertextHooks {
  // The selection dialog: lines of text and data, a caption and the OK button's caption;
  // returns the chosen line's data, or 0 when cancelled.
  std::function<int(const std::vector<CallerLine>& lines, const std::string& caption,
                    const std::string& okCaption, QWidget* parent)>
      listSelect;
  // The Find dialog: the chosen procedure, 0 for none.
  std::function<int(QWidget* parent)> find;
  // The detail window of a procedure.
  std::function<void(int procIndex, QWidget* parent)> procedureDetails;
};

// The picture the text is drawn on; the form does the work.
class HypertextPicture final : public QWidget {
  Q_OBJECT
 public:
  explicit HypertextPicture(HyperTextForm& form);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  HyperTextForm& form_;
};

class HyperTextForm final : public QMainWindow {
  Q_OBJECT
 public:
  HyperTextForm(Context& ctx, QWidget* parent);

  HypertextHooks hooks;

  // Takes over file, procedure and highlight name and shows them (the hidden UpdateIt).
  void ShowFor(int file, int proc, const std::string& highlight);
  // Another project: empties the history and closes the window (the hidden ClearIt).
  void ClearView();

  int CurrentFile() const { return file_; }
  int CurrentProc() const { return proc_; }
  const HypertextHistory& History() const { return history_; }
  const DisplayList& References() const;

  // The reference at a point of the picture, or -1.
  int ReferenceAt(QPoint point) const;
  // Pointer over the picture: link pointer and the two labels.
  void HoverAt(QPoint point);
  // Left click: FollowLink.
  void FollowLink(int refIndex);
  // Right click: the procedure or identifier pop-up at a global position.
  void LinkMenu(int refIndex, QPoint globalPos);
  void GoBack();
  void ShowCalledBy(int proc);
  void CopyAll();
  void ShowOptions();
  // Alt+Down / Alt+Up.
  void StepProcedure(int delta);

  // Drawing, called by the picture.
  void PaintText(QPainter& painter, const QRect& area);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildWindow();
  void BuildMenus();
  void FillFileList();
  void FillProcList(int file);
  void ShowCurrentProcedure();
  void Show(const HypertextDestination& to);
  double CharWidth() const;
  int LineHeight() const;
  void RunIdentPopup(int ident, bool local, QPoint globalPos);
  void RunProcPopup(const DisplayRef& ref, int refIndex, QPoint globalPos);

  Context& ctx_;
  int file_ = 0;
  int proc_ = 0;
  std::string highlight_;
  DisplayList references_;  // of the procedure shown
  bool busy_ = false;
  bool readErrorShown_ = false;  // one message per shown procedure, not one per paint
  int totalLines_ = 0;
  HypertextHistory history_;
  QFont font_;

  HypertextPicture* picture_ = nullptr;
  QScrollBar* vScroll_ = nullptr;
  QScrollBar* hScroll_ = nullptr;
  QComboBox* fileList_ = nullptr;
  QComboBox* procList_ = nullptr;
  QLabel* linkDescr_ = nullptr;
  QLabel* linkFile_ = nullptr;
  QPushButton* updateIt_ = nullptr;
  QPushButton* clearIt_ = nullptr;
  QMenu* identPopup_ = nullptr;
  QMenu* procPopup_ = nullptr;
};

}  // namespace qm
