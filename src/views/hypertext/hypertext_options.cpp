/*
 * Builds a modal dialog that edits a private copy of the hypertext style table and the strike-out
 * setting. The selected list row is the index of the table entry that the palette, the underline
 * box and the two buttons act on. The palette and the sample text hold no style data: they read
 * the copy whenever they paint, so a change needs only a table write and a repaint. Nothing
 * reaches the context until Apply copies both settings into it and saves them, so Cancel just
 * drops the copy.
 */
#include "views/hypertext/hypertext_options.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

#include "views/hypertext/hypertext_paint.h"
#include "widgets/title_width.h"

namespace qm {

namespace {

constexpr int kPaletteColumns = 8;
constexpr int kPaletteRows = 2;

// The 16 colours in two rows of eight; a click chooses the cell under it.
class PaletteGrid final : public QWidget {
 public:
  PaletteGrid(std::function<int()> chosen, std::function<void(int, int)> choose, QWidget* parent)
      : QWidget(parent), chosen_(std::move(chosen)), choose_(std::move(choose)) {
    setObjectName("ForeColorList");
    // The grid is 193 by 49 pixels; integer division in paintEvent and mousePressEvent brings both
    // cell sides back to 24.
    setFixedSize(kPaletteColumns * 24 + 1, kPaletteRows * 24 + 1);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const int cw = width() / kPaletteColumns, ch = height() / kPaletteRows;
    for (int i = 0; i < 16; ++i) {
      // Index 10, for example, is column 2 of row 1, so its cell starts at (48, 24). The size is
      // one less than the pitch because drawRect's outline extends one pixel beyond the
      // rectangle's width and height.
      QRect cell((i % kPaletteColumns) * cw, (i / kPaletteColumns) * ch, cw - 1, ch - 1);
      painter.fillRect(cell, PaletteQColor(PaletteColor(i)));
      painter.setPen(Qt::black);
      painter.drawRect(cell);
      if (i == chosen_()) {
        painter.setPen(QPen(i == 0 ? Qt::white : Qt::black, 2));
        painter.drawRect(cell.adjusted(4, 4, -4, -4));
      }
    }
  }
  void mousePressEvent(QMouseEvent* event) override {
    const int cw = width() / kPaletteColumns, ch = height() / kPaletteRows;
    QPoint p = event->position().toPoint();
    int column = p.x() / cw, row = p.y() / ch;
    // The extra pixel at the right and bottom belongs to no cell: x = 192 gives column 8, which
    // must not reach the table.
    if (column < kPaletteColumns && row < kPaletteRows) choose_(column, row);
  }

 private:
  std::function<int()> chosen_;
  std::function<void(int, int)> choose_;
};

// A few lines of a procedure with a word of each text type.
struct SampleRun {
  const char* text;
  // Index into the style table, the same number as the row in the type list.
  int entry;
  // Struck out only while the strike-out box is ticked.
  bool dead = false;
};
// Each entry from 0 to 8 occurs at least once, so a change to any of these shows in the sample.
const std::vector<std::vector<SampleRun>> kSample = {
    {{"Sub ", 0}, {"CountItems", 0}, {" ()", 0}},
    {{"    Dim ", 0}, {"n", 6}, {" As Integer, ", 0}, {"unused", 6, true}},
    {{"    ", 0}, {"n", 6}, {" = ", 0}, {"ItemCount", 5}, {" + ", 0}, {"MAX_ITEMS", 4}},
    {{"    ", 0}, {"RefreshList", 1}, {" ", 0}, {"n", 7}},
    {{"    ", 0}, {"LogLine", 2}, {" ", 0}, {"frmMain", 8}, {".Caption", 0}},
    {{"    ", 0}, {"MessageBeep", 3}, {" 0", 0}},
    {{"End Sub", 0}},
};

class SamplePicture final : public QWidget {
 public:
  // The table and the check box are kept by reference, so both must stay valid for as long as this
  // widget can paint.
  SamplePicture(const HypertextStyleTable& styles, const QCheckBox& strikeOut, QWidget* parent)
      : QWidget(parent), styles_(styles), strikeOut_(strikeOut), font_(HypertextFont()) {
    setObjectName("SamplePic");
    QFontMetrics fm(font_);
    // Seven lines plus one line height, which leaves half a line above and below the text. The
    // longest line has 29 characters and fits in the 38 columns.
    setMinimumSize(fm.horizontalAdvance('W') * 38, fm.height() * static_cast<int>(kSample.size() + 1));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    QFontMetrics fm(font_);
    const int w = fm.horizontalAdvance('W');
    int y = fm.height() / 2;
    for (const auto& line : kSample) {
      int x = w / 2;
      for (const SampleRun& run : line) {
        const HypertextStyle& style = styles_[static_cast<size_t>(run.entry)];
        QString text = run.text;
        DrawRun(painter, font_, x, y, text,
                {PaletteQColor(PaletteColor(style.colorIndex)), style.underline,
                 run.dead && strikeOut_.isChecked()});
        // Runs are placed by character count, which relies on the fixed-pitch font: "Sub " moves
        // the next run four cells to the right.
        x += w * static_cast<int>(text.size());
      }
      y += fm.height();
    }
  }

