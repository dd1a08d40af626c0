/*
 * Shows the source of one procedure with its references drawn as links that can be hovered over,
 * followed or opened as a menu. Almost every move sets file_, proc_ and highlight_ and ends in
 * ShowCurrentProcedure, which reads the lines into text_ and derives references_ from them.
 * Painting, hit testing and copying then work from these two members alone and must agree on tabs,
 * cells and scroll offsets. The picture widget holds no text; it passes its paint and mouse events
 * to the form. History and the two combo boxes follow the procedure shown.
 */
#include "views/hypertext/hypertext_form.h"

#include <QFontMetricsF>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <optional>

#include "platform/ansi_text.h"
#include "platform/clipboard.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/scroll_input.h"
#include "reports/detail_window_texts.h"
#include "symbols/procedure_title.h"
#include "views/hypertext/hypertext_options.h"
#include "views/hypertext/hypertext_paint.h"
#include "views/hypertext/line_cells.h"
#include "xref/hypertext_styles.h"
#include "widgets/eliding_label.h"
#include "xref/hypertext_text.h"

namespace qm {

namespace {

constexpr char kNotCompleteMessage[] =
    "This information is not available now because the analysis is not complete.";

// A wait pointer for the length of one command.
struct BusyPointer {
  // Qt stacks override cursors, so these objects may nest: FollowLink holds one while
  // ShowCurrentProcedure adds its own, and each destructor removes one. A copy would remove one
  // too many, hence the deleted copy operations.
  BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyPointer() { QApplication::restoreOverrideCursor(); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace

HypertextPicture::HypertextPicture(HyperTextForm& form) : QWidget(&form), form_(form) {
  setObjectName("HyperText");
  // Without tracking, Qt sends move events only while a button is held, and hovering over a link
  // would show nothing.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  // PaintText fills the whole area itself, so Qt need not paint a background first.
  setAutoFillBackground(false);
  setMinimumSize(200, 120);
}

void HypertextPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  form_.PaintText(painter, rect());
}

void HypertextPicture::mouseMoveEvent(QMouseEvent* event) { form_.HoverAt(event->position().toPoint()); }

void HypertextPicture::mousePressEvent(QMouseEvent* event) {
  setFocus();
  int ref = form_.ReferenceAt(event->position().toPoint());
  // A click beside the links still takes the focus, but does nothing more.
  if (ref < 0) return;
  if (event->button() == Qt::LeftButton) form_.FollowLink(ref);
  else if (event->button() == Qt::RightButton) form_.LinkMenu(ref, event->globalPosition().toPoint());
}

// The point (-1, -1) can match no reference, so HoverAt takes its empty branch and clears the
// cursor and both labels.
void HypertextPicture::leaveEvent(QEvent*) { form_.HoverAt(QPoint(-1, -1)); }

HyperTextForm::HyperTextForm(Context& ctx, QWidget* parent)
    : QMainWindow(parent, Qt::Window), ctx_(ctx), font_(HypertextFont()) {
  setObjectName("HyperTextForm");
  // The history is put in its starting state before anything can record to it. The combo boxes
  // stay empty until the first display fills them.
  ClearHistory(history_);
  BuildWindow();
  BuildMenus();
  resize(640, 480);
}

const DisplayList& HyperTextForm::References() const { return references_; }

void HyperTextForm::BuildWindow() {
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);

  auto* top = new QHBoxLayout;
  fileList_ = new QComboBox(central);
  fileList_->setObjectName("FileList");
  procList_ = new QComboBox(central);
  procList_->setObjectName("ProcList");
  procList_->setMinimumContentsLength(24);
  auto* back = new QPushButton("&Back", central);
  back->setObjectName("Back");
  auto* calledBy = new QPushButton("&Called by...", central);
  calledBy->setObjectName("CalledByButton");
  top->addWidget(fileList_, 1);
  top->addWidget(procList_, 2);
  top->addWidget(back);
  top->addWidget(calledBy);
  layout->addLayout(top);

