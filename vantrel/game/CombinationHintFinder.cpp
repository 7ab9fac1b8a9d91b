#include "vantrel/game/CombinationHintFinder.h"
#include "vantrel/game/MovePlace.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <typeinfo>

#include "foundation/memory/SpareVectors.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/BonusProcessor.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/CombinationFinder.h"
#include "vantrel/game/CompactBoard.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/directionRules/RULE_EQUAL_TYPE.h"
#include "vantrel/game/directionRules/RULE_RANDOM_STONES.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/stones/PlainRules.h"
#include "vantrel/game/stones/RegularStoneInfo.h"

namespace vantrel::game {

using directionRules::IDirectionRule;

INJECT_CLASS(CombinationHintFinder, "com.tramlo.vantrel.game.CombinationHintFinder", nullptr,
             R"({"vars":[{"name":"_combinationFinder","metadata":[{"name":"I","value":[]}],)"
             R"("type":"com.tramlo.vantrel.game.CombinationFinder"},)"
             R"({"name":"_bonusProcessor","metadata":[{"name":"I","value":[]}],)"
             R"("type":"com.tramlo.vantrel.game.BonusProcessor"}]})")
    .ctor<>()
    .field("_combinationFinder", &CombinationHintFinder::_combinationFinder)
    .field("_bonusProcessor", &CombinationHintFinder::_bonusProcessor);

namespace {

using stones::canMatchFast;
using stones::destroyed;
using stones::holdsSwapblocks;
using stones::movable;
using stones::regularRules;

GameStone* stoneOf(const GameCell* cell) { return cell && !cell->isNull ? cell->getStone().get() : nullptr; }

// DIAGONAL, BOMB, SQUARE, HORIZONTAL or VERTICAL.
bool isFiveBonus(const StoneEffect* effect) { return StoneEffect::isRegularBonus(effect); }

// Index of the opposite of Direction::NORMAL[i]: TOP, BOTTOM, LEFT, RIGHT.
constexpr std::size_t opposite(std::size_t i) { return i ^ 1u; }

IDirectionRule* randomStonesRule() {
  static directionRules::RULE_RANDOM_STONES rule;
  return &rule;
}

// Columns from the left, each from the top: the board's selection order.
struct Bounds {
  int x0, y0, x1, y1;
};

Bounds activeBounds(GameField* field, bool scoped) {
  // The open scope has worked them out already.
  if (scoped) {
    const CombinationFinder::Area a = CombinationFinder::scopeArea();
    return {a.x0, a.y0, a.x0 + a.width, a.y0 + a.height};
  }
  const auto& area = field->activeArea();
  if (!area) return {0, 0, 0, 0};
  return {std::max(area->posX(), 0), std::max(area->posY(), 0), std::min(area->boundsX(), field->width()),
          std::min(area->boundsY(), field->height())};
}

}  // namespace

namespace {
// The duplicates a board's finder keeps, handed on to the next board's
// with their room.
struct DuplicatesTag;
using SpareDuplicates = foundation::memory::SpareVectors<std::shared_ptr<GameStone>, DuplicatesTag>;
}  // namespace

CombinationHintFinder::CombinationHintFinder() : _duplicates(SpareDuplicates::take()) {
  _stonesSelectCache.reserve(128);
  // Kept for the level's life: room for many listings' ice-cream merges.
  _duplicates.reserve(256);
  // A pair move has one partner.
  _partners.reserve(1);
}

CombinationHintFinder::~CombinationHintFinder() { SpareDuplicates::give(_duplicates); }

GameCell* CombinationHintFinder::cellIn(GameField* field, int x, int y) const {
  if (field == _combinationFinder->field()) return _combinationFinder->cellAt(x, y);
  const auto& area = field->activeArea();
  return area && area->contains(x, y) ? field->getCell(x, y) : nullptr;
}

GameStone* CombinationHintFinder::movableAt(GameField* field, int x, int y) const {
  if (field == _combinationFinder->field()) {
    const CombinationFinder::Place* place = CombinationFinder::scopedExtendedPlace(x, y);
    if (!place || place->cell->isNull || !place->movable || place->stone->isDestroyed()) return nullptr;
    return place->stone;
  }
  GameStone* stone = stoneOf(cellIn(field, x, y));
  return stone && !stone->isDestroyed() && stone->isMovable() ? stone : nullptr;
}

void CombinationHintFinder::selectMovable(GameField* field) {
  _stonesSelectCache.clear();
  if (field == _combinationFinder->field() && CombinationFinder::moveTable()) {
    const CombinationFinder::Area a = CombinationFinder::scopeArea();
    const CombinationFinder::MoveTable& table = *CombinationFinder::moveTable();
    constexpr unsigned live = CombinationFinder::PLACE_STONE | CombinationFinder::PLACE_MOVABLE;
    for (int x = 0; x < a.width; ++x) {
      for (int y = 0, at = x; y < a.height; ++y, at += a.stride) {
        if ((table.bits[at] & live) != live) continue;
        GameStone* stone = table.stones[at];
        if (!stone->isDestroyed()) _stonesSelectCache.push_back(stone);
      }
    }
    return;
  }
  const Bounds b = activeBounds(field, false);
  for (int x = b.x0; x < b.x1; ++x) {
    for (int y = b.y0; y < b.y1; ++y) {
      if (GameStone* stone = movableAt(field, x, y)) _stonesSelectCache.push_back(stone);
    }
  }
}

CombinationHintFinder::CombinationList CombinationHintFinder::findPossibleCombinationForRandomStones(
    GameField* field) {
  CombinationList result;
  _combinationFinder->recycleCombinations();
  CombinationFinder::Scope scope(*_combinationFinder);
  selectMovable(field);
  for (GameStone* stone : _stonesSelectCache) {
    if (stone->stoneType() == StoneType::RANDOM) findCombinationsRandomStones(field, stone, result);
  }
  return result;
}

CombinationHintFinder::CombinationList CombinationHintFinder::findPossibleCombination(GameField* field,
                                                                                      IDirectionRule* checkRule) {
  CombinationList result;
  // Boards change little from one search to the next: with some room the
  // returned list is the one allocation.
  result.reserve(_lastListed + _lastListed / 2 + 8);
  listMoves(field, checkRule, result);
  return result;
}

void CombinationHintFinder::findPossibleCombination(GameField* field, IDirectionRule* checkRule,
                                                    CombinationList& result) {
  // The caller's earlier moves are reused first, each coming back into the
  // list without a count change.
  _combinationFinder->reuseHeld(result);
  listMoves(field, checkRule, result);
  _combinationFinder->endReuse(result);
}

void CombinationHintFinder::listMoves(GameField* field, IDirectionRule* checkRule, CombinationList& result) {
  // Dropping the caller's earlier moves first lets their combinations be
  // reused.
  result.clear();
  // The equal-type rule is stateless: another object of its exact class
  // takes the quick paths the shared one takes.
  if (checkRule && checkRule != directionRules::RULE_EQUAL_TYPE::instance &&
      typeid(*checkRule) == typeid(directionRules::RULE_EQUAL_TYPE))
    checkRule = directionRules::RULE_EQUAL_TYPE::instance;
  _combinationFinder->recycleCombinations();
  CombinationFinder::Scope scope(*_combinationFinder);
  const bool bound = field == _combinationFinder->field();
  // A plain stone gets trial searches only towards the places where the
  // kind masks show a line or a square; its other swaps only leave their
  // last moves. A class that changes the per-stone search sees every stone.
  if (bound && checkRule == directionRules::RULE_EQUAL_TYPE::instance &&
      typeid(*this) == typeid(CombinationHintFinder) && CombinationFinder::readsCopy() &&
      kindMovesByMasks(field, crossingPairFails())) {
#ifdef M3_MOVE_LIST_CHECK
    checkByStones(field, checkRule, result);
#else
    movesByMasks(field, checkRule, result);
#endif
  } else {
    // Every place gets read anyway.
    if (bound) CombinationFinder::readMoveArea();
    movesByStones(field, checkRule, result);
  }
  _lastListed = result.size();
}

void CombinationHintFinder::movesByStones(GameField* field, IDirectionRule* checkRule, CombinationList& result) {
  selectMovable(field);
  for (GameStone* stone : _stonesSelectCache) {
    if (stone->stoneType() == StoneType::SWIPE)
      _combinationFinder->findSwipeCombination(result, stone);
    else
      findCombinations(field, stone, checkRule, result);
  }
}

#ifdef M3_MOVE_LIST_CHECK
namespace {

// What a listed move says, kept apart from its combination (which the next
// search may reuse).
struct MoveSaid {
  GameStone* stone;
  const Direction* direction;
  bool super;
  const ExplosionEffect* effect;
  GameStone* bonus;
  int sizes[3];
  // stones, horizontal, vertical, diagonal: present, then the stones.
  bool has[4];
  Combination::StoneList lists[4];
};

void say(const Combination& move, MoveSaid& out) {
  out.stone = move.stone();
  out.direction = move.direction();
  out.super = move.isSuper();
  out.effect = move.effect();
  out.bonus = move.bonusStone();
  out.sizes[0] = move.horizontalSize();
  out.sizes[1] = move.verticalSize();
  out.sizes[2] = move.diagonalSize();
  const Combination::StoneList* lists[4] = {move.stones(), move.horizontal(), move.vertical(), move.diagonal()};
  for (std::size_t i = 0; i < 4; ++i) {
    out.has[i] = lists[i] != nullptr;
    out.lists[i].clear();
    if (lists[i]) out.lists[i].insert(out.lists[i].end(), lists[i]->begin(), lists[i]->end());
  }
}

bool sameMove(const MoveSaid& a, const Combination& move) {
  if (a.stone != move.stone() || a.direction != move.direction() || a.super != move.isSuper() ||
      a.effect != move.effect() || a.bonus != move.bonusStone() || a.sizes[0] != move.horizontalSize() ||
      a.sizes[1] != move.verticalSize() || a.sizes[2] != move.diagonalSize())
    return false;
  const Combination::StoneList* lists[4] = {move.stones(), move.horizontal(), move.vertical(), move.diagonal()};
  for (std::size_t i = 0; i < 4; ++i) {
    if (a.has[i] != (lists[i] != nullptr)) return false;
    if (!lists[i]) continue;
    if (a.lists[i].size() != lists[i]->size()) return false;
    for (std::size_t k = 0; k < a.lists[i].size(); ++k) {
      const GameStone* one = a.lists[i][k];
      const GameStone* two = (*lists[i])[k];
      // An ice cream's partner may be a duplicate each search makes anew.
      if (one != two && !(a.super && one && two && one->stoneType() == two->stoneType())) return false;
    }
  }
  return true;
}

}  // namespace

void CombinationHintFinder::checkByStones(GameField* field, IDirectionRule* checkRule, CombinationList& result) {
  // The long way first, into the caller's list; the masks' list then takes
  // the same combinations again, in the same order, so that what the
  // finder holds and hands on is what it would have been without the check.
  static thread_local std::vector<std::pair<GameStone*, const Direction*>> lastMoves;
  static thread_local std::vector<MoveSaid> said;
  CombinationFinder::readMoveArea();
  movesByStones(field, checkRule, result);
  if (said.size() < result.size()) said.resize(result.size());
  const std::size_t count = result.size();
  for (std::size_t i = 0; i < count; ++i) say(*result[i], said[i]);
  lastMoves.clear();
  for (int x = 0; x < field->width(); ++x)
    for (int y = 0; y < field->height(); ++y)
      if (const GameStonePtr& stone = field->getStone(x, y)) lastMoves.emplace_back(stone.get(), stone->lastMove);
  _combinationFinder->reuseHeld(result);
  _combinationFinder->recycleCombinations();
  // The kind masks' rows stand: the search changed no place.
  movesByMasks(field, checkRule, result);
  _combinationFinder->endReuse(result);
  bool same = result.size() == count;
  for (std::size_t i = 0; same && i < count; ++i) same = sameMove(said[i], *result[i]);
  for (const auto& [stone, last] : lastMoves) same = same && stone->lastMove == last;
  if (!same) {
    std::fprintf(stderr, "CombinationHintFinder: the masks' move list differs from the stone-by-stone search\n");
    std::abort();
  }
}
#endif

namespace {

// Rows of the area the move list's plain pass handles at once.
constexpr int PLAIN_ROWS = 64;

}  // namespace

// Inlined: it runs for nearly every move listed. Its runs, corners and
// lists come out without branches on the board: on random boards each of
// those answers is a coin flip. Runs of three or more (rare: they are
// matches already) take the loops.
inline __attribute__((always_inline)) bool CombinationHintFinder::swapByMasks(GameStone* stone, const StoneType* type,
                                                                             int x, int y, std::size_t i,
                                                                             const std::uint64_t* walks, bool sure,
                                                                             CombinationList& result) {
  using F = CombinationFinder;
  const F::MoveTable& table = *F::moveTable();
  const F::Area a = F::scopeArea();
  const int stride = a.stride;
  const std::uint64_t* rows = walks + 1 + y;
  const std::uint64_t row = rows[0];
  GameStone* const* at = table.stones + x + y * stride;
  // Not back where the stone came from.
  const unsigned keepUp = i != 1;
  const unsigned keepDown = i != 0;
  const unsigned keepLeft = i != 3;
  const unsigned keepRight = i != 2;
  // Bit 0: column x - 1, bit 1: x, bit 2: x + 1 (columns past the area's
  // last are empty; the one before the first shifts out).
  const std::uint64_t above = (rows[-1] << 1) >> x;
  const std::uint64_t below = (rows[1] << 1) >> x;
  int left = std::countl_one((row << (63 - x)) << 1) & -static_cast<int>(keepLeft);
  int right = std::countr_one(row >> (x + 1)) & -static_cast<int>(keepRight);
  auto listed = [rows, x](int dy) { return static_cast<unsigned>(rows[dy] >> x & 1); };
  const unsigned up1 = static_cast<unsigned>(above >> 1 & 1) & keepUp;
  const unsigned up2 = up1 & listed(-2);
  const unsigned up3 = up2 & listed(-3);
  const unsigned down1 = static_cast<unsigned>(below >> 1 & 1) & keepDown;
  const unsigned down2 = down1 & listed(2);
  const unsigned down3 = down2 & listed(3);
  int up = static_cast<int>(up1 + up2 + up3);
  int down = static_cast<int>(down1 + down2 + down3);
  const bool longRun = (up3 | down3 | static_cast<unsigned>(left > 2) | static_cast<unsigned>(right > 2)) != 0;
  if (longRun) [[unlikely]] {
    if (up3)
      while (listed(-(up + 1))) ++up;
    if (down3)
      while (listed(down + 1)) ++down;
  }
  // A square beats a line: the first corner, in Direction::DIAGONAL's
  // order (TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT), with a stone on
  // both its sides and one on its diagonal.
  const unsigned hasLeft = left != 0;
  const unsigned hasRight = right != 0;
  const unsigned sides = (hasLeft & up1) | (hasRight & up1) << 1 | (hasLeft & down1) << 2 | (hasRight & down1) << 3;
  const unsigned diagonals = static_cast<unsigned>((above & 1) | (above >> 1 & 2) | (below << 2 & 4) | (below << 1 & 8));
  const unsigned squares = sides & diagonals;
  const int first = std::countr_zero(squares | 16u);
  if (!sure) [[unlikely]] {
    // A walk that ends on a stone of the kind the rows leave out, or a
    // corner before the first square whose diagonal holds one.
    const StoneType* const* t = table.types + x + y * stride;
    auto kindAt = [t, type](int step) { return static_cast<unsigned>(t[step] == type); };
    const unsigned corners = kindAt(-1 - stride) | kindAt(1 - stride) << 1 | kindAt(-1 + stride) << 2 |
                             kindAt(1 + stride) << 3;
    const unsigned unsure = (keepLeft & kindAt(-(left + 1))) | (keepRight & kindAt(right + 1)) |
                            (keepUp & kindAt(-(up + 1) * stride)) | (keepDown & kindAt((down + 1) * stride)) |
                            static_cast<unsigned>((sides & ~diagonals & corners & ((1u << first) - 1)) != 0);
    if (unsure) return false;
  }
  const int cornerAt[4] = {-1 - stride, 1 - stride, -1 + stride, 1 + stride};
  GameStone* diagonal = squares ? at[cornerAt[first & 3]] : nullptr;
  const int sum = left + right + up + down;
  const int found = sum < 2 ? 0 : diagonal ? 2 : 1;
  _hLine.clear();
  _vLine.clear();
  if (longRun) [[unlikely]] {
    for (int k = 1; k <= left; ++k) _hLine.push_back(at[-k]);
    for (int k = 1; k <= right; ++k) _hLine.push_back(at[k]);
    for (int k = 1; k <= up; ++k) _vLine.push_back(at[-k * stride]);
    for (int k = 1; k <= down; ++k) _vLine.push_back(at[k * stride]);
  } else {
    // Up to two on each side: the first run then the second, overlapping
    // writes into four places, taken to their length (no more, so that a
    // list handed back with room for its stones needs no more room).
    GameStone* h[4];
    GameStone* v[4];
    h[1] = at[-2];
    h[0] = at[-1];
    h[left + 1] = at[2];
    h[left] = at[1];
    v[1] = at[-2 * stride];
    v[0] = at[-stride];
    v[up + 1] = at[2 * stride];
    v[up] = at[stride];
    // One by one: a range insert of a few places is a call to memmove.
    for (int k = 0; k < left + right; ++k) _hLine.push_back(h[k]);
    for (int k = 0; k < up + down; ++k) _vLine.push_back(v[k]);
  }
#ifdef M3_COMPACT_BOARD_CHECK
  // The test build walks them too.
  if (!_combinationFinder->walksGive(type, a.x0 + x, a.y0 + y, Direction::NORMAL[opposite(i)], _hLine, _vLine,
                                     diagonal, found)) {
    std::fprintf(stderr, "walks read off the masks differ at (%d, %d)\n", a.x0 + x, a.y0 + y);
    std::abort();
  }
#endif
  if (found) _combinationFinder->takeSwapLists(stone, _hLine, _vLine, diagonal, result);
  return true;
}

bool CombinationHintFinder::plainBoardMoves(GameField* field, IDirectionRule* checkRule, CombinationList& result) {
  using F = CombinationFinder;
  const F::Area a = F::scopeArea();
  if (a.height > PLAIN_ROWS || a.width > 63) return false;
  // The move table is written here as the places are read.
  const F::MoveFill fill = F::fillMoveArea();
  const StoneType* const* areaTypes = F::readTypesAt();
  constexpr unsigned live = F::PLACE_STONE | F::PLACE_MOVABLE;
  // Bit layout: one word per row of the area, bit x for the area's column
  // x, with an empty row above and below (index y + 1 for row y).
  // selected: the plain stones selectMovable would list; others: the rest
  // of the stones it would list; alive: the places a swap may reach;
  // blocked[i]: the cell blocks swaps towards Direction::NORMAL[i].
  std::uint64_t selected[PLAIN_ROWS + 2];
  std::uint64_t others[PLAIN_ROWS];
  std::uint64_t anyOther = 0;
  // Some stone names another place than its own: its moves write around
  // the place it names.
  bool offHome = false;
  // Bit PLACE_ICE_CREAM: some place holds an ice cream; swipeListed: some
  // swipe stone is listed (their moves' writes are left to the wide way).
  unsigned anyIceCream = 0;
  bool swipeListed = false;
  std::uint64_t alive[PLAIN_ROWS + 2];
  std::uint64_t blocked[4][PLAIN_ROWS + 2];
  // bonus: the listed stones of a kind of the masks on their own places
  // whose only difference from the selected ones is a line, bomb, square or
  // diagonal effect; effected: the places whose stone has any effect.
  std::uint64_t bonus[PLAIN_ROWS];
  std::uint64_t effected[PLAIN_ROWS + 2];
  effected[0] = effected[a.height + 1] = 0;
  selected[0] = alive[0] = selected[a.height + 1] = alive[a.height + 1] = 0;
  for (auto& rows : blocked) rows[0] = rows[a.height + 1] = 0;
  std::uint64_t asked = 0;
  std::uint64_t kinds = 0;
  // Of those, the kinds whose stones can be listed by the walks.
  std::uint64_t listedKinds = 0;
  // Bit id of `kinds`, asked first.
  auto maskKind = [&asked, &kinds, &listedKinds](unsigned id, const StoneType* type) {
    if (!(asked >> id & 1)) {
      asked |= std::uint64_t{1} << id;
      if (StoneType::byId(type->id()) == type) {
        kinds |= std::uint64_t{1} << id;
        // A craft stone's walks ask the rule at every step.
        if (type != StoneType::RANDOM && type != StoneType::CRAFT && type->canMatch)
          listedKinds |= std::uint64_t{1} << id;
      }
    }
  };
  // The places whose stones every walk of their kind lists: a plain stone
  // of a kind of the masks on a cell that is not null, under the regular
  // rules, able to match and stopping no walk.
  std::uint64_t lister[PLAIN_ROWS + 2];
  lister[0] = lister[a.height + 1] = 0;
  // The area was read out of the board's copy, which knows the stones on
  // their own places.
  CompactBoard& board = field->table()->compactBoard();
  const std::uint64_t* home = board.home() + a.y0;
  // Its plain places hold a plain stone under the regular rules without an
  // effect.
  const std::uint64_t* plain = board.plain() + a.y0;
  // Per row of the area, out of the copy's kind rows: the places whose kind
  // keeps them off the quick way below (a swipe, an ice cream, a kind not of
  // the masks), and those whose kind the walks do not list. Boards hold few
  // of either.
  std::uint64_t offQuick[PLAIN_ROWS];
  std::uint64_t unlisted[PLAIN_ROWS];
  const std::uint64_t areaRow = (std::uint64_t{1} << a.width) - 1;
  std::fill_n(offQuick, a.height, 0);
  std::fill_n(unlisted, a.height, 0);
  // A kind without its type takes every place the long way.
  bool anyQuick = true;
  for (std::uint64_t present = board.kindsPresent(); present; present &= present - 1) {
    const auto id = static_cast<unsigned>(__builtin_ctzll(present));
    const StoneType* type = StoneType::byId(static_cast<int>(id));
    if (!type) {
      anyQuick = false;
      break;
    }
    maskKind(id, type);
    const bool off = type == StoneType::SWIPE || type == StoneType::ICE_CREAM || !(kinds >> id & 1);
    const bool unlist = !(listedKinds >> id & 1);
    if (!off && !unlist) continue;
    const std::uint64_t* kind = board.kindRows(type);
    std::uint64_t* rows = off ? offQuick : unlisted;
    for (int y = 0; y < a.height; ++y) rows[y] |= (kind[a.y0 + y] >> a.x0) & areaRow;
  }
  for (int y = 0; y < a.height; ++y) {
    std::uint64_t sel = 0;
    std::uint64_t listed = 0;
    const std::uint64_t homeRow = home[y] >> a.x0;
    const std::uint64_t plainRow = plain[y] >> a.x0;
    std::uint64_t liv = 0;
    std::uint64_t lst = 0;
    std::uint64_t blk[4] = {0, 0, 0, 0};
    std::uint64_t bon = 0;
    std::uint64_t eff = 0;
    unsigned char* bits = fill.bits + y * a.stride;
    GameStone** stones = fill.stones + y * a.stride;
    GameCell* const* cells = fill.cells + y * a.width;
    GameStone* const* read = fill.read + y * a.width;
    const StoneType* const* types = areaTypes + y * a.stride;
    // Every place but the quick ones below: what the move table, the masks
    // and the flags take of it.
    auto longWay = [&](int x, std::uint64_t& sel, std::uint64_t& listed, std::uint64_t& lst, std::uint64_t& liv,
                       std::uint64_t* blk) {
      const unsigned b = plainRow >> x & 1 ? plainMovePlace(*cells[x], *read[x], types[x], stones[x])
                                           : F::readMovePlace(cells[x], read[x], types[x], stones[x]);
      bits[x] = static_cast<unsigned char>(b);
      anyIceCream |= b;
      const std::uint64_t bit = std::uint64_t{1} << x;
      // Few cells block swaps.
      if (b >> F::PLACE_BLOCKED_SHIFT) [[unlikely]] {
        for (std::size_t i = 0; i < 4; ++i)
          if (b >> (F::PLACE_BLOCKED_SHIFT + i) & 1) blk[i] |= bit;
      }
      if (!(b & F::PLACE_STONE)) return;
      GameStone* stone = read[x];
      const StoneType* type = types[x];
      const auto id = type ? static_cast<unsigned>(type->id()) : 64u;
      if (id < 64) maskKind(id, type);
      if (plainRow >> x & 1) [[likely]] {
        // As below, for a stone under the regular rules without an effect.
        const bool listable = id < 64 && (listedKinds >> id & 1) && !stone->lockCombination;
        if (!(b & F::PLACE_MOVABLE)) {
          if (listable && stone->level() >= 1 && stone->amberLevel <= 0 && stone->sandLevel <= 0 &&
              stone->inkElementLevel <= 1)
            lst |= bit;
          return;
        }
        liv |= bit;
        if (stone->level() < 1) return;
        if (listable) lst |= bit;
        listed |= bit;
        if (!(homeRow >> x & 1)) {
          offHome = true;
          return;
        }
        if (id >= 64 || type == StoneType::SWIPE || type == StoneType::ICE_CREAM || !(kinds >> id & 1)) {
          swipeListed |= type == StoneType::SWIPE;
          return;
        }
        sel |= bit;
        return;
      }
      const stones::RegularStoneInfo* rules = regularRules(*stone);
      const bool regular = rules;
      // Plain places hold no effect.
      eff |= static_cast<std::uint64_t>(stone->effect() != StoneEffect::NONE) << x;
      // Under the regular rules a movable stone is in no amber, sand or ink.
      const bool listable = regular && id < 64 && (listedKinds >> id & 1) && !stone->lockCombination;
      if ((b & live) != live) {
        if (listable && stone->level() >= 1 && stone->amberLevel <= 0 && stone->sandLevel <= 0 &&
            stone->inkElementLevel <= 1)
          lst |= bit;
        return;
      }
      liv |= bit;
      if (regular ? stone->level() < 1 : destroyed(*stone)) return;
      if (listable) lst |= bit;
      // A plain stone: on its own place, of a kind of the masks, no bonus.
      listed |= bit;
      if (!(homeRow >> x & 1)) {
        offHome = true;
        return;
      }
      if (id >= 64 || type == StoneType::SWIPE || type == StoneType::ICE_CREAM || !(kinds >> id & 1)) {
        swipeListed |= type == StoneType::SWIPE;
        return;
      }
      const StoneEffect* effect = rules ? rules->storedEffect() : stone->effect();
      if (effect != StoneEffect::NONE && StoneEffect::isBonus(effect)) {
        // A super stone pairs with any regular neighbour, an ice cream
        // rolls: those always go stone by stone.
        if (regular && effect == stone->effect() && effect != StoneEffect::SUPER && effect != StoneEffect::ICE_CREAM)
          bon |= bit;
        return;
      }
      sel |= bit;
    };
    // Nearly every place holds a plain stone that moves, of a kind the walks
    // take, on its own place of a plain cell without swap blocks: its kind
    // comes from the copy's kind rows, the rest from one test of its fields.
    const std::uint64_t candidates = anyQuick ? plainRow & homeRow & areaRow & ~offQuick[y] : 0;
    std::uint64_t quickRow = 0;
    std::uint64_t locked = 0;
    for (std::uint64_t rest = candidates; rest; rest &= rest - 1) {
      const int x = __builtin_ctzll(rest);
      const GameCell& cell = *cells[x];
      GameStone& stone = *read[x];
      const bool quick = !cell.isNull & !cell.swapblocks & stone.allowedMove &
                         ((stone.netLevel | stone.amberLevel | stone.sandLevel | stone.inkElementLevel) == 0) &
                         (stone.level() >= 1) & (types[x] != nullptr);
      quickRow |= static_cast<std::uint64_t>(quick) << x;
      locked |= static_cast<std::uint64_t>(stone.lockCombination) << x;
      // The long way below writes the others again.
      bits[x] = F::PLACE_CELL | F::PLACE_STONE | F::PLACE_MOVABLE;
      stones[x] = &stone;
    }
    for (std::uint64_t rest = areaRow & ~quickRow; rest; rest &= rest - 1)
      longWay(__builtin_ctzll(rest), sel, listed, lst, liv, blk);
    liv |= quickRow;
    listed |= quickRow;
    lst |= quickRow & ~unlisted[y] & ~locked;
    sel |= quickRow;
#ifdef M3_MOVE_LIST_CHECK
    {
      // The test build takes every place of the row the long way again.
      unsigned char quickBits[64];
      GameStone* quickStones[64];
      std::copy_n(bits, a.width, quickBits);
      std::copy_n(stones, a.width, quickStones);
      const bool flags[3] = {offHome, swipeListed, (anyIceCream & F::PLACE_ICE_CREAM) != 0};
      std::uint64_t s = 0, l = 0, t = 0, v = 0, k[4] = {0, 0, 0, 0};
      for (int x = 0; x < a.width; ++x) longWay(x, s, l, t, v, k);
      bool same = s == sel && l == listed && t == lst && v == liv && std::equal(k, k + 4, blk) &&
                  std::equal(quickBits, quickBits + a.width, bits) &&
                  std::equal(quickStones, quickStones + a.width, stones) && flags[0] == offHome &&
                  flags[1] == swipeListed && flags[2] == ((anyIceCream & F::PLACE_ICE_CREAM) != 0);
      if (!same) {
        std::fprintf(stderr, "CombinationHintFinder: the quick place pass differs from the long way in row %d\n",
                     a.y0 + y);
        std::abort();
      }
    }
#endif
    selected[y + 1] = sel;
    lister[y + 1] = lst;
    others[y] = listed & ~sel;
    bonus[y] = bon;
    effected[y + 1] = eff;
    alive[y + 1] = liv;
    for (std::size_t i = 0; i < 4; ++i) blocked[i][y + 1] = blk[i];
  }
  // A bonus stone with no stone of an effect beside it and no ice cream on
  // the area swaps as a plain one: the pair and roll moves need such a
  // partner, and its trial searches and last moves are the plain ones.
  const bool noIceCream = !(anyIceCream & F::PLACE_ICE_CREAM);
  for (int r = 1; r <= a.height; ++r) {
    const std::uint64_t e = effected[r];
    const std::uint64_t plainBonus =
        noIceCream ? bonus[r - 1] & ~(effected[r - 1] | effected[r + 1] | e << 1 | e >> 1) : 0;
    selected[r] |= plainBonus;
    others[r - 1] &= ~plainBonus;
    anyOther |= others[r - 1];
  }
  const F::MoveTable& table = F::moveAreaFilled();
  // pairRight: the place and the one to its right may swap; pairDown: the
  // place and the one below. A listed stone tries exactly these swaps.
  std::uint64_t pairRight[PLAIN_ROWS + 2];
  std::uint64_t pairDown[PLAIN_ROWS + 2];
  pairRight[0] = pairDown[0] = pairRight[a.height + 1] = pairDown[a.height + 1] = 0;
  for (int r = 1; r <= a.height; ++r) {
    pairRight[r] = alive[r] & (alive[r] >> 1) & ~blocked[3][r] & ~(blocked[2][r] >> 1);
    pairDown[r] = alive[r] & alive[r + 1] & ~blocked[1][r] & ~blocked[0][r + 1];
  }

  // search[i]: the listed stones whose swap towards Direction::NORMAL[i]
  // the masks leave open; rowSearch: the stones with any of them (and,
  // below, the ones that go in the list's order).
  std::uint64_t search[4][PLAIN_ROWS];
  std::uint64_t rowSearch[PLAIN_ROWS];
  std::uint64_t anySearch = 0;
  for (int r = 1; r <= a.height; ++r) {
    const std::uint64_t* rows = _moveRows.data() + 4 * (r - 1);
    const std::uint64_t sel = selected[r];
    const std::uint64_t open[4] = {pairDown[r - 1], pairDown[r], pairRight[r] << 1, pairRight[r]};
    std::uint64_t any = 0;
    for (std::size_t i = 0; i < 4; ++i) any |= search[i][r - 1] = sel & open[i] & (rows[i] >> a.x0);
    anySearch |= rowSearch[r - 1] = any;
  }
  // Stones that are not plain go stone by stone, writing last moves as
  // they go. near: the places one of them may write (theirs and their
  // neighbours'), left out of the last moves written at the end; stepped:
  // the plain stones that may write a near place, which write theirs as
  // they go too, so near places see their writers in the list's order.
  std::uint64_t near[PLAIN_ROWS + 2];
  std::uint64_t stepped[PLAIN_ROWS];
  if (anyOther) {
    auto spread = [](std::uint64_t above, std::uint64_t row, std::uint64_t below) {
      return above | row | below | row << 1 | row >> 1;
    };
    near[0] = near[a.height + 1] = 0;
    if (!offHome && !swipeListed && !(anyIceCream & F::PLACE_ICE_CREAM)) {
      // The rest write only their own places and their neighbours', each
      // at its turn in the list. A place whose last writer among the plain
      // stones comes after every one of the rest that may write it (its
      // neighbours and itself come in the order left, above, itself, below,
      // right) takes that writer's last move at the end as well; only the
      // others need their writers in the list's order.
      for (int r = 1; r <= a.height; ++r) {
        const std::uint64_t sel = selected[r];
        const std::uint64_t right = pairRight[r];
        const std::uint64_t left = right << 1;
        std::uint64_t done = right & (sel >> 1);
        const std::uint64_t fromBelow = pairDown[r] & selected[r + 1] & ~done;
        done |= fromBelow;
        const std::uint64_t own = sel & (right | left | pairDown[r] | pairDown[r - 1]) & ~done;
        done |= own;
        const std::uint64_t fromAbove = pairDown[r - 1] & selected[r - 1] & ~done;
        done |= fromAbove;
        const std::uint64_t fromLeft = left & (sel << 1) & ~done;
        done |= fromLeft;
        const std::uint64_t atRight = others[r - 1] >> 1;
        const std::uint64_t below = r < a.height ? others[r] : 0;
        const std::uint64_t self = others[r - 1];
        const std::uint64_t above = r > 1 ? others[r - 2] : 0;
        const std::uint64_t atLeft = others[r - 1] << 1;
        near[r] = ((fromBelow & atRight) | (own & (below | atRight)) | (fromAbove & (self | below | atRight)) |
                   (fromLeft & (above | self | below | atRight)) | (~done & (atRight | below | self | above | atLeft))) &
                  ((std::uint64_t{1} << a.width) - 1);
      }
    } else {
      for (int r = 1; r <= a.height; ++r)
        near[r] = offHome ? ~std::uint64_t{0}
                          : spread(r > 1 ? others[r - 2] : 0, others[r - 1], r < a.height ? others[r] : 0);
    }
    for (int r = 1; r <= a.height; ++r) {
      stepped[r - 1] = spread(near[r - 1], near[r], near[r + 1]) & selected[r];
      rowSearch[r - 1] |= others[r - 1] | stepped[r - 1];
      anySearch |= rowSearch[r - 1];
    }
  }
  // Each kind's places in `lister`, worked out for the first stone of the
  // kind that searches (rows as in lister, with two more empty rows above
  // and below for swapByMasks' reads three rows on).
  constexpr int KIND_SLOTS = 8;
  constexpr int WALK_PAD = 2;
  std::uint64_t walkRows[KIND_SLOTS][PLAIN_ROWS + 2 + 2 * WALK_PAD];
  signed char slotOf[64];
  std::memset(slotOf, -1, sizeof slotOf);
  int slots = 0;
  // Bit id: the kind has stones in the area that its rows leave out.
  std::uint64_t unsureKinds = 0;
  auto walkable = [&](const StoneType* type) -> const std::uint64_t* {
    const auto id = static_cast<std::size_t>(type->id());
    if (slotOf[id] >= 0) return walkRows[slotOf[id]] + WALK_PAD;
    const std::uint64_t* kind = slots < KIND_SLOTS ? board.kindRows(type) : nullptr;
    if (!kind) return nullptr;
    std::uint64_t* out = walkRows[slots] + WALK_PAD;
    slotOf[id] = static_cast<signed char>(slots++);
    out[-2] = out[-1] = out[0] = out[a.height + 1] = out[a.height + 2] = out[a.height + 3] = 0;
    std::uint64_t leftOut = 0;
    for (int y = 0; y < a.height; ++y) {
      const std::uint64_t all = (kind[a.y0 + y] >> a.x0) & areaRow;
      out[y + 1] = all & lister[y + 1];
      leftOut |= all & ~lister[y + 1];
    }
    unsureKinds |= static_cast<std::uint64_t>(leftOut != 0) << id;
    return out;
  };
  // The trial searches, in the list's order: columns from the left, each
  // from the top, and TOP, BOTTOM, LEFT, RIGHT.
  auto trySwapAt = [&](GameStone* stone, const StoneType* type, int x, int y, std::size_t i,
                       const std::uint64_t* walks) {
    const Direction* direction = Direction::NORMAL[i];
    stone->lastMove = direction;
    const int nx = x + direction->x();
    const int ny = y + direction->y();
    if (!walks || !swapByMasks(stone, type, nx, ny, i, walks, !(unsureKinds >> type->id() & 1), result))
      _combinationFinder->searchSwapRead(stone, type, a.x0 + nx, a.y0 + ny, Direction::NORMAL[opposite(i)], result);
  };
  // A selected stone's kind is one of the masks'. A stone the walks list
  // stops none of them, and can match.
  auto walksOf = [&](GameStone* stone, const StoneType* type, int x, int y, bool& skip) {
    const std::uint64_t* walks = walkable(type);
    if (walks && !(walks[y + 1] >> x & 1)) walks = nullptr;
    skip = !walks && !canMatchFast(*stone, type);
    return walks;
  };
  if (!anyOther && a.height <= 16) {
    // Bit 4y + i of columnMoves[x]: bit x of search[i][y], so that one loop
    // a column takes its trials in the list's order.
    std::uint64_t columnMoves[64];
    std::fill_n(columnMoves, a.width, 0);
    for (int y = 0; anySearch && y < a.height; ++y)
      for (std::size_t i = 0; i < 4; ++i)
        for (std::uint64_t bits = search[i][y]; bits; bits &= bits - 1)
          columnMoves[__builtin_ctzll(bits)] |= std::uint64_t{1} << (4 * y + static_cast<int>(i));
    for (int x = 0; anySearch && x < a.width; ++x) {
      for (std::uint64_t column = columnMoves[x]; column; column &= column - 1) {
        const int b = __builtin_ctzll(column);
        const int y = b >> 2;
        const int at = x + y * a.stride;
        GameStone* stone = table.stones[at];
        const StoneType* type = table.types[at];
        bool skip = false;
        const std::uint64_t* walks = walksOf(stone, type, x, y, skip);
        if (!skip) trySwapAt(stone, type, x, y, static_cast<std::size_t>(b & 3), walks);
      }
    }
  } else {
    // Bit y of columnSearch[x]: bit x of rowSearch[y].
    std::uint64_t columnSearch[64];
    std::fill_n(columnSearch, a.width, 0);
    for (int y = 0; anySearch && y < a.height; ++y)
      for (std::uint64_t bits = rowSearch[y]; bits; bits &= bits - 1)
        columnSearch[__builtin_ctzll(bits)] |= std::uint64_t{1} << y;
    for (int x = 0; anySearch && x < a.width; ++x) {
      for (std::uint64_t column = columnSearch[x]; column; column &= column - 1) {
        const int y = __builtin_ctzll(column);
        if (anyOther) [[unlikely]] {
          const int at = x + y * a.stride;
          if (others[y] >> x & 1) {
            stoneMovesByMasks(field, checkRule, table.stones[at], asked, kinds, result);
            continue;
          }
          if (stepped[y] >> x & 1) {
            const std::uint64_t* walks = walkable(table.types[at]);
            plainMovesInTable(table.bits, table.stones, at, a.stride, table.stones[at], table.types[at],
                              kindMovesAt(static_cast<unsigned>(x), static_cast<unsigned>(y)), result,
                              walks && (walks[y + 1] >> x & 1) ? walks : nullptr);
            continue;
          }
        }
        unsigned moves = static_cast<unsigned>((search[0][y] >> x & 1) | (search[1][y] >> x & 1) << 1 |
                                               (search[2][y] >> x & 1) << 2 | (search[3][y] >> x & 1) << 3);
        const int at = x + y * a.stride;
        GameStone* stone = table.stones[at];
        const StoneType* type = table.types[at];
        bool skip = false;
        const std::uint64_t* walks = walksOf(stone, type, x, y, skip);
        if (skip) continue;
        for (; moves; moves &= moves - 1)
          trySwapAt(stone, type, x, y, static_cast<std::size_t>(__builtin_ctz(moves)), walks);
      }
    }
  }

  // The last moves the trial swaps leave, written once: a stone's last
  // writer is, of the ones that write it, the latest in the list's order
  // (the stone to its right, below, itself, above, to its left). Swapping
  // with its neighbour a stone writes the swap's direction, the neighbour
  // the opposite one.
  for (int r = 1; r <= a.height; ++r) {
    const std::uint64_t sel = selected[r];
    const std::uint64_t right = pairRight[r];
    const std::uint64_t left = right << 1;
    const std::uint64_t fromRight = right & (sel >> 1);
    std::uint64_t done = fromRight;
    const std::uint64_t fromBelow = pairDown[r] & selected[r + 1] & ~done;
    done |= fromBelow;
    const std::uint64_t ownRight = sel & right & ~done;
    done |= ownRight;
    const std::uint64_t ownLeft = sel & left & ~done;
    done |= ownLeft;
    const std::uint64_t ownDown = sel & pairDown[r] & ~done;
    done |= ownDown;
    const std::uint64_t ownUp = sel & pairDown[r - 1] & ~done;
    done |= ownUp;
    const std::uint64_t fromAbove = pairDown[r - 1] & selected[r - 1] & ~done;
    done |= fromAbove;
    const std::uint64_t fromLeft = left & (sel << 1) & ~done;
    GameStone* const* stones = table.stones + (r - 1) * a.stride;
    const std::uint64_t keep = anyOther ? ~near[r] : ~std::uint64_t{0};
    const std::uint64_t towards[4] = {ownUp | fromAbove, ownDown | fromBelow, ownLeft | fromLeft,
                                      ownRight | fromRight};
    for (std::size_t i = 0; i < 4; ++i)
      for (std::uint64_t bits = towards[i] & keep; bits; bits &= bits - 1)
        stones[__builtin_ctzll(bits)]->lastMove = Direction::NORMAL[i];
  }
  return true;
}

void CombinationHintFinder::movesByMasks(GameField* field, IDirectionRule* checkRule, CombinationList& result) {
  using F = CombinationFinder;
  // Boards of plain stones, or mostly plain ones, take the quick way.
  if (plainBoardMoves(field, checkRule, result)) return;
  const F::Area a = F::scopeArea();
  const F::MoveTable& table = F::readMoveArea();
  constexpr unsigned live = F::PLACE_STONE | F::PLACE_MOVABLE;
  std::uint64_t asked = 0;
  std::uint64_t kinds = 0;
  // The stones selectMovable would list, in its order.
  for (int x = 0; x < a.width; ++x) {
    for (int y = 0, place = x; y < a.height; ++y, place += a.stride) {
      if ((table.bits[place] & live) != live) continue;
      GameStone* stone = table.stones[place];
      if (!destroyed(*stone)) stoneMovesByMasks(field, checkRule, stone, asked, kinds, result);
    }
  }
}

void CombinationHintFinder::stoneMovesByMasks(GameField* field, IDirectionRule* checkRule, GameStone* stone,
                                              std::uint64_t& asked, std::uint64_t& kinds, CombinationList& result) {
  using F = CombinationFinder;
  const F::Area a = F::scopeArea();
  const F::MoveTable& table = *F::moveTable();
  const auto dx = static_cast<unsigned>(stone->posX() - a.x0);
  const auto dy = static_cast<unsigned>(stone->posY() - a.y0);
  if (dx < static_cast<unsigned>(a.width) && dy < static_cast<unsigned>(a.height)) {
    const int at = static_cast<int>(dx + dy * a.stride);
    // The masks and the table hold the kinds of the table's own stones.
    if (table.stones[at] == stone) {
      const StoneType* type = table.types[at];
      if (type == StoneType::SWIPE) {
        _combinationFinder->findSwipeCombination(result, stone);
        return;
      }
      bool masked = false;
      if (type && type != StoneType::ICE_CREAM) {
        const auto id = static_cast<unsigned>(type->id());
        if (id < 64 && (asked >> id & 1)) {
          masked = kinds >> id & 1;
        } else {
          masked = StoneType::byId(type->id()) == type;
          if (id < 64) {
            asked |= std::uint64_t{1} << id;
            if (masked) kinds |= std::uint64_t{1} << id;
          }
        }
      }
      const StoneEffect* effect = masked ? stone->effect() : nullptr;
      if (masked && (effect == StoneEffect::NONE || !StoneEffect::isBonus(effect))) {
        plainMovesInTable(table.bits, table.stones, at, a.stride, stone, type, kindMovesAt(dx, dy), result);
        return;
      }
    }
  }
  if (stone->stoneType() == StoneType::SWIPE)
    _combinationFinder->findSwipeCombination(result, stone);
  else
    findCombinations(field, stone, checkRule, result);
}

unsigned CombinationHintFinder::kindMovesAt(unsigned dx, unsigned dy) const {
  const std::uint64_t* rows = _moveRows.data() + 4 * dy;
  const unsigned column = static_cast<unsigned>(CombinationFinder::scopeArea().x0) + dx;
  return static_cast<unsigned>((rows[0] >> column & 1) | (rows[1] >> column & 1) << 1 |
                               (rows[2] >> column & 1) << 2 | (rows[3] >> column & 1) << 3);
}

void CombinationHintFinder::plainMovesInTable(const unsigned char* placeBits, GameStone* const* stones, int at,
                                              int stride, GameStone* stone, const StoneType* type,
                                              unsigned kindMoves, CombinationList& result,
                                              const std::uint64_t* walks) {
  using F = CombinationFinder;
  constexpr unsigned live = F::PLACE_STONE | F::PLACE_MOVABLE;
  const unsigned ownBlocked = placeBits[at] >> F::PLACE_BLOCKED_SHIFT;
  const int offsets[4] = {-stride, stride, -1, 1};
  signed char canMatch = -1;
  // TOP, BOTTOM, LEFT, RIGHT, writing the last moves as movesInTable's
  // trial swaps do.
  for (std::size_t i = 0; i < 4; ++i) {
    if (ownBlocked & (1u << i)) continue;
    const int near = at + offsets[i];
    const unsigned bits = placeBits[near];
    if (!(bits & F::PLACE_CELL) || (bits & (1u << (F::PLACE_BLOCKED_SHIFT + opposite(i))))) continue;
    if ((bits & live) != live) continue;
    const Direction* direction = Direction::NORMAL[i];
    const Direction* back = Direction::NORMAL[opposite(i)];
    stone->lastMove = direction;
    if (kindMoves >> i & 1) {
      const int x = stone->posX() + direction->x();
      const int y = stone->posY() + direction->y();
      const CombinationFinder::Area a = CombinationFinder::scopeArea();
      if (walks) {
        if (!swapByMasks(stone, type, x - a.x0, y - a.y0, i, walks, false, result))
          _combinationFinder->searchSwapRead(stone, type, x, y, back, result);
      } else {
        if (canMatch < 0) canMatch = stone->canMatch() ? 1 : 0;
        if (canMatch == 1) _combinationFinder->searchSwapRead(stone, type, x, y, back, result);
      }
    }
    stones[near]->lastMove = back;
  }
}

bool CombinationHintFinder::crossingPairFails() {
  _probe.resize(1);
  return _combinationFinder->checkedLineList(&_probe, _combinationFinder->getMinLength(false, &_probe)) == nullptr;
}

bool CombinationHintFinder::readAhead(int toX) {
  // Not reading ahead: everything is read.
  if (_readTo >= 0 && _readTo < toX) {
    CombinationFinder::readColumns(_readTo, toX);
    _readTo = toX;
  }
  return true;
}

bool CombinationHintFinder::anyMoveByStones(GameField* field, IDirectionRule* checkRule) {
  const bool bound = field == _combinationFinder->field();
  const Bounds b = activeBounds(field, bound);
  if (bound && checkRule == directionRules::RULE_EQUAL_TYPE::instance) {
    // Most boards show a move by the kinds alone: confirm those first, the
    // full walk below only runs when none holds. Places are read as the
    // candidates need them, as the first move is usually found early.
    const CombinationFinder::Area a = CombinationFinder::scopeArea();
    const int stride = a.stride;
    // Out of the board's compact copy the whole area is read at once;
    // otherwise columns are read from the left as the tests reach them, here
    // and in movesOf.
    const bool copied = CombinationFinder::readsCopy();
    if (copied) CombinationFinder::readWholeArea();
    struct ReadingAhead {
      int& to;
      ReadingAhead(int& readTo, int from) : to(readTo) { to = from; }
      ~ReadingAhead() { to = -1; }
    } reading(_readTo, copied ? -1 : a.x0);
    for (int x = 0; x < a.width; ++x) {
      // The tests of a column look two columns ahead, a run to the right
      // three.
      readAhead(a.x0 + x + 3);
      const StoneType* const* types = CombinationFinder::readTypesAt();
      for (int y = 0, at = x; y < a.height; ++y, at += stride) {
        const StoneType* type = types[at];
        if (!type) continue;
        // TOP, BOTTOM, LEFT, RIGHT; each neighbour must lie in the area.
        const StoneType* const* t = types + at;
        const bool candidate = (y > 0 && CombinationFinder::twoInRuns(t - stride, type, -stride, -1, 1)) ||
                               (y + 1 < a.height && CombinationFinder::twoInRuns(t + stride, type, stride, -1, 1)) ||
                               (x > 0 && CombinationFinder::twoInRuns(t - 1, type, -1, -stride, stride)) ||
                               (x + 1 < a.width && (t[2] != type || readAhead(a.x0 + x + 4)) &&
                                CombinationFinder::twoInRuns(t + 1, type, 1, -stride, stride));
        if (!candidate) continue;
        GameStone* stone = movableAt(field, a.x0 + x, a.y0 + y);
        if (stone && stone->stoneType() != StoneType::SWIPE && movesOf(field, stone, checkRule, nullptr))
          return true;
      }
    }
    CombinationFinder::readWholeArea();
  }
  for (int x = b.x0; x < b.x1; ++x) {
    for (int y = b.y0; y < b.y1; ++y) {
      GameStone* stone = movableAt(field, x, y);
      if (!stone) continue;
      // Swipe stones list nothing here.
      if (stone->stoneType() == StoneType::SWIPE) continue;
      if (movesOf(field, stone, checkRule, nullptr)) return true;
    }
  }
  return false;
}

namespace {

// Rows of the masks above and below the area the line tests look at.
constexpr int PAD = 3;
constexpr int MAX_ROWS = 64;

// Bit t: the places t - 2, t - 1 (or t + 1, t + 2, or t - 1 and t + 1) of
// the row are set, a line of three with t in it.
std::uint64_t aroundInRow(std::uint64_t r) {
  return ((r << 1) & (r << 2)) | ((r >> 1) & (r >> 2)) | ((r << 1) & (r >> 1));
}

// What the equal-type walks ask of a stone they list as a line's next one
// (the rule's test of the next stone, and of it as the previous one).
bool extendsLine(const GameStone& stone, const StoneType* type) {
  return !stone.lockCombination && type != StoneType::RANDOM && stone.canMatch() && stone.level() >= 1 &&
         !stone.isAmber() && !stone.isSand() && stone.inkElementLevel <= 1;
}

// The other stones ask their objects; out of line, so that the field reads
// below stay small enough to inline.
[[gnu::noinline]] bool extendsLineAsked(const GameStone& stone, const StoneType* type) {
  return extendsLine(stone, type);
}

[[gnu::noinline]] bool plainMoverAsked(const GameStone& stone) {
  if (stone.isDestroyed() || !stone.isMovable() || stone.effect() != StoneEffect::NONE) return false;
  if (typeid(stone) != typeid(GameStone)) return stone.canMatch() && !stone.isSand() && stone.inkElementLevel < 2;
  return stone.amberLevel <= 0 && stone.sandLevel <= 0 && stone.inkElementLevel < 2 && stone.getInfo()->canMatch();
}

// The searches below ask these only of the kinds regularKinds serves,
// none of them random and all able to match: what the stone-by-stone
// search asks of the type holds, and only the stone's part is asked.

// extendsLine of a stone with the regular rules: its fields.
[[gnu::always_inline]] inline bool extendsLineRegular(const GameStone& stone) {
  return !stone.lockCombination && stone.level() >= 1 && stone.amberLevel <= 0 && stone.sandLevel <= 0 &&
         stone.inkElementLevel <= 1;
}

// extendsLine, read from the fields where regularRules allows; `type` is
// the stone's relative type.
inline bool extendsLineFast(const GameStone& stone, const StoneType* type) {
  if (!regularRules(stone)) return extendsLineAsked(stone, type);
  return extendsLineRegular(stone);
}

// plainMover of a stone with the regular rules and no effect: its fields.
inline bool plainMoverRegular(const GameStone& stone) {
  return stone.level() >= 1 && stone.allowedMove && stone.notBlocked();
}

// A plain mover: live, movable, without an effect, able to match, not in
// sand nor in a level-2 ink element.
inline bool plainMover(const GameStone& stone) {
  if (const stones::RegularStoneInfo* rules = regularRules(stone))
    return rules->storedEffect() == StoneEffect::NONE && plainMoverRegular(stone);
  return plainMoverAsked(stone);
}

// The pairs of places, from the place a stone moves to, that make a line of
// three with it: two ahead, two to either side across, one on each side
// across; the last number tells the line's axis (0: along the move). By
// direction: up, down, left, right.
struct LinePairs {
  int at[4][5];
};
constexpr LinePairs linePairs(int dx, int dy) {
  const int px = dy;
  const int py = dx;
  return {{{dx, dy, 2 * dx, 2 * dy, 0},
           {px, py, 2 * px, 2 * py, 1},
           {-px, -py, -2 * px, -2 * py, 1},
           {px, py, -px, -py, 1}}};
}
constexpr LinePairs LINE_PAIRS[4] = {linePairs(0, -1), linePairs(0, 1), linePairs(-1, 0), linePairs(1, 0)};

// A direction index of LINE_PAIRS as a type, for code that unrolls by it.
template <int D>
using Toward = std::integral_constant<int, D>;

}  // namespace

bool CombinationHintFinder::twoMakeALine(int longest) {
  for (int n = 0; n <= longest; ++n) {
    _probe.resize(static_cast<std::size_t>(n));
    if (_combinationFinder->getMinLength(false, &_probe) > CombinationFinder::MIN_COMBINATION) return false;
  }
  _probe.resize(2);
  return _combinationFinder->checkedLineList(&_probe, CombinationFinder::MIN_COMBINATION) != nullptr;
}

namespace {

using Wide = CompactBoard::Wide;

// The regular kinds by id: bit k of `mask` for the one with id k, `type[k]`
// that kind. The mask is empty, so that the masks show no move, when two
// share an id (one mask would hold both) or one is random or cannot match
// (the searches skip those questions).
struct RegularKinds {
  std::uint64_t mask = 0;
  const StoneType* type[64] = {};
};

const RegularKinds& regularKinds() {
  static const RegularKinds kinds = [] {
    RegularKinds r;
    bool served = true;
    for (const StoneType* type : StoneType::regularsTypes()) {
      const int id = type->id();
      // Outside the kinds: in no mask.
      if (id < 0 || id > StoneType::COUNT) continue;
      if (r.mask >> id & 1 || type == StoneType::RANDOM || !type->canMatch) served = false;
      r.mask |= std::uint64_t{1} << id;
      r.type[id] = type;
    }
    if (!served) r.mask = 0;
    return r;
  }();
  return kinds;
}

// `k`: one kind's places of the area in the packed layout of
// CompactBoard::packedKind, rows `stride` bits apart. Fixed is the stride
// when known while compiling (0: not), so that the usual boards shift by
// constants. Hands `tryMoves` the places p whose stone of the kind moved one
// way (0 up, 1 down, 2 left, 3 right) would stand in a line of three of its
// kind without the place it left, one direction at a time, and stops at the
// first call that returns true (its answer). Each direction is worked out
// only when the ones before found nothing.
template <int Fixed, class F>
bool lineMoves(Wide k, const CompactBoard::PackedArea& area, int stride, F&& tryMoves) {
  const int s = Fixed ? Fixed : stride;
  // At each place, the kind that many rows above (below) it; a few rows may
  // be all the word holds.
  auto fromAbove = [=](Wide r, int rows) { return rows * s < 128 ? r << (rows * s) : Wide{0}; };
  auto fromBelow = [=](Wide r, int rows) { return rows * s < 128 ? r >> (rows * s) : Wide{0}; };
  // From the left and right neighbours; the spare bit after each row stops
  // a pair from reaching into the next.
  const Wide l1 = k << 1;
  const Wide l2 = k << 2;
  const Wide r1 = k >> 1;
  const Wide r2 = k >> 2;
  // At each place: two of the kind on one side or one on each, in its row
  // and in its column; the line at the place moved to, not back through the
  // place left.
  const Wide fromLeft = l1 & l2;
  const Wide fromRight = r1 & r2;
  const Wide inRow = fromLeft | fromRight | (l1 & r1);
  const Wide a1 = fromAbove(k, 1);
  const Wide above = a1 & fromAbove(k, 2);
  if (tryMoves(k & fromAbove(inRow | above, 1), Toward<0>{})) return true;
  const Wide b1 = fromBelow(k, 1);
  const Wide below = b1 & fromBelow(k, 2);
  if (tryMoves(k & fromBelow(inRow | below, 1), Toward<1>{})) return true;
  // A row end's move along its row would wrap: the area's edge columns drop
  // it.
  const Wide inColumn = above | below | (a1 & b1);
  return tryMoves(k & area.notFirst & ((fromLeft | inColumn) << 1), Toward<2>{}) ||
         tryMoves(k & area.notLast & ((fromRight | inColumn) >> 1), Toward<3>{});
}

}  // namespace

namespace {

// What a confirmation reads of the board's copy, copied out of it so that
// it stays in registers.
struct SwapView {
  GameCell* const* cells;
  GameStone* const* stones;
  const std::uint64_t* home;
  const std::uint64_t* plain;
  int width;
  // The engine's own finder takes any line of two with nothing across.
  bool plainFinder;
};

// Whether the stone at (x, y) and its neighbour (dx, dy) away may swap as
// the stone-by-stone search asks of them. A stone on its own place has a
// cell and a stone. Where the copy marks the place plain, its classes and
// rules are known: the fields tell. Width: the copy's width when known
// while compiling (0: not).
template <int Width = 0>
[[gnu::always_inline]] inline bool swapAllowed(const SwapView& v, int x, int y, int dx, int dy) {
  const int width = Width ? Width : v.width;
  if (!(v.home[y] >> x & 1)) return false;
  const int at = x + y * width;
  GameCell* cell = v.cells[at];
  GameStone* stone = v.stones[at];
  if (cell->isNull) return false;
  if (v.plain[y] >> x & 1) {
    if (holdsSwapblocks(*cell) || !plainMoverRegular(*stone)) return false;
  } else if (holdsSwapblocks(*cell) || !plainMover(*stone)) {
    return false;
  }
  const int tx = x + dx;
  const int ty = y + dy;
  GameCell* nearCell = v.cells[tx + ty * width];
  GameStone* near = v.stones[tx + ty * width];
  if (v.plain[ty] >> tx & 1) {
    if (nearCell->isNull || !near->allowedMove || !near->notBlocked() || holdsSwapblocks(*nearCell)) return false;
  } else if (!nearCell || nearCell->isNull || !near || !movable(*near) || holdsSwapblocks(*nearCell)) {
    return false;
  }
  return true;
}

// Whether the equal-type walks list the stone at (x, y) as a line's next
// one of `type`.
template <int Width = 0>
[[gnu::always_inline]] inline bool listsAt(const SwapView& v, const StoneType* type, int x, int y) {
  const int l = x + y * (Width ? Width : v.width);
  if (v.plain[y] >> x & 1) return !v.cells[l]->isNull && extendsLineRegular(*v.stones[l]);
  return v.cells[l] && !v.cells[l]->isNull && v.stones[l] && extendsLineFast(*v.stones[l], type);
}

// A swap of the stone at (x, y) toward D (0 up, 1 down, 2 left, 3 right),
// which the masks say puts it into a line of three: confirmed when every
// stone involved passes what the stone-by-stone search asks of it. inKind
// (ox, oy): the kind is at that offset from the place moved to, inside the
// area; it is asked no further along a line than the kind reaches.
// twoMakeALine: the finder's word on a line of two, asked of other finders.
template <int D, class InKind, class TwoMakeALine>
inline bool confirmSwap(const SwapView& v, const StoneType* type, int x, int y, InKind&& inKind,
                        TwoMakeALine&& twoMakeALine) {
  constexpr const auto& pairs = LINE_PAIRS[D].at;
  constexpr int dx = pairs[0][0];
  constexpr int dy = pairs[0][1];
  if (!swapAllowed(v, x, y, dx, dy)) return false;
  const int tx = x + dx;
  const int ty = y + dy;
  constexpr int px = dy;
  constexpr int py = dx;
  auto lists = [&](int ox, int oy) __attribute__((always_inline)) { return listsAt(v, type, tx + ox, ty + oy); };
  // The most stones the other axis' walks could list: the kind's places
  // in a row from the new place, not back where the stone came from.
  auto run = [&](int sx, int sy) __attribute__((always_inline)) {
    if (sx == -dx && sy == -dy) return 0;
    int n = 0;
    while (inKind((n + 1) * sx, (n + 1) * sy)) ++n;
    return n;
  };
  // The first pair whose stones are of the kind and listed decides: 1 a
  // move, 0 none, -1 the pair does not hold.
  auto pair = [&](auto index) __attribute__((always_inline)) {
    constexpr const auto& p = pairs[decltype(index)::value];
    // Both of the kind before either stone is asked: one test for both, so
    // the bitwise and is meant.
    if (!(unsigned{inKind(p[0], p[1])} & unsigned{inKind(p[2], p[3])}) || !lists(p[0], p[1]) || !lists(p[2], p[3]))
      return -1;
    if (v.plainFinder) return 1;
    const int longest = p[4] == 0 ? run(px, py) + run(-px, -py) : run(dx, dy);
    return twoMakeALine(longest) ? 1 : 0;
  };
  int found = pair(Toward<0>{});
  if (found < 0) found = pair(Toward<1>{});
  if (found < 0) found = pair(Toward<2>{});
  if (found < 0) found = pair(Toward<3>{});
  return found > 0;
}

// The engine's own finder's moves of one kind in a window of rows of the
// packed layout (see packedLineMove), `from` its first packed bit: the masks
// of all four directions at once, and for a candidate the pairs that hold
// read off them, so that the usual board confirms its first candidate
// without branching on the shape of its line.
template <int Fixed>
[[gnu::always_inline]] inline bool windowLineMove(const CompactBoard& board, const SwapView& v, const StoneType* type,
                                                  std::uint64_t k, std::uint64_t notFirst, std::uint64_t notLast,
                                                  int stride, int from) {
  using Word = std::uint64_t;
  const int s = Fixed ? Fixed : stride;
  // A packed row holds the board's row and one spare bit.
  constexpr int Width = Fixed ? Fixed - 1 : 0;
  auto fromAbove = [=](Word r, int rows) { return rows * s < 64 ? r << (rows * s) : Word{0}; };
  auto fromBelow = [=](Word r, int rows) { return rows * s < 64 ? r >> (rows * s) : Word{0}; };
  const Word l1 = k << 1;
  const Word r1 = k >> 1;
  const Word a1 = fromAbove(k, 1);
  const Word b1 = fromBelow(k, 1);
  // At each place, two of the kind: above, below, to the left, to the
  // right, one on each side in the row, in the column.
  enum { ABOVE, BELOW, LEFT, RIGHT, ROW, COLUMN };
  const Word lines[6] = {a1 & fromAbove(k, 2), b1 & fromBelow(k, 2), l1 & (k << 2), r1 & (k >> 2), l1 & r1, a1 & b1};
  // By direction, the masks of LINE_PAIRS' pairs.
  static constexpr unsigned char PAIR_LINES[4][4] = {
      {ABOVE, LEFT, RIGHT, ROW}, {BELOW, RIGHT, LEFT, ROW}, {LEFT, ABOVE, BELOW, COLUMN}, {RIGHT, BELOW, ABOVE, COLUMN}};
  const Word inRow = lines[LEFT] | lines[RIGHT] | lines[ROW];
  const Word inColumn = lines[ABOVE] | lines[BELOW] | lines[COLUMN];
  const Word moves[4] = {k & fromAbove(inRow | lines[ABOVE], 1), k & fromBelow(inRow | lines[BELOW], 1),
                         k & notFirst & ((lines[LEFT] | inColumn) << 1),
                         k & notLast & ((lines[RIGHT] | inColumn) >> 1)};
  if (!(moves[0] | moves[1] | moves[2] | moves[3])) return false;
  // One direction at a time, so that its offsets and masks are constants:
  // any confirmed move answers, whichever is found first.
  auto tryMoves = [&](auto dir) __attribute__((always_inline)) {
    constexpr int d = decltype(dir)::value;
    constexpr const auto& pairs = LINE_PAIRS[d].at;
    constexpr int dx = pairs[0][0];
    constexpr int dy = pairs[0][1];
    constexpr int held[4] = {PAIR_LINES[d][0], PAIR_LINES[d][1], PAIR_LINES[d][2], PAIR_LINES[d][3]};
    // The pairs' offsets in one constant, four bits each plus two, pair i
    // from bit 16 i: the stones' places follow from the candidate without a
    // table read between.
    constexpr std::uint64_t offsets = [] {
      std::uint64_t r = 0;
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) r |= static_cast<std::uint64_t>(LINE_PAIRS[d].at[i][j] + 2) << (16 * i + 4 * j);
      return r;
    }();
    const int step = dx + dy * s;
    for (Word m = moves[d]; m; m &= m - 1) {
      const int p = __builtin_ctzll(m);
      const int bit = from + p;
      // Fixed: the place by a division by a constant.
      const int y = Fixed ? bit / Fixed : board.packedY(bit);
      const int x = Fixed ? bit - y * Fixed : board.packedX(bit);
      if (!swapAllowed<Width>(v, x, y, dx, dy)) continue;
      const int q = p + step;
      unsigned pairsHeld = static_cast<unsigned>((lines[held[0]] >> q & 1) | (lines[held[1]] >> q & 1) << 1 |
                                                 (lines[held[2]] >> q & 1) << 2 | (lines[held[3]] >> q & 1) << 3);
      const int tx = x + dx;
      const int ty = y + dy;
      for (; pairsHeld; pairsHeld &= pairsHeld - 1) {
        const auto pair = static_cast<unsigned>(offsets >> (16 * __builtin_ctz(pairsHeld)));
        auto at = [pair](int j) { return static_cast<int>(pair >> (4 * j) & 15) - 2; };
        if (listsAt<Width>(v, type, tx + at(0), ty + at(1)) && listsAt<Width>(v, type, tx + at(2), ty + at(3)))
          return true;
      }
    }
    return false;
  };
  return tryMoves(Toward<0>{}) || tryMoves(Toward<1>{}) || tryMoves(Toward<2>{}) || tryMoves(Toward<3>{});
}

// packedLineMove's search of every kind without windows, in one wide word
// each. Out of line: its captures would otherwise load the windowed
// search's prologue.
template <int Fixed, class TwoMakeALine>
[[gnu::noinline]] bool packedWideLineMove(const CompactBoard& board, const CompactBoard::PackedArea& area,
                                          const SwapView& view, std::uint64_t kinds, const RegularKinds& regular,
                                          TwoMakeALine&& twoMakeALine) {
  const SwapView v = view;
  const int s = Fixed ? Fixed : board.packedStride();
  const Wide* packed = board.packedKind(0);
  for (std::uint64_t left = kinds; left; left &= left - 1) {
    const int id = __builtin_ctzll(left);
    const Wide k = packed[id] & area.all;
    if (!k) continue;
    const StoneType* type = regular.type[id];
    // The same bits as two plain words: testing one place costs less.
    const std::uint64_t words[2] = {static_cast<std::uint64_t>(k), static_cast<std::uint64_t>(k >> 64)};
    auto tryAll = [&](Wide bits, auto dir) {
      if (!bits) return false;
      constexpr int direction = decltype(dir)::value;
      const int step = LINE_PAIRS[direction].at[0][0] + LINE_PAIRS[direction].at[0][1] * s;
      while (bits) {
        const auto low = static_cast<std::uint64_t>(bits);
        const int bit = low ? __builtin_ctzll(low) : 64 + __builtin_ctzll(static_cast<std::uint64_t>(bits >> 64));
        bits &= bits - 1;
        const int to = bit + step;
        auto inKind = [&](int ox, int oy) __attribute__((always_inline)) {
          const auto at = static_cast<unsigned>(to + ox + oy * s);
          return at < 128 && (words[at >> 6] >> (at & 63) & 1) != 0;
        };
        // Fixed: the place by a division by a constant.
        const int y = Fixed ? bit / Fixed : board.packedY(bit);
        const int x = Fixed ? bit - y * Fixed : board.packedX(bit);
        if (confirmSwap<direction>(v, type, x, y, inKind, twoMakeALine)) return true;
      }
      return false;
    };
    if (lineMoves<Fixed>(k, area, s, tryAll)) return true;
  }
  return false;
}

// lineMoveByMasks over the packed kind words, all rows at once. Fixed: the
// stride when known while compiling (0: not), so that the usual boards
// shift and test places at constant offsets.
//
// With the engine's own finder, whose answer is the same whichever move is
// confirmed first, each kind is worked in two windows of rows that fit a
// plain word (cheaper than the wide one): every move's line spans at most
// four rows, so windows overlapping by three rows between them see every
// move, and the lower one is seldom needed.
template <int Fixed, class TwoMakeALine>
[[gnu::always_inline]] inline bool packedLineMove(const CompactBoard& board, const CompactBoard::PackedArea& area, const SwapView& view,
                    std::uint64_t kinds, const RegularKinds& regular, TwoMakeALine&& twoMakeALine) {
  const int s = Fixed ? Fixed : board.packedStride();
  // Rows a plain word holds, and the first row of the lower window.
  const int rows = 64 / s;
  const int lower = board.height() - rows;
  if (!(view.plainFinder && (lower <= 0 || 2 * rows - board.height() >= 3)))
    return packedWideLineMove<Fixed>(board, area, view, kinds, regular, twoMakeALine);
  const SwapView v = view;
  const Wide* packed = board.packedKind(0);
  const Wide all = area.all;
  const int shift = lower > 0 ? lower * s : 0;
  for (std::uint64_t left = kinds; left; left &= left - 1) {
    const int id = __builtin_ctzll(left);
    const Wide k = packed[id] & all;
    if (!k) continue;
    const StoneType* type = regular.type[id];
    auto window = [&](int from) __attribute__((always_inline)) {
      auto part = [from](Wide w) { return static_cast<std::uint64_t>(w >> from); };
      return windowLineMove<Fixed>(board, v, type, part(k), part(area.notFirst), part(area.notLast), s, from);
    };
    if (window(0) || (shift > 0 && window(shift))) return true;
  }
  return false;
}

}  // namespace

