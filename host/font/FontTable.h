#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host::font {

// Which font files stand for a system font name. A name maps to a chain of
// faces: a face listed with code-point ranges serves the characters in them
// first; faces without ranges serve everything else, in table order. The
// chain is searched until a face has the character.
//
// Text form, one face per line ("#" starts a comment):
//   Arial Bold = /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
//   Arial Bold = /usr/share/fonts/.../NotoSansArabic-Bold.ttf 0600-06FF FE70-FEFF
// The name "*" is the chain used for names the table does not know.
class FontTable {
 public:
  struct Face {
    std::string file;
    std::vector<std::pair<char32_t, char32_t>> ranges;  // inclusive; empty: any character
    bool covers(char32_t c) const;
  };

  // The built-in table, or the file named by M3_FONT_TABLE when it is set.
  static FontTable standard();
  // The built-in table only.
  static const char* builtInText();

  // Throws std::runtime_error naming the line on a malformed line.
  static FontTable parse(std::string_view text);
  // Throws std::runtime_error when the file cannot be read or is malformed.
  static FontTable load(const std::string& path);

  // The faces of a name, or of "*" when the name is unknown; empty when neither is listed.
  const std::vector<Face>& faces(const std::string& name) const;
  bool has(const std::string& name) const;

  void add(const std::string& name, Face face);

 private:
  std::vector<std::pair<std::string, std::vector<Face>>> _names;
};

}  // namespace host::font
