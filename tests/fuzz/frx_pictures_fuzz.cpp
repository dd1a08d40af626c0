// The pictures of a form's .FRX: the sample form with any bytes as its .FRX, its
// project icon, the picture list and each picture read by offset.
#include "fuzz_context.h"
#include "parser/frx_pictures.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  static const std::string form = qm::fuzz::ReadSourceFile("examples/vb4/frmMain.frm");
  const std::string frx = qm::fuzz::Bytes(data, size);
  qm::fuzz::FuzzContext f;
  f.fs.AddFile("C:\\P\\P.VBP", "Form=FRMMAIN.FRM\r\nIconForm=\"frmMain\"\r\n");
  f.fs.AddFile("C:\\P\\FRMMAIN.FRM", form);
  f.fs.AddFile("C:\\P\\FRMMAIN.FRX", frx);
  qm::OpenProject(f.ctx, "C:\\P\\P.VBP");
  for (int i = 1; i <= f.ctx.FileCount(); ++i) {
    qm::FrxPictureList list = qm::ListFrxPictures(f.ctx, i);
    for (const qm::FrxPicture& picture : list.pictures) qm::PictureTypeText(picture.bytes);
  }
  for (std::int64_t offset : {std::int64_t{0}, std::int64_t{12}, static_cast<std::int64_t>(size) - 4})
    qm::PictureTypeText(qm::ReadFrxPicture(frx, offset));
  return 0;
}