// Inlined into its one caller: the call and its frame were a fair share of
// the usual answer.
[[gnu::always_inline]] inline bool CombinationHintFinder::lineMoveByMasks(GameField* field) {
  FieldTable* fieldTable = field->table();
  if (!fieldTable) return false;
  CompactBoard& board = fieldTable->compactBoard();
  if (!board.current(fieldTable, fieldTable->cells(), fieldTable->cellWrites()) && !board.sync(*fieldTable))
    return false;
  const bool packed = board.packedKind(0) != nullptr;
  // With packed words and the plain board, the area's bits by its own
  // bounds: a current copy has the table's size, so its clamp is the same.
  const CompactBoard::PackedArea* within = nullptr;
  // The board's own bounds, without its virtual calls when it is the plain
  // board (which only passes them on to the table).
  Bounds b{};
  if (stones::exactly<GameField>(*field)) {
    const selector::Area* active = fieldTable->activeArea().get();
    if (!active) return false;
    auto clamp = [&] {
      return Bounds{std::max(active->posX(), 0), std::max(active->posY(), 0),
                    std::min(active->boundsX(), fieldTable->width()), std::min(active->boundsY(), fieldTable->height())};
    };
    if (packed) {
      within = board.packedAreaWithin(active->posX(), active->posY(), active->boundsX(), active->boundsY());
      if (!within) return false;
#ifdef M3_COMPACT_BOARD_CHECK
      const Bounds clamped = clamp();
      const CompactBoard::PackedArea& bits =
          board.packedArea(clamped.x0, clamped.y0, clamped.x1 - clamped.x0, clamped.y1 - clamped.y0);
      if (board.width() != fieldTable->width() || board.height() != fieldTable->height() ||
          clamped.x1 <= clamped.x0 || clamped.y1 <= clamped.y0 || bits.all != within->all ||
          bits.notFirst != within->notFirst || bits.notLast != within->notLast) {
        std::fprintf(stderr, "active area bits differ from the clamped area's\n");
        std::abort();
      }
#endif
    } else {
      b = clamp();
    }
  } else {
    b = activeBounds(field, false);
  }
  const int x0 = b.x0;
  const int y0 = b.y0;
  const int width = b.x1 - b.x0;
  const int height = b.y1 - b.y0;
  if (!within &&
      (width <= 0 || height <= 0 || height > MAX_ROWS || b.x1 > board.width() || b.y1 > board.height()))
    return false;
#ifdef M3_COMPACT_BOARD_CHECK
  // Also what tells a cell-write count that lied.
  if (const long stale = board.firstStale(*fieldTable); stale >= 0) {
    std::fprintf(stderr, "compact board copy out of step at slot %ld\n", stale);
    std::abort();
  }
#endif
  const RegularKinds& regular = regularKinds();
  const std::uint64_t kinds = board.kindsPresent() & regular.mask;
  const SwapView view{board.cells(), board.stones(), board.home(), board.plain(), board.width(),
                      stones::exactly<CombinationFinder>(*_combinationFinder)};
  auto twoMakeALine = [this](int longest) { return this->twoMakeALine(longest); };

  if (packed) {
    const CompactBoard::PackedArea& area = within ? *within : board.packedArea(x0, y0, width, height);
    const int s = board.packedStride();
    return s == 9    ? packedLineMove<9>(board, area, view, kinds, regular, twoMakeALine)
           : s == 10 ? packedLineMove<10>(board, area, view, kinds, regular, twoMakeALine)
                     : packedLineMove<0>(board, area, view, kinds, regular, twoMakeALine);
  }

  // A table too large for one wide word: row by row. One kind's rows of the
  // area, k[PAD + y] for the area's row y, with empty rows around (columns
  // stay the table's).
  const std::uint64_t areaRow = (width >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << width) - 1) << x0;
  std::uint64_t k[MAX_ROWS + 2 * PAD];
  for (int r = 0; r < PAD; ++r) k[r] = k[PAD + height + r] = 0;
  for (std::uint64_t left = kinds; left; left &= left - 1) {
    const StoneType* type = regular.type[__builtin_ctzll(left)];
    const std::uint64_t* kind = board.kindRows(type);
    std::uint64_t any = 0;
    for (int y = 0; y < height; ++y) any |= k[PAD + y] = kind[y0 + y] & areaRow;
    if (!any) continue;
    for (int r = PAD; r < PAD + height; ++r) {
      const std::uint64_t row = k[r];
      if (!row) continue;
      // Bit t: a vertical line of three through (t, y) without it.
      const std::uint64_t across = (k[r - 1] & k[r - 2]) | (k[r + 1] & k[r + 2]) | (k[r - 1] & k[r + 1]);
      // Bit x: the stone at (x, y) moved that way stands in a line of three
      // without the place it left.
      const std::uint64_t up = row & (aroundInRow(k[r - 1]) | (k[r - 2] & k[r - 3]));
      const std::uint64_t down = row & (aroundInRow(k[r + 1]) | (k[r + 2] & k[r + 3]));
      const std::uint64_t left = row & ((((row << 1) & (row << 2)) | across) << 1);
      const std::uint64_t right = row & ((((row >> 1) & (row >> 2)) | across) >> 1);
      if (!(up | down | left | right)) continue;
      const int y = y0 + r - PAD;
      auto tryAll = [&](std::uint64_t bits, auto dir) {
        constexpr int direction = decltype(dir)::value;
        for (; bits; bits &= bits - 1) {
          const int x = __builtin_ctzll(bits);
          auto inKind = [&](int ox, int oy) {
            const int lx = x + LINE_PAIRS[direction].at[0][0] + ox;
            const int ly = y + LINE_PAIRS[direction].at[0][1] + oy;
            return lx >= x0 && lx < x0 + width && ly >= y0 && ly < y0 + height && (kind[ly] >> lx & 1) != 0;
          };
          if (confirmSwap<direction>(view, type, x, y, inKind, twoMakeALine)) return true;
        }
        return false;
      };
      if (tryAll(up, Toward<0>{}) || tryAll(down, Toward<1>{}) || tryAll(left, Toward<2>{}) ||
          tryAll(right, Toward<3>{}))
        return true;
    }
  }
  return false;
}

