// The cell effects on demo levels with their board view: the clips they put
// on the effect sub-layers, the sounds they play (recorded), what they
// redraw and when, and the durations the model waits for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apps/m3/ContentPack.h"
#include "apps/m3/HeadlessGame.h"
#include "tests/vantrel/support/DemoBoardScene.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/ConcreteEffect.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/stonesComponents/ColumnData.h"
#include "vantrel/graphics/EffectsConfiguration.h"
#include "vantrel/graphics/effects/CellEffects.h"
#include "vantrel/graphics/gfx/Cell.h"
#include "vantrel/graphics/gfx/IceView.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/ColumnLayer.h"
#include "vantrel/graphics/layers/ColumnTile.h"
#include "vantrel/graphics/layers/EffectMovedLayer.h"
#include "vantrel/graphics/layers/EffectsLayer.h"
#include "vantrel/graphics/layers/IceLayer.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/graphics/pools/EffectAnimation.h"

namespace {

using namespace vantrel::game;
namespace fx = vantrel::graphics::effects;
namespace layers = vantrel::graphics::layers;
using vantrel::graphics::EffectsConfiguration;
using vantrel::graphics::pools::EffectAnimation;

// Overrides the virtual sound call, so an effect's own show() runs unchanged while its sound ids
// land in a list in the order played.
template <class Effect>
struct Recorded : Effect {
  void playSound(const std::string& id) override { sounds.push_back(id); }
  std::vector<std::string> sounds;
};

// A demo level with its board view, settled before a test touches it, so that opening motion does
// not mix with the effects under test. The seed is fixed at 1, which keeps the board the same
// between runs.
struct EffectBoard {
  explicit EffectBoard(int number) : level(number, 1) { level.settle(); }
  GameField& field() { return *level.get<GameField>(); }
  layers::EffectsLayer& effects() { return *level.get<layers::EffectsLayer>(); }
  layers::CellsLayer& cells() { return *level.get<layers::CellsLayer>(); }
  std::shared_ptr<EffectsConfiguration> table() { return level.get<EffectsConfiguration>(); }
  // The effect bound in the level's table, as the table hands effects their
  // layers and injections.
  template <class Effect>
  std::shared_ptr<Recorded<Effect>> bind(const ConcreteEffect* id) {
    // The table and the test share this object, so sounds recorded through the table's effect can
    // be read here.
    auto effect = std::make_shared<Recorded<Effect>>();
    table()->addEffect(id, effect);
    return effect;
  }
  // Lists clip ids in child order, bottom to top. Children that are not effect clips are skipped,
  // so an index here equals a child index only while the layer holds nothing but clips.
  static std::vector<std::string> clips(lumen::display::DisplayObjectContainer& layer) {
    std::vector<std::string> ids;
    for (int i = 0; i < layer.numChildren(); ++i)
      if (auto* clip = dynamic_cast<EffectAnimation*>(layer.getChildAt(i))) ids.push_back(clip->id());
    return ids;
  }
  // The topmost child is the one added last. The result is null for an empty layer, and also when
  // that child is not an effect clip.
  EffectAnimation* lastClip(lumen::display::DisplayObjectContainer& layer) {
    return layer.numChildren() ? dynamic_cast<EffectAnimation*>(layer.getChildAt(layer.numChildren() - 1)) : nullptr;
  }
  // Advances in steps of 0.01 s and rounds up to a whole step: 0.07 takes 7 steps, and so does
  // 0.065. The small tolerance keeps float error in the running sum from adding a step.
  void seconds(float total) {
    for (float t = 0; t < total - 1e-4f; t += 0.01f) level.graphics.step(0.01f);
  }
  demoboard::Level level;
};

// The model's timing must not depend on whether a view exists, or the same moves would play out
// differently headless. Only the two creation effects have a positive duration; the others report
// a negative one.
TEST(CellEffects, TheModelWaitsForAPuddleAndAnInkElementOnlyHeadlessAndWithTheView) {
  const std::pair<const ConcreteEffect*, float> waits[] = {
      {ConcreteEffect::PUDDLE_CREATE, 0.54f}, {ConcreteEffect::INK_ELEMENT_CREATE, 0.46f},
      {ConcreteEffect::ICE, -0.01f},          {ConcreteEffect::ICE_DESTROYED, -0.01f},
      {ConcreteEffect::PUDDLE, -0.01f},       {ConcreteEffect::RUNE_ARROW, -0.01f},
      {ConcreteEffect::SAND_CREATE, -0.01f},  {ConcreteEffect::COLOR, -0.01f},
      {ConcreteEffect::INK, -0.01f},          {ConcreteEffect::INK_CREATE, -0.01f},
      {ConcreteEffect::INKWELL_SPREAD, -0.01f}, {ConcreteEffect::INK_CREATE_FROM_SPOT, -0.01f},
      {ConcreteEffect::PORTAL_IN, -0.01f},    {ConcreteEffect::FLOWER_TO_PANEL, -0.01f},
      {ConcreteEffect::COLUMN_DAMAGE, -0.01f}, {ConcreteEffect::COLUMN_DESTROY, -0.01f},
      {ConcreteEffect::HORN, -0.01f},
  };
  EffectBoard seen(7);
  m3::ContentPack pack(M3_TEST_CONTENT_DIR);
  auto source = pack.load(7);
  // The headless game uses the same level and seed as the board above, so the view is the
  // difference between the two tables.
  m3::HeadlessGame::prepare(*source);
  m3::HeadlessGame bare(*source, 7, 1);
  auto headless = bare.injector->getInstance<EffectsConfiguration>();
  for (const auto& [id, wait] : waits) {
    SCOPED_TRACE(std::string(id->name()));
    EXPECT_NEAR(seen.table()->getConcreteEffectDuration(*id), wait, 1e-6);
    // Compared exactly, without the tolerance used above: both games have to read the very same
    // number.
    EXPECT_EQ(headless->getConcreteEffectDuration(*id), seen.table()->getConcreteEffectDuration(*id));
  }
  // The wand's effect waits for the title's table.
  EXPECT_EQ(seen.table()->getConcreteEffect(ConcreteEffect::WAND), nullptr);
}

// Runs every case on one board without advancing time, so clips pile up on the layers from case to
// case. That is why the checks compare counts before and after each show() and look at the topmost
// clip.
TEST(CellEffects, EachEffectShowsItsClipOnItsSubLayerAndPlaysItsSound) {
  enum Layer { CELLS, STONES, NONE };
  struct Case {
    const ConcreteEffect* id;
    // Binds a recording effect and returns it by its base class. The recorder's type is lost that
    // way, so the list of sounds comes back through the reference; it lives inside the effect and
    // is valid only as long as the effect is.
    std::shared_ptr<fx::ConcreteEffectBase> (*make)(EffectBoard&, const ConcreteEffect*, std::vector<std::string>*&);
    int level;
    Layer layer;
    const char* clip;
    const char* sound;
  };
  // The effect's class, recording its sounds.
#define CELL_EFFECT(Class)                                                                          \
  [](EffectBoard& b, const ConcreteEffect* id, std::vector<std::string>*& sounds)                     \
      -> std::shared_ptr<fx::ConcreteEffectBase> {                                                    \
    auto e = b.bind<fx::Class>(id);                                                                   \
    sounds = &e->sounds;                                                                              \
    return e;                                                                                         \
  }
  // A null clip or sound means that none may appear. The two cases at level 2 expect ids ending in
  // 2, which shows that the level passed to show() picks the clip.
  const Case cases[] = {
      {ConcreteEffect::ICE, CELL_EFFECT(EffectIce), 1, CELLS, "iceExplosion", "break_ice"},
      {ConcreteEffect::PUDDLE, CELL_EFFECT(EffectPuddle), 1, CELLS, "puddleDestroy_1", "break_ice"},
      {ConcreteEffect::INK, CELL_EFFECT(EffectInk), 1, CELLS, "inkDestroy", "ink_blocker_transform"},
      {ConcreteEffect::INK_CREATE_FROM_SPOT, CELL_EFFECT(EffectInkCreateFromSpot), 1, CELLS, "inkCreate", "ink_drop"},
      {ConcreteEffect::COLOR, CELL_EFFECT(EffectColorChange), 2, CELLS, "colorCellExplosion2", "cell_color_create"},
      {ConcreteEffect::INK_ELEMENT_CREATE, CELL_EFFECT(EffectInkElementCreate), 2, STONES, "inkElementCreateLvl2",
       "ink_blocker_transform"},
      {ConcreteEffect::RUNE_ARROW, CELL_EFFECT(RuneArrowEffect), 1, STONES, "rune_anim", nullptr},
      {ConcreteEffect::HORN, CELL_EFFECT(EffectHorn), 1, STONES, "superGemExplosion", "horn_gem_attack"},
      {ConcreteEffect::INKWELL_SPREAD, CELL_EFFECT(EffectInkwellSpread), 1, NONE, nullptr, "ink_blocker_transform"},
      {ConcreteEffect::SAND_CREATE, CELL_EFFECT(SandCreateEffect), 1, NONE, nullptr, "sand"},
      {ConcreteEffect::PUDDLE_CREATE, CELL_EFFECT(EffectPuddleCreate), 1, NONE, nullptr, nullptr},
      {ConcreteEffect::INK_CREATE, CELL_EFFECT(EffectInkCreate), 1, NONE, nullptr, nullptr},
      {ConcreteEffect::PORTAL_IN, CELL_EFFECT(EffectPortalIn), 1, NONE, nullptr, nullptr},
      {ConcreteEffect::FLOWER_TO_PANEL, CELL_EFFECT(EffectFlowerToPanel), 1, NONE, nullptr, nullptr},
  };
#undef CELL_EFFECT
  EffectBoard board(7);
  auto& cellLayer = *board.effects().cellEffects();
  auto& stoneLayer = *board.effects().stoneEffects();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id->name()));
    std::vector<std::string>* sounds = nullptr;
    auto effect = c.make(board, c.id, sounds);
    const auto cellsBefore = EffectBoard::clips(cellLayer).size();
    const auto stonesBefore = EffectBoard::clips(stoneLayer).size();
    effect->show(3, 4, c.level, nullptr, nullptr);
    const auto cellsNow = EffectBoard::clips(cellLayer);
    const auto stonesNow = EffectBoard::clips(stoneLayer);
    // The comparison adds 1 for the expected layer and 0 for the other, so a clip on the wrong
    // layer fails as surely as a missing one. For NONE neither layer may grow.
    EXPECT_EQ(cellsNow.size(), cellsBefore + (c.layer == CELLS));
    EXPECT_EQ(stonesNow.size(), stonesBefore + (c.layer == STONES));
    auto& layer = c.layer == CELLS ? cellLayer : stoneLayer;
    if (c.layer != NONE) {
      EffectAnimation* clip = board.lastClip(layer);
      ASSERT_TRUE(clip);
      EXPECT_EQ(clip->id(), c.clip);
      // Clips sit at the centre of their 64-unit cell: cell (3, 4) gives 3 * 64 + 32 = 224 and 4 *
      // 64 + 32 = 288.
      EXPECT_FLOAT_EQ(clip->x(), 3 * 64 + 32);
      EXPECT_FLOAT_EQ(clip->y(), 4 * 64 + 32);
    }
    // The whole list is compared, so a sound played twice fails too.
    EXPECT_EQ(*sounds, c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
  }
  // Clips of one-off bursts leave their layers when they end.
  board.seconds(2.f);
  EXPECT_TRUE(EffectBoard::clips(stoneLayer).empty());
}

