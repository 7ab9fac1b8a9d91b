// The demo map with the avatar frames' templates and atlases: a player with
// an id and photo, the friends' top list a test sets, a social network whose
// requests wait for the test's answer and a gift helper that records gifts.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pollek/map/MapVisitFixture.h"
#include "support/DemoFonts.h"
#include "support/RecordingAnalytics.h"
#include "support/SimulatedSocialNetwork.h"
#include "vantrel/app/Repository.h"
#include "vantrel/gifts/GiftHelper.h"
#include "vantrel/leaderboard/GameTopHelper.h"
#include "vantrel/loader/resourceDecoders/GraphicsFactoryDecoder.h"
#include "vantrel/loader/resourceDecoders/UITemplateDecoder.h"
#include "vantrel/services/SupportServices.h"
#include "vantrel/social/SocialApi.h"
#include "vantrel/social/SocialRequest.h"
#include "vantrel/social/SocialUser.h"
#include "vantrel/ui/UITemplateManager.h"
#include "vantrel/ui/map/AvatarHolder.h"
#include "vantrel/ui/map/AvatarsLayer.h"

namespace maptest {

// Requests stay open until the test answers them.
class WaitingNetwork : public socialtest::SimulatedSocialNetwork {
 public:
  // A request kept together with the callback that is waiting for its result.
  struct Open {
    std::shared_ptr<vantrel::social::SocialRequest> request;
    RequestCallback callback;
  };
  // Stores the request and returns without calling back, so a test can look at the state in
  // between.
  void sendRequest(std::shared_ptr<vantrel::social::SocialRequest> request, bool, RequestCallback callback) override {
    open.push_back({std::move(request), std::move(callback)});
  }
  // Answers the oldest open request.
  void answer(const char* result) {
    // With nothing open the test fails here and the function returns, before front() is called on
    // an empty vector.
    ASSERT_FALSE(open.empty());
    // The entry is taken out of the list before its callback runs. A callback that sends a new
    // request can then append to the list without disturbing the one being answered.
    Open first = std::move(open.front());
    open.erase(open.begin());
    first.request->result = result;
    first.callback(first.request);
  }
  std::vector<Open> open;
};

// Notes each gift instead of sending it. The callback is not called, so code waiting for a
// confirmation gets none.
class RecordingGifts : public vantrel::gifts::GiftHelper {
 public:
  struct Gift {
    std::vector<std::string> to;
    std::string gift;
    int count;
  };
  void sendGiftToFriend(const std::vector<std::string>& ids, const std::string& gift, std::optional<int> count,
                        GiftCallback) override {
    // A gift without a count is recorded as one piece.
    sent.push_back({ids, gift, count.value_or(1)});
  }
  std::vector<Gift> sent;
};

// The level goes in through the constructor, and the photo's file name is formed from the id, so
// different friends have different photos.
inline std::shared_ptr<vantrel::social::SocialUser> friendAt(const std::string& id, int level) {
  auto user = std::make_shared<vantrel::social::SocialUser>(level);
  user->id = id;
  user->photo = "https://photos.example/" + id + ".png";
  return user;
}

// Adds the social side to a map visit. It swaps shared singletons for the recording ones above and
// puts them back in TearDown.
struct MapAvatars : MapVisit {
  std::shared_ptr<WaitingNetwork> network = std::make_shared<WaitingNetwork>();
  std::shared_ptr<RecordingGifts> gifts = std::make_shared<RecordingGifts>();
  std::shared_ptr<vantrel::social::SocialUser> me = std::make_shared<vantrel::social::SocialUser>();
  testsupport::RecordingAnalytics analytics;
  vantrel::app::Repository* app = nullptr;

