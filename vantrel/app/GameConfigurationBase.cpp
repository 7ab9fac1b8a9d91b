/*
 * Fills the injector with the game's bindings and throws when a required one is absent. The two
 * public steps first run a subclass's internal step and then check its result, the core step
 * against the application injector and the match-3 step against either injector.
 * M3GameConfigurationBase supplies bindings for both, and its UI step joins the win dialog to the
 * reward overlay and the friends' top through callbacks. The injector field must be set before
 * these steps run.
 */
#include "vantrel/app/GameConfigurationBase.h"

#include <algorithm>

#include "display/errors/AbstractMethodError.h"
#include "foundation/errors/Error.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassOf.h"
#include "vantrel/app/GameInitScenario.h"
#include "vantrel/app/GameResizer.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/DowntimeController.h"
#include "vantrel/domain/mails/MailManager.h"
#include "vantrel/tutorial/ITutorialManager.h"
#include "vantrel/tutorial/ITutorialView.h"
#include "vantrel/tutorial/TutorialConstructor.h"
#include "vantrel/tutorial/TutorialView.h"
#include "vantrel/graphics/hero/CharacterController.h"
#include "vantrel/graphics/layers/RewardWithBoostersEffectsLayer.h"
#include "vantrel/domain/RewardAnimationData.h"
#include "vantrel/leaderboard/FriendTopData.h"
#include "vantrel/leaderboard/LevelTopHelper.h"
#include "vantrel/windows/LevelWinDialog.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace vantrel::app {

using inject::reflection::classOf;

void GameConfigurationBase::configureCoreClasses() {
  internalConfigureCoreClasses();
  // The checks have to follow the internal step, which makes the bindings; the first one missing
  // throws and ends the configuration. "social" and "mobile" are separate bindings of one type, so
  // each needs its own check.
  checkSingletonMapping(classOf<windows::dialogManager::DialogManager>());
  checkSingletonMapping(classOf<GameInitScenario>(), "social");
  checkSingletonMapping(classOf<GameInitScenario>(), "mobile");
  checkSingletonMapping(classOf<CoreLoaderBase>());
}

// A subclass that forgets to override this still compiles; it fails when configureCoreClasses
// calls it.
void GameConfigurationBase::internalConfigureCoreClasses() { throw lumen::errors::AbstractMethodError(); }

void GameConfigurationBase::internalConfigureMatch3LogicClasses() { throw lumen::errors::AbstractMethodError(); }

void GameConfigurationBase::configureMatch3LogicClasses(const std::shared_ptr<inject::Injector>& gameInjector) {
  // Stored before the internal step because that step binds on it. The pointer is shared, so this
  // object keeps the game injector alive until another call replaces it.
  _gameInjector = gameInjector;
  internalConfigureMatch3LogicClasses();
  for (const auto& [type, name] : requiredGameMappings()) checkMappingGame(type, name);
}

void GameConfigurationBase::checkMapping(inject::ClassRef type, const std::string& name) {
  if (!injector->hasMapping(type, name))
    throw foundation::errors::Error("Critical ! No mapping for " + type->name() + "|" + name);
  // The opposite demand to checkSingletonMapping: the binding must exist but must not be a
  // singleton, so a type that passes one check fails the other.
  if (injector->hasSingletonMapping(type, name))
    throw foundation::errors::Error("Critical !" + type->name() + "|" + name +
                                    " has Singleton mapping, but must map toType");
}

void GameConfigurationBase::checkSingletonMapping(inject::ClassRef type, const std::string& name) {
  if (!injector->hasSingletonMapping(type, name))
    throw foundation::errors::Error("Critical ! No singleton mapping for " + type->name() + "|" + name);
}

void GameConfigurationBase::checkMappingGame(inject::ClassRef type, const std::string& name) {
  // A binding in either injector is enough, and with no game injector the application's alone
  // decides.
  const bool bound = (_gameInjector && _gameInjector->hasMapping(type, name)) || injector->hasMapping(type, name);
  if (!bound) throw foundation::errors::Error("Critical ! No Game mapping for " + type->name() + "|" + name);
}