bool CombinationHintFinder::hasPossibleCombination(GameField* field, IDirectionRule* checkRule) {
  // Most boards show a plain line move in the kind masks: a positive answer
  // from them is final, anything else goes stone by stone. The masks need
  // no scope of the match finder.
  if (field == _combinationFinder->field() && checkRule == directionRules::RULE_EQUAL_TYPE::instance &&
      lineMoveByMasks(field)) {
#ifdef M3_COMPACT_BOARD_CHECK
    // The test build confirms every such answer the long way.
    CombinationFinder::Scope scope(*_combinationFinder);
    if (!anyMoveByStones(field, checkRule)) {
      std::fprintf(stderr, "kind masks show a move the board does not have\n");
      std::abort();
    }
#endif
    return true;
  }
  CombinationFinder::Scope scope(*_combinationFinder);
  return anyMoveByStones(field, checkRule);
}

bool CombinationHintFinder::kindMovesByMasks(GameField* field, bool squares) {
  CompactBoard& board = field->table()->compactBoard();
  const CombinationFinder::Area a = CombinationFinder::scopeArea();
  if (a.width <= 0 || a.height <= 0 || a.height > MAX_ROWS || a.x0 + a.width > board.width() ||
      a.y0 + a.height > board.height())
    return false;
  if (board.packedKind(0) && board.width() < 64) {
    packedKindMoves(board, squares);
#ifdef M3_COMPACT_BOARD_CHECK
    // The test build works the rows out one by one too (into a kept list:
    // a warm search still allocates nothing).
    static thread_local std::vector<std::uint64_t> packed;
    packed.assign(_moveRows.begin(), _moveRows.end());
    rowKindMoves(board, squares);
    if (packed != _moveRows) {
      std::fprintf(stderr, "packed kind moves differ from the row by row ones\n");
      std::abort();
    }
#endif
    return true;
  }
  rowKindMoves(board, squares);
  return true;
}

