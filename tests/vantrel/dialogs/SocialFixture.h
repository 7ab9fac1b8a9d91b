/*
 * Puts a simulated social network and canned server answers behind the dialogs. SetUp logs in the
 * player, then installs the network and the level top helper as singletons and replaces their
 * server calls with lambdas. Each call is written to one shared list as text and answered at once,
 * so a test sets the reply first, triggers the dialog and then reads the list. TearDown closes the
 * windows before it takes the services away.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "foundation/Value.h"
#include "host/services/SocialNetworkSimulator.h"
#include "tests/support/RecordingAnalytics.h"
#include "vantrel/gifts/GiftHelper.h"
#include "vantrel/leaderboard/LevelTopHelper.h"
#include "vantrel/net/Method.h"
#include "vantrel/resources/T.h"
#include "vantrel/social/SimulatedSocialApi.h"
#include "vantrel/social/SocialApi.h"
#include "vantrel/social/SocialUser.h"

namespace dialogtest {

using host::services::SocialNetworkSimulator;
using Friend = SocialNetworkSimulator::Friend;

// The dialogs' windows over the simulated social network: the player "me",
// friends whose photos have web addresses, the level top's server call
// answered from `topReply` and gift calls recorded and answered from
// `giftReply`.
struct SocialTest : WindowTest {
  std::shared_ptr<vantrel::social::SimulatedSocialApi> social;
  std::shared_ptr<vantrel::leaderboard::LevelTopHelper> topHelper;
  testsupport::RecordingAnalytics analytics;
  foundation::Value topReply = foundation::Value::map();
  // An empty response by default; a test that needs another answer replaces it before the call is
  // made.
  foundation::Value giftReply = foundation::Value::map({{"response", foundation::Value::map()}});
  std::vector<std::string> calls;

  void SetUp() override {
    WindowTest::SetUp();
    auto& network = SocialNetworkSimulator::instance();
    // The simulator is shared by the whole process, so it is cleared before the player is set.
    network.reset();
    network.setPlayer({"me", "Mia", "Stone", photo("me"), true});
    social = std::make_shared<vantrel::social::SimulatedSocialApi>();
    social->setLoggedIn(true);
    vantrel::social::SocialApi::setInstance(social);
    // Needs the player set on the simulator above, since the user is taken from the social API.
    repository->setSocialUser(social->player());
    topHelper = std::make_shared<vantrel::leaderboard::LevelTopHelper>();
    topHelper->eventDispatcher(bus.get());
    // Answers inside the call itself, with the value topReply has at that moment. The lambda
    // captures the fixture, which is why the helper is uninstalled in TearDown.
    topHelper->serverCall([this](std::shared_ptr<vantrel::net::Method> method, auto answer) {
      calls.push_back(callText(*method));
      answer(topReply);
    });
    vantrel::leaderboard::LevelTopHelper::setInstance(topHelper);
    repository->giftHelper()->serverCall([this](std::shared_ptr<vantrel::net::Method> method, auto answer) {
      calls.push_back(callText(*method));
      answer(giftReply);
    });
    vantrel::resources::T::setText("gameStartDialog_friendsTop_btnAsk", "Invite");
  }
  void TearDown() override {
    // Runs first, so windows that are still closing find the social services in place.
    WindowTest::TearDown();
    vantrel::leaderboard::LevelTopHelper::setInstance(nullptr);
    vantrel::social::SocialApi::setInstance(nullptr);
    SocialNetworkSimulator::instance().reset();
    vantrel::resources::T::clear();
  }

  static std::string photo(const std::string& id) { return "http://127.0.0.1:1/photos/" + id + ".png"; }
  // A friend with id "a" is named "pal a", has no last name and is in the game unless told
  // otherwise.
  static Friend pal(const std::string& id, bool inGame = true) { return {id, "pal " + id, "", photo(id), inGame}; }
  // Turns a call into one comparable line: the method's name, then those of the listed parameters
  // it has, in the order of the list. A level of 2 adds " lv=2"; other parameters are left out.
  static std::string callText(vantrel::net::Method& method) {
    foundation::Value params = foundation::Value::map();
    method.addParamsIntoDictionary(params);
    std::string out = method.method();
    for (const char* key : {"friend", "gift", "count", "lv", "friends"})
      if (params.has(key)) out += std::string(" ") + key + "=" + params[key].toString();
    return out;
  }
  // The server's answer to the level top: id and score pairs.
  void scores(const std::vector<std::pair<std::string, int>>& entries) {
    foundation::Value list = foundation::Value::array();
    for (const auto& [id, score] : entries) list.push(foundation::Value::map({{"uid", id}, {"scores", score}}));
    topReply = foundation::Value::map({{"response", foundation::Value::map({{"friends", list}})}});
  }
};

}  // namespace dialogtest
