// The board screen around a demo board on the headless engine: the wand's
// button pressed and a stone tapped by scripted touches take the stone and
// one wand, as in the window.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "apps/m3/BoardGraphics.h"
#include "apps/m3/BoardScene.h"
#include "apps/m3/BoardScreenScene.h"
#include "apps/m3/ContentPack.h"
#include "apps/m3/HeadlessGame.h"
#include "display/core/Lumen.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/text/TextField.h"
#include "host/headless/HeadlessEngine.h"
#include "pollek/booster/PollekBoosterController.h"
#include "pollek/ui/field/PollekGameFieldUI.h"
#include "vantrel/DataSources.h"
#include "vantrel/app/GameResizer.h"
#include "vantrel/booster/BoosterButton.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/ui/field/interfaces/IBoostersPanel.h"

namespace {

// Runs the whole path from touch to stock: load the screen, lay a board over it, let it settle,
// press the wand's button, tap a stone, then compare the field, the user's record and the shown
// counts. The inner blocks fix the order of teardown: the board scene goes before screen.close(),
// and the screen, game and graphics go before the stage is released.
TEST(BoardScreenTouch, TheWandPressedThenAStoneTappedTakesTheStoneAndOneWand) {
  constexpr int W = m3::BoardScreenScene::WIDTH, H = m3::BoardScreenScene::HEIGHT;
  host::headless::HeadlessEngine engine({W, H});
  auto root = std::make_shared<lumen::display::Sprite>();
  auto lumen = std::make_shared<lumen::core::Lumen>(root);
  lumen->stage()->stageWidth = static_cast<float>(W);
  lumen->stage()->stageHeight = static_cast<float>(H);
  auto* repository = vantrel::domain::M3Repository::getInstance();
  repository->setStage(lumen->stage());
  repository->resizer()->resize(W, H);
  {
    m3::BoardScreenScene screen(M3_TEST_CONTENT_DIR);
    // Readiness comes only as the engine steps. The limit of 300 turns a load that never finishes
    // into a failed assertion instead of a hang.
    for (int i = 0; i < 300 && !m3::BoardScreenScene::ready(); ++i) engine.step();
    ASSERT_TRUE(m3::BoardScreenScene::ready());
    m3::BoardGraphics graphics(M3_TEST_CONTENT_DIR);
    m3::ContentPack pack(M3_TEST_CONTENT_DIR);
    auto level = pack.load(1);
    m3::HeadlessGame::prepare(*level);
    m3::HeadlessGame game(*level, 1, 3);
    auto holder = std::make_shared<lumen::display::Sprite>();
    root->addChild(holder);
    screen.open(game, *root, level.get(), 1);
    // The board's 7 x 7 section centred on the screen's anchor, unscaled.
    const auto anchor = screen.anchor();
    // Seven cells of 64 are 448 wide, so moving back by half, 7 * 32 = 224, puts the section's
    // middle on the anchor.
    holder->x(anchor.x - 7 * 32);
    holder->y(anchor.y - 7 * 32);
    {
      m3::BoardScene scene(game, *holder, 0, 0);
      scene.enterPlay();
      // The board has to be at rest before the first touch, both in the game's logic and in the
      // scene's animation.
      for (int i = 0; i < 600 && (game.busy() || scene.animating()); ++i) engine.step();
      ASSERT_FALSE(game.busy());
      EXPECT_EQ(screen.shownCount("wand"), m3::BoardScreenScene::STOCK);

      // A step follows both the press and the release, so the engine handles them in separate
      // frames, as with a real finger.
      auto tap = [&](float x, float y) {
        engine.pointerDown(x, y);
        engine.step();
        engine.pointerUp(x, y);
        engine.step();
      };
      auto* button = screen.screen()->boostersPanel()->getBoosterButton("wand");
      ASSERT_NE(button, nullptr);
      // Bounds are taken in stage coordinates, the space the scripted touches use here.
      const auto box = button->getBounds(lumen->stage());
      tap(box.x + box.width / 2, box.y + box.height / 2);
      ASSERT_TRUE(game.boosters->isHandler()) << "the press chose the wand";
      EXPECT_EQ(game.boosters->currentBooster().value_or(""), "wand");

      // Kept by pointer, because another stone may stand in this cell afterwards; the check below
      // looks for this very stone in every cell.
      const vantrel::game::GameStonePtr stone = game.field->getStone(3, 3);
      ASSERT_TRUE(stone && stone->stoneType()->regular);
      // The centre of cell (3, 3) is 3 * 64 + 32 = 224 on both axes, the middle of the section,
      // converted from the holder's space to the stage's.
      const auto at = holder->localToGlobal(foundation::geom::Point(3 * 64 + 32, 3 * 64 + 32));
      tap(at.x, at.y);
      // Waits for both the booster to finish and the field to settle, since the counts and cells
      // are read right after.
      for (int i = 0; i < 2000 && (game.boosters->isHandler() || game.busy()); ++i) engine.step();
      EXPECT_FALSE(game.boosters->isHandler()) << "the wand's work is done";
      for (int y = 0; y < game.field->height(); ++y)
        for (int x = 0; x < game.field->width(); ++x) EXPECT_NE(game.field->getStone(x, y), stone) << x << "," << y;
      EXPECT_EQ(game.movesUsed(), 0) << "a booster is no move";
      // The stock is checked in three places, the user's record, the screen's count and the
      // button's text, and the paw's count shows that no other booster was charged.
      EXPECT_EQ(repository->user()->boosters()->getCount("wand"), m3::BoardScreenScene::STOCK - 1);
      EXPECT_EQ(screen.shownCount("wand"), m3::BoardScreenScene::STOCK - 1);
      ASSERT_TRUE(button->tfCount);
      EXPECT_EQ(button->tfCount->text(), std::to_string(m3::BoardScreenScene::STOCK - 1));
      EXPECT_EQ(screen.shownCount("paw"), m3::BoardScreenScene::STOCK);
    }
    screen.close();
  }
  // The repository comes from getInstance() and outlives this test, so it must let go of the stage
  // before the stage's owner is disposed.
  repository->setStage(nullptr);
  lumen->dispose();
}

}  // namespace
