/*
 * Turns a text table into chains of font faces keyed by system font name, and looks those chains
 * up. The text comes from a file or from the built-in string, and parse hands it line by line to
 * add, so a chain keeps the order of its lines. Malformed text throws out of parse, so a caller
 * gets a whole table or none.
 */
#include "host/font/FontTable.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace host::font {

namespace {

// Dropping '\r' as well lets a table with CRLF line ends parse like one with LF.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

bool parseHex(std::string_view s, char32_t& out) {
  // Six digits reach at most FFFFFF, so v cannot overflow before the code-point limit is checked
  // at the end.
  if (s.empty() || s.size() > 6) return false;
  char32_t v = 0;
  for (char ch : s) {
    int d;
    if (ch >= '0' && ch <= '9') d = ch - '0';
    else if (ch >= 'a' && ch <= 'f') d = ch - 'a' + 10;
    else if (ch >= 'A' && ch <= 'F') d = ch - 'A' + 10;
    else return false;
    v = v * 16 + static_cast<char32_t>(d);
  }
  out = v;
  return v <= 0x10FFFF;
}

// The fonts the setup script installs, standing in for the system fonts the
// game names; their metrics differ from the originals.
constexpr const char* BUILT_IN = R"(# name = font file [code-point ranges]
Arial Bold = /usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf 0600-06FF 0750-077F 08A0-08FF FB50-FDFF FE70-FEFF
Arial Bold = /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
Arial = /usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf 0600-06FF 0750-077F 08A0-08FF FB50-FDFF FE70-FEFF
Arial = /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
* = /usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf 0600-06FF 0750-077F 08A0-08FF FB50-FDFF FE70-FEFF
* = /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
)";

}  // namespace

bool FontTable::Face::covers(char32_t c) const {
  for (const auto& [lo, hi] : ranges) {
    if (c >= lo && c <= hi) return true;
  }
  return false;
}

const char* FontTable::builtInText() { return BUILT_IN; }

FontTable FontTable::standard() {
  // An empty variable counts as unset.
  if (const char* path = std::getenv("M3_FONT_TABLE"); path && *path) return load(path);
  return parse(BUILT_IN);
}

FontTable FontTable::parse(std::string_view text) {
  FontTable table;
  int lineNo = 0;
  while (!text.empty()) {
    const auto nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    ++lineNo;
    // The comment is cut before anything else is read, so neither a name nor a file path can
    // contain '#'.
    if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    line = trim(line);
    if (line.empty()) continue;
    const auto eq = line.find('=');
    const std::string_view name = eq == std::string_view::npos ? std::string_view() : trim(line.substr(0, eq));
    if (name.empty()) throw std::runtime_error("font table line " + std::to_string(lineNo) + ": expected 'name = file'");
    std::istringstream rest{std::string(line.substr(eq + 1))};
    Face face;
    // Extraction stops at whitespace, so a path cannot contain blanks; what follows it is read as
    // ranges.
    if (!(rest >> face.file)) throw std::runtime_error("font table line " + std::to_string(lineNo) + ": no font file");
    std::string range;
    while (rest >> range) {
      const auto dash = range.find('-');
      char32_t lo = 0, hi = 0;
      const std::string_view r(range);
      // A single code point is a range of one: "0041" gives lo = hi = 0x41, while "0600-06FF"
      // gives 0x600 and 0x6FF. A reversed pair such as "06FF-0600" parses but is refused below.
      const bool ok = dash == std::string::npos ? parseHex(r, lo) && (hi = lo, true)
                                                : parseHex(r.substr(0, dash), lo) && parseHex(r.substr(dash + 1), hi);
      if (!ok || hi < lo) throw std::runtime_error("font table line " + std::to_string(lineNo) + ": bad range '" + range + "'");
      face.ranges.emplace_back(lo, hi);
    }
    table.add(std::string(name), std::move(face));
  }
  return table;
}

FontTable FontTable::load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read font table " + path);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return parse(buffer.str());
}

// A repeated name extends its chain at the end instead of replacing it.
void FontTable::add(const std::string& name, Face face) {
  for (auto& [n, faces] : _names) {
    if (n == name) {
      faces.push_back(std::move(face));
      return;
    }
  }
  _names.emplace_back(name, std::vector<Face>{std::move(face)});
}

bool FontTable::has(const std::string& name) const {
  for (const auto& entry : _names) {
    if (entry.first == name) return true;
  }
  return false;
}

// The reference points into this table, or to a static empty list, so it must not be used after
// the table is gone or add has changed it.
const std::vector<FontTable::Face>& FontTable::faces(const std::string& name) const {
  static const std::vector<Face> none;
  const std::vector<Face>* fallback = &none;
  for (const auto& [n, faces] : _names) {
    if (n == name) return faces;
    // The scan goes on after "*", because an exact match may be listed later and takes precedence.
    if (n == "*") fallback = &faces;
  }
  return *fallback;
}

}  // namespace host::font
