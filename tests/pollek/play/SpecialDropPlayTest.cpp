// Level 73's special drop sources as a level author may first write them: the
// cell behind the poly source left out of the board, and the sources' stone
// entries without "level". The seeded player must still reach the level's end
// within its moves, no source may put a stone without a level on the board,
// and a source keeps every kind it lists.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "foundation/misc/JsonCodec.h"
#include "pollek/support/Replays.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/stoneGenerators/StoneGenerator.h"
#include "vantrel/game/stoneGenerators/StoneGeneratorGroup.h"
#include "vantrel/game/stones/StoneInfo.h"

namespace playtest {
namespace {

using foundation::Value;
using vantrel::misc::JsonCodec;

std::shared_ptr<vantrel::DataSources> level73Variant(bool nullBehind, bool withoutLevels) {
  std::ifstream in(demoLevelFile(73), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  Value data = JsonCodec::jsonDecode(text.str());
  if (nullBehind)
    for (const Value& cell : data["schema"]["cells"].asArray())
      if (cell["x"].toInt() == 2 && cell["y"].toInt() == 0)
        cell.asMap().set("cfg", Value::map({{FieldTable::IS_NULL_CELL, true}}));
  if (withoutLevels)
    for (const auto& [key, arrow] : data["balance"]["specialArrows"].asMap())
      for (const Value& stone : arrow["stones"].asArray()) stone.asMap().erase("level");
  auto level = std::make_shared<vantrel::DataSources>();
  level->parseData(*JsonCodec::jsonEncode(data));
  m3::HeadlessGame::prepare(*level);
  return level;
}

TEST(SpecialDropPlay, SourcesBelowANullCellAndWithoutLevelsLetTheLevelEnd) {
  struct Case {
    bool nullBehind;
    bool withoutLevels;
    int seed;
  };
  for (const Case& c : {Case{true, false, 1}, Case{false, true, 1}, Case{true, true, 5}}) {
    SCOPED_TRACE(testing::Message() << "null behind " << c.nullBehind << ", without levels " << c.withoutLevels);
    auto level = level73Variant(c.nullBehind, c.withoutLevels);
    int dead = 0;
    std::size_t kinds = 0;
    const Game game = play(*level, 73, c.seed, 40, [&](PlayedLevel& played, int) {
      using vantrel::game::stoneGenerators::StoneGenerator;
      if (auto* source = played.injector->getInstance<StoneGenerator>()->getSpecialCellGeneratorGroup(2, 1, false))
        kinds = source->stoneGeneratorItems().size();
      GameField& field = *played.field;
      for (int y = 0; y < field.height(); ++y)
        for (int x = 0; x < field.width(); ++x)
          if (const GameStonePtr& stone = field.getStone(x, y); stone && stone->getInfo()->isDestroyed()) ++dead;
    });
    EXPECT_NE(game.status, 0);
    EXPECT_EQ(dead, 0);
    EXPECT_EQ(kinds, 2u) << "the poly source drops red and blue";
  }
}

}  // namespace
}  // namespace playtest
