// The pieces of a Rich Text report document, each as the bytes written to the file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm {

// Paragraph styles of a report document.
enum RtfStyleCode : int {
  kRtfNormal = 0,
  kRtfHeading1 = 1,
  kRtfHeading2 = 2,
  kRtfHeading3 = 3,
  kRtfFixed = 4,
};

// The document header: font table, one tab stop, the stylesheet when wordStyles is
// set, and the first Normal paragraph group left open.
std::string RtfHeader(bool wordStyles);
// Closes the open paragraph group and opens one in the given style; a code outside
// 0..4 only closes.
std::string RtfStyle(int code, bool wordStyles);
// Report text with "\", "{" and "}" escaped; no line end. Other bytes pass unchanged.
std::string RtfText(std::string_view text);
// Ends the open paragraph group and the document.
std::string RtfTrailer();
// Where a report appended to an existing document starts: at the document's closing
// brace, after which only blanks and line ends may follow. nullopt when the bytes are
// not a Rich Text document ending in its closing brace.
std::optional<size_t> RtfAppendPoint(std::string_view document);
// What goes in place of the closing brace before the appended report's lines: a page
// break and an open Normal paragraph group, which the report's trailer closes with the
// document.
std::string RtfAppendedPage(bool wordStyles);

inline constexpr std::string_view kRtfLineEnd = "\r\n";
inline constexpr std::string_view kRtfParagraphEnd = "\\par\r\n";
inline constexpr std::string_view kRtfTab = "\\tab ";
inline constexpr std::string_view kRtfBoldOn = "{\\b \r\n";
inline constexpr std::string_view kRtfItalicOn = "{\\i \r\n";
inline constexpr std::string_view kRtfGroupEnd = "}\r\n";
inline constexpr std::string_view kRtfPageBreak = "\\page \r\n";
// Direct formatting of the project line of a report title.
inline constexpr std::string_view kRtfTitleProjectLine =
    "\\qc\\sb240\\sa240\\keepn \\b\\f1\\fs36\\kerning28 \\fi-284\\li284\r\n";

}  // namespace qm
