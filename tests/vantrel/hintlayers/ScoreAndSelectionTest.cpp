// The score layer's floating numbers and banners and the selection layer's
// marker, on a demo level's board view and the tween clock of its juggler.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/text/BitmapFont.h"
#include "foundation/Value.h"
#include "foundation/events/EventDispatcher.h"
#include "pollek/graphics/layers/PollekScoreLayer.h"
#include "tests/vantrel/support/DemoBoardScene.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/Score.h"
#include "vantrel/game/events/HeroEvent.h"
#include "vantrel/game/hero/state/StateDescription.h"
#include "vantrel/graphics/ScoreTextPool.h"
#include "vantrel/graphics/events/InteractiveStoneMouseEvent.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/ComplementData.h"
#include "vantrel/graphics/layers/ScoreLayer.h"
#include "vantrel/graphics/layers/SelectedLayer.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/resources/T.h"
#include "vantrel/ui/BitmapFontsManager.h"
#include "tests/support/DemoFonts.h"
#include "vantrel/ui/constructor/elements/UITextField.h"

namespace {

using namespace vantrel::game;
namespace layers = vantrel::graphics::layers;
using vantrel::graphics::ScoreTextPool;
using layers::ComplementData;

// The title's layer, hearing its own sounds and the hero's cheer.
class Praise : public pollek::graphics::layers::PollekScoreLayer {
 public:
  // Stands alone, outside a level: it gives itself the dispatcher and the rectangle it would
  // otherwise lack. The middle of 512 by 384, 256 and 192, is where the praise test expects the
  // banner.
  Praise() {
    _ed = &events;
    fieldRect(foundation::geom::Rectangle(0, 0, 512, 384));
    events.addEventListener(events::HeroEvent::PLAY, foundation::events::EventListener(this, &Praise::onHero));
  }
  // The dispatcher is told by an equal listener, built from the same object and method as the one
  // registered.
  ~Praise() override { events.removeEventListener(events::HeroEvent::PLAY, foundation::events::EventListener(this, &Praise::onHero)); }
  void playSound(const std::string& id) override { sounds.push_back(id); }
  // Drawn as the engine's text, so the choice is seen here; the title's own
  // banners are tested with the title's layers.
  void showComplementInternal(const ComplementData& data, const foundation::geom::Point& start,
                              const foundation::geom::Point& end, float time) override {
    ScoreLayer::showComplementInternal(data, start, end, time);
  }
  void onHero(foundation::events::Event& event) {
    // Events of another type are passed over. The cheer is recorded by its animation label.
    if (auto* hero = dynamic_cast<events::HeroEvent*>(&event)) cheers.push_back(hero->stateDescription()->animationToPlay);
  }
  std::vector<layers::ScoreLayer::Field*> texts() {
    std::vector<layers::ScoreLayer::Field*> list;
    // In child order, from the bottom up; a child that is not a text field becomes a null entry.
    for (int i = 0; i < numChildren(); ++i) list.push_back(dynamic_cast<layers::ScoreLayer::Field*>(getChildAt(i)));
    return list;
  }

