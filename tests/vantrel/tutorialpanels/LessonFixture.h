/*
 * Runs a real board, its screen and a tutorial view in one headless engine, so that a lesson can
 * be driven by taps at stage coordinates. SetUp makes the stage and points the shared repository
 * at it; open then builds the level, the screen, the view and the injector a step reads from, and
 * play binds a step to them and sends the events that start it. open has to come before play and
 * before anything that runs frames. Two subclasses sit between the lesson and the game: one passes
 * board permissions to the game's timeline, the other records what was aimed where. TearDown takes
 * everything apart in a fixed order, because the repository outlives each test.
 */
#pragma once
// A demo level on the headless engine with the title's board screen around
// it, a tutorial view on top and a level step bound to a tutorial level
// state over the level's injector: the lessons are played by the touches a
// player makes.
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
#include "foundation/Value.h"
#include "foundation/misc/JsonCodec.h"
#include "host/headless/HeadlessEngine.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "vantrel/tutorial/HelpersHand.h"
#include "tests/support/DemoFonts.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/resourceDecoders/GraphicsFactoryDecoder.h"
#include "vantrel/loader/resourceDecoders/UITemplateDecoder.h"
#include "vantrel/tutorial/blockerData/ShowArrowData.h"
#include "pollek/booster/PollekBoosterController.h"
#include "pollek/ui/field/PollekGameFieldUI.h"
#include "vantrel/app/GameResizer.h"
#include "vantrel/booster/BoosterButton.h"
#include "vantrel/ui/field/interfaces/IBoostersPanel.h"
#include "vantrel/configurations/IGameConstants.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/domain/tutorial/TutorialConfig.h"
#include "vantrel/domain/tutorial/TutorialData.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/game/timeline/actions/SetAvailableMoveStonesAction.h"
#include "vantrel/state/StateEvent.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/tutorial/ITutorialManager.h"
#include "vantrel/tutorial/TutorialEvent.h"
#include "vantrel/tutorial/TutorialLevelState.h"
#include "vantrel/tutorial/TutorialMessage.h"
#include "vantrel/tutorial/TutorialView.h"
#include "vantrel/tutorial/TutorialViewBlocker.h"
#include "vantrel/tutorial/steps/TutorialLevelSteps.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"

namespace lessontest {

using foundation::Value;
using foundation::geom::Point;
using foundation::geom::Rectangle;

// Owns the state manager that open also gives to the repository, so the step and the view see the
// same current state. It derives from foundation::Object because the injector mappings in open
// wrap their values as that type.
class Manager : public foundation::Object, public vantrel::tutorial::ITutorialManager {
 public:
  vantrel::state::StateManager* stateManager() const override { return states.get(); }
  std::shared_ptr<vantrel::state::StateManager> states = std::make_shared<vantrel::state::StateManager>();
};

class Constants : public foundation::Object, public vantrel::configurations::IGameConstants {
 public:
  std::shared_ptr<vantrel::dataSourcesObjs::StartBoosterDataSource> startBoosters() const override { return nullptr; }
  std::string boosterSelectUtillTap() const override { return "tap_swaped"; }
};

// The tutorial level state of the game being played: its board permissions
// go to that game's timeline.
class LessonState : public vantrel::tutorial::TutorialLevelState {
 public:
  // The base class resolves its needs from the game's own injector, not from the fixture's app
  // injector.
  LessonState(int level, m3::HeadlessGame& game) : TutorialLevelState(level, game.injector), _game(game) {}
  void setAvailableMoveStones(std::shared_ptr<vantrel::game::data::AvailableMoveStonesCommandData> data) override {
    // Only queues the change: the stones get their new permissions when the timeline runs the
    // action, not when this call returns.
    _game.timeline->addAction(std::make_shared<vantrel::game::timeline::actions::SetAvailableMoveStonesAction>(data), 0);
  }
  vantrel::graphics::FieldWrapper* getGameField() const override { return board; }
  // Null until open sets it. It points into the board scene and is valid only as long as that
  // scene.
  vantrel::graphics::FieldWrapper* board = nullptr;