TEST(CellEffects, ChoicesWithinAnEffect) {
  EffectBoard board(7);
  auto& stoneLayer = *board.effects().stoneEffects();
  // The rune arrow turns only with a direction.
  auto arrow = board.bind<fx::RuneArrowEffect>(ConcreteEffect::RUNE_ARROW);
  arrow->show(1, 1, 1, nullptr, nullptr);
  EXPECT_FLOAT_EQ(board.lastClip(stoneLayer)->rotation(), 0.f);
  arrow->show(1, 1, 1, nullptr, Direction::LEFT);
  EXPECT_NEAR(board.lastClip(stoneLayer)->rotation(), Direction::LEFT->rotation(), 1e-5);
  // An ink element at level 1 on a marked stone has the mark's clip.
  auto ink = board.bind<fx::EffectInkElementCreate>(ConcreteEffect::INK_ELEMENT_CREATE);
  // The mark is read from the stone in the model. The neighbour at (2, 3) is left unmarked and
  // gets the ordinary clip for the same level.
  board.field().getStone(2, 2)->mark = true;
  ink->show(2, 2, 1, nullptr, nullptr);
  EXPECT_EQ(board.lastClip(stoneLayer)->id(), "inkElementMarkCreate");
  ink->show(2, 3, 1, nullptr, nullptr);
  EXPECT_EQ(board.lastClip(stoneLayer)->id(), "inkElementCreateLvl1");
  // An inkwell spread where no stone view stands is silent.
  auto spread = board.bind<fx::EffectInkwellSpread>(ConcreteEffect::INKWELL_SPREAD);
  // Column -1 lies off the board, so the lookup finds no view; the effect has to return quietly
  // instead of using a missing one.
  spread->show(-1, 2, 1, nullptr, nullptr);
  EXPECT_TRUE(spread->sounds.empty());
}