namespace {

// One kind's part of packedKindMoves. Bit p of a wide word: the place p of
// CompactBoard::packedKind's layout (rows `stride` bits apart, a spare bit
// after each; Fixed: the stride when known while compiling, else 0). From p
// the place ahead or across lies n bits on: up(k, n) holds at p what k holds
// at p - n, down(k, n) what it holds at p + n; a row's spare bit stops every
// pair that reaches past its end. Squares: a stone ahead and one across count
// only with their diagonal place.
//
// Every test is worked out at the place moved to, out of the kind one and two
// places to its left, right, above and below and on its diagonals. The tests
// of one line are shared by the two moves across it, and each is taken with
// the mover one place back (the kind itself shifted) rather than shifted back
// itself: `toward` gathers, at the place moved to, the movers of every kind,
// which packedKindMoves brings back to them once. The kind's words come in
// shifted one and two places each way (l: left, r: right, u: up, d: down)
// and, for squares, diagonally; Words is a wide word or its two halves.
template <bool Squares, class Words>
[[gnu::always_inline]] inline void gatherKindMoves(Words l1, Words l2, Words r1, Words r2, Words u1, Words u2,
                                                   Words d1, Words d2, Words upLeft, Words upRight, Words downLeft,
                                                   Words downRight, Words (&toward)[4]) {
  // Lines of three along the row and along the column without the place.
  const Words row = (l1 & l2) | (r1 & r2) | (l1 & r1);
  const Words column = (u1 & u2) | (d1 & d2) | (u1 & d1);
  // A stone ahead and one across, by corner.
  Words ul = u1 & l1;
  Words ur = u1 & r1;
  Words dl = d1 & l1;
  Words dr = d1 & r1;
  if constexpr (Squares) {
    ul &= upLeft;
    ur &= upRight;
    dl &= downLeft;
    dr &= downRight;
  }
  // TOP, BOTTOM, LEFT, RIGHT: the mover lies below, above, right and left of
  // the place moved to.
  toward[0] |= d1 & ((u1 & u2) | row | ul | ur);
  toward[1] |= u1 & ((d1 & d2) | row | dl | dr);
  toward[2] |= r1 & ((l1 & l2) | column | ul | dl);
  toward[3] |= l1 & ((r1 & r2) | column | ur | dr);
}

template <int Fixed, bool Squares>
[[gnu::always_inline]] inline void kindMovesOf(Wide k, int stride, Wide (&toward)[4]) {
  const int s = Fixed ? Fixed : stride;
  auto up = [](Wide r, int n) { return n < 128 ? r << n : Wide{0}; };
  auto down = [](Wide r, int n) { return n < 128 ? r >> n : Wide{0}; };
  const Wide none{0};
  gatherKindMoves<Squares>(k << 1, k << 2, k >> 1, k >> 2, up(k, s), up(k, 2 * s), down(k, s), down(k, 2 * s),
                           Squares ? up(k, s + 1) : none, Squares ? up(k, s - 1) : none,
                           Squares ? down(k, s - 1) : none, Squares ? down(k, s + 1) : none, toward);
}

// The same wide words as two halves in one vector register, for strides
// known while compiling: the tests' many words then stay in registers, each
// and / or one instruction.
// Lane 0 the low half.
using Lanes = unsigned long long __attribute__((vector_size(16)));
static_assert(std::endian::native == std::endian::little);

// {lane I, lane J} of r beside two zero lanes (2 and 3): GCC and clang
// spell the shuffle differently.
template <int I, int J>
[[gnu::always_inline]] inline Lanes lanesPicked(Lanes r) {
#if defined(__clang__)
  return __builtin_shufflevector(r, Lanes{0, 0}, I, J);
#else
  return __builtin_shuffle(r, Lanes{0, 0}, Lanes{I, J});
#endif
}

template <int N>
[[gnu::always_inline]] inline Lanes lanesUp(Lanes r) {
  static_assert(N > 0 && N < 64);
  return (r << N) | (lanesPicked<2, 0>(r) >> (64 - N));
}

template <int N>
[[gnu::always_inline]] inline Lanes lanesDown(Lanes r) {
  static_assert(N > 0 && N < 64);
  return (r >> N) | (lanesPicked<1, 2>(r) << (64 - N));
}

// kindMovesOf in the two halves.
template <int S, bool Squares>
[[gnu::always_inline]] inline void kindMovesOfLanes(Lanes k, Lanes (&toward)[4]) {
  Lanes upLeft{0, 0};
  Lanes upRight{0, 0};
  Lanes downLeft{0, 0};
  Lanes downRight{0, 0};
  if constexpr (Squares) {
    upLeft = lanesUp<S + 1>(k);
    upRight = lanesUp<S - 1>(k);
    downLeft = lanesDown<S - 1>(k);
    downRight = lanesDown<S + 1>(k);
  }
  gatherKindMoves<Squares>(lanesUp<1>(k), lanesUp<2>(k), lanesDown<1>(k), lanesDown<2>(k), lanesUp<S>(k),
                           lanesUp<2 * S>(k), lanesDown<S>(k), lanesDown<2 * S>(k), upLeft, upRight, downLeft,
                           downRight, toward);
}

// words: CompactBoard::packedKind's words by kind id.
template <int Fixed, bool Squares>
void packedKindsMoves(const Wide* words, std::uint64_t kinds, Wide all, int stride, Wide (&toward)[4]) {
  if constexpr (Fixed != 0) {
    Lanes area;
    std::memcpy(&area, &all, sizeof area);
    Lanes lanes[4] = {};
    // An id without a stone type has no words to ask (StoneType::byId); a
    // kind without places in the area adds nothing.
    static_assert(StoneType::COUNT < 63);
    for (kinds &= ((std::uint64_t{1} << (StoneType::COUNT + 1)) - 1) & ~std::uint64_t{1}; kinds; kinds &= kinds - 1) {
      Lanes k;
      std::memcpy(&k, words + __builtin_ctzll(kinds), sizeof k);
      kindMovesOfLanes<Fixed, Squares>(k & area, lanes);
    }
    for (std::size_t i = 0; i < 4; ++i) std::memcpy(&toward[i], &lanes[i], sizeof lanes[i]);
  } else {
    for (; kinds; kinds &= kinds - 1) {
      const int id = __builtin_ctzll(kinds);
      if (id < 1 || id > StoneType::COUNT) continue;
      if (const Wide k = words[id] & all) kindMovesOf<Fixed, Squares>(k, stride, toward);
    }
  }
}

// The rows y0 .. y0 + height of the wide words, four a row, into `out`.
template <int Fixed>
void packedRows(const Wide (&moves)[4], int y0, int height, int stride, std::uint64_t row, std::uint64_t* out) {
  const int s = Fixed ? Fixed : stride;
  Wide at[4];
  for (std::size_t i = 0; i < 4; ++i) at[i] = moves[i] >> (y0 * s);
  for (int y = 0; y < height; ++y, out += 4) {
    for (std::size_t i = 0; i < 4; ++i) {
      out[i] = static_cast<std::uint64_t>(at[i]) & row;
      at[i] >>= s;
    }
  }
}

#ifdef M3_COMPACT_BOARD_CHECK
// The moves of packedKindMoves kind by kind, each test shifted back to the
// mover on its own: the test build compares the gathered ones with these.
void kindMovesEach(Wide k, int s, const CompactBoard::PackedArea& area, Wide anyDiagonal, Wide (&moves)[4]) {
  auto up = [](Wide r, int n) { return n < 128 ? r << n : Wide{0}; };
  auto down = [](Wide r, int n) { return n < 128 ? r >> n : Wide{0}; };
  auto twoInRuns = [anyDiagonal](Wide one, Wide two, Wide side1, Wide side1far, Wide side2, Wide side2far, Wide diag1,
                                 Wide diag2) {
    const Wide lines = (one & two) | (side1 & side1far) | (side2 & side2far) | (side1 & side2);
    return lines | (one & ((side1 & (diag1 | anyDiagonal)) | (side2 & (diag2 | anyDiagonal))));
  };
  const Wide l1 = k << 1, l2 = k << 2, r1 = k >> 1, r2 = k >> 2;
  const Wide u1 = up(k, s), u2 = up(k, 2 * s), d1 = down(k, s), d2 = down(k, 2 * s);
  const Wide ul = up(k, s + 1), ur = up(k, s - 1), dl = down(k, s - 1), dr = down(k, s + 1);
  moves[0] |= k & up(twoInRuns(u1, u2, l1, l2, r1, r2, ul, ur), s);
  moves[1] |= k & down(twoInRuns(d1, d2, l1, l2, r1, r2, dl, dr), s);
  moves[2] |= k & area.notFirst & (twoInRuns(l1, l2, u1, u2, d1, d2, ul, dl) << 1);
  moves[3] |= k & area.notLast & (twoInRuns(r1, r2, u1, u2, d1, d2, ur, dr) >> 1);
}
#endif

}  // namespace