 private:
  // Not owned; the permission calls need the game to be alive.
  m3::HeadlessGame& _game;
};

// The tutorial view, noting where the arrows and messages were aimed.
class RecordingView : public vantrel::tutorial::TutorialView {
 public:
  void showArrow(const std::vector<std::shared_ptr<vantrel::tutorial::blockerData::ShowArrowData>>& list) override {
    // One record for each arrow, not for each call, so a list of two arrows adds two entries.
    for (const auto& entry : list) arrows.push_back(entry);
    TutorialView::showArrow(list);
  }
  void showDialog(const std::string& text, std::shared_ptr<vantrel::domain::tutorial::TutorialActionDialogData> dialogData,
                  DisplayObjectPtr target, Callback onButtonClick) override {
    // One record for each message, also when it has no target, so the size counts the messages
    // shown.
    messageTargets.push_back(target);
    TutorialView::showDialog(text, std::move(dialogData), target, std::move(onButtonClick));
  }
  // Hiding an arrow or a message does not shorten these lists; a test that plays several lessons
  // clears them itself.
  std::vector<std::shared_ptr<vantrel::tutorial::blockerData::ShowArrowData>> arrows;
  std::vector<DisplayObjectPtr> messageTargets;
};

class Lesson : public ::testing::Test {
 protected:
  // The engine, the stage and the repository all get this one size, so a stage position can be
  // used as a touch position without conversion.
  static constexpr int W = m3::BoardScreenScene::WIDTH, H = m3::BoardScreenScene::HEIGHT;

  void SetUp() override {
    root = std::make_shared<lumen::display::Sprite>();
    lumen = std::make_shared<lumen::core::Lumen>(root);
    lumen->stage()->stageWidth = static_cast<float>(W);
    lumen->stage()->stageHeight = static_cast<float>(H);
    repository()->setStage(lumen->stage());
    repository()->resizer()->resize(W, H);
    repository()->stageWidth(W);
    repository()->stageHeight(H);
  }
  void TearDown() override {
    // The step goes first: it was bound to plain pointers to the manager, the view and the app
    // injector, which must still exist while it cleans up. The null checks here and below cover a
    // test that stopped before open or play had made everything.
    if (step) step->clean();
    step.reset();
    // The scene was built over the game and the holder by reference, so it goes before either of
    // them.
    scene.reset();
    // Closed while the game it was opened with still exists; the screen object itself is released
    // after the game.
    if (screen) screen->close();
    game.reset();
    screen.reset();
    if (view) view->removeFromParent();
    view.reset();
    app.reset();
    // The repository is shared by all tests in the process; without this the next one would start
    // with this test's state manager.
    repository()->stateManager(nullptr);
    // The manager lives as long as the fixture, so it has to let go of the state before the state
    // is released.
    if (manager) manager->states->currentState(nullptr);
    state.reset();
    repository()->setStage(nullptr);
    lumen->dispose();
  }
  static vantrel::domain::M3Repository* repository() { return vantrel::domain::M3Repository::getInstance(); }