  foundation::events::EventDispatcher events;
  std::vector<std::string> sounds;
  std::vector<std::string> cheers;
};

using testsupport::MiniFonts;

// The fonts are installed before the pool is warmed, as the pool's texts are made with them, and
// the destructor undoes both in the reverse order. Both are shared by the whole process, so they
// must not remain for the next test.
struct Board {
  Board() : level(7, 1) {
    level.settle();
    vantrel::ui::BitmapFontsManager::setInstance(std::make_shared<MiniFonts>());
    // Two ready texts reading "60", as many as the first test below takes.
    ScoreTextPool::warmUp({{"60", 2}});
  }
  ~Board() {
    ScoreTextPool::reset();
    vantrel::ui::BitmapFontsManager::setInstance(nullptr);
  }
  GameField& field() { return *level.get<GameField>(); }
  void step(float seconds, int frames = 1) { level.graphics.step(seconds, frames); }
  demoboard::Level level;
};

TEST(ScoreLayer, AnExplosionsScoresRiseInAColumnThatKeepsItsOrderAndGoBackToThePool) {
  Board board;
  auto scores = board.level.get<layers::ScoreLayer>();
  // The layer is asked for as the base class; the title's own class must come back.
  ASSERT_TRUE(dynamic_cast<pollek::graphics::layers::PollekScoreLayer*>(scores.get())) << "the title's banners";
  ASSERT_TRUE(ScoreTextPool::ready());
  auto explosion = std::make_shared<Explosion>(board.field().getStone(2, 3));
  // The two 60s find ready texts in the pool; 120 has none and needs a new one.
  for (int value : {60, 120, 60}) explosion->addScore(std::make_shared<Score>(value, nullptr));
  const auto grid = board.level.get<layers::CellsLayer>();
  foundation::geom::Point p = grid->getPoint(2, 3);
  // getPoint answers in the grid's own coordinates, so the grid's offset is added before comparing
  // with the texts.
  p.x += grid->x();
  p.y += grid->y();
  // Taken before the texts leave the pool, as the base for the count at the end.
  const std::size_t idle = ScoreTextPool::idleCount();
  // Clears whatever the level left in the layer, so the children counted are those of this
  // explosion.
  scores->removeChildren();
  scores->showScores(explosion);
  ASSERT_EQ(scores->numChildren(), 3);
  // Each new text goes beneath: the first score is the last child.
  std::vector<std::shared_ptr<layers::ScoreLayer::Field>> fields;
  // Runs backwards to put the fields in the order of the scores. The shared pointers keep the
  // fields readable after they have left the layer.
  for (int i = 2; i >= 0; --i)
    fields.push_back(std::dynamic_pointer_cast<layers::ScoreLayer::Field>(scores->getChildAt(i)->sharedFromThis<foundation::Object>()));
  const float starts[] = {-25, -5, 15};
  // Each text rises by 130: -25 becomes -155, -5 becomes -135 and 15 becomes -115. The spacing of
  // 20 stays the same, so the texts do not overtake each other.
  const float ends[] = {-155, -135, -115};
  const char* texts[] = {"60", "120", "60"};
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(fields[i]);
    EXPECT_EQ(fields[i]->text(), texts[i]);
    EXPECT_FLOAT_EQ(fields[i]->x(), p.x);
    EXPECT_FLOAT_EQ(fields[i]->y(), p.y + starts[i]);
    EXPECT_EQ(fields[i]->fontSize(), 24);
  }
  // 1.0 s, just past the 0.9 s a text lives.
  board.step(0.1f, 10);
  EXPECT_EQ(scores->numChildren(), 0) << "gone after 0.9 s";
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(fields[i]->y(), p.y + ends[i], 0.01f);
  EXPECT_FLOAT_EQ(fields[0]->scaleX(), 1) << "cleaned for its next use";
  // The two "60" texts leave the pool and three texts come back, so the count ends at idle - 2 +
  // 3.
  EXPECT_EQ(ScoreTextPool::idleCount(), idle + 1) << "every text taken is back, \"120\" made anew";

  scores->showScores(std::make_shared<Explosion>(board.field().getStone(2, 3)));
  EXPECT_EQ(scores->numChildren(), 0) << "no scores, no texts";
}