void CombinationHintFinder::packedKindMoves(CompactBoard& board, bool squares) {
  const CombinationFinder::Area a = CombinationFinder::scopeArea();
  const int s = board.packedStride();
  const CompactBoard::PackedArea& area = board.packedArea(a.x0, a.y0, a.width, a.height);
  const std::uint64_t kinds = board.kindsPresent();
  // The caller asked: the table packs.
  const Wide* words = board.packedKind(0);
  Wide toward[4] = {0, 0, 0, 0};
  // The usual boards shift by constants.
  if (s == 10)
    squares ? packedKindsMoves<10, true>(words, kinds, area.all, s, toward)
            : packedKindsMoves<10, false>(words, kinds, area.all, s, toward);
  else if (s == 9)
    squares ? packedKindsMoves<9, true>(words, kinds, area.all, s, toward)
            : packedKindsMoves<9, false>(words, kinds, area.all, s, toward);
  else
    squares ? packedKindsMoves<0, true>(words, kinds, area.all, s, toward)
            : packedKindsMoves<0, false>(words, kinds, area.all, s, toward);
  // Back to the movers; a row end's move along its row would wrap.
  const Wide moves[4] = {s < 128 ? toward[0] << s : Wide{0}, s < 128 ? toward[1] >> s : Wide{0},
                         (toward[2] << 1) & area.notFirst, (toward[3] >> 1) & area.notLast};
#ifdef M3_COMPACT_BOARD_CHECK
  {
    Wide each[4] = {0, 0, 0, 0};
    for (std::uint64_t left = kinds; left; left &= left - 1) {
      const StoneType* type = StoneType::byId(__builtin_ctzll(left));
      const Wide* packed = type ? board.packedKind(type) : nullptr;
      if (packed && (*packed & area.all))
        kindMovesEach(*packed & area.all, s, area, squares ? 0 : ~Wide{0}, each);
    }
    if (!std::equal(each, each + 4, moves)) {
      std::fprintf(stderr, "gathered packed kind moves differ from the kind by kind ones\n");
      std::abort();
    }
  }
#endif
  // Back to one word per row of the area, bits at the table's columns.
  _moveRows.resize(static_cast<std::size_t>(4 * a.height));
  const std::uint64_t row = (std::uint64_t{1} << board.width()) - 1;
  if (s == 10)
    packedRows<10>(moves, a.y0, a.height, s, row, _moveRows.data());
  else if (s == 9)
    packedRows<9>(moves, a.y0, a.height, s, row, _moveRows.data());
  else
    packedRows<0>(moves, a.y0, a.height, s, row, _moveRows.data());
}

