/*
 * Checks how the area filter narrows a list of candidate items to the kinds that would not join
 * like stones around a cell. The first tests draw small boards and compare the names that pass, by
 * way of a helper that builds level, generator and filter afresh per call. Other tests call the
 * filter directly where stone levels or a reused result list matter. The last test fills boards
 * from seeds and holds the filter to an expectation put together from separate window queries on a
 * second filter. Entries are added before the level is started, because starting builds the groups
 * from the balance.
 */
#include <gtest/gtest.h>

#include <random>

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/stoneGenerators/StoneGeneratorAreaFilter.h"
#include "vantrel/stonegen/GeneratorFixture.h"

namespace stonegentest {

// The fixture's start creates the generator through the injector's instantiateUnmapped and not
// with new, so the type is declared to the reflection layer here, with a constructor that takes no
// arguments.
INJECT_EXTERNAL_CLASS(SquareGenerator, "stonegentest.SquareGenerator",
                      "com.tramlo.vantrel.game.stoneGenerators.StoneGenerator", nullptr)
    .ctor<>();

namespace {

// The kinds of the candidates that pass at (x, y), for a board drawn with
// the cell to fill as '?'.
std::string passing(std::initializer_list<std::string> rows, bool squares, bool unique,
                    const std::vector<EntryPtr>& entries, int atX = -1, int atY = -1) {
  GenLevel level;
  level.draw(rows);
  for (const EntryPtr& e : entries) level.add(e);
  StoneGenerator& generator = squares ? level.start<SquareGenerator>() : level.start();
  int x = 0, y = 0, row = 0;
  for (const std::string& r : rows) {
    // The column is the character's index and the row is the string's, so {"B", "B", "?", "."}
    // gives the cell (0, 2). Without a mark the cell stays (0, 0).
    if (std::size_t at = r.find('?'); at != std::string::npos) {
      x = static_cast<int>(at);
      y = row;
    }
    ++row;
  }
  // An explicit cell wins over the mark. It lets a test ask about a cell that holds a stone, which
  // '?' cannot show. atX alone decides, so atY must be given with it.
  if (atX >= 0) {
    x = atX;
    y = atY;
  }
  StoneGeneratorAreaFilter filter(generator);
  StoneGeneratorAreaFilter::ItemRefs candidates;
  // The pointers are borrowed from the group, which keeps the items alive for the whole call. They
  // stand in the order the entries were added, and the expected strings rely on that order.
  for (const auto& item : generator.commonGroup()->stoneGeneratorItems()) candidates.push_back(item.get());
  std::string kinds;
  for (StoneGeneratorItem* item : filter.filterStoneTypesByNeighbours(x, y, candidates, unique)) {
    if (!kinds.empty()) kinds += ' ';
    kinds += item->config()->stoneType->name();
  }
  return kinds;
}

std::vector<EntryPtr> colours() {
  return {entry(StoneType::RED), entry(StoneType::GREEN), entry(StoneType::BLUE)};
}

// Two like stones in line beside the cell, or one on either side, bar their kind, while a single
// one does not. In "both axes" the column bars green and the row bars red, which leaves blue.
TEST(StoneGeneratorAreaFilter, LinesAndSquaresOfTheNeighbours) {
  struct Case {
    const char* name;
    std::initializer_list<std::string> rows;
    bool squares;
    const char* passes;
  } cases[] = {
      {"two on the left", {"RR?.."}, false, "green blue"},
      {"one on each side", {"R?R.."}, false, "green blue"},
      {"two on the right", {"..?BB"}, false, "red green"},
      {"a single neighbour", {".R?.."}, false, "red green blue"},
      {"column above", {"B", "B", "?", "."}, false, "red green"},
      {"column below", {"?", "G", "G"}, false, "red blue"},
      {"both axes", {"..G..", "..G..", "RR?..", "....."}, false, "blue"},
      {"no square test", {"RR.", "G?.", "..."}, false, "red green blue"},
      {"upper left block", {"RR.", "G?.", "..."}, true, "green blue"},
      {"upper right block", {".BB", ".?R", "..."}, true, "red green"},
      {"lower right block", {"...", ".?G", ".GR"}, true, "red blue"},
      {"square skipped when the column already gave a pair", {"R.", "RR", "?."}, true, "green blue"},
      {"blockers and nulls never count", {"NN?##", "....."}, false, "red green blue"},
  };
  for (const Case& c : cases) EXPECT_EQ(passing(c.rows, c.squares, false, colours()), c.passes) << c.name;
  // The red already standing on the cell is not its own neighbour.
  EXPECT_EQ(passing({"R", "R", "."}, false, false, colours(), 0, 1), "red green blue");
}

// Glass is compared by kind and level. Two stones of level 2 flank the cell, so the level 2
// candidate drops out and level 1 passes. This holds if such glass can match at all, so the
// board's own stone is asked and either answer has its expectation.
TEST(StoneGeneratorAreaFilter, LevelsSeparateKindsThatAreNotRegular) {
  GenLevel level;
  level.draw({"._."});
  auto glass1 = level.add(entry(StoneType::GLASS));
  auto glass2 = level.add(entry(StoneType::GLASS));
  glass2->level = 2;
  level.add(entry(StoneType::RED));
  StoneGenerator& generator = level.start();
  for (int x : {0, 2}) {
    auto stone = std::make_shared<GameStone>(StoneType::GLASS, x, 0);
    stone->setLevel(2);
    level.place(x, 0, stone);
  }
  StoneGeneratorAreaFilter filter(generator);
  StoneGeneratorAreaFilter::ItemRefs candidates{level.item(0), level.item(1), level.item(2)};
  StoneGeneratorAreaFilter::ItemRefs& result = filter.filterStoneTypesByNeighbours(1, 0, candidates, false);
  if (level.field->getStone(0, 0)->canMatch()) {
    ASSERT_EQ(result.size(), 2u);
    EXPECT_EQ(result[0], level.item(0)) << "glass of level 1 still passes";
    EXPECT_EQ(result[1], level.item(2));
  } else {
    EXPECT_EQ(result.size(), 3u) << "glass that cannot match never counts";
  }
}

// With unique set, one like stone among the eight cells around is enough to bar a kind. If that
// leaves no candidate, the call answers as it would without unique.
TEST(StoneGeneratorAreaFilter, UniqueAvoidsAnyLikeNeighbourElseFallsBackToLines) {
  EXPECT_EQ(passing({"...", ".?.", "..R"}, false, true, colours()), "green blue");
  EXPECT_EQ(passing({"RG.", ".?.", "..B"}, false, true, colours()), "red green blue")
      << "every kind is next to the cell: the ordinary filter answers";
  EXPECT_EQ(passing({"RRG", ".?.", "..B"}, false, true, colours()), "red green blue")
      << "the line filter looks only along the row and column";
  // The cell is (2, 1), so red at (1, 1) and blue at (2, 2) touch it. Green at (0, 2) is two
  // columns away and passes.
  EXPECT_EQ(passing({"...", "RR?", "G.B"}, false, true, colours()), "green");
}

// The result is a reference to a list, and the second call gets that same list as its input. A
// filter that emptied its result before reading the candidates would lose blue, the one kind left
// between RR and GG.
TEST(StoneGeneratorAreaFilter, ResultFedBackAsCandidates) {
  GenLevel level;
  level.draw({"RR?GG"});
  for (const EntryPtr& e : colours()) level.add(e);
  StoneGenerator& generator = level.start();
  StoneGeneratorAreaFilter filter(generator);
  StoneGeneratorAreaFilter::ItemRefs candidates{level.item(0), level.item(1), level.item(2)};
  StoneGeneratorAreaFilter::ItemRefs& first = filter.filterStoneTypesByNeighbours(2, 0, candidates, false);
  ASSERT_EQ(first.size(), 1u);
  StoneGeneratorAreaFilter::ItemRefs& again = filter.filterStoneTypesByNeighbours(2, 0, first, true);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0], level.item(2));
}