TEST(ScoreLayer, ComboPraiseByScoreWithItsSoundAndTheHerosCheer) {
  Board board;
  struct Case {
    int combo;
    int banner;  // 0: none
  };
  // The values sit on the limits: 2499 gives nothing and 2500 the first banner, 7499 still the
  // second and 7500 the third.
  for (const Case& c : {Case{2499, 0}, Case{2500, 1}, Case{7499, 2}, Case{7500, 3}, Case{50000, 4}}) {
    SCOPED_TRACE(c.combo);
    // A new layer for each case, so its sounds, cheers and children belong to one combo only.
    auto praise = std::make_shared<Praise>();
    praise->showComplement(c.combo);
    if (!c.banner) {
      EXPECT_TRUE(praise->sounds.empty());
      EXPECT_EQ(praise->numChildren(), 0);
      // The checks below read the first text, and without a banner there is none.
      continue;
    }
    // The banner's number is the last digit of the sound: 2500 plays "19_notification_01".
    EXPECT_EQ(praise->sounds, std::vector<std::string>{"19_notification_0" + std::to_string(c.banner)});
    EXPECT_EQ(praise->cheers, std::vector<std::string>{"successfulMove"});
    ASSERT_EQ(praise->numChildren(), 1);
    auto* text = praise->texts().front();
    // The same number is also the key of the banner's text.
    EXPECT_EQ(text->text(), vantrel::resources::T::domainText("complements", std::to_string(c.banner)));
    EXPECT_EQ(text->fontSize(), 26);
    EXPECT_FLOAT_EQ(text->x(), 256);
    EXPECT_FLOAT_EQ(text->y(), 192);
    // 1.6 s, just past the 1.5 s the banner stays.
    board.step(0.1f, 16);
    EXPECT_EQ(praise->numChildren(), 0) << "1.5 s";
  }
}

TEST(ScoreLayer, TheEditorShowsNoPraiseButScoresAndTurns) {
  Board board;
  auto praise = std::make_shared<Praise>();
  // The configuration is one shared instance, so the flag reaches the layer without being passed
  // to it.
  vantrel::ApplicationConfig::getInstance()->init(foundation::Value::map({{"isEditor", 1}}));
  // High enough for the third banner outside the editor, so the flag alone keeps it away.
  praise->showComplement(9000);
  EXPECT_FALSE(praise->showWellPlayedComplement());
  EXPECT_EQ(praise->numChildren(), 0);
  praise->showScore(foundation::geom::Point(100, 100), 500);
  praise->showTurn(ComplementData::BOSS_TURN, 1);
  EXPECT_EQ(praise->numChildren(), 2);
  // An empty configuration takes the editor flag away again, and the same layer may now show its
  // banner.
  vantrel::ApplicationConfig::getInstance()->init(foundation::Value::map({}));
  EXPECT_TRUE(praise->showWellPlayedComplement());
  // New texts are inserted at the bottom, so the first one is the banner although the score and
  // the turn are still there.
  EXPECT_EQ(praise->texts().front()->text(), ComplementData::WELL_PLAYED.text());
  EXPECT_TRUE(praise->sounds.empty() && praise->cheers.empty()) << "the banner alone";
  // Removes the shared instance, so the tests that follow do not inherit this configuration.
  vantrel::ApplicationConfig::getInstance()->destroy();
}

TEST(ScoreLayer, TheEnginesLayerHasNoBannersOfItsOwn) {
  Board board;
  layers::ScoreLayer bare;
  bare.showComplement(50000);
  // The base class answers null for any praise, even at 50000, where the title's layer has its
  // fourth banner.
  EXPECT_EQ(bare.getComplement(50000), nullptr);
  EXPECT_EQ(bare.numChildren(), 0);
}

TEST(ScoreLayer, WithoutACameraTheBannerStandsMidBoardRectangle) {
  Board board;
  auto scores = board.level.get<layers::ScoreLayer>();
  // A small rectangle away from the origin: the middle, 1000 + 10 / 2 = 1005, can come only from
  // this rectangle.
  scores->fieldRect(foundation::geom::Rectangle(1000, 1000, 10, 10));
  const foundation::geom::Point plain = scores->getPoint();
  EXPECT_FLOAT_EQ(plain.x, 1005);
  EXPECT_FLOAT_EQ(plain.y, 1005);
}