void CombinationHintFinder::rowKindMoves(const CompactBoard& board, bool squares) {
  const CombinationFinder::Area a = CombinationFinder::scopeArea();
  const std::uint64_t area = (a.width >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << a.width) - 1) << a.x0;
  _moveRows.assign(static_cast<std::size_t>(4 * a.height), 0);
  std::uint64_t k[MAX_ROWS + 2 * PAD];
  for (int r = 0; r < PAD; ++r) k[r] = k[PAD + a.height + r] = 0;
  // Bit t: two of the runs ahead (`one`, `two` places on) and across
  // (`side1`, `side2` one place to either side) hold the kind, or the run
  // ahead or one across holds two. With `squares` the first of the run
  // ahead and one across only count with the place between them on the
  // diagonal (`diag1`, `diag2`); without, any diagonal will do.
  const std::uint64_t anyDiagonal = squares ? 0 : ~std::uint64_t{0};
  auto twoInRuns = [anyDiagonal](std::uint64_t one, std::uint64_t two, std::uint64_t side1, std::uint64_t side1far,
                                 std::uint64_t side2, std::uint64_t side2far, std::uint64_t diag1,
                                 std::uint64_t diag2) {
    const std::uint64_t lines = (one & two) | (side1 & side1far) | (side2 & side2far) | (side1 & side2);
    return lines | (one & ((side1 & (diag1 | anyDiagonal)) | (side2 & (diag2 | anyDiagonal))));
  };
  // Every kind a stone can have; a type outside them is in no mask and
  // gets the stone-by-stone search.
  for (std::uint64_t kinds = board.kindsPresent(); kinds; kinds &= kinds - 1) {
    const StoneType* type = StoneType::byId(__builtin_ctzll(kinds));
    const std::uint64_t* kind = type ? board.kindRows(type) : nullptr;
    if (!kind) continue;
    std::uint64_t any = 0;
    for (int y = 0; y < a.height; ++y) any |= k[PAD + y] = kind[a.y0 + y] & area;
    if (!any) continue;
    for (int r = PAD; r < PAD + a.height; ++r) {
      const std::uint64_t row = k[r];
      if (!row) continue;
      const std::uint64_t up = k[r - 1];
      const std::uint64_t down = k[r + 1];
      // TOP, BOTTOM, LEFT, RIGHT; the runs of the place moved to, not back.
      const std::uint64_t moves[4] = {
          row & twoInRuns(k[r - 2], k[r - 3], up << 1, up << 2, up >> 1, up >> 2, k[r - 2] << 1, k[r - 2] >> 1),
          row & twoInRuns(k[r + 2], k[r + 3], down << 1, down << 2, down >> 1, down >> 2, k[r + 2] << 1,
                          k[r + 2] >> 1),
          row & (twoInRuns(row << 1, row << 2, up, k[r - 2], down, k[r + 2], up << 1, down << 1) << 1),
          row & (twoInRuns(row >> 1, row >> 2, up, k[r - 2], down, k[r + 2], up >> 1, down >> 1) >> 1),
      };
      std::uint64_t* out = _moveRows.data() + 4 * (r - PAD);
      for (std::size_t i = 0; i < 4; ++i) out[i] |= moves[i];
    }
  }
}