  auto* textArea = new QGridLayout;
  textArea->setSpacing(0);
  picture_ = new HypertextPicture(*this);
  // The filter sees the picture's wheel events before the picture does; eventFilter turns them
  // into scrolling.
  picture_->installEventFilter(this);
  picture_->setParent(central);
  vScroll_ = new QScrollBar(Qt::Vertical, central);
  vScroll_->setObjectName("VScroll");
  hScroll_ = new QScrollBar(Qt::Horizontal, central);
  hScroll_->setObjectName("HScroll");
  textArea->addWidget(picture_, 0, 0);
  textArea->addWidget(vScroll_, 0, 1);
  textArea->addWidget(hScroll_, 1, 0);
  layout->addLayout(textArea, 1);

  auto* bottom = new QHBoxLayout;
  // A link's description holds a whole declaration: cut, it keeps the window's width.
  linkDescr_ = new ElidingLabel({}, central);
  linkDescr_->setObjectName("LinkDescr");
  linkFile_ = new ElidingLabel({}, central);
  linkFile_->setObjectName("LinkFile");
  auto* hint = new QLabel("Right click a reference ", central);
  hint->setObjectName("RightClickHint");
  bottom->addWidget(linkDescr_, 3);
  bottom->addWidget(linkFile_, 1);
  bottom->addWidget(hint);
  layout->addLayout(bottom);

  // Never visible: ShowFor presses this button from code, and its clicked signal runs
  // ShowCurrentProcedure. click has no effect on a disabled button, so it must stay enabled.
  updateIt_ = new QPushButton("UpdateIt", central);
  updateIt_->setObjectName("UpdateIt");
  updateIt_->hide();
  clearIt_ = new QPushButton("ClearIt", central);
  clearIt_->setObjectName("ClearIt");
  clearIt_->hide();
  setCentralWidget(central);

  // The bars are the only place where the scroll position is kept, so every change of value has to
  // repaint the picture.
  connect(vScroll_, &QScrollBar::valueChanged, picture_, qOverload<>(&QWidget::update));
  connect(hScroll_, &QScrollBar::valueChanged, picture_, qOverload<>(&QWidget::update));
  connect(back, &QPushButton::clicked, this, &HyperTextForm::GoBack);
  connect(calledBy, &QPushButton::clicked, this, [this] { ShowCalledBy(proc_); });
  connect(clearIt_, &QPushButton::clicked, this, &HyperTextForm::ClearView);
  connect(updateIt_, &QPushButton::clicked, this, &HyperTextForm::ShowCurrentProcedure);
  // Only a choice the user made in a list moves the view; filling and selecting them
  // from code does not.
  connect(fileList_, &QComboBox::activated, this, [this](int row) {
    int file = fileList_->itemData(row).toInt();
    // The procedure list is filled before file_ and proc_ change, as only then is it known whether
    // the file has a procedure to show; without one the view keeps its text.
    FillProcList(file);
    if (procList_->count() == 0) return;
    file_ = file;
    // A newly chosen file opens at the first procedure of its list.
    proc_ = procList_->itemData(0).toInt();
    ShowCurrentProcedure();
  });
  connect(procList_, &QComboBox::activated, this, [this](int row) {
    proc_ = procList_->itemData(row).toInt();
    // The file is taken from the procedure's own record; a number out of range leaves file_ as it
    // was.
    file_ = proc_ >= 1 && proc_ <= ctx_.ProcCount() ? ctx_.procs[proc_].FileIndex : file_;
    ShowCurrentProcedure();
  });
}

void HyperTextForm::BuildMenus() {
  auto add = [this](QMenu* menu, const char* name, const char* text, auto slot) {
    auto* action = menu->addAction(text);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, slot);
    return action;
  };
  QMenu* view = menuBar()->addMenu("&View");
  view->setObjectName("mView");
  add(view, "mViewFind", "&Find...", [this] {
    if (!hooks.find) return;
    int proc = hooks.find(this);
    // A result outside 1 to ProcCount counts as nothing found, and the view stays.
    if (proc >= 1 && proc <= ctx_.ProcCount()) Show({true, ctx_.procs[proc].FileIndex, proc, ""});
  });
  add(view, "mViewOptions", "&Options...", [this] { ShowOptions(); });
  add(view, "mViewBack", "Go &back", [this] { GoBack(); });
  add(view, "mViewcalledBy", "&Called by procedures List", [this] { ShowCalledBy(proc_); });
  add(view, "mViewDetails", "&Procedure details", [this] {
    if (hooks.procedureDetails && proc_) hooks.procedureDetails(proc_, this);
  });
  view->addSeparator();
  QAction* close = add(view, "mClose", "&Close", [this] { this->close(); });
  close->setShortcut(Qt::Key_Escape);
  QMenu* edit = menuBar()->addMenu("&Edit");
  edit->setObjectName("mEdit");
  QAction* copy = add(edit, "mEditCopyAll", "&Copy", [this] { CopyAll(); });
  copy->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Insert), QKeySequence::Copy});

  auto* next = new QAction(this);
  next->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Down));
  connect(next, &QAction::triggered, this, [this] { StepProcedure(1); });
  auto* previous = new QAction(this);
  previous->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Up));
  connect(previous, &QAction::triggered, this, [this] { StepProcedure(-1); });
  // These two actions belong to no menu; a shortcut works only once its action is added to a
  // widget, here the form.
  addAction(next);
  addAction(previous);

  // The default item is drawn bold, but a menu measures its items in their own font:
  // given the bold font, the name no longer runs into the "[local]" column.
  auto addDefaultItem = [](QMenu* menu, const char* name) {
    // Created without a caption. The popup methods find the items by object name and set their
    // texts before each opening, so the names here and there must match.
    QAction* item = menu->addAction("");
    item->setObjectName(name);
    QFont bold = menu->font();
    bold.setBold(true);
    item->setFont(bold);
  };
  identPopup_ = new QMenu(this);
  identPopup_->setObjectName("IdentPopup");
  addDefaultItem(identPopup_, "mIdentDecl");
  addDefaultItem(identPopup_, "mIdentHighlight");
  identPopup_->addSeparator()->setObjectName("mIdentPopupSep0");
  procPopup_ = new QMenu(this);
  procPopup_->setObjectName("ProcPopup");
  addDefaultItem(procPopup_, "mProcDecl");
  procPopup_->addAction("")->setObjectName("mProcRef");
}

