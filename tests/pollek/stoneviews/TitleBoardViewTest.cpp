// The title's board view in a demo level built on the title's wiring: its
// two tip layers in the stack, its bonus play-out, and its background.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "apps/m3/ContentPack.h"
#include "apps/m3/HeadlessGame.h"
#include "apps/m3/HeadlessLevel.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/IEventDispatcher.h"
#include "foundation/misc/GlobalRandom.h"
#include "display/textures/LumenTexture.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassOf.h"
#include "pollek/game/PollekLevelWiring.h"
#include "pollek/graphics/PollekFieldWrapper.h"
#include "pollek/graphics/states/PollekBonusState.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/events/HeroEvent.h"
#include "vantrel/game/hero/HeroState.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/layers/BackgroundLayer.h"
#include "vantrel/graphics/layers/ColumnLayer.h"
#include "vantrel/graphics/layers/GravityHintLayaer.h"
#include "vantrel/graphics/layers/IceCreamHintLayaer.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/graphics/layers/TeleportsLayer.h"
#include "vantrel/graphics/layers/TeleportBaseLayer.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/sound/Sounds.h"
#include "vantrel/support/DemoBoardScene.h"

namespace stoneviewstest {
namespace {

using pollek::graphics::PollekFieldWrapper;
using vantrel::graphics::FieldWrapper;

// Records the ids in the order they are asked for and does not call the base class, so no sound is
// played through it.
class HeardSounds : public vantrel::sound::SoundManager {
 public:
  void playSound(const std::string& id) override { heard.push_back(id); }
  std::vector<std::string> heard;
};

// A demo level on the title's wiring, its board view the title's.
struct TitleLevel {
  // The wiring goes into the level before anything is built, and the board is fetched from the
  // level's injector only after the build. The cast leaves the board null if the injector gave
  // another class, which is why the tests check it first.
  explicit TitleLevel(int number) : level(wiring()) {
    m3::ContentPack pack(M3_TEST_CONTENT_DIR);
    auto source = pack.load(number);
    m3::HeadlessGame::prepare(*source);
    level.build(m3::HeadlessLevel::builderInput(*source, number, 1));
    board = std::dynamic_pointer_cast<PollekFieldWrapper>(level.injector->getInstance<FieldWrapper>());
  }
  // A test that disposes the board itself has to reset this pointer, or the board would be
  // disposed a second time here.
  ~TitleLevel() {
    if (board) board->dispose();
  }
  static pollek::game::PollekLevelWiring wiring() {
    pollek::game::PollekLevelWiring wiring;
    // Whoever asks the injector for the engine's board class receives the title's, so the code
    // that requests it needs no change.
    wiring.more = [](inject::Injector& injector) {
      injector.map(inject::reflection::classOf<FieldWrapper>()).toType(inject::reflection::classOf<PollekFieldWrapper>());
    };
    return wiring;
  }
  // The child index is the draw order, a higher one lying further in front. A null layer gives -1,
  // which is no valid index.
  int at(lumen::display::DisplayObject* layer) const { return layer ? board->getChildIndex(layer) : -1; }
  bool moves(lumen::display::DisplayObject* layer) const {
    const auto& list = board->layerToMove();
    return std::find(list.begin(), list.end(), layer) != list.end();
  }

