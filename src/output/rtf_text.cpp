/*
 * Builds the strings of a Rich Text report and keeps their braces in balance. The header leaves
 * two groups open, the document and one paragraph; RtfStyle swaps the paragraph group, and the
 * trailer closes both. The three tables are indexed by style code, so their entries must stay in
 * the order of RtfStyleCode.
 */
#include "output/rtf_text.h"

namespace qm {

namespace {

constexpr std::string_view kControlWords[] = {
    "\\widctlpar \\f1\\fs24 \\fi-284\\li284",
    "\\qc\\sb60\\sa240\\keepn \\b\\f1\\fs48\\kerning28 \\fi-284\\li284",
    "\\qc\\sb240\\sa240\\keepn \\b\\f1\\fs36\\kerning28 \\fi-284\\li284",
    "\\keepn \\b\\f1\\fs24 \\fi-284\\li284",
    "\\f2\\fs24 \\fi-284\\li284",
};
constexpr std::string_view kNumberWords[] = {"", "\\s1", "\\s2", "\\s3", "\\s4"};
constexpr std::string_view kStyleEndings[] = {
    " \\snext0 Normal;}",
    " \\sbasedon0\\snext0 heading 1;}",
    " \\sbasedon0\\snext0 heading 2;}",
    " \\sbasedon0\\snext0 heading 3;}",
    " \\sbasedon0\\snext0 Fixed;}",
};

}  // namespace

std::string RtfHeader(bool wordStyles) {
  std::string out =
      "{\\rtf1\\ansi\\deff1\\deftab720\r\n"
      "{\\fonttbl\r\n"
      "  {\\f1\\froman Times New Roman;}\r\n"
      "  {\\f2\\fdecor Courier New;}\r\n"
      "  {\\f3\\froman Times New Roman;}\r\n"
      "}\r\n"
      "\\pard\\tx5680\r\n";
  if (wordStyles) {
    out += "{\\stylesheet\r\n";
    for (int code = kRtfNormal; code <= kRtfFixed; ++code) {
      out += "{";
      out += kNumberWords[code];
      out += kControlWords[code];
      out += kStyleEndings[code];
      out += kRtfLineEnd;
    }
    out += "}\r\n";
  }
  // Opens a bare group only so that the closing brace with which RtfStyle starts has something to
  // close.
  out += "{\r\n";
  out += RtfStyle(kRtfNormal, wordStyles);
  return out;
}

std::string RtfStyle(int code, bool wordStyles) {
  std::string out(kRtfGroupEnd);
  // The range check also guards the table lookups below: code 7 yields just the group end.
  if (code < kRtfNormal || code > kRtfFixed) return out;
  out += "{";
  if (wordStyles) out += kNumberWords[code];
  else if (code == kRtfHeading1) out += "\\par ";
  out += kControlWords[code];
  out += kRtfLineEnd;
  return out;
}

std::optional<size_t> RtfAppendPoint(std::string_view document) {
  if (!document.starts_with("{\\rtf")) return std::nullopt;
  size_t last = document.find_last_not_of(" \t\r\n");
  // For "{\rtf1 x}" followed by CR LF, the last nonblank byte is the brace at index 8, and 8 is
  // returned.
  if (last == std::string_view::npos || document[last] != '}') return std::nullopt;
  return last;
}

std::string RtfAppendedPage(bool wordStyles) {
  // At the cut only the document's own group is open; the report's lines expect the
  // Normal paragraph group that a new document's header leaves open.
  std::string out(kRtfPageBreak);
  // Drops the leading group end, which here would close the document itself.
  out += RtfStyle(kRtfNormal, wordStyles).substr(kRtfGroupEnd.size());
  return out;
}

std::string RtfText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\\' || c == '{' || c == '}') out += '\\';
    out += c;
  }
  return out;
}

std::string RtfTrailer() { return "\\par\r\n}}\r\n"; }

}  // namespace qm
