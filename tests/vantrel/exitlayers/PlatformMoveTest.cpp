// A platform moves a cell that holds a special drop source, a climb-out exit
// and a teleport entrance: once the move's view action has run, each layer's
// view stands where the model says: on the moved cell when the platform
// carries that kind of item, else at the old place, belonging to the cell
// that arrived there.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "vantrel/game/CellDropArrowType.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/core/controllers/platform/PlatformController.h"
#include "vantrel/game/core/controllers/platform/activation/TypeMove.h"
#include "vantrel/game/stonesComponents/ClimbData.h"
#include "vantrel/game/stonesComponents/DropData.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/layers/ClimbOutLayer.h"
#include "vantrel/graphics/layers/SpecialDropLayer.h"
#include "vantrel/graphics/layers/TeleportBaseLayer.h"
#include "vantrel/graphics/layers/TeleportsLayer.h"
#include "vantrel/graphics/specialDrop/SpecialDropArrowView.h"
#include "vantrel/support/DemoArtFixture.h"
#include "vantrel/support/MovingParts.h"

namespace mechtest {
namespace {

using core::controllers::platform::PlatformController;
using core::controllers::platform::activation::TypeMove;

class PlatformMoveTest : public graphicstest::DemoArtTest {};

Value platform(bool carry) {
  Value data = Value::map({{"id", 1}, {"typeActivation", 1}, {"typeMove", TypeMove::FORWARD}, {"speed", 1}, {"period", 1}});
  data.set("path", positions({{1, 1}}));
  data.set("union", positions({}));
  for (const char* key : {"moveDrop", "moveClimbEnd", "moveTeleport"}) data.set(key, carry);
  return data;
}

TEST_F(PlatformMoveTest, TheLayersFollowTheCellsTheModelMoves) {
  for (bool carry : {true, false}) {
    SCOPED_TRACE(carry ? "carried" : "left in place");
    Level level({"??", "?#"}, {}, withKeys({{0, 1, "platformData", platform(carry)}, {0, 1, "teleportIn", 1}}));
    GameCell* moved = level.field->getCell(0, 1);
    moved->dropData = std::make_shared<stonesComponents::DropData>(
        CellDropArrowType::SPECIAL_SINGLE,
        std::make_shared<stonesComponents::DropData::StoneList>(
            stonesComponents::DropData::StoneList{std::make_shared<GameStone>(StoneType::RED, 0, 0)}));
    moved->climb = std::make_shared<stonesComponents::ClimbData>();
    moved->climb->type = stonesComponents::ClimbData::TYPE_END;
    moved->climb->visible = true;
    timeline::ActionsFactory& actions = *level.factory;
    auto& special = *actions.specialDropLayer;
    auto& climbOut = *actions.climbOutLayer;
    auto& teleports = *actions.teleportsLayer;
    special.initializeCells();
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 2; ++x)
        for (vantrel::graphics::layers::BaseCellLayer* layer :
             {static_cast<vantrel::graphics::layers::BaseCellLayer*>(&special),
              static_cast<vantrel::graphics::layers::BaseCellLayer*>(&climbOut)})
          layer->updateCellGraphics(level.field->getCell(x, y));
    teleports.createTeleportViews();
    auto* drop = special.getView(0, 1);
    auto* exit = climbOut.getView(0, 1);
    auto* entrance = teleports.topLayer()->getView(0, 1);
    ASSERT_NE(drop, nullptr);
    ASSERT_NE(exit, nullptr);
    ASSERT_NE(entrance, nullptr);

    int moves = 0;
    level.movesMade(++moves);
    ASSERT_EQ(level.get<PlatformController>()->executeCycleEndMechanic(), "BREAK");
    // The move and its view action run on the timeline.
    level.frames(200);
    ASSERT_EQ(moved->posX(), 1);
    ASSERT_EQ(moved->posY(), 1);
    GameCell* arrived = level.field->getCell(0, 1);
    // Where the model keeps each item, the layer has its view.
    const int x = carry ? 1 : 0;
    GameCell* owner = carry ? moved : arrived;
    EXPECT_EQ(owner->hasDrop(), true);
    EXPECT_EQ(special.getView(x, 1), drop);
    EXPECT_EQ(special.getView(1 - x, 1), nullptr);
    EXPECT_EQ(static_cast<lumen::display::DisplayObject*>(special.getSpecialDropArrow(owner).get()), drop);
    EXPECT_EQ(climbOut.getView(x, 1), exit);
    EXPECT_EQ(climbOut.viewOf(owner).get(), exit);
    EXPECT_EQ(owner->teleportInId, 1);
    EXPECT_EQ(teleports.topLayer()->getView(x, 1), entrance);
    EXPECT_EQ(teleports.bottomLayer()->viewOf(owner) != nullptr, true);
    special.dispose();
    climbOut.dispose();
  }
}

}  // namespace
}  // namespace mechtest
