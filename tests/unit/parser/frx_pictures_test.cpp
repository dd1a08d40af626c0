/*
 * Checks how pictures are taken out of .FRX bytes that a form's header points to by hexadecimal
 * offset. Apart from a table of type checks on bare bytes, the tests put an .FRX into the
 * in-memory file system, read a form header with ReadHeader, and then list the pictures or fetch
 * the form's icon. The header has to be read first, because the property names and offsets come
 * from it.
 */
#include "parser/frx_pictures.h"

#include <gtest/gtest.h>

#include "form_test_support.h"
#include "parser/frx_icon.h"

namespace qm {
namespace {

using test::AddFileRecord;
using test::ReadHeader;
using test::TestContext;

// Writes the lowest byte first, whatever the byte order of the machine: 100 becomes 64 00 00 00.
std::string Le32(std::uint32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

// A stored picture: its 4-byte length, then its bytes.
std::string Stored(const std::string& picture) { return Le32(static_cast<std::uint32_t>(picture.size())) + picture; }

// The explicit length keeps the zero bytes; built from the literal alone, the string would be
// empty.
const std::string kIcon("\0\0\x01\0\x01\0\x20\x20", 8);
// Visual Basic 4 wraps a picture in "lt", two zero bytes and its size.
std::string Vb4Record(const std::string& picture) {
  return std::string("lt\0\0", 4) + Le32(static_cast<std::uint32_t>(picture.size())) + picture;
}

// The cursor record is recognized at ten bytes, an 8-byte record header and two bytes of picture;
// the same record cut to nine gives no type.
TEST(FrxPictures, TypeFromTheFirstBytes) {
  struct Case { const char* what; std::string bytes; const char* type; } cases[] = {
      {"bitmap", "BM\x10\0", "(Bitmap) "},
      {"metafile", "\xD7\xCD\xC6\x9A", "(Metafile) "},
      {"icon", kIcon, "(Icon) "},
      {"VB4 bitmap", Vb4Record("BM\x10\0"), "(Bitmap) "},
      {"VB4 cursor", std::string("lt\0\0\x46\x01\0\0\0\0", 10), "(Cursor) "},
      {"VB4 icon", Vb4Record(kIcon), "(Icon) "},
      {"VB4 record too short", std::string("lt\0\0\x46\x01\0\0\0", 9), ""},
      {"GIF", "GIF89a", ""},
      {"one byte", "B", ""},
      {"empty", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(PictureTypeText(c.bytes), c.type) << c.what;
}

struct FormWithFrx {
  TestContext t;
  int form = 0;
  int frx = 0;
};

// The offsets are hexadecimal: 000C is 12, just behind a 4-byte length and the 8-byte icon, and
// 0014 is 20, behind another 4 + 4 bytes.
void SetUpVb3Form(FormWithFrx& p, const std::string& frxBytes) {
  p.form = AddFileRecord(p.t, "C:\\P\\FORM1.FRM");
  p.frx = AddFileRecord(p.t, "C:\\P\\FORM1.FRX");
  p.t.fs.AddFile("C:\\P\\FORM1.FRX", frxBytes);
  ReadHeader(p.t, p.form,
             "VERSION 2.00\r\n"
             "Begin Form Form1\r\n"
             "   Icon = FORM1.FRX:0000\r\n"
             "   Begin PictureBox Picture1\r\n"
             "      Index = 0\r\n"
             "      Picture = form1.frx:000C\r\n"
             "   End\r\n"
             "   Begin Image Image1\r\n"
             "      Picture = OTHER.FRX:0000\r\n"
             "   End\r\n"
             "   Begin Image Image2\r\n"
             "      Picture = FORM1.FRX:0014\r\n"
             "   End\r\n"
             "   Begin Image Image3\r\n"
             "      Picture = FORM1.FRX:0400\r\n"
             "   End\r\n"
             "End\r\n");
}

TEST(FrxPictures, ListsThePicturesOfTheFormBeforeIt) {
  FormWithFrx p;
  // Icon at 0, bitmap at 12, a length at 20 that runs past the end of the file.
  SetUpVb3Form(p, Stored(kIcon) + Stored("BM\x01\x02") + Le32(100) + "\xD7\xCD\xC6");
  FrxPictureList list = ListFrxPictures(p.t.ctx, p.frx);
  ASSERT_TRUE(list.readable);
  std::vector<std::string> lines;
  for (const auto& picture : list.pictures) lines.push_back(FrxPictureLine(p.t.ctx, picture));
  // Image1 is left out because it names OTHER.FRX, and the numbering runs on without a gap.
  // Image2's stored length of 100 is cut to the 3 bytes that remain. Image3's offset of 1024 lies
  // past the 27-byte file, so it is listed with no type and 0 bytes.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "1. Form1.Icon\t(Icon) \t8 bytes",
                       "2. Picture1(0).Picture\t(Bitmap) \t4 bytes",
                       "3. Image2.Picture\t(Metafile) \t3 bytes",
                       "4. Image3.Picture\t\t0 bytes",
                   }));
  EXPECT_EQ(list.pictures[1].bytes, "BM\x01\x02");
}

TEST(FrxPictures, UnreadableFrx) {
  FormWithFrx p;
  SetUpVb3Form(p, Stored(kIcon));
  // The header was read while the file existed, so the picture properties are known and only
  // fetching the bytes fails.
  p.t.fs.RemoveFile("C:\\P\\FORM1.FRX");
  FrxPictureList list = ListFrxPictures(p.t.ctx, p.frx);
  EXPECT_FALSE(list.readable);
  EXPECT_FALSE(list.error.empty());
  EXPECT_TRUE(list.pictures.empty());
  EXPECT_EQ(ReadFormIcon(p.t.ctx, p.form), "");
}

TEST(FrxIcon, Vb3IconIsStoredAsIs) {
  FormWithFrx p;
  SetUpVb3Form(p, Stored(kIcon) + Stored("BM\x01\x02"));
  EXPECT_EQ(ReadFormIcon(p.t.ctx, p.form), kIcon);
}

TEST(FrxIcon, Vb4IconLosesItsRecordHeaderAndIsFoundBesideTheForm) {
  TestContext t;
  int form = AddFileRecord(t, "C:\\P\\MAIN.FRM");  // its .FRX is not in the file table
  // The bitmap takes 4 + 4 bytes, which puts the icon at 0008. Its stored length is 16, an 8-byte
  // record header plus the 8 icon bytes; the result must hold neither the length nor that header.
  t.fs.AddFile("C:\\P\\Main.frx", Stored("BM\x01\x02") + Stored(Vb4Record(kIcon)));
  ReadHeader(t, form,
             "VERSION 4.00\r\nBegin VB.Form frmMain\r\n"
             "   Icon = \"Main.frx\":0008\r\nEnd\r\n");
  EXPECT_EQ(ReadFormIcon(t.ctx, form), kIcon);
}

TEST(FrxIcon, NoIconWithoutAnIconProperty) {
  struct Case { const char* what; std::string form; } cases[] = {
      {"no picture", "VERSION 2.00\r\nBegin Form F\r\nEnd\r\n"},
      {"picture after the icon", "VERSION 2.00\r\nBegin Form F\r\nIcon = F.FRX:0000\r\n"
                                 "Picture = F.FRX:0000\r\nEnd\r\n"},
      {"form without a description", "Sub A ()\r\n"},
  };
  for (const auto& c : cases) {
    TestContext t;
    int form = AddFileRecord(t, "C:\\P\\F.FRM");
    // A valid icon lies at offset 0 in each case, so an empty result comes from the form's header
    // and not from a missing file.
    t.fs.AddFile("C:\\P\\F.FRX", Stored(kIcon));
    ReadHeader(t, form, c.form);
    EXPECT_EQ(ReadFormIcon(t.ctx, form), "") << c.what;
  }
}

}  // namespace
}  // namespace qm