// Counts the mask redraws it asks for.
struct CountedIce : fx::EffectIce {
  // Only counts and does not call the base, so no mask is actually redrawn.
  void updateMask() override { ++masks; }
  int masks = 0;
};

TEST(CellEffects, IceRedrawsItsCellOnlyOnceItsViewIsGoneAndTheMaskOnceForAPlatform) {
  EffectBoard board(4);  // ice
  auto ice = std::make_shared<Recorded<CountedIce>>();
  // The level's own effect is fetched before the counting one takes its place under the same id,
  // because its ice layer and cells layer are copied from it.
  auto* own = dynamic_cast<fx::EffectIce*>(board.table()->getConcreteEffect(ConcreteEffect::ICE));
  ASSERT_TRUE(own && own->_iceLayer && own->_cells) << "injected from the level";
  ice->_iceLayer = own->_iceLayer;
  ice->_cells = own->_cells;
  board.table()->addEffect(ConcreteEffect::ICE, ice);
  GameCell* iced = nullptr;
  GameCell* plain = nullptr;
  // Looks for one cell with ice and one with neither ice nor colour, and stops once both are
  // found. Missing cells and null cells are passed over.
  for (int x = 0; x < board.field().width() && !(iced && plain); ++x)
    for (int y = 0; y < board.field().height(); ++y) {
      GameCell* cell = board.field().getCell(x, y);
      if (!cell || cell->isNull) continue;
      if (cell->iceLevel > 0 && !iced) iced = cell;
      if (cell->iceLevel == 0 && !cell->cellColor && !plain) plain = cell;
    }
  ASSERT_TRUE(iced && plain);
  // The view must still show ice at this point: that is the condition under which the effect has
  // to leave the cell alone.
  auto* view = dynamic_cast<vantrel::graphics::gfx::IceView*>(ice->_iceLayer->getView(iced->posX(), iced->posY()));
  ASSERT_TRUE(view && view->currentLevel() > 0);
  // A mirror set in the model shows only when the cell is redrawn.
  for (GameCell* cell : {iced, plain}) cell->mirror = true;
  // The burst and its sound come at once, but the mirror set in the model stays unseen, which
  // proves that the cell was not redrawn.
  ice->show(iced->posX(), iced->posY(), 1, nullptr, nullptr);
  EXPECT_EQ(board.cells().getCell(iced->posX(), iced->posY())->getMirror(), nullptr) << "the ice still shows";
  EXPECT_EQ(ice->sounds, std::vector<std::string>{"break_ice"});
  // Two cells of a platform break together: one mask redraw 0.05 s later.
  GameCell* second = board.field().getCell(plain->posX() == 0 ? 1 : 0, plain->posY());
  plain->platformUnion = true;
  second->platformUnion = true;
  ice->show(plain->posX(), plain->posY(), 1, nullptr, nullptr);
  ice->show(second->posX(), second->posY(), 1, nullptr, nullptr);
  // With no ice showing, the cell is redrawn within show() itself, and the mirror appears without
  // any time passing.
  EXPECT_NE(board.cells().getCell(plain->posX(), plain->posY())->getMirror(), nullptr);
  // The mask redraw is put off, not done within show(); this is what lets both breaks share one.
  EXPECT_EQ(ice->masks, 0);
  // Seven steps carry the clock past the 0.05 s delay. A count of 2 would mean that each cell had
  // scheduled its own redraw.
  board.seconds(0.07f);
  EXPECT_EQ(ice->masks, 1);
  for (GameCell* cell : {iced, plain, second}) {
    cell->mirror = false;
    cell->platformUnion = false;
  }
}