  // The level with its board screen; `owned` wands for the player (the
  // screen tops up the other boosters).
  void open(int number, int owned = 0) {
    screen = std::make_unique<m3::BoardScreenScene>(M3_TEST_CONTENT_DIR);
    // Assets become ready over engine steps. The limit of 300 turns a load that never finishes
    // into a failed assertion instead of an endless loop.
    for (int i = 0; i < 300 && !m3::BoardScreenScene::ready(); ++i) engine.step();
    ASSERT_TRUE(m3::BoardScreenScene::ready());
    graphics = std::make_unique<m3::BoardGraphics>(M3_TEST_CONTENT_DIR);
    pack = std::make_unique<m3::ContentPack>(M3_TEST_CONTENT_DIR);
    level = pack->load(number);
    // Prepares the level data in place, so it has to come before the game is built from the same
    // object.
    m3::HeadlessGame::prepare(*level);
    game = std::make_unique<m3::HeadlessGame>(*level, number, 3);
    holder = std::make_shared<lumen::display::Sprite>();
    root->addChild(holder);
    screen->open(*game, *root, level.get(), number);
    // The owned count and the number on the button are set separately and must agree, as the
    // lesson reads one and the player sees the other.
    repository()->user()->boosters()->setCount("wand", owned);
    screen->screen()->boostersPanel()->setText("wand", owned);
    const auto anchor = screen->anchor();
    // 7 * 32 is half of seven 64-pixel cells, which puts the middle of a seven by seven board on
    // the anchor. With the anchor at x 512 the holder stands at 288, and the centre of column 3, 3
    // * 64 + 32 = 224 further on, is 512 again.
    holder->x(anchor.x - 7 * 32);
    holder->y(anchor.y - 7 * 32);
    scene = std::make_unique<m3::BoardScene>(*game, *holder, 0, 0);
    scene->enterPlay();
    // Lets the board come to rest, so that the lesson does not start in the middle of its opening
    // animations.
    settle();
    // Goes into the game's injector, which is the one the level state is built with below.
    game->injector->map<vantrel::ui::field::interfaces::IGameFieldUI>().toValue(
        Value(std::static_pointer_cast<foundation::Object>(screen->screen()->sharedFromThis<pollek::ui::field::PollekGameFieldUI>())));

    // Loaded ahead of the view, whose message is built from this template and atlas.
    loadDialogPack();
    view = std::make_shared<RecordingView>();
    view->postConstruct();
    // Added last and therefore on top of the board and the screen, where the blocker can catch
    // touches before they do.
    root->addChild(view);
    // The view finds the level being played through the repository's state manager.
    repository()->stateManager(manager->states);
    state = std::make_shared<LessonState>(number, *game);
    // Set before the state becomes current, so that nobody who finds the state through the manager
    // gets a null field.
    state->board = &scene->board();
    manager->states->currentState(state);
    app = std::make_unique<inject::Injector>();
    // The game's own dispatcher, so the step hears the events of the board being played.
    app->map<foundation::events::IEventDispatcher>().toValue(Value(std::static_pointer_cast<foundation::Object>(game->dispatcher)));
    app->map<vantrel::tutorial::ITutorialManager>().toValue(Value(std::static_pointer_cast<foundation::Object>(manager)));
    app->map<vantrel::tutorial::ITutorialView>().toValue(Value(std::static_pointer_cast<foundation::Object>(view)));
    app->map<vantrel::configurations::IGameConstants>().toValue(Value(std::static_pointer_cast<foundation::Object>(constants)));
  }

  // The level step of the actions (a JSON array), started as the tutorial
  // level state starts it.
  void play(const std::string& actions, int number) {
    // The actions pass through the real configuration reader, so its rules apply to them as well.
    // An entry it turns down leaves the list empty, which the assertion below reports.
    const vantrel::domain::tutorial::TutorialConfig config(vantrel::misc::JsonCodec::jsonDecode(
        R"([{"enable":1,"level":)" + std::to_string(number) + R"(,"data":{"tutorialType":"level","level":)" +
        std::to_string(number) + R"(,"actions":)" + actions + "}}]"));
    ASSERT_EQ(config.listData().size(), 1u);
    play(config.listData()[0]);
  }
  void play(const std::shared_ptr<vantrel::domain::tutorial::TutorialData>& entry) {
    // Replaces the previous step without cleaning it; a test that plays several lessons calls
    // clean in between.
    step = std::make_shared<vantrel::tutorial::steps::TutorialLevelSteps>(entry);
    step->bind(manager.get(), view.get(), game->dispatcher, app.get());
    // Has to come before the two events below, which are sent once and would otherwise be missed.
    step->subscribe();
    step->prepare();
    vantrel::state::StateEvent started(vantrel::state::StateEvent::STATE_STARTED, vantrel::tutorial::TutorialLevelState::STATE_NAME);
    game->dispatcher->dispatchEvent(started);
    foundation::events::Event post(vantrel::tutorial::TutorialEvent::TUTORIAL_LEVEL_STARTED);
    // The second start event goes out from the state itself, not from the game's dispatcher like
    // the first.
    state->dispatchEvent(post);
    settle();
  }