// The filter reads each neighbour once per call; it must exclude exactly the
// kinds that the windows, each selected from the board on its own, give.
TEST(StoneGeneratorAreaFilter, AgreesWithWindowsSelectedFromTheBoard) {
  for (bool squares : {false, true})
    for (unsigned seed = 1; seed <= 6; ++seed) {
      GenLevel level;
      level.draw({"......", "......", "......", "......", "......", "......"});
      for (const EntryPtr& e : colours()) level.add(e);
      level.add(entry(StoneType::GLASS));
      level.add(entry(StoneType::GLASS))->level = 2;
      StoneGenerator& generator = squares ? level.start<SquareGenerator>() : level.start();
      std::mt19937 draw(seed);
      const StoneType* kinds[] = {StoneType::RED, StoneType::GREEN, StoneType::BLUE, StoneType::GLASS,
                                  StoneType::CHEST, StoneType::EMPTY};
      for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 6; ++y) {
          const unsigned roll = draw() % 9;
          if (roll >= 6) continue;
          auto stone = std::make_shared<GameStone>(kinds[roll], x, y);
          // Glass of two levels, and now and then a stone already spent.
          if (kinds[roll] == StoneType::GLASS) stone->setLevel(1 + static_cast<int>(draw() % 2));
          // This comes after the glass level so that 0 overrides it.
          if (draw() % 12 == 0) stone->setLevel(0);
          level.place(x, y, stone);
        }
      level.field->getCell(static_cast<int>(draw() % 6), static_cast<int>(draw() % 6))->isNull = true;
      StoneGeneratorAreaFilter filter(generator);
      StoneGeneratorAreaFilter reference(generator);
      StoneGeneratorAreaFilter::ItemRefs candidates;
      for (const auto& item : generator.commonGroup()->stoneGeneratorItems()) candidates.push_back(item.get());
      for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 6; ++y)
          for (bool unique : {false, true}) {
            std::vector<StoneGeneratorFilterType> excluded;
            // The upper bounds are exclusive: from x - 1 to x + 2 in one row covers three cells
            // with the cell to fill in the middle. The return value tells whether the window gave
            // a pair, which decides below if narrower windows are tried.
            auto window = [&](int x0, int y0, int x1, int y1, int minCount) {
              vantrel::game::selector::Area area(x0, y0, x1, y1);
              auto& pairs = reference.getFilterTypeByArea(area, minCount, x, y);
              // Copied at once, because the query returns a reference that the next query may
              // refill.
              excluded.insert(excluded.end(), pairs.begin(), pairs.end());
              return !pairs.empty();
            };
            auto passing = [&](const StoneGeneratorAreaFilter::ItemRefs& from) {
              StoneGeneratorAreaFilter::ItemRefs kept;
              for (StoneGeneratorItem* item : from) {
                bool out = false;
                for (const auto& pair : excluded)
                  out = out || (item->config()->stoneType == pair.stoneType &&
                                (pair.stoneType->regular || item->config()->level == pair.level));
                if (!out) kept.push_back(item);
              }
              return kept;
            };
            StoneGeneratorAreaFilter::ItemRefs expected;
            if (unique) {
              window(x - 1, y - 1, x + 2, y + 2, 1);
              expected = passing(candidates);
              // The pairs of the unique pass must go. Left in, they would bar the same kinds again
              // and the fallback to the line rules would come out empty too.
              excluded.clear();
            }
            if (expected.empty()) {
              // The four flags start as true so that a hit in a centred window counts for both of
              // its sides. The outer windows are asked when the centred one finds nothing.
              bool left = true, right = true, up = true, down = true;
              if (!window(x - 1, y, x + 2, y + 1, 2)) {
                left = window(x - 2, y, x, y + 1, 2);
                right = window(x + 1, y, x + 3, y + 1, 2);
              }
              if (!window(x, y - 1, x + 1, y + 2, 2)) {
                up = window(x, y - 2, x + 1, y, 2);
                down = window(x, y + 1, x + 1, y + 3, 2);
              }
              // A block is looked at when neither of the two sides it touches gave a pair. A
              // centred hit in the row sets left and right, and since each block touches one of
              // them, no block is tried then.
              if (squares) {
                if (!up && !left) window(x - 1, y - 1, x + 1, y + 1, 2);
                if (!up && !right) window(x, y - 1, x + 2, y + 1, 2);
                if (!left && !down) window(x - 1, y, x + 1, y + 2, 2);
                if (!right && !down) window(x, y, x + 2, y + 2, 2);
              }
              expected = passing(candidates);
            }
            EXPECT_EQ(filter.filterStoneTypesByNeighbours(x, y, candidates, unique), expected)
                << "seed " << seed << " at " << x << "," << y << (unique ? " unique" : "") << (squares ? " squares" : "");
          }
    }
}

}  // namespace
}  // namespace stonegentest
