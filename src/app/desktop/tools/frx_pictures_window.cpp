/*
 * Lists the pictures of one .FRX file, writes each to a temporary file and previews the selected
 * one. ShowFrxPictures finds or creates the window and calls Fill, which replaces the previous
 * file's contents; a change of row then leads to ShowSelectedPicture. The preview decodes the
 * bytes held in pictures_, not the temporary files, and row n of the list belongs to pictures_[n].
 */
#include "app/desktop/tools/frx_pictures_window.h"

#include <QCloseEvent>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>

#include "analysis/error_traps.h"
#include "app/desktop/tools/show_tools.h"
#include "app/temp_files.h"
#include "platform/qt/qt_text.h"
#include "project/file_table.h"
#include "reports/detail_window_texts.h"
#include "widgets/tab_stop_delegate.h"

namespace qm {

// Drops the 8-byte header when there is one: a 108-byte record starting with "lt" gives its last
// 100 bytes, and one of exactly 8 gives an empty string.
std::string PictureImageBytes(const std::string& stored) {
  // A Visual Basic 4 picture record: "lt", two zero bytes and a 4-byte size first.
  if (stored.size() >= 8 && stored[0] == 'l' && stored[1] == 't') return stored.substr(8);
  return stored;
}

FrxPicturesWindow::FrxPicturesWindow(Context& ctx, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx), list_(new QListWidget(this)), picture_(new QLabel) {
  setObjectName("FrxPictures");
  // Closing also destroys the window, so a pointer from ShowFrxPictures must not be used after
  // that.
  setAttribute(Qt::WA_DeleteOnClose);
  list_->setObjectName("PictureList");
  picture_->setObjectName("Picture");
  picture_->setAlignment(Qt::AlignCenter);
  // Columns: name, type, size.
  list_->setItemDelegate(new TabStopDelegate({120, 170}, list_));
  auto* scroll = new QScrollArea(this);
  scroll->setWidget(picture_);
  scroll->setWidgetResizable(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_, 1);
  layout->addWidget(scroll, 2);
  resize(460, 420);
  connect(list_, &QListWidget::currentRowChanged, this, &FrxPicturesWindow::ShowSelectedPicture);
}

// Covers a window destroyed without being closed, for instance with its parent. After closeEvent
// the path list is already empty and nothing is left to do.
FrxPicturesWindow::~FrxPicturesWindow() { DeleteTemporaryFiles(); }

void FrxPicturesWindow::closeEvent(QCloseEvent* event) {
  DeleteTemporaryFiles();
  pictures_.clear();
  list_->clear();
  event->accept();
}

void FrxPicturesWindow::DeleteTemporaryFiles() {
  for (const std::string& path : temporaryFiles_) ctx_.svc.fs->RemoveFile(path);
  // The paths stay registered for the run; RegisterTempFile does not add them again when the next
  // file's pictures reuse the names.
  temporaryFiles_.clear();
}

bool FrxPicturesWindow::Fill(int frxFileIndex) {
  DeleteTemporaryFiles();
  pictures_.clear();
  list_->clear();
  picture_->clear();
  std::string name = FileNameForPerson(ctx_, frxFileIndex);
  setWindowTitle(AnsiToQString(ctx_.run.codePage, "Pictures in " + name));

  FrxPictureList found = ListFrxPictures(ctx_, frxFileIndex);
  if (!found.readable) {
    ctx_.svc.dialogs->MessageBox("Cannot read file '" + name + "'", found.error,
                                 MessageIcon::Exclamation, MessageButtons::Ok);
    return false;
  }
  for (FrxPicture& picture : found.pictures) {
    // A picture that cannot be extracted is still listed and shown from memory.
    const std::string path = JoinDosPath(ctx_.svc.writableDir, "FRX" + std::to_string(picture.number) + ".TMP",
                                         ctx_.run.codePage);
    std::string error;
    if (ctx_.svc.fs->WriteFile(path, picture.bytes, false, &error)) {
      // Deleted with the window or the next file's list; at the latest at exit.
      RegisterTempFile(ctx_, path);
      temporaryFiles_.push_back(path);
    }
    list_->addItem(AnsiToQString(ctx_.run.codePage, FrxPictureLine(ctx_, picture)));
    // Moved last, because the file write and the list line above still read the picture.
    pictures_.push_back(std::move(picture));
  }
  // Selecting the first row triggers the preview through currentRowChanged, so this has to wait
  // until pictures_ is filled.
  if (!pictures_.empty()) list_->setCurrentRow(0);
  return true;
}

void FrxPicturesWindow::ShowSelectedPicture() {
  picture_->clear();
  int row = list_->currentRow();
  // The list can report a row change while pictures_ is already empty, since Fill and closeEvent
  // clear the pictures before the list.
  if (row < 0 || row >= static_cast<int>(pictures_.size())) return;
  std::string bytes = PictureImageBytes(pictures_[static_cast<size_t>(row)].bytes);
  QImage image;
  // Qt works out the format from the data itself. When it cannot, the label stays cleared and
  // ShowsPicture answers false.
  if (image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size())))
    picture_->setPixmap(QPixmap::fromImage(image));
}

bool FrxPicturesWindow::ShowsPicture() const {
  return !picture_->pixmap().isNull();
}

FrxPicturesWindow* ShowFrxPictures(Context& ctx, int frxFileIndex, QWidget* parent) {
  if (frxFileIndex < 1 || frxFileIndex > ctx.FileCount()) return nullptr;
  // One window for every .FRX: the next file's pictures replace the temporary files
  // of the previous one, which share their names.
  FrxPicturesWindow* window =
      parent ? parent->findChild<FrxPicturesWindow*>("FrxPictures", Qt::FindDirectChildrenOnly)
             : nullptr;
  // The search needs a parent; without one, each call creates its own window.
  if (!window) window = new FrxPicturesWindow(ctx, parent);
  if (!window->Fill(frxFileIndex)) {
    // With WA_DeleteOnClose this also disposes of the window, a reused one included, whose earlier
    // pictures Fill has already discarded.
    window->close();
    return nullptr;
  }
  window->show();
  window->raise();
  return window;
}

}  // namespace qm
