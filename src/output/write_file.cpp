/*
 * Lays out a document in pages of 128 bytes: a header, the text padded with blanks, then one page
 * each for character properties, paragraph properties and font names. Two numbers tie the pages
 * together: fcMac, the offset just past the text, and pnMac, the count of pages. Both are worked
 * out once from the length of the text, so the layout and these numbers must change together.
 */
#include "output/write_file.h"

#include <cmath>
#include <cstdint>

#include "platform/file_system.h"

namespace qm {

namespace {

constexpr size_t kPage = 128;

void PutWord(std::string& page, size_t at, std::uint16_t v) {
  page[at] = static_cast<char>(v & 0xFF);
  page[at + 1] = static_cast<char>(v >> 8);
}

void PutLong(std::string& page, size_t at, std::uint32_t v) {
  PutWord(page, at, static_cast<std::uint16_t>(v & 0xFFFF));
  PutWord(page, at + 2, static_cast<std::uint16_t>(v >> 16));
}

// A tab position in twips for a distance in millimetres.
std::uint16_t TabTwips(double mm) {
  // 80 mm gives 4535 twips and 170 mm gives 9638.
  return static_cast<std::uint16_t>(std::lround(20.0 * mm / 25.4 * 72.0));
}

std::string HeaderPage(std::uint32_t fcMac, std::uint16_t pnMac) {
  std::string page(kPage, '\0');
  PutWord(page, 0, 0xBE31);
  PutWord(page, 4, 0xAB00);
  PutLong(page, 14, fcMac);
  // Pages count from 0, so pnMac - 2 is the paragraph page and pnMac - 1, stored five times below,
  // is the font page.
  PutWord(page, 18, static_cast<std::uint16_t>(pnMac - 2));
  for (size_t at = 20; at <= 28; at += 2) PutWord(page, at, static_cast<std::uint16_t>(pnMac - 1));
  PutWord(page, 96, pnMac);
  return page;
}

std::string CharacterPage(std::uint32_t fcMac) {
  std::string page(kPage, ' ');
  PutLong(page, 0, 128);
  PutLong(page, 4, fcMac);
  PutWord(page, 8, 119);
  const char props[] = {5, 0, 5, 40, 0};
  page.replace(122, 5, props, 5);
  page[127] = 1;
  return page;
}

std::string ParagraphPage(std::uint32_t fcMac) {
  std::string page(kPage, ' ');
  PutLong(page, 0, 128);
  PutLong(page, 4, fcMac);
  PutWord(page, 8, 45);
  std::string props(79, '\0');
  PutWord(props, 10, 240);  // line spacing
  PutWord(props, 22, TabTwips(80));
  PutWord(props, 26, TabTwips(170));
  page[49] = 79;
  page.replace(50, 77, props, 0, 77);
  page[127] = 1;
  return page;
}

std::string FontNamePage() {
  std::string page(kPage, '\0');
  PutWord(page, 0, 128);
  PutWord(page, 3, 7);
  page[5] = 0x20;
  // The explicit length keeps the ending zero byte, and replacing 6 bytes by 6 keeps the page at
  // 128.
  page.replace(6, 6, std::string("Arial\0", 6));
  PutWord(page, 12, 9);
  page[14] = 0;
  page.replace(15, 8, std::string("Bahamas\0", 8));
  return page;
}

}  // namespace

std::string BuildWriteDocument(std::string_view text) {
  const auto fcMac = static_cast<std::uint32_t>(kPage + text.size());
  // A text of 300 bytes gives fcMac 428 and pnMac 427 / 128 + 4 = 7: one header page, three text
  // pages and three closing pages. Subtracting 1 keeps a text that exactly fills its last page
  // from getting an empty one after it.
  const auto pnMac = static_cast<std::uint16_t>((fcMac - 1) / kPage + 4);
  std::string doc = HeaderPage(fcMac, pnMac);
  doc += text;
  doc.resize(static_cast<size_t>(pnMac - 3) * kPage, ' ');
  doc += CharacterPage(fcMac);
  doc += ParagraphPage(fcMac);
  doc += FontNamePage();
  return doc;
}

bool WriteWriteFile(FileSystem& fs, const std::string& dosPath, std::string_view text,
                    std::string* error) {
  return fs.WriteFile(dosPath, BuildWriteDocument(text), false, error);
}

}  // namespace qm