void HyperTextForm::FillFileList() {
  fileList_->clear();
  // The names as spelt on disk, each folder listed once.
  std::optional<FileSystemOperation> operation;
  if (ctx_.svc.fs) operation.emplace(*ctx_.svc.fs);
  for (int f = 1; f <= ctx_.FileCount(); ++f) {
    const FileRecord& file = ctx_.files[f];
    // The file number goes into the item data because rows and numbers differ once a file is left
    // out: if file 2 is binary, files 1 and 3 sit in rows 0 and 1.
    if (file.IsBasic && !file.IsBinary) fileList_->addItem(AnsiToQString(ctx_.run.codePage, FileNameForPerson(ctx_, f)), f);
  }
}

// Lists the procedures that have code in the given file, in the order of their numbers. Declares
// are left out, so a row has to be turned into a procedure through its item data.
void HyperTextForm::FillProcList(int file) {
  procList_->clear();
  for (int p = 1; p <= ctx_.ProcCount(); ++p) {
    const ProcRecord& proc = ctx_.procs[p];
    if (proc.FileIndex == file && !proc.IsDeclare)
      procList_->addItem(AnsiToQString(ctx_.run.codePage, ProcedureTitle(ctx_, p)), p);
  }
}

// Entry point for callers outside the form: stores the destination, then presses the hidden
// button, which runs the display before this method returns.
void HyperTextForm::ShowFor(int file, int proc, const std::string& highlight) {
  file_ = file;
  proc_ = proc;
  highlight_ = highlight;
  updateIt_->click();
}

void HyperTextForm::ClearView() {
  ClearHistory(history_);
  // Zero means that nothing is shown: PaintText then draws only the background and CopyAll returns
  // at once. Lines and references are emptied together, so no link outlives its text.
  file_ = proc_ = 0;
  text_ = ProcedureLines{};
  references_ = DisplayList{};
  close();
}

