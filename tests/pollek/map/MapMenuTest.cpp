// The map's menu on the demo map: settings, the panel's tabs, the coins
// panel, the mail badge and the live sale, event and leaderboard buttons,
// pressed through touches on the display list.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>
#include <memory>
#include <string>
#include <vector>

#include "display/text/TextField.h"
#include "display/tween/Tween.h"
#include "host/system/Clock.h"
#include "inject/Injector.h"
#include "inject/reflection/ClassBuilder.h"
#include "pollek/map/MapVisitFixture.h"
#include "pollek/ui/menu/PollekMapMenu.h"
#include "support/DemoFonts.h"
#include "support/LoopbackServer.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/Ticker.h"
#include "vantrel/app/InternetExtension.h"
#include "vantrel/loader/CoreLoaderBase.h"
#include "vantrel/resources/T.h"
#include "vantrel/services/CoroutineScheduler.h"
#include "vantrel/ui/constructor/UIConstructor.h"
#include "vantrel/ui/constructor/elements/UITextField.h"
#include "vantrel/domain/BillingItemManager.h"
#include "vantrel/domain/TimeUtil.h"
#include "vantrel/domain/mails/MailManager.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/leaderboard/GameTopHelper.h"
#include "vantrel/leaderboard/LeaderboardTopHelper.h"
#include "vantrel/loader/resourceDecoders/FontsDecoder.h"
#include "vantrel/loader/resourceDecoders/GraphicsFactoryDecoder.h"
#include "vantrel/loader/resourceDecoders/UITemplateDecoder.h"
#include "vantrel/services/SupportServices.h"
#include "vantrel/social/SocialUser.h"
#include "vantrel/state/GameState.h"
#include "vantrel/loader/CoreResourceLoader.h"
#include "vantrel/ui/BitmapFontsManager.h"
#include "vantrel/ui/ImageLoader.h"
#include "vantrel/ui/MailButton.h"
#include "vantrel/ui/UITemplateManager.h"
#include "vantrel/ui/mainMenu/MainMenuLumen.h"
#include "vantrel/ui/map/CoinsPanelLumen.h"
#include "vantrel/ui/map/LifesPanelLumen.h"
#include "vantrel/ui/map/ResourcesPanelLumen.h"
#include "vantrel/ui/menu/MapMenuMailButton.h"
#include "vantrel/ui/menu/MapMenuSettingsPanel.h"
#include "vantrel/ui/menu/SettingsButton.h"
#include "vantrel/ui/menu/UIActionButton.h"
#include "vantrel/ui/menu/UIEventButton.h"
#include "vantrel/ui/menu/UILeaderboardButton.h"
#include "vantrel/ui/menu/UILeaderboardLabelButton.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace maptest {
namespace {

using pollek::ui::menu::PollekMapMenu;
namespace params = vantrel::windows::dialogManager::dialogWindowParams;

// A mailbox whose letters the test sets; "new" is the test's to say.
class ScriptedMail : public vantrel::domain::mails::MailManager {
 public:
  // The list and the flag are set before the event goes out, so a listener that asks the mailbox
  // on MAIL_UPDATE_STATUS reads the new letters and not the old ones. The letters carry ids from 0
  // to count - 1, and a count of 0 leaves an empty list.
  void letters(int count, bool anyNew) {
    _list = Value::array();
    for (int i = 0; i < count; ++i) _list.push(Value::map({{"id", Value(i)}}));
    _new = anyNew;
    foundation::events::Event changed(MAIL_UPDATE_STATUS);
    dispatchEvent(changed);
  }
  // An empty mailbox has no new mail whatever the flag says, so letters(0, true) still answers
  // false here.
  bool hasNewMail() const override { return _new && _list.size() > 0; }

 private:
  bool _new = false;
};

// A state that is nothing but a name. The settings button picks its dialog by the current state,
// so the tests can stand in a level or the main menu without building one.
class NamedState : public vantrel::state::GameState {
 public:
  explicit NamedState(std::string name) : _name(std::move(name)) {}
  std::string stateName() const override { return _name; }

 private:
  std::string _name;
};

// A timeline whose "move in progress" answer is a plain flag, so a case can put the board in the
// middle of a move without playing one.
class BoardTimeline : public vantrel::game::timeline::GameTimeline {
 public:
  bool moving = false;
  bool cycleStarted() const override { return moving; }
};

// The map visit with a scripted mailbox, a social user and a fake clock. SetUp puts these into
// process-wide singletons and the repository, and TearDown takes them out again, because those
// places outlive a single test.
struct MapMenuTest : MapVisit {
  std::shared_ptr<ScriptedMail> mail = std::make_shared<ScriptedMail>();
  std::shared_ptr<vantrel::social::SocialUser> me = std::make_shared<vantrel::social::SocialUser>();
  // Clock is given the address of this member, so TearDown has to call setFake(nullptr) before the
  // fixture is destroyed.
  host::system::FakeClock clock;
  // Kept over the cases of a test and never set back, so the frame numbers and times passed to the
  // coroutine scheduler only go up.
  long coroutineFrame = 0;

