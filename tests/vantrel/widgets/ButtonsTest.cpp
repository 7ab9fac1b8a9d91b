/*
 * Builds one screen of buttons from a JSON layout and checks tabs, check boxes, share buttons and
 * the connect button through real taps and login changes. The fixture's start() sets the network,
 * the connection and the configuration first and builds the screen last, since the widgets read
 * that state as they are built. Taps go to stage coordinates, so the positions in the layout and
 * those in the tests belong together. The simulated network counts logins and logouts, a fake
 * clock decides how far apart taps are, and dialogs are noted instead of opened. Network, clock,
 * texts and configuration are shared beyond one test, so TearDown puts them back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WidgetsFixture.h"
#include "display/display/Quad.h"
#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "host/system/Clock.h"
#include "inject/reflection/ClassBuilder.h"
#include "support/SimulatedSocialNetwork.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/app/InternetExtension.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/resources/T.h"
#include "vantrel/social/SocialApi.h"
#include "vantrel/social/SocialNetworkConnectManager.h"
#include "vantrel/social/SocialUser.h"
#include "vantrel/ui/constructor/elements/UIButtonSocialNetShare.h"
#include "vantrel/ui/constructor/elements/UIButtonTab.h"
#include "vantrel/ui/constructor/elements/UICheckBox.h"
#include "vantrel/ui/constructor/elements/UIFBConnectButton.h"
#include "vantrel/ui/constructor/elements/UIShareCheckBox.h"

using vantrel::ui::constructor::UIConstructor;
using namespace vantrel::ui::constructor::elements;

namespace widgetstest {

// A string literal, so that it joins with the class name after it into one full type name inside
// the metadata.
#define ELEMENTS "com.tramlo.vantrel.ui.constructor.elements."

// The members are public so that the tests can reach the widgets directly. Each is filled by name
// from the layout when the screen is built.
class ButtonsScreen : public UIConstructor {
 public:
  INJECT_DECLARE();
  std::shared_ptr<UIButtonTab> _friends, _friendsSelected, _top, _topSelected, _lonely;
  std::shared_ptr<UICheckBox> _music, _bare;
  std::shared_ptr<UIShareCheckBox> _share;
  std::shared_ptr<UIButtonSocialNetShare> _shareButton;
  std::shared_ptr<UIButton> _invite;
  std::shared_ptr<UIFBConnectButton> _connect, _bareConnect;
};

// Each entry ties a member to an instance name in the layout and to a widget type. The member name
// must appear again in a .field() line below, so a new widget needs the declaration, the entry and
// the field. "Row.checkboxShare" is a path, for a child inside another container.
INJECT_CLASS(ButtonsScreen, "test.widgets.ButtonsScreen", "com.tramlo.vantrel.ui.constructor.UIConstructor",
             R"({"vars":[)" WIDGET_IG("_friends", "ButtonFriends", ELEMENTS "UIButtonTab")
             "," WIDGET_IG("_friendsSelected", "ButtonFriendsOn", ELEMENTS "UIButtonTab")
             "," WIDGET_IG("_top", "ButtonTop", ELEMENTS "UIButtonTab")
             "," WIDGET_IG("_topSelected", "ButtonTopOn", ELEMENTS "UIButtonTab")
             "," WIDGET_IG("_lonely", "ButtonLonely", ELEMENTS "UIButtonTab")
             "," WIDGET_IG("_music", "checkboxMusic", ELEMENTS "UICheckBox")
             "," WIDGET_IG("_bare", "checkboxBare", ELEMENTS "UICheckBox")
             "," WIDGET_IG("_share", "Row.checkboxShare", ELEMENTS "UIShareCheckBox")
             "," WIDGET_IG("_shareButton", "ButtonShare", ELEMENTS "UIButtonSocialNetShare")
             "," WIDGET_IG("_invite", "ButtonInvite", ELEMENTS "UIButton")
             "," WIDGET_IG("_connect", "ButtonConnect", ELEMENTS "UIFBConnectButton")
             "," WIDGET_IG("_bareConnect", "ButtonConnectBare", ELEMENTS "UIFBConnectButton") "]}")
    .ctor<>()
    .field("_friends", &ButtonsScreen::_friends)
    .field("_friendsSelected", &ButtonsScreen::_friendsSelected)
    .field("_top", &ButtonsScreen::_top)
    .field("_topSelected", &ButtonsScreen::_topSelected)
    .field("_lonely", &ButtonsScreen::_lonely)
    .field("_music", &ButtonsScreen::_music)
    .field("_bare", &ButtonsScreen::_bare)
    .field("_share", &ButtonsScreen::_share)
    .field("_shareButton", &ButtonsScreen::_shareButton)
    .field("_invite", &ButtonsScreen::_invite)
    .field("_connect", &ButtonsScreen::_connect)
    .field("_bareConnect", &ButtonsScreen::_bareConnect);

}  // namespace widgetstest

namespace {

using widgetstest::ButtonsScreen;

// Both macros are raw string pieces: the layout closes its own raw string, names the macro and
// opens the string again, and the compiler joins them all.
#define LABEL R"({"type":"text","instanceName":"tfLabel","width":60,"height":20,"fontFace":"Demo","align":"left"})"
// This sprite has no picture and so no area to hit; start() gives the tapped buttons one.
#define UP R"({"type":"sprite","instanceName":"up"})"

// Buttons are laid out 100 px apart so that taps through the stage find them.
const char* const SCREEN = R"({"layers":[
  {"type":"button","instanceName":"ButtonFriends","x":0,"y":0,"layers":[)" UP "," LABEL R"(]},
  {"type":"button","instanceName":"ButtonFriendsOn","x":0,"y":0,"layers":[)" UP "," LABEL R"(]},
  {"type":"button","instanceName":"ButtonTop","x":100,"y":0,"layers":[)" UP "," LABEL R"(]},
  {"type":"button","instanceName":"ButtonTopOn","x":100,"y":0,"layers":[)" UP R"(]},
  {"type":"button","instanceName":"ButtonLonely","x":200,"y":0,"layers":[)" UP R"(]},
  {"type":"sprite","instanceName":"checkboxMusic","x":0,"y":100,"layers":[)" UP R"(,
    {"type":"sprite","instanceName":"CheckIcon"}]},
  {"type":"sprite","instanceName":"checkboxBare","x":100,"y":100,"layers":[)" UP R"(]},
  {"type":"sprite","instanceName":"Row","x":200,"y":100,"layers":[
    {"type":"sprite","instanceName":"checkboxShare","layers":[)" UP R"(,{"type":"sprite","instanceName":"CheckIcon"}]},
    {"type":"text","instanceName":"tfShare","x":50,"width":60,"height":20,"fontFace":"Demo","align":"left"}]},
  {"type":"button","instanceName":"ButtonShare","x":0,"y":200,"layers":[)" UP "," LABEL R"(,
    {"type":"sprite","instanceName":"FbIcon"},{"type":"sprite","instanceName":"OkIcon"}]},
  {"type":"button","instanceName":"ButtonInvite","x":0,"y":200,"layers":[)" UP R"(]},
  {"type":"button","instanceName":"ButtonConnect","x":0,"y":300,"layers":[)" UP "," LABEL R"(,
    {"type":"sprite","instanceName":"UniversalIcon"},{"type":"sprite","instanceName":"FbIcon"},
    {"type":"sprite","instanceName":"OkIcon"},{"type":"sprite","instanceName":"VkIcon"},
    {"type":"sprite","instanceName":"FbBonusCoins","layers":[
      {"type":"text","instanceName":"tfCount","width":40,"height":20,"fontFace":"Demo","align":"left"}]}]},
  {"type":"button","instanceName":"ButtonConnectBare","x":100,"y":300,"layers":[)" UP R"(,
    {"type":"sprite","instanceName":"UniversalIcon"}]}]})";

// The connect manager with the dialogs it asks for noted instead of opened.
class NotedDialogs : public vantrel::social::SocialNetworkConnectManager {
 public:
  struct Request {
    std::string name;
    // Whether the dialog was asked for on top.
    bool top;
  };
  std::vector<Request> requests;

 protected:
  // Nothing opens, so no dialog closes by itself either; a test that needs the closing has to
  // report it to the manager.
  void openDialog(const std::string& name, bool top) override { requests.push_back({name, top}); }
};

struct ButtonsTest : widgetstest::WidgetsTest {
  std::shared_ptr<socialtest::SimulatedSocialNetwork> network;
  std::shared_ptr<NotedDialogs> dialogs = std::make_shared<NotedDialogs>();
  std::shared_ptr<ButtonsScreen> screen;
  // Time stands still between taps unless a test advances it, which makes the limit between taps
  // exact to the millisecond.
  host::system::FakeClock fakeClock;

  void SetUp() override {
    WidgetsTest::SetUp();
    host::system::Clock::setFake(&fakeClock);
    // The manager is in place before any screen is built, so the connect button's taps reach the
    // one that takes notes.
    repository->socNetConnectManager(dialogs);
    vantrel::resources::T::setText("common_share", "Share");
    vantrel::resources::T::setText("common_buttonFacebookLogin", "Connect");
    vantrel::resources::T::setText("common_buttonFacebookLogout", "Log out");
  }
  void TearDown() override {
    // The screen goes first, while the network and the repository it listens to are still set. A
    // test may already have disposed it without resetting the pointer, so dispose() has to bear a
    // second call.
    if (screen) screen->dispose();
    screen.reset();
    vantrel::social::SocialApi::setInstance(nullptr);
    vantrel::app::InternetExtension::setConnectionAvaliable(false);
    // An empty configuration replaces the test's own, so that no country or social id carries over
    // to the next test.
    vantrel::ApplicationConfig::getInstance()->init(foundation::Value::map({}));
    vantrel::resources::T::clear();
    repository->socNetConnectManager(nullptr);
    host::system::Clock::setFake(nullptr);
    WidgetsTest::TearDown();
  }
  // Can be called several times in one test: each call makes a new network, with its login and
  // logout counts starting again. The caller disposes the former screen first.
  void start(bool loggedIn, bool online, const std::string& code = "FB",
             foundation::Value config = foundation::Value::map({})) {
    network = std::make_shared<socialtest::SimulatedSocialNetwork>(code);
    network->setLoggedIn(loggedIn);
    vantrel::social::SocialApi::setInstance(network);
    vantrel::app::InternetExtension::setConnectionAvaliable(online);
    vantrel::ApplicationConfig::getInstance()->init(config);
    // The widgets look at the login, the connection and the configuration during this call, so all
    // of them are set above it.
    screen = build<ButtonsScreen>(SCREEN);
    // Something to hit: a 40 x 20 look in every "up".
    for (const char* path : {"ButtonFriends", "ButtonTop", "checkboxMusic", "checkboxBare", "ButtonConnect",
                             "ButtonConnectBare", "ButtonShare"})
      if (auto* up = screen->getContainer(std::string(path) + ".up"))
        up->addChild(std::make_shared<lumen::display::Quad>(40, 20));
  }
  // The names in the order the dialogs were asked for.
  std::vector<std::string> requested() const {
    std::vector<std::string> names;
    for (const auto& r : dialogs->requests) names.push_back(r.name);
    return names;
  }
  // A missing element counts as not shown, so a wrong path fails a test that expects it to be
  // visible.
  static bool shown(lumen::display::DisplayObject* object) { return object && object->visible(); }
};

TEST_F(ButtonsTest, ATabGroupShowsTheTwinOfTheSelectedTabAndReportsTaps) {
  start(false, true);
  ButtonsScreen& s = *screen;
  // The twin and the other tab are joined before start(), because a tab that starts without a
  // group stays inert, as the next test shows.
  s._friends->setTabButtonSelected(s._friendsSelected);
  s._friends->addOtherGroup(s._top, s._topSelected);
  int changes = 0;
  // The first argument makes this tab the selected one at once. That first choice is not reported,
  // so changes is still 0 below.
  s._friends->start(true, [&] { ++changes; });
  s._friends->setLabels("Friends");

  EXPECT_FALSE(s._friends->visible());
  EXPECT_TRUE(s._friendsSelected->visible());
  // The twin lies at the same place as its tab; being untouchable, it lets no tap on the selected
  // tab count.
  EXPECT_FALSE(s._friendsSelected->touchable);
  EXPECT_TRUE(s._top->visible());
  EXPECT_FALSE(s._topSelected->visible());
  // The label was set on the tab and is read from its twin, which must show the same text when it
  // takes the tab's place.
  EXPECT_EQ(s.getTextField("ButtonFriendsOn.tfLabel")->text(), "Friends");
  EXPECT_EQ(changes, 0);

  // ButtonTop stands at x 100 and its area is 40 x 20, so the tap lands at (10, 10) inside it.
  tap(110, 10);
  EXPECT_TRUE(s._friends->visible());
  EXPECT_FALSE(s._friendsSelected->visible());
  EXPECT_FALSE(s._top->visible());
  EXPECT_TRUE(s._topSelected->visible());
  EXPECT_TRUE(s._top->isSelected());
  EXPECT_EQ(changes, 1);

  // Writing false selects the next tab, wrapping to the first, silently.
  s._top->isSelected(false);
  EXPECT_TRUE(s._friends->isSelected());
  EXPECT_FALSE(s._friends->visible());
  EXPECT_TRUE(s._top->visible());
  // From the first of two tabs the next is the second, so the selection goes back to the top tab.
  s._friends->isSelected(false);
  EXPECT_TRUE(s._top->isSelected());
  // Still the one change from the tap: selection by code does not call the callback.
  EXPECT_EQ(changes, 1);

  // A twin without a label keeps none; the tab's own label still takes it.
  s._top->setLabels("Top");
  EXPECT_EQ(s.getTextField("ButtonTop.tfLabel")->text(), "Top");
}

TEST_F(ButtonsTest, ATabStartedAloneLogsAndStaysInert) {
  start(false, true);
  // Taken before start(), so that only messages logged from here on are searched.
  const auto mark = logMark();
  int changes = 0;
  screen->_lonely->start(true, [&] { ++changes; });
  EXPECT_TRUE(logged(mark, UIButtonTab::SINGLE_TAB_ERROR));
  EXPECT_TRUE(screen->_lonely->visible());
  // It was started as selected, but without a group that has no effect and the tab keeps showing
  // itself.
  EXPECT_FALSE(screen->_lonely->isSelected());
  screen->_lonely->setLabels("Alone");  // no label child: nothing written, nothing broken
  EXPECT_EQ(changes, 0);
}

TEST_F(ButtonsTest, ACheckBoxTogglesBeforeTheScreenHearsOfTheTap) {
  start(false, true);
  struct Row {
    float x;
    const char* path;
    bool hasIcon;
  };
  // The boxes stand at y 100 and at x 0 and 100, so taps at (10, 110) and (110, 110) both land at
  // (10, 10) inside them. The second box has no CheckIcon and must toggle all the same.
  for (const Row& row : {Row{10, "checkboxMusic", true}, Row{110, "checkboxBare", false}}) {
    SCOPED_TRACE(row.path);
    UICheckBox* box = dynamic_cast<UICheckBox*>(screen->getElement(row.path));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->checkIcon() != nullptr, row.hasIcon);
    if (row.hasIcon) { EXPECT_FALSE(box->checkIcon()->visible()); }
    std::vector<bool> heard;
    // The listener reads the state while the tap is being reported. Were the box toggled after the
    // report, the list would be false, true.
    box->addEventListener(UIElement::TRIGGERED, foundation::Callback<void(lumen::events::Event*)>::lambda(
                                                    [&](lumen::events::Event*) { heard.push_back(box->checked()); }));
    tap(row.x, 110);
    tap(row.x, 110);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    // Setting the state by code has to move the icon as a tap does.
    box->checked(true);
    if (row.hasIcon) { EXPECT_TRUE(box->checkIcon()->visible()); }
  }
}

TEST_F(ButtonsTest, AShareCheckBoxShowsOnlyWhileSharingIsPossible) {
  struct Row {
    bool loggedIn, online, shows;
  };
  // Sharing needs both a login and a connection; each of the last two rows lacks one of them.
  for (const Row& row : {Row{true, true, true}, Row{false, true, false}, Row{true, false, false}}) {
    SCOPED_TRACE(std::to_string(row.loggedIn) + std::to_string(row.online));
    start(row.loggedIn, row.online);
    UIShareCheckBox& box = *screen->_share;
    EXPECT_EQ(box.visible(), row.shows);
    // The text beside the box is a sibling in Row, not a child of the box, so its visibility is
    // checked on its own.
    EXPECT_EQ(shown(screen->getElement("Row.tfShare")), row.shows);
    box.checked(true);
    // A hidden box refuses the check, so code that reads it later will not share by mistake: in
    // the second row checked(true) is followed by false.
    EXPECT_EQ(box.checked(), row.shows);
    // Decided once: logging in later does not bring it back.
    network->setLoggedIn(true);
    EXPECT_EQ(box.visible(), row.shows);
    // The next row builds a new screen, so this one is taken down before its network is replaced.
    screen->dispose();
    screen.reset();
  }
}

TEST_F(ButtonsTest, AShareButtonGivesWayToItsOfflineButtonWhileLoggedOut) {
  // The code "FB_INSTANT" must show the Facebook icon just as "FB" does.
  start(true, true, "FB_INSTANT");
  // A reference of the test's own keeps the button alive for the checks made after the screen is
  // disposed.
  const auto kept = screen->_shareButton;
  UIButtonSocialNetShare& share = *kept;
  EXPECT_EQ(share._txtShareLabel->text(), "Share");
  // From here on exactly one of the two is visible, and they change places with each login or
  // logout.
  share.setButtonForOffline(screen->_invite);
  EXPECT_TRUE(share.visible());
  EXPECT_FALSE(screen->_invite->visible());
  EXPECT_TRUE(share._iconNetworkFacobook->visible());
  EXPECT_FALSE(share._iconNetworkOdnokashniki->visible());

  network->setLoggedIn(false);
  EXPECT_FALSE(share.visible());
  EXPECT_TRUE(screen->_invite->visible());

  // The network changes while logged out, and the login that follows must bring the share button
  // back with the icon of the new one.
  network->switchNetwork("OK");
  network->setLoggedIn(true);
  EXPECT_TRUE(share.visible());
  EXPECT_FALSE(screen->_invite->visible());
  EXPECT_FALSE(share._iconNetworkFacobook->visible());
  EXPECT_TRUE(share._iconNetworkOdnokashniki->visible());

  // Disposed, it no longer follows the network.
  screen->dispose();
  network->setLoggedIn(false);
  // The button was visible when it was disposed. Were it still listening, this logout would have
  // hidden it.
  EXPECT_TRUE(share.visible());
}

TEST_F(ButtonsTest, AShareButtonWithoutItsLabelIsLoggedNotACrash) {
  // start() is not used because this test needs a layout of its own, in which the button has no
  // tfLabel.
  network = std::make_shared<socialtest::SimulatedSocialNetwork>();
  vantrel::social::SocialApi::setInstance(network);
  // The message is logged while the screen is built, so the mark has to be taken before that.
  const auto mark = logMark();
  screen = build<ButtonsScreen>(R"({"layers":[{"type":"button","instanceName":"ButtonShare","layers":[)" UP "]}]}");
  ASSERT_NE(screen->_shareButton, nullptr);
  EXPECT_TRUE(logged(mark, UIButtonSocialNetShare::MISSING_LABEL));
  EXPECT_TRUE(screen->_shareButton->visible());
}

TEST_F(ButtonsTest, TheConnectButtonShowsTheNetworkAndTheBonusForConnecting) {
  auto config = [](const char* country, const char* socialId) {
    return foundation::Value::map({{"userCountryCode", country}, {"socialId", socialId}});
  };
  struct Row {
    const char* name;
    bool loggedIn;
    const char* code;
    foundation::Value config;
    bool fb, ok, vk, universal, bonus;
  };
  // While logged out the country picks the icon: "RU" gives the universal one, "US" Facebook's.
  // Once logged in the network's code decides, so "RU" with "VK" shows the VK icon. The bonus is
  // offered only to a player who is logged out and has no social id, which is why the last row
  // differs from the first in the bonus alone.
  const std::vector<Row> rows = {
      {"logged out abroad", false, "FB", config("US", ""), true, false, false, false, true},
      {"logged out in the CIS", false, "FB", config("RU", ""), false, false, false, true, true},
      {"logged in to VK", true, "VK", config("RU", ""), false, false, true, false, false},
      {"logged in to OK", true, "OK", config("US", ""), false, true, false, false, false},
      {"with a social id", false, "FB", config("US", "123"), true, false, false, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    start(row.loggedIn, true, row.code, row.config);
    UIFBConnectButton& b = *screen->_connect;
    EXPECT_EQ(b._iconNetworkFacobook->visible(), row.fb);
    EXPECT_EQ(b._iconNetworkOdnokashniki->visible(), row.ok);
    EXPECT_EQ(b._iconNetworkVtentakli->visible(), row.vk);
    EXPECT_EQ(b._iconNetworkUniversal->visible(), row.universal);
    EXPECT_EQ(b._fbBonusCoins->visible(), row.bonus);
    // A button with only the universal icon shows it for anything but Facebook.
    EXPECT_EQ(screen->_bareConnect->_iconNetworkUniversal->visible(), !row.fb);
    // Every row starts its own screen and network, so the old screen must stop listening first.
    screen->dispose();
    screen.reset();
  }
}

TEST_F(ButtonsTest, TheConnectButtonFollowsLoginTextsAndTheConfiguredReward) {
  // The reward shown on the button is the startCoins of the first userPrototype entry. It is set
  // before the screen is built, and 50 becomes the text "50".
  vantrel::domain::M3Repository::getInstance()->setGameConfig(
      foundation::Value::map({{"userPrototype", foundation::Value::array({foundation::Value::map({{"startCoins", 50}})})}}));
  auto user = std::make_shared<vantrel::social::SocialUser>();
  repository->setSocialUser(user);
  start(false, true);
  UIFBConnectButton& b = *screen->_connect;
  EXPECT_EQ(b._fbBonusCoinsTextCount->text(), "50");
  EXPECT_EQ(b._txtButtonFacebookLabel->text(), "Connect");
  EXPECT_TRUE(b._fbBonusCoins->visible());

  // The user is marked before the login is announced, so that the button finds both in place when
  // it refreshes on the login.
  user->isActualUser(true);
  network->setLoggedIn(true);
  // The same screen is checked again without a rebuild, so the text and the bonus must follow the
  // login event.
  EXPECT_EQ(b._txtButtonFacebookLabel->text(), "Log out");
  EXPECT_FALSE(b._fbBonusCoins->visible());
  // The user belongs to this test alone and is taken out of the repository again.
  repository->setSocialUser(nullptr);
}

TEST_F(ButtonsTest, ConnectTapsGoThroughTheConnectManagerAndTooFastOnesAreRefused) {
  struct Row {
    const char* name;
    const char* country;
    const char* allowed;
    bool loggedIn;
    std::vector<std::string> dialogs;
    int logins, logouts;
  };
  // The choice of networks appears only for a logged-out player in the CIS whose list holds more
  // than Facebook. It logs nobody in by itself, hence 0 logins in that row. Abroad the longer list
  // makes no difference, and a logged-in player is logged out directly.
  const std::vector<Row> rows = {
      {"abroad", "US", "FB,OK", false, {"SocialNetworkConnectDialog"}, 1, 0},
      {"CIS, Facebook only", "RU", "FB", false, {"SocialNetworkConnectDialog"}, 1, 0},
      {"CIS, a choice of networks", "RU", "FB,OK,VK", false, {"ConnectDifferentNetwokDialog"}, 0, 0},
      {"CIS, logged in", "RU", "FB,OK,VK", true, {"SocialNetworkConnectDialog"}, 0, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The notes belong to the fixture and not to the row, so they are emptied here; the network's
    // counts are new with each start().
    dialogs->requests.clear();
    start(row.loggedIn, true, "FB",
          foundation::Value::map({{"userCountryCode", row.country}, {"allowedSocialNetworks", row.allowed}}));
    int closed = 0;
    screen->_connect->setConnectDialogCloseCallback([&] { ++closed; });
    // The tap of the row before is still remembered, so the clock is moved well past the limit of
    // 1000 ms.
    fakeClock.advance(5000);
    // ButtonConnect stands at (0, 300), so this tap lands at (10, 10) inside it.
    tap(10, 310);
    EXPECT_EQ(requested(), row.dialogs);
    EXPECT_EQ(network->logins, row.logins);
    EXPECT_EQ(network->logouts, row.logouts);
    repository->socNetConnectManager()->onConnectDialogClosed();
    // The closing is reported twice on purpose: the callback must run for the first report and be
    // gone for the second.
    repository->socNetConnectManager()->onConnectDialogClosed();
    EXPECT_EQ(closed, 1);
    screen->dispose();
    screen.reset();
  }

  // Taps less than 1000 ms apart without a forced login or logout are refused.
  dialogs->requests.clear();
  start(false, true, "FB", foundation::Value::map({{"userCountryCode", "US"}}));
  fakeClock.advance(5000);
  tap(10, 310);
  EXPECT_EQ(network->logins, 1);
  const auto mark = logMark();
  // 999 ms after the accepted tap is one too few, so the next tap is refused: no logout and no
  // further dialog.
  fakeClock.advance(999);
  tap(10, 310);
  EXPECT_TRUE(logged(mark, vantrel::social::SocialNetworkConnectManager::TOO_FAST));
  EXPECT_EQ(network->logouts, 0);
  EXPECT_EQ(dialogs->requests.size(), 1u);
  // Now 1000 ms have passed since the accepted tap, but only 1 ms since the refused one. The next
  // tap goes through, so a refused tap does not start the wait again.
  fakeClock.advance(1);
  tap(10, 310);
  // The first tap logged the player in, so this one is a logout.
  EXPECT_EQ(network->logouts, 1);
  // A forced login is never refused, and offline it asks for the connection dialog instead.
  vantrel::app::InternetExtension::setConnectionAvaliable(false);
  // The first argument forces a login. The clock has not moved since the last tap, so without it
  // the next tap would be refused.
  screen->_connect->setLogInOutParameters(true, false);
  tap(10, 310);
  EXPECT_EQ(requested().back(), "ConnectDialog");
  EXPECT_TRUE(dialogs->requests.back().top);
  // Offline the forced login goes no further than the dialog, so the count stays at the one login
  // made earlier.
  EXPECT_EQ(network->logins, 1);
}

}  // namespace
