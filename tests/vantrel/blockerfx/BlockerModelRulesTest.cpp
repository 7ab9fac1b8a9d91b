// What the model keeps of a blocker hit without any view: the ink element's
// break restarts its cell's soaking count, and the prepare delay is worked
// out from the entries alone.
#include <gtest/gtest.h>

#include <memory>

#include "apps/m3/ContentPack.h"
#include "apps/m3/HeadlessGame.h"
#include "inject/Injector.h"
#include "vantrel/DataSources.h"
#include "vantrel/game/Exploder.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/PrepareEffect.h"
#include "vantrel/game/PrepareEffectData.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/graphics/EffectsConfiguration.h"
#include "vantrel/graphics/effects/BlockerHitEffect.h"

namespace {

using namespace vantrel::game;

// Explodes the same stone several times through the real Exploder, resetting its level and its
// cell's count before each hit.
TEST(BlockerModelRules, ABrokenInkElementRestartsItsCellsCount) {
  m3::ContentPack pack(M3_TEST_CONTENT_DIR);
  auto source = pack.load(46);
  m3::HeadlessGame::prepare(*source);
  m3::HeadlessGame game(*source, 46, 1);
  // The stone and its cell are looked up only once the board has come to rest, so that the
  // position read below is its final one.
  game.settle();
  GameField& field = *game.field;
  GameStonePtr inked;
  // Both loops also stop on a found stone, so the first ink element in row order is kept.
  for (int y = 0; y < field.height() && !inked; ++y)
    for (int x = 0; x < field.width() && !inked; ++x)
      if (const GameStonePtr& stone = field.getStone(x, y); stone && stone->inkElementLevel > 0) inked = stone;
  ASSERT_TRUE(inked) << "level 46 starts with an ink element";
  GameCell* cell = field.getCell(inked->posX(), inked->posY());
  struct Case {
    int elementLevel;
    int counterAfter;
  } cases[] = {{2, 0}, {1, 0}};
  // Covers a break that leaves a layer (2 to 1) and one that takes the last (1 to 0). The count
  // starts at 1 each time, so the expected 0 can come only from the hit.
  for (const Case& c : cases) {
    inked->inkElementLevel = c.elementLevel;
    cell->inkCounter = 1;
    auto explosion = std::make_shared<Explosion>(inked);
    game.injector->getInstance<Exploder>()->explodeStone(explosion, true);
    EXPECT_EQ(inked->inkElementLevel, c.elementLevel - 1);
    EXPECT_EQ(cell->inkCounter, c.counterAfter) << "element level " << c.elementLevel;
  }
  // A hit on another layer leaves the count.
  inked->inkElementLevel = 0;
  // With the ink level at 0 and amber at 1, the hit has an amber layer to take and no ink layer.
  // The count staying at 1 ties the restart to the ink element alone.
  inked->amberLevel = 1;
  cell->inkCounter = 1;
  game.injector->getInstance<Exploder>()->explodeStone(std::make_shared<Explosion>(inked), true);
  EXPECT_EQ(cell->inkCounter, 1);
}

// The delay is a sum over the entries: sand 2 and net 2 give two break times, while an entry that
// shows no break, such as amber 7 or net 3, adds nothing. Hidden amber adds 0 but hidden ink a
// full break time, matching what the view plays for them.
TEST(BlockerModelRules, ThePrepareDelayIsTheBreakTimesOfTheEntries) {
  vantrel::graphics::EffectsConfiguration table;
  table.initialise();
  constexpr float BREAK = vantrel::graphics::effects::BlockerHitEffect::BREAK_TIME;
  struct Entry {
    const PrepareEffect* effect;
    int level;
    bool hide;
  };
  struct Case {
    const char* what;
    std::vector<Entry> entries;
    float delay;
  } cases[] = {
      {"none", {}, 0},
      {"amber 3", {{PrepareEffect::AMBER, 3, false}}, BREAK},
      {"amber 7 shows nothing", {{PrepareEffect::AMBER, 7, false}}, 0},
      {"hidden amber", {{PrepareEffect::AMBER, 3, true}}, 0},
      {"net 1", {{PrepareEffect::NET, 1, false}}, BREAK},
      {"net 3", {{PrepareEffect::NET, 3, false}}, 0},
      {"hidden ink still breaks", {{PrepareEffect::INK_ELEMENT, 1, true}}, BREAK},
      {"sand then net", {{PrepareEffect::SAND, 2, false}, {PrepareEffect::NET, 2, false}}, 2 * BREAK},
      {"trigger", {{PrepareEffect::TRIGER, 1, false}}, 0},
  };
  for (const Case& c : cases) {
    Explosion explosion(std::make_shared<GameStone>(StoneType::RED, 1, 1));
    // The entries are added without their hide flag, which is filled in by index below; this
    // relies on the explosion keeping them in the order they were added.
    for (const Entry& e : c.entries) explosion.addPrepareEffect(e.effect, e.level);
    // The list may be null, as it can be for the row without entries, so it is tested before use.
    if (const auto* added = explosion.prepareEffects())
      for (std::size_t i = 0; i < added->size(); ++i) (*added)[i]->hide = c.entries[i].hide;
    EXPECT_FLOAT_EQ(table.getPrepareEffectDelay(explosion), c.delay) << c.what;
  }
}

}  // namespace