  void SetUp() override {
    MapVisit::SetUp();
    // Levels 1 to 8 are the range that MapScene gives to location 1.
    levels->present = {1, 2, 3, 4, 5, 6, 7, 8};
    // A fixed start in milliseconds. Tests move it through seconds(), 1000 at a time, so expiry
    // times built from now() do not depend on how fast the machine runs.
    clock.wallMs = 1.8e12;
    host::system::Clock::setFake(&clock);
    vantrel::ui::BitmapFontsManager::setInstance(std::make_shared<testsupport::DemoFonts>());
    const auto pack = [](const char* name) { return testsupport::packFile(M3_TEST_CONTENT_DIR, name); };
    // The template manager keeps a library for the run.
    static const bool templatesDecoded = [&] {
      // This body initialises a function-local static, so it runs for the first test of the
      // process and is skipped by later SetUp calls. The fonts and the atlas below are decoded
      // again for each test.
      vantrel::loader::resourceDecoders::UITemplateDecoder templates;
      templates.decode(Value(pack("lumenLibs/gameFieldUI.zip")), "lumenLibs/gameFieldUI.zip");
      return true;
    }();
    (void)templatesDecoded;
    vantrel::loader::resourceDecoders::FontsDecoder fonts;
    fonts.decode(Value(pack("lumenLibs/fonts.zip")), "lumenLibs/fonts.zip");
    vantrel::loader::resourceDecoders::GraphicsFactoryDecoder graphics;
    graphics.decode(Value(pack("lumenLibs/uiAtlas.zip")), "UI_ATLAS");
    // The atlas becomes ready over frames and not within decode(), so frames are run until it is,
    // 20 at most. Menus built before that would have no finished atlas to take their pictures
    // from.
    for (int i = 0; i < 20; ++i) {
      auto atlas = vantrel::loader::AssetManager::getByName("UI_ATLAS");
      if (atlas && atlas->isReady()) break;
      scene.frame();
    }
    // The mailbox, dialog manager, user and injector are in place before a test calls open(),
    // since the menu is built during the visit.
    vantrel::domain::mails::MailManager::setInstance(mail);
    repository->dialogManager(dialogs);
    repository->setSocialUser(me);
    // A new injector for each test, so a menu mapped by one test cannot be found by the next. The
    // first test relies on this when it checks that stopping the map removes the mapping.
    repository->injector(std::make_shared<inject::Injector>());
    vantrel::services::ConnectDialog::offline() = false;
  }
  // The base teardown goes first, while the injector, dialog manager, mailbox and fake clock are
  // still in place for whatever it ends. After that the singletons are emptied.
  void TearDown() override {
    MapVisit::TearDown();
    // The sale and event pictures still queued: nothing is left to load at exit.
    if (auto* pictures = vantrel::loader::CoreResourceLoader::getLoader(vantrel::ui::ImageLoader::LOADER_NAME))
      pictures->removeAll();
    repository->injector(nullptr);
    repository->setSocialUser(nullptr);
    repository->dialogManager(nullptr);
    vantrel::domain::mails::MailManager::setInstance(nullptr);
    // The tests leave a friends' list and position changes in these two helpers. Both changes go
    // back to 0, or the next test's rating button would start with a rank mark and a bounce.
    vantrel::leaderboard::GameTopHelper::getInstance()->setFriendsTopCache(std::nullopt, 0);
    vantrel::leaderboard::LeaderboardTopHelper::getInstance()->setPositionChanges(0);
    vantrel::domain::BillingItemManager::clear();
    vantrel::ui::BitmapFontsManager::setInstance(nullptr);
    host::system::Clock::setFake(nullptr);
  }