  // The message's template and the dialog atlas.
  void loadDialogPack() {
    const std::string content = M3_TEST_CONTENT_DIR;
    vantrel::loader::resourceDecoders::UITemplateDecoder templates;
    const char* dialogs = "lumenLibs/allDialogLumen.zip";
    templates.decode(Value(testsupport::packFile(content, dialogs)), dialogs);
    vantrel::loader::resourceDecoders::GraphicsFactoryDecoder decoder;
    // Decoding goes on after this call returns, so the loop below steps the engine until the
    // library reports ready. The name given here must be the one the loop asks for.
    decoder.decode(Value(testsupport::packFile(content, "lumenLibs/dialogAtlas.zip")), "DIALOG_ATLAS");
    for (int i = 0; i < 20; ++i) {
      auto library = vantrel::loader::AssetManager::getByName("DIALOG_ATLAS");
      if (library && library->isReady()) break;
      engine.step();
    }
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      // The engine moves the game on first and the scene then follows it; the other way round the
      // scene would show the frame before.
      engine.step();
      scene->sync();
    }
  }
  void settle() {
    // Runs no frame at all when the board is already at rest, so a test that needs time to pass
    // calls frames. The limit keeps a board that never rests from hanging the test.
    for (int i = 0; i < 2000 && (game->busy() || scene->animating()); ++i) frames(1);
  }
  void tap(float x, float y) {
    engine.pointerDown(x, y);
    // The press gets a step of its own, so that down and up are not handled as one.
    engine.step();
    engine.pointerUp(x, y);
    engine.step();
  }
  Point cellCentre(int column, int row) { return holder->localToGlobal(Point(column * 64 + 32, row * 64 + 32)); }
  void tapCell(int column, int row) {
    const auto at = cellCentre(column, row);
    tap(at.x, at.y);
  }
  vantrel::booster::BoosterButton* button(const std::string& booster) {
    return screen->screen()->boostersPanel()->getBoosterButton(booster);
  }
  void tapButton(const std::string& booster) {
    // Measured at the moment of the tap, so it hits the button wherever the layout has put it. The
    // booster must have a button on the panel.
    const auto box = onStage(*button(booster));
    tap(box.x + box.width / 2, box.y + box.height / 2);
  }
  Rectangle onStage(lumen::display::DisplayObject& object) { return object.getBounds(lumen->stage()); }
  // Asks the view's hit test only; no touch is sent, so the lesson does not move on.
  bool blocked(float x, float y) { return view->hitBlocker(Point(x, y)); }

  // Declared first and therefore destroyed last, after everything that was run by it.
  host::headless::HeadlessEngine engine{{W, H}};
  std::shared_ptr<lumen::display::Sprite> root;
  std::shared_ptr<lumen::core::Lumen> lumen;
  std::unique_ptr<m3::BoardScreenScene> screen;
  std::unique_ptr<m3::BoardGraphics> graphics;
  std::unique_ptr<m3::ContentPack> pack;
  // Kept here because the screen is given only a plain pointer to it.
  std::shared_ptr<vantrel::DataSources> level;
  std::unique_ptr<m3::HeadlessGame> game;
  std::shared_ptr<lumen::display::Sprite> holder;
  std::unique_ptr<m3::BoardScene> scene;
  std::shared_ptr<RecordingView> view;
  std::shared_ptr<LessonState> state;
  std::shared_ptr<Manager> manager = std::make_shared<Manager>();
  std::shared_ptr<Constants> constants = std::make_shared<Constants>();
  std::unique_ptr<inject::Injector> app;
  std::shared_ptr<vantrel::tutorial::steps::TutorialLevelSteps> step;
};

}  // namespace lessontest
