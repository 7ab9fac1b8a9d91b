/*
 * Turns a game field into plain text for a terminal. render() walks the cells row by row, picks a
 * symbol and a mark for each, and collects what it used in sets; legendOf() then explains just
 * those. legend() feeds the same writer with the full tables, so both legends share one wording
 * and one order. No state is kept between calls.
 */
#include "apps/m3/BoardText.h"

#include <array>
#include <set>
#include <string_view>
#include <utility>

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"

namespace m3 {

namespace {

constexpr char NO_CELL = '.';
constexpr char NO_STONE = '_';
constexpr char OTHER = '?';

// Legend entries follow this order. The count in the type has to match the list: a shorter list
// would leave entries with an empty name and a NUL symbol, which legend() would print.
constexpr std::array<std::pair<std::string_view, char>, 16> SYMBOLS{{
    {"red", 'R'},    {"blue", 'B'},  {"green", 'G'}, {"yellow", 'Y'}, {"orange", 'O'},  {"purple", 'P'},
    {"pink", 'K'},   {"lock", 'L'},  {"plate", '='}, {"swirl", '&'},  {"chest", 'C'},   {"fish", 'F'},
    {"water", 'W'},  {"glass", 'X'}, {"horn", 'H'},  {"empty_net", 'N'},
}};

struct Mark {
  char symbol;
  std::string_view meaning;
};
constexpr Mark ICE{'*', "ice"};
constexpr Mark THICK_ICE{'+', "ice of level 2 or more"};
constexpr Mark NET{'%', "in a net"};
constexpr Mark VERTICAL{'|', "vertical line bonus"};
constexpr Mark HORIZONTAL{'-', "horizontal line bonus"};
constexpr Mark BOMB{'#', "bomb bonus"};
constexpr Mark SUPER{'@', "colour bonus"};
constexpr Mark OTHER_BONUS{'!', "another bonus"};

// The mark of a stone's bonus, or a blank.
char bonusMark(const vantrel::game::StoneEffect* effect) {
  using vantrel::game::StoneEffect;
  // Effects are compared by address with the shared StoneEffect objects; one that equals none of
  // those named here still gets a visible mark.
  if (!effect || effect == StoneEffect::NONE) return ' ';
  if (effect == StoneEffect::VERTICAL) return VERTICAL.symbol;
  if (effect == StoneEffect::HORIZONTAL) return HORIZONTAL.symbol;
  if (effect == StoneEffect::BOMB) return BOMB.symbol;
  if (effect == StoneEffect::SUPER) return SUPER.symbol;
  return OTHER_BONUS.symbol;
}

// Pads on the left, so pad(7, 3) gives two blanks and the 7. A number wider than the column is
// returned whole.
std::string pad(int value, std::size_t width) {
  std::string text = std::to_string(value);
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

// Index into SYMBOLS; SYMBOLS.size() for kinds without a symbol of their own.
std::size_t indexOf(std::string_view kind) {
  std::size_t i = 0;
  while (i < SYMBOLS.size() && SYMBOLS[i].first != kind) ++i;
  return i;
}

std::string legendOf(const std::set<std::size_t>& kinds, const std::set<std::string>& others, bool bare, bool holes,
                     const std::set<char>& marks) {
  // Wrapped to stay readable in a narrow terminal.
  std::string legend = "Legend:";
  std::size_t lineStart = 0;
  bool first = true;
  auto add = [&](char symbol, std::string_view meaning) {
    std::string item = std::string(1, symbol) + " " + std::string(meaning);
    if (!first) legend += ',';
    // The 1 is the blank before the item: a first entry "R red" brings the line to 7 + 1 + 5 = 13
    // columns.
    if (legend.size() - lineStart + 1 + item.size() > 78) {
      legend += "\n       ";
      // Points just past the line break, so the seven blanks count as "Legend:" does on the first
      // line.
      lineStart = legend.size() - 7;
    }
    legend += ' ' + item;
    first = false;
  };
  for (std::size_t index : kinds) add(SYMBOLS[index].second, SYMBOLS[index].first);
  if (!others.empty()) {
    // All kinds without a symbol share one entry, their names in the set's sorted order.
    std::string names;
    for (const std::string& name : others) names += (names.empty() ? "" : " ") + name;
    add(OTHER, "other (" + names + ")");
  }
  if (bare) add(NO_STONE, "no stone");
  if (holes) add(NO_CELL, "no cell");
  for (const Mark& m : {ICE, THICK_ICE, NET, VERTICAL, HORIZONTAL, BOMB, SUPER, OTHER_BONUS})
    if (marks.count(m.symbol)) add(m.symbol, m.meaning);
  return legend;
}

}  // namespace

std::string BoardText::legend() {
  std::set<std::size_t> kinds;
  for (std::size_t i = 0; i < SYMBOLS.size(); ++i) kinds.insert(i);
  std::set<char> marks;
  for (const Mark& m : {ICE, THICK_ICE, NET, VERTICAL, HORIZONTAL, BOMB, SUPER, OTHER_BONUS}) marks.insert(m.symbol);
  return legendOf(kinds, {"other kinds"}, true, true, marks);
}

char BoardText::symbolOf(std::string_view kind) {
  const std::size_t i = indexOf(kind);
  return i < SYMBOLS.size() ? SYMBOLS[i].second : OTHER;
}

std::string BoardText::render(vantrel::game::GameField& field, bool withLegend) {
  const int width = field.width();
  const int height = field.height();
  std::set<std::size_t> kinds;  // SYMBOLS indexes, so colours come first
  std::set<std::string> others;
  std::set<char> marks;
  bool holes = false;
  bool bare = false;

  // Four blanks stand over the row number and its space. Each column then takes three characters
  // here as in the rows, which puts a number's last digit over the symbol.
  std::string text = "    ";
  for (int x = 0; x < width; ++x) text += pad(x, 2) + ' ';
  while (text.back() == ' ') text.pop_back();
  text += '\n';
  for (int y = 0; y < height; ++y) {
    text += pad(y, 3) + ' ';
    for (int x = 0; x < width; ++x) {
      vantrel::game::GameCell* cell = field.getCell(x, y);
      char symbol = NO_CELL;
      char mark = ' ';
      if (!cell || cell->isNull) {
        holes = true;
      } else {
        const auto& stone = cell->getStone();
        if (!stone || stone->stoneType() == vantrel::game::StoneType::EMPTY) {
          symbol = NO_STONE;
          bare = true;
        } else {
          const std::string name(stone->stoneType()->name());
          const std::size_t index = indexOf(name);
          if (index < SYMBOLS.size()) {
            symbol = SYMBOLS[index].second;
            kinds.insert(index);
          } else {
            symbol = OTHER;
            others.insert(name);
          }
          mark = bonusMark(stone->effect());
          if (mark == ' ' && stone->isNet()) mark = NET.symbol;
        }
        // Ice comes last: a bonus or a net hides it, while a cell without a stone can still show
        // it. Level 1 gives '*', level 2 and up '+'.
        if (mark == ' ' && cell->iceLevel > 0) mark = cell->iceLevel > 1 ? THICK_ICE.symbol : ICE.symbol;
        if (mark != ' ') marks.insert(mark);
      }
      text += ' ';
      text += symbol;
      text += mark;
    }
    // No trailing blanks.
    while (text.back() == ' ') text.pop_back();
    text += '\n';
  }

  return withLegend ? text + legendOf(kinds, others, bare, holes, marks) + '\n' : text;
}

}  // namespace m3
