/*
 * Shows the state of a fight between the player and the computer: goals and totals come from
 * BossAIController, the shown counts are kept here, and updateProgress turns both into bars, texts
 * and badges. Injection runs initialize, which sets up the goal icons and both heroes and gives
 * the player the first turn. After that updateCounters and decreaseCounter change the counts and
 * redraw, while changeHero tells both hero holders whose turn it is. Combo hits go out as
 * HeroEvent requests through the dispatcher, not as direct calls to a hero.
 */
#include "vantrel/ui/field/lumenImp/bossAI/BossAIPanelLumen.h"

#include <algorithm>
#include <utility>

#include "display/display/Image.h"
#include "display/game/Delayed.h"
#include "display/text/TextField.h"
#include "display/tween/RepeatTween.h"
#include "display/tween/RepeatTweenVars.h"
#include "display/tween/easing/Power1.h"
#include "inject/Injector.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/EmbedManager.h"
#include "vantrel/app/Repository.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/events/HeroEvent.h"
#include "vantrel/game/hero/HeroState.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/ui/AtlasArray.h"
#include "vantrel/ui/AtlasManager.h"
#include "vantrel/ui/field/lumenImp/RequirementsIconsHelper.h"
#include "vantrel/ui/field/lumenImp/bossAI/BossAICharacterConianter.h"
#include "vantrel/ui/field/lumenImp/bossAI/BossAIHeroContainer.h"
#include "vantrel/ui/field/lumenImp/bossAI/BossAIProgressBar.h"