// The new colour must stay hidden under the burst and be in place shortly before it ends. The test
// looks at the cell on either side of that moment.
TEST(CellEffects, AColourChangeRedrawsItsCellJustBeforeItsBurstEnds) {
  EffectBoard board(7);
  auto color = board.bind<fx::EffectColorChange>(ConcreteEffect::COLOR);
  GameCell* cell = board.field().getCell(4, 4);
  ASSERT_TRUE(cell && !cell->cellColor);
  // The model changes first; show() is told only the place and the level, and the later redraw
  // reads the colour from the cell.
  cell->cellColor = CellColor::DARKNESS;
  color->show(4, 4, 2, nullptr, nullptr);
  EffectAnimation* burst = board.lastClip(*board.effects().cellEffects());
  ASSERT_TRUE(burst);
  EXPECT_EQ(burst->id(), "colorCellExplosion2");
  // For a burst of 0.5 s the redraw falls at 0.4 s, and the cell is checked at about 0.37 s and
  // 0.43 s.
  const float redraw = burst->totalTime() - 0.1f;
  // Keeps the first wait below positive, so that there is a real stretch of time before the
  // redraw.
  ASSERT_GT(redraw, 0.05f);
  // The view is fetched once and used on both sides of the redraw, so the redraw has to update
  // this object in place.
  auto* view = board.cells().getCell(4, 4);
  board.seconds(redraw - 0.03f);
  EXPECT_EQ(view->colorClip(), nullptr);
  board.seconds(0.06f);
  ASSERT_TRUE(view->colorClip());
  EXPECT_EQ(view->colorClip()->id(), CellColor::DARKNESS->nameColor());
  cell->cellColor = nullptr;
}