 private:
  const HypertextStyleTable& styles_;
  const QCheckBox& strikeOut_;
  QFont font_;
};

}  // namespace

HypertextOptions::HypertextOptions(Context& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), styles_(ctx.xref.styles) {
  setObjectName("HypertextOptions");
  setWindowTitle("Hypertext Options");
  KeepTitleVisible(this);
  setModal(true);

  auto* layout = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  auto* typeLabel = new QLabel("&Text type", this);
  typeList_ = new QListWidget(this);
  typeList_->setObjectName("TypeList");
  // Rows must stay in table order, since the row number is used directly as the style index.
  for (const char* name : kHypertextTypeNames) typeList_->addItem(name);
  typeLabel->setBuddy(typeList_);
  left->addWidget(typeLabel);
  left->addWidget(typeList_);
  columns->addLayout(left);

  auto* right = new QVBoxLayout;
  right->addWidget(new QLabel("Color", this));
  palette_ = new PaletteGrid([this] { return styles_[static_cast<size_t>(CurrentEntry())].colorIndex; },
                             [this](int column, int row) { ChooseColor(column, row); }, this);
  right->addWidget(palette_);
  underlined_ = new QCheckBox("&Underlined", this);
  underlined_->setObjectName("Underlined");
  right->addWidget(underlined_);
  auto* buttons = new QHBoxLayout;
  auto* defaults = new QPushButton("&Default", this);
  defaults->setObjectName("Default");
  auto* normalize = new QPushButton("&Normalize", this);
  normalize->setObjectName("Normalize");
  buttons->addWidget(defaults);
  buttons->addWidget(normalize);
  right->addLayout(buttons);
  right->addStretch();
  columns->addLayout(right);
  layout->addLayout(columns);

  strikeOut_ = new QCheckBox("&Strike out dead variables and constants", this);
  strikeOut_->setObjectName("StrikeOut");
  strikeOut_->setChecked(ctx.xref.strikeOutDead);
  layout->addWidget(strikeOut_);
  // The sample takes a reference to the check box, so strikeOut_ must be created first.
  sample_ = new SamplePicture(styles_, *strikeOut_, this);
  layout->addWidget(sample_);

  auto* box = new QDialogButtonBox(this);
  auto* ok = box->addButton("&OK", QDialogButtonBox::AcceptRole);
  ok->setObjectName("OK");
  ok->setDefault(true);
  auto* cancel = box->addButton("Cancel", QDialogButtonBox::RejectRole);
  cancel->setObjectName("Cancel");
  layout->addWidget(box);

  // Connected only now because ShowEntry uses the underline box, the palette and the sample, which
  // must all exist.
  connect(typeList_, &QListWidget::currentRowChanged, this, [this] { ShowEntry(); });
  connect(underlined_, &QCheckBox::toggled, this, [this](bool on) {
    styles_[static_cast<size_t>(CurrentEntry())].underline = on;
    sample_->update();
  });
  connect(strikeOut_, &QCheckBox::toggled, sample_, qOverload<>(&QWidget::update));
  connect(defaults, &QPushButton::clicked, this, [this] {
    RestoreDefaultStyle(styles_, CurrentEntry());
    // The button changes only the table; ShowEntry then brings the widgets back in line with it.
    ShowEntry();
  });
  connect(normalize, &QPushButton::clicked, this, [this] {
    NormalizeStyle(styles_, CurrentEntry());
    ShowEntry();
  });
  connect(ok, &QPushButton::clicked, this, [this] {
    // Applied before the dialog closes, so the context already holds the new settings when exec
    // returns.
    Apply();
    accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  typeList_->setCurrentRow(0);
  // setCurrentRow signals only when the row changes; this call fills the widgets in either case.
  ShowEntry();
}

// The list reports -1 when no row is current; that becomes 0, so the result can always index the
// table.
int HypertextOptions::CurrentEntry() const { return std::max(0, typeList_->currentRow()); }

void HypertextOptions::ChooseColor(int column, int row) {
  // The inverse of the palette's layout: column 3 of row 1 gives 3 + 8 * 1 = 11. The range is not
  // checked here, so callers must pass a cell of the grid.
  styles_[static_cast<size_t>(CurrentEntry())].colorIndex = static_cast<std::uint8_t>(column + 8 * row);
  palette_->update();
  sample_->update();
}

void HypertextOptions::ShowEntry() {
  const int entry = CurrentEntry();
  // Without the blocker, setting the box would run the toggled handler, which writes to the table,
  // although here the box only follows it.
  const QSignalBlocker quiet(underlined_);
  underlined_->setChecked(styles_[static_cast<size_t>(entry)].underline);
  underlined_->setEnabled(UnderlineEditable(entry));
  palette_->update();
  sample_->update();
}

void HypertextOptions::Apply() {
  XrefState& x = ctx_.xref;
  x.styles = styles_;
  x.strikeOutDead = strikeOut_->isChecked();
  // The save gets nothing but the context, so both settings must be stored there first.
  SaveHypertextSettings(ctx_);
}

bool ShowHypertextOptions(Context& ctx, QWidget* parent) {
  HypertextOptions dialog(ctx, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace qm
