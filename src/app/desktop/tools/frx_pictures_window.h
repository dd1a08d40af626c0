// The pictures window: the pictures a form keeps in its .FRX file, each extracted to a
// temporary file, and the selected one shown when it can be decoded.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "model/context.h"
#include "parser/frx_pictures.h"

class QLabel;
class QListWidget;

namespace qm {

class FrxPicturesWindow final : public QWidget {
  Q_OBJECT
 public:
  FrxPicturesWindow(Context& ctx, QWidget* parent = nullptr);
  ~FrxPicturesWindow() override;

  // Deletes the previous temporary files, then lists the pictures of the file; false
  // after the "Cannot read file" message.
  bool Fill(int frxFileIndex);
  // DOS paths of the temporary files of the pictures listed now ("FRX1.TMP", ...).
  const std::vector<std::string>& TemporaryFiles() const { return temporaryFiles_; }
  // Whether the selected picture is shown (false: no picture, or one Qt cannot decode).
  bool ShowsPicture() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowSelectedPicture();
  void DeleteTemporaryFiles();

  Context& ctx_;
  std::vector<FrxPicture> pictures_;
  std::vector<std::string> temporaryFiles_;
  QListWidget* list_;
  QLabel* picture_;
};

// The displayable image of a stored picture: a picture record's header is skipped.
std::string PictureImageBytes(const std::string& stored);

}  // namespace qm
