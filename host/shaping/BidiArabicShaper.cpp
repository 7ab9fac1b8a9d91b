/*
 * Turns text in logical order into display order in two stages. shape() filters marks and swaps
 * digits over the whole text, then cuts it at line breaks and hands each piece to shapeLine(),
 * which appends to the shared output. There each FriBidi step works on the arrays the earlier ones
 * filled, so their order matters.
 */
#include "host/shaping/BidiArabicShaper.h"

#include <fribidi.h>
#include <hb.h>

#include <vector>

namespace host::shaping {

namespace {

bool isMark(hb_unicode_funcs_t* funcs, char32_t c) {
  switch (hb_unicode_general_category(funcs, c)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
      return true;
    default:
      return false;
  }
}

// One line (no line breaks inside): levels, joining, shaping, reordering.
void shapeLine(std::u32string_view line, std::u32string& out) {
  const auto n = static_cast<FriBidiStrIndex>(line.size());
  if (n == 0) return;
  std::vector<FriBidiChar> str(line.begin(), line.end());
  std::vector<FriBidiCharType> types(line.size());
  std::vector<FriBidiBracketType> brackets(line.size());
  std::vector<FriBidiLevel> levels(line.size());
  std::vector<FriBidiArabicProp> joining(line.size());

  fribidi_get_bidi_types(str.data(), n, types.data());
  fribidi_get_bracket_types(str.data(), n, types.data(), brackets.data());
  // A neutral start value: FriBidi takes the direction from the first strong character and writes
  // its choice back for the reordering below.
  FriBidiParType base = FRIBIDI_PAR_ON;
  // Zero means failure; the line then goes out unshaped instead of being lost.
  if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data())) {
    out.append(line);
    return;
  }
  fribidi_get_joining_types(str.data(), n, joining.data());
  fribidi_join_arabic(types.data(), n, levels.data(), joining.data());
  const FriBidiFlags flags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;
  // Forms and ligatures are chosen while the text is still in logical order; reordering comes
  // after.
  fribidi_shape(flags, levels.data(), n, joining.data(), str.data());
  if (!fribidi_reorder_line(flags, types.data(), n, 0, base, levels.data(), str.data(), nullptr)) {
    out.append(line);
    return;
  }
  // A ligature keeps its first character's place and leaves a filler in
  // the second one's.
  for (FriBidiChar c : str) {
    if (c != 0xFEFF) out.push_back(static_cast<char32_t>(c));
  }
}

}  // namespace

std::u32string BidiArabicShaper::shape(std::u32string_view text, bool showDiacritics, bool hinduDigits) const {
  hb_unicode_funcs_t* funcs = hb_unicode_funcs_get_default();
  std::u32string prepared;
  prepared.reserve(text.size());
  for (char32_t c : text) {
    if (!showDiacritics && c >= 0x0610 && c <= 0x06FF && isMark(funcs, c)) continue;
    // '7' (U+0037) becomes U+0667. Done before the levels are computed, since Arabic-Indic digits
    // have a bidi type of their own.
    if (hinduDigits && c >= U'0' && c <= U'9') c = 0x0660 + (c - U'0');
    prepared.push_back(c);
  }
  std::u32string out;
  out.reserve(prepared.size());
  std::size_t start = 0;
  // Runs one step past the end so that the last line is shaped too: "ab\ncd" is cut at 2 and 5.
  for (std::size_t i = 0; i <= prepared.size(); ++i) {
    if (i == prepared.size() || prepared[i] == U'\n' || prepared[i] == U'\r') {
      shapeLine(std::u32string_view(prepared).substr(start, i - start), out);
      if (i < prepared.size()) out.push_back(prepared[i]);
      start = i + 1;
    }
  }
  return out;
}

}  // namespace host::shaping