void M3GameConfigurationBase::internalConfigureCoreClasses() {
  // The rest of the table binds classes that later subsystems bring.
  injector->map(classOf<GameInitScenario>(), "social").toSingleton(classOf<M3GameInitScenario>());
  injector->map(classOf<GameInitScenario>(), "mobile").toSingleton(classOf<GameInitScenarioMobile>());
  // Binds the repository's existing resizer, so those who inject it share that object. With no
  // repository the type is left unbound here and no error is raised.
  if (Repository* repository = Repository::getInstance())
    injector->map(classOf<GameResizer>())
        .toValue(foundation::Value(std::shared_ptr<GameResizer>(repository->resizerShared())));
  injector->map(classOf<sound::SoundManager>()).toSingleton(classOf<sound::SoundManager>());
  injector->map(classOf<domain::DowntimeController>()).toSingleton(classOf<domain::DowntimeController>());
  // Bound by value, so injected users and callers of getSharedInstance() work with the same
  // manager.
  injector->map(classOf<domain::mails::MailManager>())
      .toValue(foundation::Value(std::shared_ptr<foundation::Object>(domain::mails::MailManager::getSharedInstance())));
  // The tutorial: one manager and one view for the run. The application
  // starts the manager before the first state.
  injector->map(classOf<tutorial::ITutorialManager>()).toSingleton(classOf<tutorial::TutorialConstructor>());
  injector->map(classOf<tutorial::ITutorialView>()).toSingleton(classOf<tutorial::TutorialView>());
}

void M3GameConfigurationBase::internalConfigureMatch3LogicClasses() {
  // Bound on the game injector, so the controller is single within one game injector and not for
  // the whole run.
  if (_gameInjector) _gameInjector->map(classOf<graphics::hero::CharacterController>()).asSingleton();
}

void M3GameConfigurationBase::internalConfigureUIClasses() {
  // One overlay for the whole run: every dialog that shows rewards gets it.
  injector->map(classOf<graphics::layers::RewardEffectsLayer>())
      .toSingleton(classOf<graphics::layers::RewardWithBoostersEffectsLayer>());
  // The win dialog's rewards fly on that overlay; its friends' top is the
  // level top helper's list of the same level.
  std::weak_ptr<inject::Injector> weak = injector;
  // The callback holds the injector weakly, so the dialog does not keep it alive; once the
  // injector is gone, lock() gives null and the call does nothing.
  windows::LevelWinDialog::setRewardFlights([weak](const foundation::Value& rewards, lumen::display::DisplayObject* from) {
    auto app = weak.lock();
    if (!app || !app->hasMapping(classOf<graphics::layers::RewardEffectsLayer>())) return;
    auto overlay = app->getInstance<graphics::layers::RewardEffectsLayer>();
    if (!overlay) return;
    // Turns the plain pointer into an owning one, so the source object cannot vanish while the
    // list is built and handed over. A null from gives a null start.
    std::shared_ptr<lumen::display::DisplayObject> start =
        from ? from->sharedFromThis<lumen::display::DisplayObject>() : nullptr;
    graphics::layers::RewardEffectsLayer::Rewards list;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
      const foundation::Value& reward = rewards[i];
      // A negative count becomes 0 and the reward stays in the list: -3 is passed on as 0, 5 as 5.
      list.push_back(std::make_shared<domain::RewardAnimationData>(reward.get("name").asString(), start,
                                                                   std::max<std::int32_t>(0, reward.get("count").asInt())));
    }
    overlay->showRewards(list);
  });
  windows::LevelWinDialog::setRewardPanels([weak] {
    auto app = weak.lock();
    // The returned overlay is not used; the call matters for the request itself, which makes the
    // injector supply its single overlay.
    if (app && app->hasMapping(classOf<graphics::layers::RewardEffectsLayer>()))
      app->getInstance<graphics::layers::RewardEffectsLayer>();
  });
  windows::LevelWinDialog::setTopSource([](std::int32_t level) {
    std::vector<windows::LevelWinDialog::TopRecord> records;
    auto helper = leaderboard::LevelTopHelper::getInstance();
    // The helper holds the top of one level at a time. Asked for level 12 while it holds 11, this
    // returns an empty list and not another level's scores.
    if (!helper || helper->topLevel() != level) return records;
    for (const auto& entry : helper->getFriendsTop())
      if (entry && !entry->notInGame) records.push_back({entry->socialId, entry->scores});
    return records;
  });
}

// The variable name in the metadata and the name passed to field must stay identical, as that text
// ties the injected variable to the C++ member.
INJECT_CLASS(GameConfigurationBase, "com.tramlo.vantrel.app.GameConfigurationBase", nullptr,
             R"({"vars":[{"name":"injector","metadata":[{"name":"I","value":[]}],"type":"inject.Injector"}]})")
    .field("injector", &GameConfigurationBase::injector);
INJECT_CLASS(M3GameConfigurationBase, "com.tramlo.vantrel.app.M3GameConfigurationBase",
             "com.tramlo.vantrel.app.GameConfigurationBase", nullptr)
    .ctor<>();

INJECT_EXTERNAL_CLASS(GameResizer, "com.tramlo.vantrel.app.GameResizer", nullptr, nullptr);
// SoundManager is registered with a constructor because toSingleton has to build it; GameResizer
// needs none, being bound as a ready object.
INJECT_EXTERNAL_CLASS(sound::SoundManager, "com.tramlo.vantrel.sound.SoundManager", nullptr, nullptr).ctor<>();

}  // namespace vantrel::app