// Adds the pointer to the board: the events are sent through the stone layer, the way the
// selection layer hears them in a level.
struct Selection : Board {
  Selection() { selected = level.get<layers::SelectedLayer>(); }
  void over(GameCell* cell) {
    vantrel::graphics::events::InteractiveStoneMouseEvent event(
        vantrel::graphics::events::InteractiveStoneMouseEvent::OVER_EVENT, foundation::geom::Point(), cell);
    level.get<layers::StoneLayer>()->dispatchEvent(event);
  }
  void out() {
    // Leaving the board carries no cell, hence the null.
    vantrel::graphics::events::InteractiveStoneMouseEvent event(
        vantrel::graphics::events::InteractiveStoneMouseEvent::OUT_EVENT, foundation::geom::Point(), nullptr);
    level.get<layers::StoneLayer>()->dispatchEvent(event);
  }
  std::shared_ptr<layers::SelectedLayer> selected;
};

TEST(SelectedLayer, TheMarkerSitsOnTheCellCentreAndIsReplacedHidden) {
  Selection board;
  auto& layer = *board.selected;
  EXPECT_EQ(layer.name(), "layer_field_selected");
  EXPECT_EQ(layer.selecterId(), "stoneSelection");
  ASSERT_TRUE(layer.selecter()) << "the demo pack has the clip";
  EXPECT_FALSE(layer.selectionVisible());
  GameCell* cell = board.field().getCell(4, 2);
  layer.updatePosition(cell);
  // getPoint2 gives the centre of the cell in the coordinates the marker uses, with no offset to
  // add.
  const auto centre = board.level.get<layers::CellsLayer>()->getPoint2(cell);
  EXPECT_TRUE(layer.selecter()->visible());
  EXPECT_FLOAT_EQ(layer.selecter()->x(), centre.x);
  EXPECT_FLOAT_EQ(layer.selecter()->y(), centre.y);
  // Swaps the clip while the old one is visible: the new one must not take over the visibility,
  // since it has no place yet.
  layer.createSelecter(layers::SelectedLayer::BOOSTER_SELECTION);
  EXPECT_EQ(layer.selecterId(), "boosterAim");
  ASSERT_TRUE(layer.selecter());
  EXPECT_EQ(layer.selecter()->id(), "boosterAim") << "the old clip went back to its pool";
  EXPECT_FALSE(layer.selecter()->visible()) << "hidden until placed";
  // The old clip has left the layer; a second child would mean that both were still there.
  EXPECT_EQ(layer.numChildren(), 1);
}

TEST(SelectedLayer, TheBoosterAimFollowsThePointerAndHidesOffTheBoard) {
  Selection board;
  auto& layer = *board.selected;
  layer.stopFollow();  // never started: nothing changes
  // The marker follows only between startFollow and stopFollow, so this event must change nothing.
  board.over(board.field().getCell(1, 1));
  EXPECT_FALSE(layer.selectionVisible()) << "not following";
  layer.createSelecter(layers::SelectedLayer::BOOSTER_SELECTION);
  layer.startFollow();
  board.over(board.field().getCell(1, 1));
  EXPECT_EQ(layer.selected(), board.field().getCell(1, 1));
  GameCell* gap = board.field().getCell(2, 2);
  // Makes a hole in the board for one event; the flag is put back right after the check.
  gap->isNull = true;
  board.over(gap);
  EXPECT_FALSE(layer.selectionVisible()) << "a null cell is no board cell";
  gap->isNull = false;
  // The marker comes back by itself on the next real cell, so the hole only hid it and did not end
  // the following.
  board.over(board.field().getCell(3, 2));
  EXPECT_EQ(layer.selected(), board.field().getCell(3, 2));
  board.out();
  EXPECT_FALSE(layer.selectionVisible());
  layer.stopFollow();
  // The same event that placed the marker earlier has no effect once following has stopped.
  board.over(board.field().getCell(1, 1));
  EXPECT_FALSE(layer.selectionVisible());
}

}  // namespace