  void SetUp() override {
    MapVisit::SetUp();
    levels->present = {1, 2, 3, 4, 5, 6, 7, 8};
    const char* dialogs = "lumenLibs/allDialogLumen.zip";
    vantrel::loader::resourceDecoders::UITemplateDecoder templates;
    // The dialog pack supplies the templates, while the two atlases decoded next supply the
    // pictures for them.
    templates.decode(Value(testsupport::packFile(M3_TEST_CONTENT_DIR, dialogs)), dialogs);
    vantrel::loader::resourceDecoders::GraphicsFactoryDecoder graphics;
    graphics.decode(Value(testsupport::packFile(M3_TEST_CONTENT_DIR, "lumenLibs/dialogAtlas.zip")), "DIALOG_ATLAS");
    graphics.decode(Value(testsupport::packFile(M3_TEST_CONTENT_DIR, "lumenLibs/uiAtlas.zip")), "UI_ATLAS");
    // The atlases become ready over several frames. The loop stops as soon as both are, and gives
    // up after 20 frames.
    for (int i = 0; i < 20 && !(ready("DIALOG_ATLAS") && ready("UI_ATLAS")); ++i) scene.frame();
    vantrel::social::SocialApi::setInstance(network);
    app = vantrel::app::Repository::getInstance();
    me->id = "me";
    me->photo = "https://photos.example/me.png";
    app->setSocialUser(me);
    app->giftHelper(gifts);
    // offline() and offlineShown() return references to shared state, so they are assigned to here
    // and again in TearDown.
    vantrel::services::ConnectDialog::offline() = false;
    vantrel::services::ConnectDialog::offlineShown() = 0;
  }
  void TearDown() override {
    // The base class clears up first, while the network, the user and the gift helper are still
    // set. They are taken away only afterwards.
    MapVisit::TearDown();
    vantrel::leaderboard::GameTopHelper::getInstance()->setFriendsTopCache(std::nullopt);
    vantrel::social::SocialApi::setInstance(nullptr);
    app->setSocialUser(nullptr);
    app->giftHelper(nullptr);
    vantrel::services::ConnectDialog::offline() = false;
    vantrel::services::ConnectDialog::offlineShown() = 0;
    vantrel::ui::UITemplateManager::getInstance()->destroy();
  }
  static bool ready(const char* name) {
    // A library that is not registered counts as not ready, so this can be asked before decoding
    // has produced it.
    auto library = vantrel::loader::AssetManager::getByName(name);
    return library && library->isReady();
  }
  static void top(std::optional<vantrel::leaderboard::GameTopHelper::FriendList> friends) {
    // An empty optional clears the cached list, which is different from a list without friends.
    vantrel::leaderboard::GameTopHelper::getInstance()->setFriendsTopCache(std::move(friends));
  }
  // Levels 1 and 2 won, 3 open.
  void played() { livingPlayer(Value::array({level(1, 3), level(2, 1), level(3, 0, false)})); }
  // Needs a visited map, since both pointers are followed without a check.
  vantrel::ui::map::AvatarsLayer& layer() { return *map->avatars(); }
  vantrel::ui::map::AvatarHolder* frame(const std::string& id) { return layer().getAvatar(id); }
  // The level's avatar point in the layer.
  foundation::geom::Point pointOf(int level) {
    auto point = map->getHolderPoint(level, true);
    EXPECT_TRUE(point) << "no point for level " << level;
    // The check above does not end the test, so a missing point is reported and the origin is
    // returned in its place.
    return point.value_or(foundation::geom::Point());
  }
  // The global centre of a frame's send-life button.
  foundation::geom::Point buttonCentre(const std::string& id) {
    // The button belongs to AvatarHolderF, so a frame of another kind makes the cast give null.
    auto* holder = dynamic_cast<vantrel::ui::map::AvatarHolderF*>(frame(id));
    EXPECT_TRUE(holder && holder->_sendLifeButton) << id;
    // Repeats the condition because EXPECT_TRUE lets the function go on, and the next line would
    // follow a null pointer.
    if (!holder || !holder->_sendLifeButton) return {};
    // Bounds measured against the stage are global, so the result can serve directly as a touch
    // position.
    const auto bounds = holder->_sendLifeButton->getBounds(&scene.stage());
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
  }
};

}  // namespace maptest