  // Looked up anew on each call, because the tests that loop over cases drop the map and open
  // another. A reference taken in one case must not be used after that case's map.reset().
  PollekMapMenu& menu() {
    auto* found = dynamic_cast<PollekMapMenu*>(map->mapMenu());
    EXPECT_TRUE(found) << "the map has no menu";
    return *found;
  }
  // Opens the map for a player with 5 lives, level 1 completed with three stars and level 2 not
  // completed. Further fields of the record, such as "billingAction" or "chests", come in through
  // extra. The requests made during the visit are cleared, so a test sees just those it causes
  // itself.
  void open(Value extra = Value::map({})) {
    livingPlayer(Value::array({level(1, 3), level(2, 0, false)}), 5, std::move(extra));
    visit();
    dialogs->requests.clear();
  }
  // Touches the middle of the object. The bounds are taken in stage coordinates, so the position
  // and scale of its parents are already counted: bounds at x 100 with width 40 give a touch at x
  // 120. A null object fails the test but returns from this helper only, and the test goes on.
  void tapOn(lumen::display::DisplayObject* object) {
    ASSERT_TRUE(object);
    const auto bounds = object->getBounds(&scene.stage());
    tap({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
  }
  // Milliseconds, so offers add their lifetime directly: now() + 3500 ends three and a half
  // seconds later.
  double now() { return repository->timeUtil()->serverTimeMs(); }
  // Real seconds pass: the clock moves and the one-second listeners run.
  void seconds(int count) {
    // The clock moves before the tick, so a listener that reads the time in its call sees the
    // second as already gone. Going one second at a time gives the listeners a separate call for
    // each second instead of one large step.
    for (int i = 0; i < count; ++i) {
      clock.advance(1000);
      vantrel::Ticker::getInstance()->advanceTime(1.0f);
    }
  }
};

TEST_F(MapMenuTest, TheMapBuildsItsMenuAndMapsItForTheTutorials) {
  open();
  auto& built = menu();
  EXPECT_EQ(built.name(), "MainMenu");
  EXPECT_TRUE(built._mailIcon && built._settingsPanel && built._coinsPanel && built._mainMenu);
  // The menu is mapped under its base type MapMenuLumen, and the lookup has to return the very
  // object on the map, not a second menu made by the injector.
  auto mapped = repository->injector()->getInstance<vantrel::ui::menu::MapMenuLumen>();
  EXPECT_EQ(mapped.get(), &built);
  EXPECT_EQ(built.getButtonRating(), built._mainMenu->_buttonRating.get());
  // The lives and coins panels stand in the menu, filled from the player.
  auto* panels = built.resourcesPanel();
  ASSERT_TRUE(panels);
  ASSERT_TRUE(panels->_lifesPanel && panels->_lifesPanel->_countTf);
  EXPECT_EQ(panels->_lifesPanel->_countTf->text(), "5");
  EXPECT_EQ(panels->_coinsPanel, built._coinsPanel) << "one coins panel, bound by both";
  map->stop();
  EXPECT_FALSE(repository->injector()->hasMapping(inject::reflection::classOf<vantrel::ui::menu::MapMenuLumen>()))
      << "a stopped map leaves no menu behind";
  // The map was stopped by the test itself, so the test also clears the current state and drops
  // its own pointer, as the looping tests do after each case.
  states->currentState(nullptr);
  map.reset();
}

TEST_F(MapMenuTest, SettingsOpenTheDialogThatFitsTheScreenAndNeverDuringAMove) {
  open();
  // The first press goes through a touch on the real map. The cases below call click() on a bare
  // button instead, which leaves the state and the board as the only things that vary.
  tapOn(menu()._settingsPanel->_settingsButton.get());
  EXPECT_EQ(requested(), std::vector<std::string>{"SettingsDialog"}) << "on the map";

  struct Case {
    const char* what;
    const char* state;  // none: no current state
    bool boardPresent;
    bool moving;
    bool active;
    std::vector<std::string> requested;
  };
  // The big dialog belongs to the map and the main menu; other states, and no state at all, get
  // the small one. An empty list means no dialog. For "a move playing" the board is present and
  // cycleStarted() answers true, so nothing is requested although click() still returns true.
  const Case cases[] = {
      {"the main menu", "main_menu_state", false, false, true, {"SettingsDialog"}},
      {"a level", "level_state", false, false, true, {"SettingsDialogSmall"}},
      {"a tutorial level", "tutorial_level", false, false, true, {"SettingsDialogSmall"}},
      {"no state", nullptr, false, false, true, {"SettingsDialogSmall"}},
      {"a board at rest", "level_state", true, false, true, {"SettingsDialogSmall"}},
      {"a move playing", "level_state", true, true, true, {}},
      {"an inactive field", "level_state", true, false, false, {}},
  };
  // The loop overwrites the current state, so the map's own state is held here and put back at the
  // end, before teardown meets it.
  auto keep = states->currentState();
  for (const auto& c : cases) {
    dialogs->requests.clear();
    states->currentState(c.state ? std::make_shared<NamedState>(c.state) : nullptr);
    vantrel::ui::menu::SettingsButton button;
    if (c.boardPresent) {
      auto timeline = std::make_shared<BoardTimeline>();
      timeline->moving = c.moving;
      // The button is made directly, so its timeline and field are set by hand. In the cases
      // without a board both stay null, and the press must still open a dialog.
      button._timeline = timeline;
      button._gameField = std::make_shared<vantrel::game::GameField>();
      button._gameField->active = c.active;
    }
    EXPECT_TRUE(button.click()) << c.what << ": the press is always taken";
    EXPECT_EQ(requested(), c.requested) << c.what;
  }
  states->currentState(keep);
}

TEST_F(MapMenuTest, ThePanelOpensTheMenuDialogTabsButNotTheQuests) {
  open();
  auto& panel = *menu()._mainMenu;
  // The quests button is disabled, which is why its row below expects no tab: the touch lands on
  // it and must cause no request.
  EXPECT_FALSE(panel._buttonQuests->enabled());
  struct Case {
    lumen::display::DisplayObject* button;
    std::vector<std::string> tabs;
  };
  const Case cases[] = {
      {panel._buttonSettings.get(), {"SETTINGS"}},
      {panel._buttonMail.get(), {"MAIL"}},
      {panel._buttonRating.get(), {"RATING"}},
      {panel._buttonQuests.get(), {}},
      {panel._buttonMap.get(), {"MAP"}},
  };
  for (const auto& c : cases) {
    dialogs->requests.clear();
    tapOn(c.button);
    std::vector<std::string> tabs;
    for (const auto& r : dialogs->requests) {
      EXPECT_EQ(r.name, "MAP_MENU_DIALOG");
      EXPECT_FALSE(r.top);
      // A missing record or one of another type becomes "?", so it shows up as a wrong tab in the
      // comparison below instead of a null access.
      auto record = std::dynamic_pointer_cast<params::MapMenuDialogParams>(r.params);
      tabs.push_back(record ? record->tab : "?");
    }
    EXPECT_EQ(tabs, c.tabs) << (c.button ? c.button->name() : "none");
  }
}

TEST_F(MapMenuTest, TheCoinsPanelOffersTheNewPayerPromotionFirstToThoseEligible) {
  // This accessor returns a reference to shared state, so the value outlasts the test unless it is
  // set back, as the last line does.
  vantrel::services::SocialApi::billingSupported() = true;
  for (const bool eligible : {true, false}) {
    me->isEligiblePromo = eligible;
    open();
    tapOn(menu()._coinsPanel->_icon.get());
    ASSERT_EQ(dialogs->requests.size(), 1u) << eligible;
    const auto& r = dialogs->requests.front();
    // An eligible player gets the promotion, whose record names the coin shop as the window to
    // open. Any other player gets that same shop directly, with no promotion before it.
    if (eligible) {
      EXPECT_EQ(r.name, "SaleFreeTemplate");
      EXPECT_TRUE(r.top) << "in front of the queue";
      auto record = std::dynamic_pointer_cast<params::NewPayerPromotionWindowParams>(r.params);
      ASSERT_TRUE(record);
      EXPECT_EQ(record->openWindowName, "ShopCoinTemplate");
    } else {
      EXPECT_EQ(r.name, "ShopCoinTemplate");
    }
    // Ends this case's visit, so the next open() builds a new map and menu for the other kind of
    // player. The test's own pointer goes last, because the calls before it still need the map.
    map->unlockStateAssets();
    map->stop();
    states->currentState(nullptr);
    map.reset();
  }
  vantrel::services::SocialApi::billingSupported() = false;
}

TEST_F(MapMenuTest, TheMailBadgeCountsUpToNineAndShowsOnlyForNewMail) {
  struct Case {
    const char* what;
    int letters;
    bool anyNew;
    const char* shown;
    bool badge;
    bool swinging;
  };
  // The three results follow different rules. The count is the number of letters capped at 9, so
  // 12 shows "9". The badge needs new mail. The swing needs only some letter, new or not: three
  // old letters give a hidden badge reading "3" on a button that still swings.
  const Case cases[] = {
      {"twelve letters", 12, true, "9", true, true},
      {"one new letter", 1, true, "1", true, true},
      {"letters, none new", 3, false, "3", false, true},
      {"no letters", 0, false, "0", false, false},
  };
  for (const auto& c : cases) {
    // Set before the map opens, so the menu takes its first count from the mailbox as it is built.
    // The change while the menu is open is tested at the end of the case.
    mail->letters(c.letters, c.anyNew);
    open();
    auto& button = *menu()._mailIcon;
    EXPECT_EQ(button._tfCount->text(), c.shown) << c.what;
    EXPECT_EQ(button._newMail->visible(), c.badge) << c.what;
    EXPECT_EQ(button.timeLine() != nullptr, c.swinging) << c.what;
    if (c.swinging) {
      run(0.5f);
      EXPECT_NE(button.rotation(), 0.0f) << c.what << ": the button swings";
      run(6.0f);
      EXPECT_NE(button.timeLine(), nullptr) << c.what << ": a new cycle six seconds later";
    }
    // The panel's own mail button swings its badge only.
    auto& panelMail = *menu()._mainMenu->_buttonMail;
    // The two mail buttons share the animation but not its target: on the panel only the badge
    // moves, while the map's button turns as a whole.
    EXPECT_EQ(panelMail.getAnimationTarget(), panelMail._newMail.get());
    dialogs->requests.clear();  // the start dialog's delay has passed
    tapOn(&button);
    EXPECT_EQ(requested(), std::vector<std::string>{"MailTemplate"}) << c.what;
    dialogs->requests.clear();
    // The mailbox is emptied while the menu is on screen, so the new text can only come through
    // the event that letters() sends.
    mail->letters(0, false);
    EXPECT_EQ(button._tfCount->text(), "0") << c.what << ": the badge follows the mailbox";
    map->unlockStateAssets();
    map->stop();
    states->currentState(nullptr);
    map.reset();
  }
}

TEST_F(MapMenuTest, LiveButtonsFollowTheOfferTheEventAndTheTops) {
  // The offers and the event stages below name the item "chest1", so it has to be known before a
  // map is opened with them.
  vantrel::domain::BillingItemManager::parse(Value::array({Value::map({{"id", Value("chest1")}})}));
  struct Case {
    const char* what;
    // A function and not a ready value, so an expiry is counted from the time its case runs. The
    // season sale's case moves the clock by three seconds, and the later cases start from there.
    std::function<Value(double now)> player;  // the record's offers
    int friendsChange, boardChange;
    bool sale, saleTicking, saleTimer;
    bool event;
    bool up, down;
    int afterSeconds;  // then the sale is hidden
  };
  // A single stage at level 3. With its reward not yet claimable there is something left to win
  // and the event button shows; with it claimable the button stays hidden.
  auto stage = [](bool claimable) {
    return Value::array({Value::map({{"itemId", Value("chest1")}, {"level", Value(3)}, {"stage", Value(1)},
                                     {"canClaimReward", Value(claimable)}})});
  };
  // The season sale ends 3500 ms ahead and the test lets 3000 pass, so 500 are left when it is
  // expected hidden: less than a whole second counts as 0. For the rank marks, a friends' rise of
  // 1 against a leaderboard fall of 2 shows the up mark alone, while -1 and -2 show the down mark.
  const Case cases[] = {
      {"a payment sale without expiry",
       [](double) {
         return Value::map({{"billingAction", Value::map({{"actionId", Value(1)}, {"itemId", Value("chest1")},
                                                          {"actionType", Value("FirstPayment")}})}});
       },
       0, 0, true, false, false, false, false, false, 0},
      {"a season sale three seconds from its end",
       [](double now) {
         return Value::map({{"billingAction", Value::map({{"actionId", Value(2)}, {"itemId", Value("chest1")},
                                                          {"actionType", Value("Easter")},
                                                          {"expires", Value(now + 3500)}})}});
       },
       0, 0, true, true, true, false, false, false, 3},
      {"an event with a reward to win",
       [&](double now) {
         return Value::map({{"chests", Value::map({{"actionId", Value(4)}, {"actionType", Value("RegularChest")},
                                                   {"expires", Value(now + 100000)}, {"items", stage(false)}})}});
       },
       0, 0, false, false, false, true, false, false, 0},
      {"an event whose rewards can all be claimed",
       [&](double now) {
         return Value::map({{"chests", Value::map({{"actionId", Value(4)}, {"actionType", Value("RegularChest")},
                                                   {"expires", Value(now + 100000)}, {"items", stage(true)}})}});
       },
       0, 0, false, false, false, false, false, false, 0},
      {"up in the friends' top, down in the leaderboard", [](double) { return Value::map({}); }, 1, -2, false, false,
       false, false, true, false, 0},
      {"down in both", [](double) { return Value::map({}); }, -1, -2, false, false, false, false, false, true, 0},
      {"no change", [](double) { return Value::map({}); }, 0, 0, false, false, false, false, false, false, 0},
  };
  for (const auto& c : cases) {
    vantrel::leaderboard::GameTopHelper::getInstance()->setFriendsTopCache(
        vantrel::leaderboard::GameTopHelper::FriendList{}, c.friendsChange);
    vantrel::leaderboard::LeaderboardTopHelper::getInstance()->setPositionChanges(c.boardChange);
    // Counted before the map opens, as the base for two checks: a sale without a timer must add no
    // one-second listener, and after the map is gone the count must be back at this number.
    const std::size_t tickingBefore = vantrel::Ticker::getInstance()->listenerSec1Count();
    open(c.player(now()));
    auto& sale = *menu()._saleButton;
    auto& event = *menu()._eventButton;
    auto& rating = *menu()._mainMenu->_buttonRating;
    EXPECT_EQ(sale.visible(), c.sale) << c.what;
    EXPECT_EQ(sale.ticking(), c.saleTicking) << c.what;
    if (c.sale) { EXPECT_EQ(sale.tfTimer->visible(), c.saleTimer) << c.what; }
    if (c.sale && !c.saleTicking) {
      EXPECT_EQ(vantrel::Ticker::getInstance()->listenerSec1Count(), tickingBefore) << c.what << ": no listener";
    }
    EXPECT_EQ(event.visible(), c.event) << c.what;
    EXPECT_EQ(event.ticking(), c.event) << c.what;
    EXPECT_EQ(rating._iconRankUp->visible(), c.up) << c.what;
    EXPECT_EQ(rating._iconRankDown->visible(), c.down) << c.what;
    EXPECT_EQ(rating.bounce() != nullptr, c.friendsChange != 0 || c.boardChange != 0) << c.what;
    if (c.up) {
      // The resting height is read before the animation is run further. Stage y grows downwards,
      // so a rise lowers it: from 40 the arrow is expected near 35 after 0.8 seconds and near 40
      // again 0.2 seconds later.
      const float rest = rating._iconRankUp->y();
      run(0.8f);
      EXPECT_NEAR(rating._iconRankUp->y(), rest - 5, 0.3f) << c.what << ": the slow rise";
      run(0.2f);
      EXPECT_NEAR(rating._iconRankUp->y(), rest, 1.5f) << c.what << ": the quick return";
    }
    if (c.afterSeconds > 0) {
      // One second is spent on seeing the text change and the rest on reaching the end: with
      // afterSeconds at 3 that is 1 and then 2, three ticks in all.
      std::string last = sale.tfTimer->text();
      seconds(1);
      EXPECT_NE(sale.tfTimer->text(), last) << c.what << ": counts down each second";
      seconds(c.afterSeconds - 1);
      EXPECT_FALSE(sale.visible()) << c.what << ": hidden at 0";
      EXPECT_FALSE(sale.ticking()) << c.what;
    }
    map->unlockStateAssets();
    map->stop();
    states->currentState(nullptr);
    map.reset();
    EXPECT_EQ(vantrel::Ticker::getInstance()->listenerSec1Count(), tickingBefore) << c.what << ": all let go";
  }
}


// The labelled leaderboard button as a screen binds it.
class LabelledTopScreen : public vantrel::ui::constructor::UIConstructor {
 public:
  INJECT_DECLARE();
  // Names the atlas first and then builds the elements from the template, which is where _button
  // gets bound. The templates decoded in the fixture's SetUp must therefore be in before a screen
  // is made.
  LabelledTopScreen() {
    setAtlases(vantrel::loader::CoreLoaderBase::UI_ATLAS);
    buildOrUpdateUI(getTemplateData(vantrel::loader::CoreLoaderBase::UI, "LeaderboardLabelButton.json"));
  }
  std::shared_ptr<vantrel::ui::menu::UILeaderboardLabelButton> _button;
};
// The metadata ties the template element named "ButtonLeadTop" to the variable "_button", and
// field() below ties that variable to the C++ member. The names must agree in both places, or the
// member stays null and the test stops at its first check of it.
INJECT_CLASS(LabelledTopScreen, "test.map.LabelledTopScreen", "com.tramlo.vantrel.ui.constructor.UIConstructor",
             R"({"vars":[{"name":"_button","metadata":[{"name":"IG","value":[{"key":"name","value":"ButtonLeadTop"}]}],)"
             R"("type":"com.tramlo.vantrel.ui.menu.UILeaderboardLabelButton"}]})")
    .ctor<>()
    .field("_button", &LabelledTopScreen::_button);

TEST_F(MapMenuTest, TheLabelledLeaderboardButtonShowsItsCaptionAndOpensTheLeaderboardItself) {
  vantrel::leaderboard::GameTopHelper::getInstance()->setFriendsTopCache(
      vantrel::leaderboard::GameTopHelper::FriendList{}, 0);
  vantrel::leaderboard::LeaderboardTopHelper::getInstance()->setPositionChanges(2);
  auto screen = std::make_shared<LabelledTopScreen>();
  // On the stage, because tapOn() works out the touch from stage bounds and the touch has to find
  // the button in the display list.
  scene.root->addChild(screen);
  ASSERT_TRUE(screen->_button);
  auto& button = *screen->_button;
  ASSERT_TRUE(button._tfTitle);
  EXPECT_EQ(button._tfTitle->text(), vantrel::resources::T::domainText("common", "top"));
  ASSERT_TRUE(button.upForTutorial);
  EXPECT_EQ(button.upForTutorial->name(), "up");
  EXPECT_TRUE(button._iconRankUp->visible()) << "still the leaderboard button: up in the leaderboard";
  EXPECT_FALSE(button._iconRankDown->visible());

  tapOn(&button);
  ASSERT_EQ(dialogs->requests.size(), 1u);
  EXPECT_EQ(dialogs->requests[0].name, "LEADERBOARD_DIALOG");
  EXPECT_FALSE(dialogs->requests[0].params);
  EXPECT_FALSE(dialogs->requests[0].top);

  // Ended, it neither opens nor bounces any more.
  screen->removeFromParent();
  button.dispose();
  EXPECT_FALSE(button.bounce());
  dialogs->requests.clear();
  // Called directly, since a button taken off the stage can no longer be reached by a touch. The
  // screen pointer is still held here, which keeps the reference to the button valid.
  button.triggered();
  EXPECT_TRUE(dialogs->requests.empty());
}

// The sale and event buttons' pictures come by address from the resource
// server: the demo pack's "misc/actionsResources/" served on loopback.
TEST_F(MapMenuTest, TheSaleAndEventPicturesComeFromTheResourceServerBottomCentred) {
  testsupport::LoopbackServer server;
  server.onMatch(R"(/misc/actionsResources/.*)", [](const httplib::Request& request, httplib::Response& response,
                                                     const std::smatch&) {
    // The request path starts with a slash and repeats the pack's folder layout, so it is appended
    // to the content directory as it stands. A picture that the pack lacks is answered with 404.
    std::ifstream in(std::string(M3_TEST_CONTENT_DIR) + request.path, std::ios::binary);
    if (!in) {
      response.status = 404;
      return;
    }
    response.set_content(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "image/png");
  });
  // Any earlier configuration is dropped before the loopback address goes in. The test destroys it
  // again at its end, because that address is of no use once the server is gone.
  vantrel::ApplicationConfig::getInstance()->destroy();
  vantrel::ApplicationConfig::getInstance()->init(
      Value::map({{"resources", Value(server.url("/"))}, {"version", Value("1")}, {"lang", Value("en")}}));
  vantrel::app::InternetExtension::setConnectionAvaliable(true);
  vantrel::domain::BillingItemManager::parse(Value::array({Value::map({{"id", Value("chest1")}})}));
  struct Case {
    const char* what;
    Value offer;  // the record's sale, or none
    const char* salePictures;
  };
  // The picture folder is not always named after the action type: "FirstPayment" takes its
  // pictures from "LongtimeNoPayment", while "Universal" uses its own name.
  const Case cases[] = {
      {"a payment sale", Value::map({{"actionId", Value(1)}, {"itemId", Value("chest1")},
                                     {"actionType", Value("FirstPayment")}}),
       "Actions/LongtimeNoPayment"},
      {"a universal sale", Value::map({{"actionId", Value(2)}, {"itemId", Value("chest1")}, {"actionType", Value("Universal")},
                                   {"expires", Value(now() + 100000)}}),
       "Actions/Universal"},
  };
  for (const auto& c : cases) {
    open(Value::map({{"billingAction", c.offer},
                     {"chests", Value::map({{"actionId", Value(4)}, {"actionType", Value("RegularChest")},
                                            {"expires", Value(now() + 100000)},
                                            {"items", Value::array({Value::map({{"itemId", Value("chest1")},
                                                                                {"level", Value(3)},
                                                                                {"stage", Value(1)},
                                                                                {"canClaimReward", Value(false)}})})}})}}));
    auto& sale = *menu()._saleButton;
    auto& event = *menu()._eventButton;
    ASSERT_TRUE(sale.visible() && event.visible()) << c.what;
    // A picture counts as arrived once it has a texture. A null picture counts as not arrived, so
    // the wait below runs to its deadline and the check after it reports the failure.
    const auto arrived = [](vantrel::ui::ImageLoader* picture) { return picture && picture->getTexture(); };
    auto* up = sale.imageUp();
    auto* eventUp = event.imageUp();
    const std::vector<std::string> expectedPaths{
        std::string("/misc/actionsResources/") + c.salePictures + "/ContainerSaleIconUp.png",
        std::string("/misc/actionsResources/") + c.salePictures + "/ContainerSaleIconOver.png",
        std::string("/misc/actionsResources/Events/RegularChest/ContainerEventIconUp.png")};
    // The over picture is asked for on its own: it may reach the server after
    // the up pictures have arrived.
    const auto allAsked = [&] {
      std::vector<std::string> seenPaths;
      for (const auto& seen : server.requests()) seenPaths.push_back(seen.path);
      for (const std::string& expected : expectedPaths)
        if (std::find(seenPaths.begin(), seenPaths.end(), expected) == seenPaths.end()) return false;
      return true;
    };
    // Wall time, not a frame count: a loaded machine serves the loopback late.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Waits for both up pictures and for all three requests, or gives up after 60 seconds and
    // leaves the checks below to say what is absent. The scheduler's time is the frame number
    // times 0.01, in step with the scene's frames: frame 5 is at 0.05. The short sleep leaves the
    // server time to answer.
    while (!(arrived(up) && arrived(eventUp) && allAsked()) && std::chrono::steady_clock::now() < deadline) {
      scene.frame(0.01);
      ++coroutineFrame;
      vantrel::services::CoroutineScheduler::instance().update(coroutineFrame, coroutineFrame * 0.01);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(arrived(up)) << c.what;
    ASSERT_TRUE(arrived(eventUp)) << c.what;
    EXPECT_EQ(up->parent(), sale._containerSaleIconUp.get()) << c.what;
    // 80 x 64 pictures, their bottom centre on the container's origin.
    EXPECT_FLOAT_EQ(up->x(), -up->width() * 0.5f) << c.what;
    // For the 80 x 64 picture the position is x -40 and y -64, so it stands on the origin and
    // reaches upwards.
    EXPECT_FLOAT_EQ(up->y(), -up->height()) << c.what;
    EXPECT_FLOAT_EQ(up->width(), 80) << c.what;
    EXPECT_FLOAT_EQ(eventUp->y(), -eventUp->height()) << c.what;
    std::vector<std::string> paths;
    for (const auto& seen : server.requests()) paths.push_back(seen.path);
    for (const std::string& expected : expectedPaths)
      EXPECT_NE(std::find(paths.begin(), paths.end(), expected), paths.end()) << c.what << ": " << expected;
    map->unlockStateAssets();
    map->stop();
    states->currentState(nullptr);
    map.reset();
  }
  vantrel::ApplicationConfig::getInstance()->destroy();
}


// The main menu with the demo templates.
class DemoMainMenu : public vantrel::ui::mainMenu::MainMenuLumen {
 public:
  // Both templates are fetched here and kept; the two getters below only hand them back, so they
  // return null until this has run.
  void setTemplates() override {
    auto* templates = vantrel::ui::UITemplateManager::getInstance();
    _landscape = templates->getTemplateData(vantrel::loader::CoreLoaderBase::UI, "mainMenu_landscape.json");
    _portrait = templates->getTemplateData(vantrel::loader::CoreLoaderBase::UI, "mainMenu_portrait.json");
  }
  std::shared_ptr<vantrel::ui::constructor::TemplateData> getTemplateSocialLandscape() override { return _landscape; }
  std::shared_ptr<vantrel::ui::constructor::TemplateData> getTemplateSocialPortrait() override { return _portrait; }

 private:
  std::shared_ptr<vantrel::ui::constructor::TemplateData> _landscape, _portrait;
};
// Registered from outside, as the class has no INJECT_DECLARE, and with no metadata of its own:
// the elements it binds are those described for MainMenuLumen.
INJECT_EXTERNAL_CLASS(DemoMainMenu, "test.map.DemoMainMenu", "com.tramlo.vantrel.ui.mainMenu.MainMenuLumen", nullptr)
    .ctor<>();

TEST_F(MapMenuTest, TheMainMenusSettingsButtonOpensTheSettingsDialogByTouch) {
  // No map is opened in this test, so the state has to be set by hand. Without the
  // "main_menu_state" name the button would choose the small settings dialog.
  states->currentState(std::make_shared<NamedState>("main_menu_state"));
  auto menu = vantrel::ui::mainMenu::MainMenuLumen::create<DemoMainMenu>();
  ASSERT_TRUE(menu->_settings) << "the settings element of the map menu's kind";
  ASSERT_TRUE(menu->_settingsPanel);
  // The settings element and the menu must share one button object, so the touch on _settingsPanel
  // below is a press of the element's own button.
  EXPECT_EQ(menu->_settings->_settingsButton, menu->_settingsPanel);
  tapOn(menu->_settingsPanel.get());
  EXPECT_EQ(requested(), std::vector<std::string>{"SettingsDialog"});
  // The menu is taken off the stage before it is disposed, and the state set above is cleared,
  // since there is no map here whose end would do it.
  menu->removeFromParent();
  menu->dispose();
  states->currentState(nullptr);
}

}  // namespace
}  // namespace maptest