void CombinationHintFinder::findCombinations(GameField* field, GameStone* stone, IDirectionRule* checkRule,
                                             CombinationList& result) {
  CombinationFinder::Scope scope(*_combinationFinder);
  movesOf(field, stone, checkRule, &result);
}

bool CombinationHintFinder::trySwap(GameStone* stone, const StoneType* type, signed char& canMatch,
                                    GameStone* partner, const Direction* direction, const Direction* back, int x,
                                    int y, IDirectionRule* checkRule, CombinationList* result,
                                    bool onlySimpleCombinations, bool kindsAllow) {
  CombinationFinder& finder = *_combinationFinder;
  // The last moves a swap there and back would leave.
  if (result) stone->lastMove = direction;
  bool found = false;
  if (kindsAllow || finder.mayMatchAround(type, x, y, back, checkRule)) {
    if (canMatch < 0) canMatch = stone->canMatch() ? 1 : 0;
    found = canMatch == 1 &&
            finder.searchAround(stone, type, x, y, stone, back, checkRule, result, result && onlySimpleCombinations);
  }
  if (result) partner->lastMove = back;
  return found;
}

bool CombinationHintFinder::movesOf(GameField* field, GameStone* stone, IDirectionRule* checkRule,
                                    CombinationList* result) {
  if (field != _combinationFinder->field()) return movesOnOtherBoard(field, stone, checkRule, result);
  const int x = stone->posX();
  const int y = stone->posY();
  if (const CombinationFinder::MoveTable* table = CombinationFinder::moveTable()) {
    const CombinationFinder::Area a = CombinationFinder::scopeArea();
    const auto dx = static_cast<unsigned>(x - a.x0);
    const auto dy = static_cast<unsigned>(y - a.y0);
    if (dx < static_cast<unsigned>(a.width) && dy < static_cast<unsigned>(a.height) &&
        (table->bits[dx + dy * a.stride] & CombinationFinder::PLACE_CELL))
      return movesInTable(table->bits, table->stones, table->types, static_cast<int>(dx + dy * a.stride), a.stride,
                          stone, checkRule, result);
  }
  const CombinationFinder::Place* own = CombinationFinder::scopedExtendedPlace(x, y);
  const unsigned ownBlocked = own ? own->swapBlocked : blockedTowards(field->getCell(x, y));
  const StoneType* type = stone->stoneType();
  const StoneEffect* effect = stone->effect();
  const bool isIceCream = type == StoneType::ICE_CREAM;
  const bool bonus = effect != StoneEffect::NONE && StoneEffect::isBonus(effect);
  signed char canMatch = -1;
  const bool equalType = checkRule == directionRules::RULE_EQUAL_TYPE::instance;
  // Asking whether a plain stone has a move: a direction the kinds rule out
  // needs nothing of the neighbour.
  const bool kindsFirst = !result && equalType && !isIceCream && !bonus;
  bool any = false;
  // Direction::NORMAL[i], (dx, dy) away; true when the search can stop.
  auto tryDirection = [&](auto index, int dx, int dy) {
    constexpr std::size_t i = decltype(index)::value;
    if (ownBlocked & (1u << i)) return false;
    const Direction* direction = Direction::NORMAL[i];
    const int nx = x + dx;
    const int ny = y + dy;
    if (_readTo >= 0) readAhead(nx + 3);
    if (kindsFirst && CombinationFinder::mayMatchInColumns(type, nx, ny, -dx, -dy) == 0) return false;
    const CombinationFinder::Place* near = CombinationFinder::scopedExtendedPlace(nx, ny);
    if (!near || (near->swapBlocked & (1u << opposite(i)))) return false;
    GameStone* nearStone = near->cell->isNull ? nullptr : near->stone;

    if (isIceCream || (bonus && nearStone && near->type == StoneType::ICE_CREAM && near->movable)) {
      if (iceCreamMove(stone, nearStone, direction, result)) {
        if (!result) return true;
        any = true;
      }
      return false;
    }

    if (!nearStone || !near->movable) return false;
    if (bonus && isBonus(stone, nearStone)) {
      if (!result) return true;
      stone->lastMove = direction;
      addBonus(stone, nearStone, *result);
      any = true;
      return false;
    }
    // Most trial swaps fail on the kinds around alone.
    // The any-move search reads the columns this looks at before asking.
    const int kinds = equalType ? CombinationFinder::mayMatchInColumns(type, nx, ny, -dx, -dy) : -1;
    if (kinds == 0) {
      if (result) {
        stone->lastMove = direction;
        nearStone->lastMove = Direction::NORMAL[opposite(i)];
      }
      return false;
    }
    if (trySwap(stone, type, canMatch, nearStone, direction, Direction::NORMAL[opposite(i)], nx, ny, checkRule, result,
                false, kinds == 1)) {
      if (!result) return true;
      any = true;
    }
    return false;
  };
  // TOP, BOTTOM, LEFT, RIGHT.
  if (tryDirection(std::integral_constant<std::size_t, 0>(), 0, -1)) return true;
  if (tryDirection(std::integral_constant<std::size_t, 1>(), 0, 1)) return true;
  if (tryDirection(std::integral_constant<std::size_t, 2>(), -1, 0)) return true;
  if (tryDirection(std::integral_constant<std::size_t, 3>(), 1, 0)) return true;
  return any;
}

