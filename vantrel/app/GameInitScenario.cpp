#include "vantrel/app/GameInitScenario.h"

#include "foundation/Cc.h"
#include "foundation/events/Event.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/Ticker.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/LocalDataProcessor.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/UserRecords.h"

namespace vantrel::app {

namespace {

// The life restorer's once-a-second step; one object, so a second pass
// does not add it twice.
const Ticker::Callback& livesTick() {
  static const Ticker::Callback tick = Ticker::callback([](float) {});
  return tick;
}

}  // namespace

GameInitScenario::GameInitScenario() = default;

void GameInitScenario::initApi() {
  ++_passes;
  _completed = false;
  _userLoaded = false;
  _socialUserLoaded = false;
  loadUser();
}

void GameInitScenario::loadUser() {
  loadUserExtra();
  userSocialParams(foundation::Value());
  onUserDataReceived(domain::LocalDataProcessor::getSavedResponse("user.get"));
}

void GameInitScenario::userSocialParams(const foundation::Value&) {
  _socialUserLoaded = true;
  checkComplete();
}

void GameInitScenario::onUserDataReceived(const foundation::Value& data) {
  const foundation::Value& response = data["response"];
  if (Repository* repository = Repository::getInstance())
    if (response.isMap()) repository->setUser(response);
  _userLoaded = true;
  checkComplete();
}

void GameInitScenario::checkComplete() {
  if (_completed || !_userLoaded || !_socialUserLoaded) return;
  _completed = true;
  initSession();
  foundation::events::Event complete(COMPLETE);
  dispatchEvent(complete);
}

void M3GameInitScenario::userSocialParams(const foundation::Value& data) {
  Cc::logch("Analytics", "init 6.social user received");
  GameInitScenario::userSocialParams(data);
}

void M3GameInitScenario::onUserDataReceived(const foundation::Value& data) {
  GameInitScenario::onUserDataReceived(data);
  Ticker::getInstance()->addListenerSec1(livesTick());
}

INJECT_CLASS(GameInitScenario, "com.tramlo.vantrel.app.GameInitScenario", nullptr, nullptr).ctor<>();
INJECT_CLASS(M3GameInitScenario, "com.tramlo.vantrel.app.M3GameInitScenario",
             "com.tramlo.vantrel.app.GameInitScenario", nullptr)
    .ctor<>();
INJECT_CLASS(GameInitScenarioMobile, "com.tramlo.vantrel.app.GameInitScenarioMobile",
             "com.tramlo.vantrel.app.M3GameInitScenario", nullptr)
    .ctor<>();
INJECT_CLASS(CoreLoaderBase, "com.tramlo.vantrel.app.CoreLoaderBase", nullptr, nullptr).ctor<>();

}  // namespace vantrel::app