// Displays proc_ of file_. The order matters: combo boxes first, as the title is made from their
// texts, then the lines, the references found in them, the scroll ranges measured on them, and
// last the message about a failed read.
void HyperTextForm::ShowCurrentProcedure() {
  BusyPointer pointer;
  // While this is set, PaintText leaves the area white and ReferenceAt finds nothing, so neither
  // uses lines and references that do not belong together.
  busy_ = true;
  RecordInHistory(history_, proc_);

  // A list is refilled only when it lacks the wanted entry, so stepping within one file keeps both
  // lists. Selecting by code does not emit activated, so this method is not started again.
  if (fileList_->findData(file_) < 0 || fileList_->count() == 0) FillFileList();
  int fileRow = fileList_->findData(file_);
  fileList_->setCurrentIndex(fileRow);
  if (procList_->findData(proc_) < 0) FillProcList(file_);
  procList_->setCurrentIndex(procList_->findData(proc_));
  setWindowTitle(fileList_->currentText() + " - " + procList_->currentText().trimmed());

  // Read once: the links, the painted text and a copy all come from this reading, even
  // when the file is edited while the view is open.
  text_ = ReadProcedureLines(ctx_, file_, proc_, 1, -1);
  // Made from the same lines that are painted. The highlight serves this one display and is
  // emptied right after, or the next procedure chosen from a list would be marked with it too.
  references_ = ListProcedureReferences(ctx_, file_, proc_, text_.lines, highlight_);
  highlight_.clear();
  const DisplayList& list = references_;
  int widest = 0;
  for (const std::string& line : text_.lines)
    widest = std::max(widest, LineCells(ctx_.run.codePage, ExpandTabs(line)).Count());
  // The value is the zero-based index of the top line, so with 50 lines the range is 0 to 49 and
  // the last line can be scrolled to the top. The horizontal bar counts character cells in the
  // same way, up to the widest line after tabs are expanded.
  vScroll_->setRange(0, std::max(0, text_.totalLines - 1));
  // At least 1, so that a page key still moves the text when the picture is lower than one line.
  vScroll_->setPageStep(std::max(1, picture_->height() / LineHeight()));
  hScroll_->setRange(0, std::max(0, widest - 1));
  hScroll_->setPageStep(std::max(1, static_cast<int>(picture_->width() / CharWidth())));
  vScroll_->setValue(0);
  hScroll_->setValue(0);
  // Applied after the ranges are set, since a scroll bar limits a value to the range it has at
  // that moment.
  if (list.firstLineToShow > 0) vScroll_->setValue(list.firstLineToShow);
  linkDescr_->clear();
  linkFile_->clear();
  busy_ = false;
  picture_->update();
  // Shown last, when busy_ is off again, so the window can paint normally behind the message.
  if (!text_.ok && ctx_.svc.dialogs)
    ctx_.svc.dialogs->MessageBox(text_.error, "Hypertext", MessageIcon::Exclamation, MessageButtons::Ok);
}

void HyperTextForm::Show(const HypertextDestination& to) {
  if (!to.moves) return;
  file_ = to.file;
  proc_ = to.proc;
  highlight_ = to.highlight;
  ShowCurrentProcedure();
}

// For example, 100 letters measuring 843 pixels give 8.43; rounded to 8, a link at cell 100 would
// be 43 pixels off. The result is at least 1 because ReferenceAt and the page step divide by it.
double HyperTextForm::CharWidth() const {
  // Averaged over a long run: a glyph's advance is fractional, and rounding it per
  // character would shift the links of a long line away from their text.
  return std::max(1.0, QFontMetricsF(font_).horizontalAdvance(QString(100, 'W')) / 100.0);
}
int HyperTextForm::LineHeight() const { return std::max(1, QFontMetrics(font_).height()); }