  // Members are destroyed in reverse order, so the board is released first, then the level, and
  // the graphics they draw with go last.
  demoboard::Graphics graphics;
  vantrel::WiredLevel level;
  std::shared_ptr<PollekFieldWrapper> board;
};

// From back to front: columns, gravity tips, bottom teleports, ice-cream
// tips, the stones' main layer; both tips move with the camera and leave
// with the board.
TEST(TitleBoardView, TheTipLayersStandAroundTheBottomTeleportsUnderTheStones) {
  TitleLevel title(1);
  ASSERT_NE(title.board, nullptr);
  auto& board = *title.board;
  // Both tip layers already exist before initialize, which places them in the stack.
  ASSERT_NE(board._gravityHints, nullptr);
  ASSERT_NE(board._iceCreamHintLayaer, nullptr);
  board.initialize();
  // The positions are compared relative to the columns, so layers further back may come or go. If
  // the columns are at 3, the others must be at exactly 4, 5, 6 and 7, with nothing in between.
  const int columns = title.at(board._columnLayer);
  const int gravity = title.at(board._gravityHints);
  const int teleports = title.at(board._teleportsLayer->bottomLayer());
  const int iceCream = title.at(board._iceCreamHintLayaer);
  const int stones = title.at(board._stoneLayer->mainLayer());
  EXPECT_EQ(std::vector<int>({columns + 1, columns + 2, columns + 3, columns + 4}),
            std::vector<int>({gravity, teleports, iceCream, stones}));
  // The stack's list keeps the draw order.
  const auto& stack = board.layerStack();
  for (std::size_t i = 1; i < stack.size(); ++i) EXPECT_LT(title.at(stack[i - 1]), title.at(stack[i])) << i;
  EXPECT_TRUE(title.moves(board._gravityHints));
  EXPECT_TRUE(title.moves(board._iceCreamHintLayaer));
  // A second build adds nothing.
  const auto children = board.numChildren();
  // Layer building has to be repeatable: the child count is taken before the second call and must
  // not grow.
  board.initLayers();
  EXPECT_EQ(board.numChildren(), children);
  // The layers are read after the dispose, while the pointer still holds the board. It is reset
  // last because the local reference refers to the same object, and so that the destructor does
  // not dispose it again.
  board.dispose();
  EXPECT_EQ(board._gravityHints->parent(), nullptr);
  EXPECT_EQ(board._iceCreamHintLayaer->parent(), nullptr);
  title.board.reset();
}

// The bonus play-out is the title's: the hero's repeating last-move
// animation is asked for before the engine's start, and the bonuses
// appear to one of the four chords.
TEST(TitleBoardView, TheBonusStateIsTheTitlesAndStartsWithTheHerosLastMove) {
  TitleLevel title(1);
  ASSERT_NE(title.board, nullptr);
  title.board->initialize();
  EXPECT_EQ(title.board->bonusStateClass(), inject::reflection::classOf<pollek::graphics::states::PollekBonusState>());
  // Looked up under the engine's state name, so the title's state has to take the engine's place
  // and not stand beside it.
  auto* state = dynamic_cast<pollek::graphics::states::PollekBonusState*>(
      title.board->getState(vantrel::graphics::states::BonusState::NAME));
  ASSERT_NE(state, nullptr);
  std::vector<const void*> asked;
  // Starts at the failing value, so only a request heard while the glow is still off can turn it
  // to false.
  bool glowAtRequest = true;
  auto listener = foundation::events::EventListener::lambda([&](foundation::events::Event& event) {
    if (auto* hero = dynamic_cast<vantrel::game::events::HeroEvent*>(&event)) {
      asked.push_back(hero->stateDescription());
      glowAtRequest = title.board->glowShown;
    }
  });
  title.level.dispatcher->addEventListener(vantrel::game::events::HeroEvent::PLAY, listener);
  state->start();
  // The listener captures locals by reference, so it is removed straight after the start and
  // before the first assertion that could leave the test.
  title.level.dispatcher->removeEventListener(vantrel::game::events::HeroEvent::PLAY, listener);
  ASSERT_EQ(asked.size(), 1u);
  // The descriptions are compared as pointers: it has to be the very same state object, not an
  // equal one.
  EXPECT_EQ(asked[0], vantrel::game::hero::HeroState::LAST_ACTION_TO_WIN_REPEAT);
  EXPECT_FALSE(glowAtRequest) << "asked before the engine's start shows the glow";
  EXPECT_TRUE(title.board->glowShown);
  state->stop();

  auto sounds = std::make_shared<HeardSounds>();
  auto* repository = vantrel::domain::M3Repository::getInstance();
  repository->soundManager(sounds);
  // With a fixed seed the 40 picks are the same in each run. For an even pick among four, the
  // chance of missing a given chord is about 0.75^40, or 1 in 100,000.
  vantrel::misc::GlobalRandom::instance().seed(7);
  for (int i = 0; i < 40; ++i) state->playSoundBonusAppear();
  // The repository is shared beyond this test, so the recorder is taken out again before the
  // checks.
  repository->soundManager(nullptr);
  const auto& chords = vantrel::sound::Sounds::BONUS_APPEAR_AKKORDS;
  // The two loops check both directions: nothing outside the list was played, and each chord of
  // the list was played at least once.
  for (const auto& id : sounds->heard) EXPECT_NE(std::find(chords.begin(), chords.end(), id), chords.end()) << id;
  for (const char* chord : chords)
    EXPECT_NE(std::find(sounds->heard.begin(), sounds->heard.end(), chord), sounds->heard.end()) << chord;
}

// The background keeps its top right corner on the covered area's; in
// portrait, or in a "canvas" application, it covers 75 units more below.
TEST(TitleBoardView, TheBackgroundHoldsTheTopRightAndReachesFurtherDownInPortrait) {
  TitleLevel title(4);
  ASSERT_NE(title.board, nullptr);
  auto& board = *title.board;
  board.initialize();
  EXPECT_EQ(board.backHAlign(), "right");
  EXPECT_EQ(board.backVAlign(), "top");
  auto* back = board._backgroundLayer;
  ASSERT_NE(back, nullptr);
  ASSERT_NE(back->texture(), nullptr);
  const float tw = static_cast<float>(back->texture()->width());
  const float th = static_cast<float>(back->texture()->height());
  auto* repository = vantrel::domain::M3Repository::getInstance();
  // The orientation belongs to the shared repository, so it is kept here and put back after the
  // loop for the tests that follow.
  const bool wasPortrait = repository->isPortrait();
  const struct {
    bool portrait;
    // The areas are chosen so that each side decides once. In landscape the ratios are 4 and 0.5,
    // so the width gives a scale of 4. In portrait the width gives 0.5 and the height 4 plus the
    // extra; a texture 750 high would give (3000 + 75) / 750 = 4.1.
    float width, height, extra;
  } cases[] = {{false, 4 * tw, 0.5f * th, 0}, {true, 0.5f * tw, 4 * th, PollekFieldWrapper::EXTRA_SIZE_BOTTOM}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.portrait);
    repository->isPortrait(c.portrait);
    // The board is put at the origin, as the positions expected below allow for no offset of its
    // own.
    board.x(0);
    board.y(0);
    board.resizeBack(c.width, c.height, 1);
    // The larger ratio covers the area in both directions; the smaller one would leave a strip
    // uncovered.
    const float k = std::max(c.width / tw, (c.height + c.extra) / th);
    // The scale is compared almost exactly, while the positions get a fixed tolerance, since they
    // come from subtracting large numbers or lie at zero, where a relative one is too strict.
    EXPECT_FLOAT_EQ(back->scaleX(), k);
    // Right edges together, top edges together: the overflow lies left and below.
    EXPECT_NEAR(back->x() + k * tw, c.width, 0.01f);
    EXPECT_NEAR(back->y(), 0, 0.01f);
  }
  repository->isPortrait(wasPortrait);
}

}  // namespace
}  // namespace stoneviewstest