bool CombinationHintFinder::movesInTable(const unsigned char* placeBits, GameStone* const* stones,
                                         const StoneType* const* types, int at, int stride, GameStone* stone,
                                         IDirectionRule* checkRule, CombinationList* result) {
  using F = CombinationFinder;
  const int x = stone->posX();
  const int y = stone->posY();
  const unsigned ownBlocked = placeBits[at] >> F::PLACE_BLOCKED_SHIFT;
  // The table has the type of the stone on its own place.
  const StoneType* type = stones[at] == stone ? types[at] : stone->stoneType();
  const bool isIceCream = type == StoneType::ICE_CREAM;
  const StoneEffect* effect = stone->effect();
  // Most stones carry no effect.
  const bool bonus = effect != StoneEffect::NONE && StoneEffect::isBonus(effect);
  signed char canMatch = -1;
  const bool equalType = checkRule == directionRules::RULE_EQUAL_TYPE::instance;
  const bool special = isIceCream || bonus;
  constexpr unsigned live = F::PLACE_STONE | F::PLACE_MOVABLE;
  constexpr unsigned iceCream = live | F::PLACE_ICE_CREAM;
  bool any = false;
  // Direction::NORMAL[i], `offset` away on the table, with the runs of the
  // kinds test `across` to both sides; true when the search can stop.
  auto tryDirection = [&](auto index, int offset, int across) {
    constexpr std::size_t i = decltype(index)::value;
    if (ownBlocked & (1u << i)) return false;
    const int near = at + offset;
    const unsigned bits = placeBits[near];
    if (!(bits & F::PLACE_CELL) || (bits & (1u << (F::PLACE_BLOCKED_SHIFT + opposite(i))))) return false;
    GameStone* nearStone = stones[near];
    const Direction* direction = Direction::NORMAL[i];

    if (special && (isIceCream || (bonus && (bits & iceCream) == iceCream))) {
      if (iceCreamMove(stone, nearStone, direction, result)) {
        if (!result) return true;
        any = true;
      }
      return false;
    }

    if ((bits & live) != live) return false;
    if (bonus && isBonus(stone, nearStone)) {
      if (!result) return true;
      stone->lastMove = direction;
      addBonus(stone, nearStone, *result);
      any = true;
      return false;
    }
    const Direction* back = Direction::NORMAL[opposite(i)];
    // Most trial swaps fail on the kinds around alone: the runs ahead and
    // on both sides across, not back.
    const int kinds = equalType ? (F::twoInRuns(types + near, type, offset, -across, across) ? 1 : 0) : -1;
    if (kinds == 0) {
      if (result) {
        stone->lastMove = direction;
        nearStone->lastMove = back;
      }
      return false;
    }
    if (trySwap(stone, type, canMatch, nearStone, direction, back, x + direction->x(), y + direction->y(), checkRule,
                result, false, kinds == 1)) {
      if (!result) return true;
      any = true;
    }
    return false;
  };
  // TOP, BOTTOM, LEFT, RIGHT.
  if (tryDirection(std::integral_constant<std::size_t, 0>(), -stride, 1)) return true;
  if (tryDirection(std::integral_constant<std::size_t, 1>(), stride, 1)) return true;
  if (tryDirection(std::integral_constant<std::size_t, 2>(), -1, stride)) return true;
  if (tryDirection(std::integral_constant<std::size_t, 3>(), 1, stride)) return true;
  return any;
}

bool CombinationHintFinder::iceCreamMove(GameStone* stone, GameStone* nearStone, const Direction* direction,
                                         CombinationList* result) {
  GameStone* partner = nullptr;
  const ExplosionEffect* effect = ExplosionEffect::ICE_CREAM_ROLL;
  if (nearStone && isIceCreamSuper(stone, nearStone)) {
    partner = nearStone;
    effect = ExplosionEffect::ICE_CREAM_SUPER;
  } else if (nearStone && isIceCreamBonus(stone, nearStone)) {
    partner = nearStone;
    effect = ExplosionEffect::ICE_CREAM_ROLL_BONUS;
  } else if (!result) {
    bool wouldDuplicate = false;
    return _combinationFinder->iceCreamMergeTarget(stone, direction, wouldDuplicate) || wouldDuplicate;
  } else {
    auto merged = _combinationFinder->getIceCreamMergeStoneByDirection(stone, direction);
    if (!merged) return false;
    // A new duplicate has no other owner.
    if (merged.use_count() == 1) _duplicates.push_back(merged);
    partner = merged.get();
  }
  if (!result) return true;
  _partners.assign(1, partner);
  auto combination = _combinationFinder->makeCombination(stone, direction, &_partners, nullptr, effect);
  combination->isSuper(true);
  result->push_back(std::move(combination));
  return true;
}

unsigned CombinationHintFinder::blockedTowards(const GameCell* cell) {
  unsigned blocked = 0;
  for (std::size_t i = 0; cell && i < Direction::NORMAL.size(); ++i)
    if (cell->swapBlocked(Direction::NORMAL[i])) blocked |= 1u << i;
  return blocked;
}

// The same search on a board the match finder is not bound to: cells are
// read from that board, the trial search walks the finder's own.
bool CombinationHintFinder::movesOnOtherBoard(GameField* field, GameStone* stone, IDirectionRule* checkRule,
                                              CombinationList* result) {
  const int x = stone->posX();
  const int y = stone->posY();
  GameCell* own = field->getCell(x, y);
  bool any = false;
  for (const Direction* direction : Direction::NORMAL) {
    if (own && own->swapBlocked(direction)) continue;
    const int nx = x + direction->x();
    const int ny = y + direction->y();
    GameCell* near = cellIn(field, nx, ny);
    if (iceCreamAvailable(stone, near, direction)) {
      if (iceCreamMove(stone, stoneOf(near), direction, result)) {
        if (!result) return true;
        any = true;
      }
      continue;
    }
    if (!nearAvailable(near, direction)) continue;
    GameStone* partner = near->getStone().get();
    if (isBonus(stone, partner)) {
      if (!result) return true;
      stone->lastMove = direction;
      addBonus(stone, partner, *result);
      any = true;
      continue;
    }
    signed char canMatch = -1;
    if (trySwap(stone, stone->stoneType(), canMatch, partner, direction, Direction::invert(direction), nx, ny,
                checkRule, result, false)) {
      if (!result) return true;
      any = true;
    }
  }
  return any;
}

void CombinationHintFinder::findCombinationsRandomStones(GameField* field, GameStone* stone,
                                                         CombinationList& result) {
  CombinationFinder::Scope scope(*_combinationFinder);
  const int x = stone->posX();
  const int y = stone->posY();
  GameCell* own = cellIn(field, x, y);
  if (!own) own = field->getCell(x, y);
  const StoneType* type = stone->stoneType();
  signed char canMatch = -1;
  for (const Direction* direction : Direction::NORMAL) {
    if (own && own->swapBlocked(direction)) continue;
    const int nx = x + direction->x();
    const int ny = y + direction->y();
    GameCell* near = cellIn(field, nx, ny);
    if (!nearAvailable(near, direction)) continue;
    trySwap(stone, type, canMatch, near->getStone().get(), direction, Direction::invert(direction), nx, ny,
            randomStonesRule(), &result, true);
  }
}

void CombinationHintFinder::addBonus(GameStone* stone, GameStone* near, CombinationList& result) {
  _partners.assign(1, near);
  auto combination = _combinationFinder->makeCombination(stone, stone->lastMove, &_partners, nullptr);
  combination->isSuper(true);
  result.push_back(std::move(combination));
}

bool CombinationHintFinder::isIceCreamSuper(const GameStone* one, const GameStone* two) {
  if (one->effect() == StoneEffect::ICE_CREAM)
    return (two->effect() == StoneEffect::SUPER || two->effect() == StoneEffect::ICE_CREAM) && two->notBlocked();
  return one->effect() == StoneEffect::SUPER && two->effect() == StoneEffect::ICE_CREAM;
}

bool CombinationHintFinder::isIceCreamBonus(const GameStone* one, const GameStone* two) {
  if (one->effect() == StoneEffect::ICE_CREAM && isFiveBonus(two->effect()) && two->notBlocked()) return true;
  return two->effect() == StoneEffect::ICE_CREAM && isFiveBonus(one->effect());
}

bool CombinationHintFinder::nearAvailable(const GameCell* near, const Direction* direction) {
  if (!near || near->isNull) return false;
  const GameStone* stone = near->getStone().get();
  return stone && stone->isMovable() && !near->swapBlocked(Direction::invert(direction));
}

bool CombinationHintFinder::isBonus(const GameStone* stone, const GameStone* near) {
  if (stone->effect() == StoneEffect::SUPER && StoneType::isRegular(near->getStoneType())) return true;
  return StoneEffect::isBonus(stone->effect()) && StoneEffect::isBonus(near->effect()) &&
         near->stoneType() != StoneType::SWIPE;
}

bool CombinationHintFinder::iceCreamAvailable(const GameStone* stone, const GameCell* near,
                                              const Direction* direction) {
  if (!near || near->swapBlocked(Direction::invert(direction))) return false;
  if (stone->stoneType() == StoneType::ICE_CREAM) return true;
  if (!StoneEffect::isBonus(stone->effect())) return false;
  const GameStone* nearStone = stoneOf(near);
  return nearStone && nearStone->stoneType() == StoneType::ICE_CREAM && nearStone->isMovable();
}

bool CombinationHintFinder::isSuper(const GameStone* stone) { return stone->effect() == StoneEffect::SUPER; }
bool CombinationHintFinder::isIceCream(const GameStone* stone) { return stone->effect() == StoneEffect::ICE_CREAM; }
bool CombinationHintFinder::isBomb(const GameStone* stone) { return stone->effect() == StoneEffect::BOMB; }
bool CombinationHintFinder::isLine(const GameStone* stone) {
  return stone->effect() == StoneEffect::HORIZONTAL || stone->effect() == StoneEffect::VERTICAL;
}
bool CombinationHintFinder::isSquare(const GameStone* stone) { return stone->effect() == StoneEffect::SQUARE; }
bool CombinationHintFinder::isDiagonal(const GameStone* stone) { return stone->effect() == StoneEffect::DIAGONAL; }
bool CombinationHintFinder::isBonusStone(const GameStone* stone) { return isFiveBonus(stone->effect()); }

}  // namespace vantrel::game