// Draws the visible lines, each as alternating pieces of plain text and references. The position
// of a piece comes from its cell in the line and not from the width of what was drawn before it,
// so rounding does not add up and ReferenceAt can reverse the calculation.
void HyperTextForm::PaintText(QPainter& painter, const QRect& area) {
  painter.fillRect(area, Qt::white);
  if (busy_ || file_ == 0 || proc_ == 0) return;
  const XrefState& x = ctx_.xref;
  const DisplayList& list = references_;
  const double w = CharWidth();
  const int h = LineHeight();
  // The offset is whole cells to the left: a bar value of 10 at a width of 8.4 starts the line at
  // -84.
  const double xOrigin = -w * hScroll_->value();
  const int top = vScroll_->value();
  const RunStyle normal{PaletteQColor(StyleColor(x.styles, kNormalCodeStyle)), false, false};
  const CodePage& codePage = ctx_.run.codePage;

  // One more than the whole lines that fit, for a line cut off at the bottom: a height of 100 with
  // lines of 15 gives 6 + 1 = 7.
  const int visible = area.height() / h + 1;
  const int last = std::min(static_cast<int>(text_.lines.size()), top + visible);
  // References are numbered from 1, and r only moves forward through all lines, which relies on
  // the list being ordered by line. Those above the top line are skipped in the loop below.
  int r = 1;
  int y = 0;
  for (int k = top; k < last; ++k, y += h) {
    const int lineNumber = k + 1;
    const std::string line = ExpandTabs(text_.lines[static_cast<size_t>(k)]);
    // The references count bytes; a two-byte character's glyph fills its two cells.
    const LineCells cells(codePage, line);
    auto cellX = [&](int byte) { return xOrigin + cells.CellOfByte(byte) * w; };
    int pos = 0;  // bytes of the line drawn so far
    while (r <= list.Count() && list[r].line < lineNumber) ++r;
    for (; r <= list.Count() && list[r].line == lineNumber; ++r) {
      const DisplayRef& ref = list[r];
      // Columns count from 1, offsets from 0. In "x = Total + 1" a reference at column 5 with
      // length 5 gives start 4: bytes 0 to 3 are drawn plain, then the name, and pos becomes 9,
      // from where the rest follows. Taking the larger value keeps an overlapping reference from
      // going back over text already drawn.
      int start = std::max(pos, ref.column - 1);
      if (start > pos && pos < static_cast<int>(line.size()))
        DrawCells(painter, font_, cellX(pos), y, w, codePage, std::string_view(line).substr(pos, start - pos), normal);
      RunStyle style;
      style.color = PaletteQColor(StyleColor(x.styles, ColorEntryOf(ref)));
      // The kind is tested before it is used as an index; kinds beyond the style table are not
      // underlined.
      style.underline = ref.kind < kHypertextStyleCount && x.styles[ref.kind].underline;
      style.strikeOut = ref.dead && x.strikeOutDead;
      // The text drawn is the name held in the reference, while the position moves on by the
      // length the reference has in the line.
      DrawCells(painter, font_, cellX(start), y, w, codePage, ref.name, style);
      pos = std::max(pos, ref.column - 1 + ref.length);
    }
    if (pos < static_cast<int>(line.size()))
      DrawCells(painter, font_, cellX(pos), y, w, codePage, std::string_view(line).substr(pos), normal);
  }
}

int HyperTextForm::ReferenceAt(QPoint point) const {
  if (point.x() < 0 || point.y() < 0 || busy_) return -1;
  int line = point.y() / LineHeight() + vScroll_->value() + 1;
  const int cell = static_cast<int>(point.x() / CharWidth()) + hScroll_->value();
  if (line > static_cast<int>(text_.lines.size())) return -1;
  // Tabs must be expanded as in PaintText, or the cells would not match what is on the screen. The
  // byte offset then gets 1 added, as reference columns count from 1.
  const LineCells cells(ctx_.run.codePage, ExpandTabs(text_.lines[static_cast<size_t>(line - 1)]));
  return HitTest(References(), line, cells.ByteOfCell(cell) + 1);
}

// Updates the pointer and the two labels at the bottom for the link under the mouse; when there is
// none, all three are reset, so no old description stays.
void HyperTextForm::HoverAt(QPoint point) {
  int ref = ReferenceAt(point);
  if (ref < 0) {
    picture_->unsetCursor();
    linkDescr_->clear();
    linkFile_->clear();
    return;
  }
  picture_->setCursor(Qt::PointingHandCursor);
  LinkDescription d = DescribeLink(ctx_, References()[ref], file_);
  linkDescr_->setText(AnsiToQString(ctx_.run.codePage, d.descr));
  linkFile_->setText(AnsiToQString(ctx_.run.codePage, d.file));
}

void HyperTextForm::FollowLink(int refIndex) {
  if (refIndex < 1 || refIndex > References().Count()) return;
  // Taken as a copy, because showing the destination replaces references_.
  DisplayRef ref = References()[refIndex];
  BusyPointer pointer;
  // repaint draws at once instead of queueing an event, so the picture is up to date before the
  // reading keeps the event loop waiting.
  picture_->repaint();
  Show(FollowLinkDestination(ctx_, ref, file_, proc_));
}

void HyperTextForm::LinkMenu(int refIndex, QPoint globalPos) {
  if (refIndex < 1 || refIndex > References().Count()) return;
  // Copied for the same reason as in FollowLink: the popup methods can lead to a new display,
  // which replaces the list this entry comes from.
  DisplayRef ref = References()[refIndex];
  switch (LinkMenuOf(ref)) {
    case LinkMenuKind::Procedure: RunProcPopup(ref, refIndex, globalPos); break;
    case LinkMenuKind::Identifier: RunIdentPopup(ref.target, false, globalPos); break;
    case LinkMenuKind::LocalIdentifier: RunIdentPopup(ref.target, true, globalPos); break;
    case LinkMenuKind::None: break;
  }
}