namespace vantrel::ui::field::lumenImp::bossAI {

// Builds the metadata entry of a field that is injected by its type alone.
#define PANEL_I(field, type) R"({"name":")" field R"(","metadata":[{"name":"I","value":[]}],"type":")" type R"("})"
// Builds the entry of a field taken from the template by name; a dot in the path leads into a
// nested element, as in goalElement_player.tfCount.
#define PANEL_IG(field, path, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":")" type R"("})"
#define BOSS_AI_NS "com.tramlo.vantrel.ui.field.lumenImp.bossAI."

// Every name in the metadata has a .field or .method line with the same name below, and the two
// lists must be changed together. The entry for _field is written out by hand because PANEL_I has
// no place for the optional flag.
INJECT_CLASS(BossAIPanelLumen, BOSS_AI_NS "BossAIPanelLumen", "com.tramlo.vantrel.ui.constructor.elements.UIElement",
             R"({"vars":[)" PANEL_I("_bossFightAI", "com.tramlo.vantrel.game.core.controllers.bossFight.BossAIController")
             "," R"({"name":"_field","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.GameField"})"
             "," PANEL_I("_gameInjector", "inject.Injector")
             "," PANEL_I("_ed", "foundation.events.IEventDispatcher")
             "," PANEL_IG("_playerRequirementTextField", "goalElement_player.tfCount", "lumen.text.TextField")
             "," PANEL_IG("_bossRequirementTextField", "goalElement_boss.tfCount", "lumen.text.TextField")
             "," PANEL_IG("_playerRequirementCompleteBadge", "goalElement_player.ItemDoneBg", "lumen.display.DisplayObject")
             "," PANEL_IG("_bossRequirementCompleteBadge", "goalElement_boss.ItemDoneBg", "lumen.display.DisplayObject")
             "," PANEL_IG("_playerRequirementIncompleteBadge", "goalElement_player.CountItemBg", "lumen.display.DisplayObject")
             "," PANEL_IG("_bossRequirementIncompleteBadge", "goalElement_boss.CountItemBg", "lumen.display.DisplayObject")
             "," PANEL_IG("_playerRequirementContainer", "goalElement_player.ContainerItem",
                          "lumen.display.DisplayObjectContainer")
             "," PANEL_IG("_bossRequirementContainer", "goalElement_boss.ContainerItem",
                          "lumen.display.DisplayObjectContainer")
             "," PANEL_IG("_playerProgress", "ProgressFight_player", BOSS_AI_NS "BossAIProgressBar")
             "," PANEL_IG("_bossProgress", "ProgressFight_boss", BOSS_AI_NS "BossAIProgressBar")
             "," PANEL_IG("_protagonist", "ProtagonisContainer", BOSS_AI_NS "BossAICharacterConianter")
             "," PANEL_IG("_antagonist", "AntagonistContainer", BOSS_AI_NS "BossAICharacterConianter")
             R"(],"methods":[{"name":"initialize","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_bossFightAI", &BossAIPanelLumen::_bossFightAI)
    .field("_field", &BossAIPanelLumen::_field)
    .field("_gameInjector", &BossAIPanelLumen::_gameInjector)
    .field("_ed", &BossAIPanelLumen::_ed)
    .field("_playerRequirementTextField", &BossAIPanelLumen::_playerRequirementTextField)
    .field("_bossRequirementTextField", &BossAIPanelLumen::_bossRequirementTextField)
    .field("_playerRequirementCompleteBadge", &BossAIPanelLumen::_playerRequirementCompleteBadge)
    .field("_bossRequirementCompleteBadge", &BossAIPanelLumen::_bossRequirementCompleteBadge)
    .field("_playerRequirementIncompleteBadge", &BossAIPanelLumen::_playerRequirementIncompleteBadge)
    .field("_bossRequirementIncompleteBadge", &BossAIPanelLumen::_bossRequirementIncompleteBadge)
    .field("_playerRequirementContainer", &BossAIPanelLumen::_playerRequirementContainer)
    .field("_bossRequirementContainer", &BossAIPanelLumen::_bossRequirementContainer)
    .field("_playerProgress", &BossAIPanelLumen::_playerProgress)
    .field("_bossProgress", &BossAIPanelLumen::_bossProgress)
    .field("_protagonist", &BossAIPanelLumen::_protagonist)
    .field("_antagonist", &BossAIPanelLumen::_antagonist)
    .method("initialize", &BossAIPanelLumen::initialize);

#undef PANEL_I
#undef PANEL_IG
#undef BOSS_AI_NS

namespace {
using game::events::HeroEvent;
using game::hero::HeroState;
using lumen::display::DisplayObject;
}  // namespace

BossAIPanelLumen::BossAIPanelLumen() = default;
BossAIPanelLumen::~BossAIPanelLumen() = default;

// The order counts. The side is set before injectInto, since postConstruct of the slot reads it to
// make the hero, and changeHero comes last, since a slot has no heroContainer until it has been
// injected.
void BossAIPanelLumen::initialize() {
  updateIconsReq();
  if (_protagonist) _protagonist->setHeroType(HeroEvent::PROTAGONIST);
  if (_antagonist) _antagonist->setHeroType(HeroEvent::ANTAGONIST);
  if (_gameInjector) {
    if (_protagonist) _gameInjector->injectInto(_protagonist);
    if (_antagonist) _gameInjector->injectInto(_antagonist);
  }
  // The player has the first turn.
  changeHero(HeroEvent::PROTAGONIST);
}

// Only the first goal of each side gets an icon, the same one that decreaseCounter compares with.
// A side with an empty list passes null, which addIconToContainer ignores.
void BossAIPanelLumen::updateIconsReq() {
  if (!_bossFightAI) return;
  const auto& user = _bossFightAI->userReq();
  const auto& boss = _bossFightAI->bossReq();
  addIconToContainer(_playerRequirementContainer.get(), user.empty() ? nullptr : user.front().get());
  addIconToContainer(_bossRequirementContainer.get(), boss.empty() ? nullptr : boss.front().get());
}

std::string BossAIPanelLumen::goalIconTexture(const game::requirements::LevelRequirement& goal) const {
  return RequirementsIconsHelper::getIcon(goal);
}

void BossAIPanelLumen::addIconToContainer(lumen::display::DisplayObjectContainer* container,
                                          const game::requirements::LevelRequirement* goal) {
  if (!container || !goal) return;
  std::shared_ptr<AtlasArray> atlases = AtlasManager::getInstance()->getAtlases(UI_ATLAS);
  // Without the atlas set the icon falls back to the missing-texture image, so the goal still has
  // something to show.
  std::shared_ptr<lumen::textures::LumenTexture> texture =
      atlases ? atlases->getTexture(goalIconTexture(*goal)) : EmbedManager::getMissingTexture();
  auto icon = std::make_shared<lumen::display::Image>(texture);
  // Centring the pivot puts the middle of the icon on the container's origin, which is also the
  // point getTargetPoint gives to flying items.
  icon->alignPivot("center", "center");
  container->addChild(icon);
}

void BossAIPanelLumen::onTemplateChanged() {
  // With no Repository yet, the layout counts as landscape.
  const bool portrait = app::Repository::getInstance() && app::Repository::getInstance()->isPortrait();
  if (_playerProgress) _playerProgress->setMode(portrait ? BossAIProgressBar::MODE_LTR : BossAIProgressBar::MODE_TTB);
  if (_bossProgress) _bossProgress->setMode(BossAIProgressBar::MODE_TTB);
  updateProgress();
}

// Takes both counts afresh from the controller, overwriting whatever decreaseCounter has added
// since. Without a controller the old counts stay.
void BossAIPanelLumen::updateCounters() {
  if (_bossFightAI) {
    _userCount = _bossFightAI->userCount();
    _bossCount = _bossFightAI->bossCount();
  }
  updateProgress();
}

// Raises the shown count of the side whose goal this is by one; with 3 of 10 collected the text
// goes from 3/10 to 4/10. The controller's own count is not touched.
void BossAIPanelLumen::decreaseCounter(const std::shared_ptr<game::requirements::LevelRequirement>& requirement) {
  if (!_bossFightAI || !requirement) return;
  const auto& user = _bossFightAI->userReq();
  const auto& boss = _bossFightAI->bossReq();
  // Goals are matched by pointer, not by content, so an equal goal held in another object is not
  // counted. The player's side is tried first, and a goal of neither side causes no redraw.
  if (!user.empty() && user.front() == requirement)
    ++_userCount;
  else if (!boss.empty() && boss.front() == requirement)
    ++_bossCount;
  else
    return;
  updateProgress();
}

// Shows either the done badge or the text with its badge, never both. A total of 0 counts as
// complete, in line with the full bar that updateProgress gives such a side.
void BossAIPanelLumen::showSide(lumen::text::TextField* text, DisplayObject* done, DisplayObject* badge, int count,
                                int total) {
  // The count may run past the total, so it is capped for the text: 12 of 10 would be written as
  // 10/10.
  if (text) text->text(std::to_string(std::min(count, total)) + "/" + std::to_string(total));
  const bool complete = count >= total;
  if (done) done->visible(complete);
  if (text) text->visible(!complete);
  if (badge) badge->visible(!complete);
}

// Redraws both sides from the counts and the controller's totals. With 3 of 10 the share is 0.3;
// the cast to double comes before the division, which would otherwise give 0.
void BossAIPanelLumen::updateProgress() {
  if (!_bossFightAI) return;
  const int userTotal = _bossFightAI->userTotal();
  const int bossTotal = _bossFightAI->bossTotal();
  // A side without a goal total reads as done rather than dividing by zero.
  const double p1 = userTotal > 0 ? static_cast<double>(_userCount) / userTotal : 1.0;
  const double p2 = bossTotal > 0 ? static_cast<double>(_bossCount) / bossTotal : 1.0;
  // The comparison has to come before setProgress, which stores the new share at once and would
  // hide the change. Going from 0.3 to 0.4 makes the icon pulse, while a redraw at 0.3 leaves it
  // still.
  if (_playerProgress && _playerProgress->curProgress() != p1) animateIcon(_playerRequirementContainer.get());
  if (_bossProgress && _bossProgress->curProgress() != p2) animateIcon(_bossRequirementContainer.get());
  // A share of 0 is set without a tween, so a fresh start shows an empty bar immediately.
  if (_playerProgress) _playerProgress->setProgress(p1, p1 != 0);
  if (_bossProgress) _bossProgress->setProgress(p2, p2 != 0);
  showSide(_playerRequirementTextField.get(), _playerRequirementCompleteBadge.get(),
           _playerRequirementIncompleteBadge.get(), _userCount, userTotal);
  showSide(_bossRequirementTextField.get(), _bossRequirementCompleteBadge.get(), _bossRequirementIncompleteBadge.get(),
           _bossCount, bossTotal);
}

// Pulses the icon once: from 1 to 1.2 and back, 0.2 seconds each way.
void BossAIPanelLumen::animateIcon(DisplayObject* icon) {
  if (!icon) return;
  tween::TweenTarget target(icon);
  tween::RepeatTween::killTweensOf(target);
  // Back to normal size before the new tween, which returns to the scale it started from. Cut off
  // at 1.1 and not reset, the icon would stay at 1.1 after the pulse.
  icon->scaleX(1);
  icon->scaleY(1);
  auto vars = std::make_shared<tween::RepeatTweenVars>();
  // One repeat in yoyo mode is the way back, so no second tween is needed.
  vars->yoyo(true);
  vars->setRepeat(1);
  vars->prop("scaleX", ICON_SCALE).prop("scaleY", ICON_SCALE).ease(tween::easing::Power1::easeOut);
  tween::RepeatTween::to(target, ICON_TIME, vars);
}

// Gives the global position of the goal icon on the side whose turn _field reports. Without a
// field the player's side is taken, and without a container the result is the point 0, 0.
foundation::geom::Point BossAIPanelLumen::getTargetPoint() const {
  const bool player = !_field || _field->player;
  DisplayObject* container = player ? static_cast<DisplayObject*>(_playerRequirementContainer.get())
                                    : static_cast<DisplayObject*>(_bossRequirementContainer.get());
  return container ? container->localToGlobal(foundation::geom::Point()) : foundation::geom::Point();
}

std::optional<foundation::geom::Point> BossAIPanelLumen::getProtagonistPoint() const {
  // No hero slot means no target, which the empty optional tells the caller apart from a real
  // point at 0, 0.
  if (!_antagonist) return std::nullopt;
  // The slot's x and y are read as coordinates of this panel and turned into global ones. The
  // const_cast is there because this getter is const while localToGlobal is called on a non-const
  // panel.
  return const_cast<BossAIPanelLumen*>(this)->localToGlobal(foundation::geom::Point(_antagonist->x(), _antagonist->y()));
}

std::optional<foundation::geom::Point> BossAIPanelLumen::getAntagonistPoint() const {
  if (!_protagonist) return std::nullopt;
  return const_cast<BossAIPanelLumen*>(this)->localToGlobal(foundation::geom::Point(_protagonist->x(), _protagonist->y()));
}

void BossAIPanelLumen::playProtagonistComboAnimation() {
  if (!_ed) return;
  // The event names the side that is hit, and BossAIHeroContainer drops requests for the other
  // side, so only that hero plays the damage. The event lives on the stack, so a listener must not
  // keep a pointer to it.
  HeroEvent event(HeroEvent::PLAY, HeroState::BOSS_AI_DAMAGE, std::string(HeroEvent::ANTAGONIST));
  _ed->dispatchEvent(event);
}

void BossAIPanelLumen::playAntagonistComboAnimation() {
  if (!_ed) return;
  HeroEvent event(HeroEvent::PLAY, HeroState::BOSS_AI_DAMAGE, std::string(HeroEvent::PROTAGONIST));
  _ed->dispatchEvent(event);
}

foundation::geom::Point BossAIPanelLumen::getHandPoint() const {
  return const_cast<BossAIPanelLumen*>(this)->localToGlobal(foundation::geom::Point());
}

// Both holders get the same side and each compares it with its own, so one call turns one hero on
// and the other off. Slots not yet injected are skipped.
void BossAIPanelLumen::changeHero(const std::string& hero) {
  for (BossAICharacterConianter* side : {_protagonist.get(), _antagonist.get()})
    if (side && side->heroContainer()) side->heroContainer()->changeHero(hero);
}

// The pulses started by animateIcon run on these two containers, so they are stopped before the
// base takes the panel down.
void BossAIPanelLumen::dispose() {
  if (_playerRequirementContainer) tween::RepeatTween::killTweensOf(tween::TweenTarget(_playerRequirementContainer));
  if (_bossRequirementContainer) tween::RepeatTween::killTweensOf(tween::TweenTarget(_bossRequirementContainer));
  UIElement::dispose();
}

}  // namespace vantrel::ui::field::lumenImp::bossAI