TEST(CellEffects, AColumnsHitReplacesItsTileAndItsFallRemovesEveryTileMirroredWhenFacingRight) {
  EffectBoard board(34);  // columns
  GameCell* hit = nullptr;
  for (int x = 0; x < board.field().width() && !hit; ++x)
    for (int y = 0; y < board.field().height() && !hit; ++y)
      if (GameCell* cell = board.field().getCell(x, y); cell && cell->columnData && cell->columnData->cellsArea.size() > 1)
        hit = cell;
  ASSERT_TRUE(hit);
  auto& column = *hit->columnData;
  auto& tiles = *board.level.get<layers::ColumnLayer>();
  auto& cellLayer = *board.effects().cellEffects();
  auto damage = board.bind<fx::EffectColumnDamage>(ConcreteEffect::COLUMN_DAMAGE);
  const auto& area = column.cellsArea;
  // The cell's position in the column's area selects its part, and the part's id begins the names
  // of both the damage clip and the removal clip.
  const int index = static_cast<int>(std::find(area.begin(), area.end(), hit) - area.begin());
  layers::ColumnTile* old = tiles.tileOf(hit);
  ASSERT_TRUE(old);
  damage->show(hit->posX(), hit->posY(), 2, nullptr, nullptr);
  EffectAnimation* burst = board.lastClip(cellLayer);
  ASSERT_TRUE(burst);
  EXPECT_EQ(burst->id(), layers::ColumnLayer::getPartId(column, index) + "_explode2");
  // The clip art is mirrored by a negative horizontal scale when the column faces right, and is
  // shown as it is for other directions.
  EXPECT_FLOAT_EQ(burst->scaleX(), column.direction == Direction::RIGHT ? -1.f : 1.f);
  // The tile is looked up again because the hit puts a new one in place of the old; the earlier
  // pointer should not be used from here on.
  layers::ColumnTile* fresh = tiles.tileOf(hit);
  ASSERT_TRUE(fresh);
  EXPECT_FALSE(fresh->visible()) << "the new tile waits for the burst";
  // The stepping rounds up, so it reaches the end of the burst, when the new tile is shown.
  board.seconds(burst->totalTime());
  EXPECT_TRUE(tiles.tileOf(hit)->visible());

  // Faced right, the fall's clips are mirrored; one per cell, each tile gone.
  const Direction* facing = column.direction;
  // Facing is forced to the right so that the mirrored case is tested whichever way the level's
  // column faces; the real direction is put back at the end.
  column.direction = Direction::RIGHT;
  auto destroy = board.bind<fx::EffectColumnDestroy>(ConcreteEffect::COLUMN_DESTROY);
  // Earlier clips may still be on the layer, so the new ones are addressed from this offset.
  const auto before = EffectBoard::clips(cellLayer).size();
  // One call on a single cell brings down the whole column: an area of 3 cells gives 3 new clips.
  destroy->show(hit->posX(), hit->posY(), 1, nullptr, nullptr);
  const auto now = EffectBoard::clips(cellLayer);
  ASSERT_EQ(now.size(), before + area.size());
  for (std::size_t i = 0; i < area.size(); ++i) {
    // Clips are added in the order of the column's area, so the clip at offset i belongs to part
    // i.
    EXPECT_EQ(now[before + i], layers::ColumnLayer::getPartId(column, static_cast<int>(i)) + "_remove");
    EXPECT_FLOAT_EQ(cellLayer.getChildAt(static_cast<int>(before + i))->scaleX(), -1.f);
    EXPECT_EQ(tiles.tileOf(area[i]), nullptr);
  }
  column.direction = facing;
}

}  // namespace