// Opens the menu of a procedure link. The declaration item follows the link just as a left click
// does, which is why the index is passed along with the reference.
void HyperTextForm::RunProcPopup(const DisplayRef& ref, int refIndex, QPoint globalPos) {
  bool inDeclarations = proc_ >= 1 && proc_ <= ctx_.ProcCount() && ctx_.procs[proc_].IsDeclarations;
  ProcPopupContent content = BuildProcPopup(ctx_, ref.target, inDeclarations);
  auto* decl = procPopup_->findChild<QAction*>("mProcDecl");
  auto* refs = procPopup_->findChild<QAction*>("mProcRef");
  decl->setText(AnsiToQString(ctx_.run.codePage, content.declCaption));
  decl->setVisible(content.declVisible);
  refs->setText(AnsiToQString(ctx_.run.codePage, content.refCaption));
  // A hidden item must not remain the default, so the default is cleared when the declaration is
  // not offered.
  procPopup_->setDefaultAction(content.declVisible ? decl : nullptr);
  // exec returns null when the menu is dismissed; neither comparison below matches then.
  QAction* chosen = procPopup_->exec(globalPos);
  if (chosen == decl) FollowLink(refIndex);
  else if (chosen == refs) ShowCalledBy(ref.target);
}

// Opens the menu of an identifier link. The menu object is kept between calls with two fixed
// heads, of which one is visible: the declaration for a shared identifier, the highlight for a
// local one. Items for the references are added for this opening and removed again before the
// choice is carried out.
void HyperTextForm::RunIdentPopup(int ident, bool local, QPoint globalPos) {
  IdentPopupContent content = BuildIdentPopup(ctx_, ident, local);
  auto* decl = identPopup_->findChild<QAction*>("mIdentDecl");
  auto* highlight = identPopup_->findChild<QAction*>("mIdentHighlight");
  auto* separator = identPopup_->findChild<QAction*>("mIdentPopupSep0");
  QAction* head = local ? highlight : decl;
  decl->setVisible(!local);
  highlight->setVisible(local);
  head->setText(AnsiToQString(ctx_.run.codePage, content.headCaption));
  identPopup_->setDefaultAction(head);
  separator->setVisible(!content.references.empty());

  std::vector<QAction*> added;
  for (size_t n = 0; n < content.references.size(); ++n) {
    QAction* item = identPopup_->addAction(AnsiToQString(ctx_.run.codePage, content.references[n].caption));
    item->setObjectName("mIdentRef");
    // The data is the index into content.references, so two references give 0 and 1; the closing
    // item for further ones gets -1.
    item->setData(static_cast<int>(n));
    added.push_back(item);
  }
  if (content.further) {
    QAction* item = identPopup_->addAction(kFurtherReferencesItem);
    item->setObjectName("mIdentRef");
    item->setData(-1);
    added.push_back(item);
  }
  QAction* chosen = identPopup_->exec(globalPos);
  int chosenRef = -2;
  // Read before the loop below deletes the added items, among which may be the chosen one. The
  // value stays -2 for the head item or a dismissed menu, and only values from 0 up lead to a
  // procedure.
  if (chosen && std::find(added.begin(), added.end(), chosen) != added.end()) chosenRef = chosen->data().toInt();
  for (QAction* item : added) {
    identPopup_->removeAction(item);
    delete item;
  }

  if (chosen == head) {
    Show(IdentDeclarationDestination(ctx_, ident, local, file_, proc_));
  } else if (chosenRef >= 0) {
    int proc = content.references[static_cast<size_t>(chosenRef)].proc;
    if (proc < 1 || proc > ctx_.ProcCount()) return;
    // The same number means different identifiers in the two tables, so local decides which one is
    // read. The trimmed name becomes the highlight of the procedure about to be shown.
    const IdentRecord& record = local ? ctx_.locals[ident] : ctx_.idents[ident];
    Show({true, ctx_.procs[proc].FileIndex, proc, std::string(RightTrim(record.Name))});
  }
}

// Shows the procedure the history steps back to; a number out of range, as with nothing left to go
// back to, keeps the view as it is.
void HyperTextForm::GoBack() {
  int proc = StepBackInHistory(history_);
  if (proc < 1 || proc > ctx_.ProcCount()) return;
  Show({true, ctx_.procs[proc].FileIndex, proc, ""});
}

// Lets the user choose among the callers of a procedure and shows the chosen one. The range test
// comes first and also covers a view that shows nothing yet, where proc_ is 0; callers are offered
// only after a complete analysis.
void HyperTextForm::ShowCalledBy(int proc) {
  if (proc < 1 || proc > ctx_.ProcCount()) return;
  if (ctx_.status.AnalysisState < kAnalysisComplete) {
    if (ctx_.svc.dialogs)
      ctx_.svc.dialogs->MessageBox(kNotCompleteMessage, "Hypertext", MessageIcon::Information,
                                   MessageButtons::Ok);
    return;
  }
  if (!hooks.listSelect) return;
  int chosen = hooks.listSelect(CalledByLines(ctx_, proc), CalledByCaption(ctx_, proc), "&Show", this);
  // A result outside the valid numbers counts as no choice.
  if (chosen >= 1 && chosen <= ctx_.ProcCount()) Show({true, ctx_.procs[chosen].FileIndex, chosen, ""});
}

// Copies the lines read when the procedure was displayed, not the file as it is now. If that
// reading failed, its stored error is shown again and the clipboard is left alone.
void HyperTextForm::CopyAll() {
  if (!file_ || !proc_) return;
  if (!text_.ok) {
    if (ctx_.svc.dialogs)
      ctx_.svc.dialogs->MessageBox(text_.error, "Hypertext", MessageIcon::Exclamation, MessageButtons::Ok);
    return;
  }
  std::string text = JoinProcedureLines(text_);
  // The program's clipboard service takes the text in its own code page; Qt's clipboard needs it
  // converted first.
  if (ctx_.svc.clipboard) ctx_.svc.clipboard->SetText(text);
  else QApplication::clipboard()->setText(AnsiToQString(ctx_.run.codePage, text));
}

void HyperTextForm::ShowOptions() {
  // Repainting is enough, as PaintText looks up colours, underlining and strike-out on each call;
  // the lines need not be read again.
  if (ShowHypertextOptions(ctx_, this)) picture_->update();
}

// Steps through the rows of the procedure list, so it stays within the file and skips what the
// list leaves out. It stops at both ends: in the last of 5 rows, 4 + 1 = 5 is refused.
void HyperTextForm::StepProcedure(int delta) {
  int row = procList_->currentIndex() + delta;
  if (row < 0 || row >= procList_->count()) return;
  Show({true, file_, procList_->itemData(row).toInt(), ""});
}

// The wheel over the picture moves the bars.
bool HyperTextForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == picture_ && event->type() == QEvent::Wheel)
    return ScrollByWheel(static_cast<QWheelEvent*>(event), vScroll_, hScroll_);
  return QMainWindow::eventFilter(watched, event);
}

// Moves the view by keys: arrows by one cell or line, the page keys by a page, sideways with Ctrl.
// No limits are tested here, since a scroll bar keeps its value within its range.
void HyperTextForm::keyPressEvent(QKeyEvent* event) {
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  switch (event->key()) {
    case Qt::Key_Left: hScroll_->setValue(hScroll_->value() - 1); break;
    case Qt::Key_Right: hScroll_->setValue(hScroll_->value() + 1); break;
    case Qt::Key_PageDown:
      if (ctrl) hScroll_->setValue(hScroll_->value() + hScroll_->pageStep());
      else vScroll_->setValue(vScroll_->value() + vScroll_->pageStep());
      break;
    case Qt::Key_PageUp:
      if (ctrl) hScroll_->setValue(hScroll_->value() - hScroll_->pageStep());
      else vScroll_->setValue(vScroll_->value() - vScroll_->pageStep());
      break;
    case Qt::Key_Down: vScroll_->setValue(vScroll_->value() + 1); break;
    case Qt::Key_Up: vScroll_->setValue(vScroll_->value() - 1); break;
    // Other keys go to the base class, and the return skips the accept below, so that the base
    // class decides what becomes of the event.
    default: QMainWindow::keyPressEvent(event); return;
  }
  event->accept();
}

}  // namespace qm
