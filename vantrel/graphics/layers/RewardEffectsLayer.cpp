/*
 * Flies reward icons along a curve from where a reward is shown to the panel that counts it, then
 * reports completion. showRewards freezes the panels, raises the wait screen, starts the flights
 * through flyReward and schedules complete; landed icons and particle clips are taken away by
 * their own callbacks. Running flights are held in two lists, which forceComplete empties to
 * finish early, as after a resize in mid-flight. The booster methods throw here, so a derived
 * class must override them before rewards or panels are shown.
 */
#include "vantrel/graphics/layers/RewardEffectsLayer.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>

#include "display/display/DisplayObjectContainer.h"
#include "display/display/Image.h"
#include "display/game/Delayed.h"
#include "display/textures/LumenTexture.h"
#include "display/tween/RepeatTween.h"
#include "display/tween/TweenVars.h"
#include "display/tween/easing/Linear.h"
#include "foundation/Cc.h"
#include "foundation/errors/Error.h"
#include "foundation/geom/Point.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/EmbedManager.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/RewardAnimationData.h"
#include "vantrel/domain/UserEvent.h"
#include "vantrel/graphics/layers/IRewardPanel.h"
#include "vantrel/graphics/wrapperAnimators/BezierAnimator.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/RigAnimationClip.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/ui/AtlasArray.h"
#include "vantrel/ui/AtlasManager.h"
#include "vantrel/ui/IRewardsIconHelper.h"
#include "vantrel/ui/UITemplateManager.h"
#include "vantrel/ui/map/CoinsPanelLumen.h"
#include "vantrel/ui/map/LifesPanelLumen.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace vantrel::graphics::layers {

// Joins adjacent literals into one JSON entry, so the arguments must be string literals, not
// variables.
#define REWARD_IG(field, path, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":")" type R"("})"

INJECT_CLASS(RewardEffectsLayer, "com.tramlo.vantrel.graphics.layers.RewardEffectsLayer",
             "com.tramlo.vantrel.ui.constructor.UIOrientation",
             R"({"vars":[)" REWARD_IG("_lifesPanel", "PanelAddLifes", "com.tramlo.vantrel.ui.map.LifesPanelLumen")
             "," REWARD_IG("_coinsPanel", "PanelAddCoins", "com.tramlo.vantrel.ui.map.CoinsPanelLumen")
             R"(,{"name":"_dialogManager","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],)"
             R"("type":"com.tramlo.vantrel.windows.dialogManager.DialogManager"}],)"
             R"("methods":[{"name":"postConstruct","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .field("_lifesPanel", &RewardEffectsLayer::_lifesPanel)
    .field("_coinsPanel", &RewardEffectsLayer::_coinsPanel)
    .field("_dialogManager", &RewardEffectsLayer::_dialogManager)
    .method("postConstruct", &RewardEffectsLayer::postConstruct);

#undef REWARD_IG

namespace {

using foundation::geom::Point;
using lumen::display::DisplayObject;

constexpr const char* UI_ATLAS = "UI_ATLAS";
constexpr const char* DIALOG_ATLAS = "DIALOG_ATLAS";
constexpr const char* COMMON = "COMMON";
// Added after a reward's flight time before complete may run.
constexpr float COMPLETE_PAUSE = 0.36f;

DisplayObject* displayOf(IRewardPanel* panel) { return dynamic_cast<DisplayObject*>(panel); }

std::shared_ptr<DisplayObject> shared(DisplayObject* object) {
  return object ? object->sharedFromThis<DisplayObject>() : nullptr;
}

// The centre of the object's bounds, in the layer's coordinates.
Point centreIn(DisplayObject& object, DisplayObject& layer) {
  // Bounds are taken in the parent's space, so the object's own position and scale count. Bounds
  // with x = 10 and width 40 give a centre of 30, which then goes through global coordinates into
  // the layer. An object without a parent has its own space taken as global.
  DisplayObject* space = object.parent() ? static_cast<DisplayObject*>(object.parent()) : &object;
  const foundation::geom::Rectangle r = object.getBounds(space);
  const Point local(r.x + r.width / 2, r.y + r.height / 2);
  const Point global = object.parent() ? space->localToGlobal(local) : local;
  return layer.globalToLocal(global);
}

// Without a repository the event is dropped silently.
void sendOnRepository(const char* type) {
  domain::M3Repository* repository = domain::M3Repository::getInstance();
  if (!repository) return;
  domain::UIEvent event(type);
  repository->dispatchEvent(event);
}

lumen::display::DisplayObjectContainer* topDialogLayer() {
  app::ApplicationLayers* layers = app::ApplicationLayers::getInstance();
  return layers ? layers->dialogLayerTop.get() : nullptr;
}

}  // namespace

RewardEffectsLayer::RewardEffectsLayer() = default;

RewardEffectsLayer::~RewardEffectsLayer() {
  // The delayed call is bound to the bare this pointer, so it must not outlive the layer.
  game::Delayed::killCallsTo(game::Delayed::Callback0(this, &RewardEffectsLayer::complete));
  // The animators were made from bare pointers to the icons and clips, so their tweens are stopped
  // before the lists let those objects go.
  for (const auto& [animator, icon] : _animations) tween::RepeatTween::killTweensOf(animator);
  for (const auto& [animator, clip] : _particleAnimations) tween::RepeatTween::killTweensOf(animator);
}

void RewardEffectsLayer::postConstruct() {
  if (_constructed) return;
  _constructed = true;
  try {
    setAtlases(UI_ATLAS);
  } catch (const std::exception& e) {
    Cc::errorch(LOG_CHANNEL, std::string("No atlas for the reward layer: ") + e.what());
  }
  // Caught apart from the atlas above, so a failure in one does not keep the other from loading.
  try {
    _iconsAtlases = ui::AtlasManager::getInstance()->getAtlases(DIALOG_ATLAS);
  } catch (const std::exception& e) {
    Cc::errorch(LOG_CHANNEL, std::string("No reward icons: ") + e.what());
  }
  // The templates have to be there before the relayout below, which does nothing without one.
  initTemplates();
  _animations.clear();
  _particleAnimations.clear();
  _visibleTargets.clear();
  autoScale(true);
  _isManualCorrectionDisabled = false;
  relayout();
}

void RewardEffectsLayer::initTemplates() {
  ui::UITemplateManager* templates = ui::UITemplateManager::getInstance();
  try {
    _templateLandscape = templates->getTemplateData(TEMPLATE_LIBRARY, TEMPLATE_LANDSCAPE);
    _templatePortrait = templates->getTemplateData(TEMPLATE_LIBRARY, TEMPLATE_PORTRAIT);
  } catch (const std::exception& e) {
    // Flights still run: without panels every reward is skipped.
    Cc::errorch(LOG_CHANNEL, std::string("No reward layer templates: ") + e.what());
  }
}

void RewardEffectsLayer::relayout() {
  // Names the base version on purpose: this class's own onResize calls relayout, so a virtual call
  // would recurse without end.
  if (_templateLandscape || _templatePortrait) UIOrientation::onResize(nullptr);
}

void RewardEffectsLayer::onUIInitialized() {
  UIOrientation::onUIInitialized();
  hideAll();
  if (_coinsPanel) _coinsPanel->isOnRewardLayer = true;
}

// Alpha 0 rather than removal: a hidden panel keeps its place, so it can still be measured as a
// flight's target and faded in.
void RewardEffectsLayer::hideAll() {
  for (int i = 0; i < numChildren(); ++i) getChildAt(i)->alpha(0);
}

// showRewards passes null when its boostersUpdated is false.
void RewardEffectsLayer::updatePanels(const Rewards* rewardParams) {
  relayout();
  updateBoostersWithReward(rewardParams);
}

void RewardEffectsLayer::updateBoostersWithReward(const Rewards*) { throw foundation::errors::Error("Override me"); }

void RewardEffectsLayer::disableBoostersButtons() { throw foundation::errors::Error("Override me"); }

void RewardEffectsLayer::updateBooster(const domain::RewardAnimationData&) {
  throw foundation::errors::Error("Override me");
}

// The injected manager is optional, so the repository's serves as a fallback; the result can still
// be null.
windows::dialogManager::DialogManager* RewardEffectsLayer::dialogManager() const {
  if (_dialogManager) return _dialogManager.get();
  domain::M3Repository* repository = domain::M3Repository::getInstance();
  return repository ? repository->dialogManager() : nullptr;
}

// Leaves the layer alone when it sits under some other parent.
void RewardEffectsLayer::removeFromTopLayer() {
  lumen::display::DisplayObjectContainer* layer = topDialogLayer();
  if (layer && parent() == layer) removeFromParent(false);
}

// A panel that is gone locks to null and so matches only a null target; flyReward asks with a
// non-null one.
bool RewardEffectsLayer::isVisibleTarget(const DisplayObject* target) const {
  return std::any_of(_visibleTargets.begin(), _visibleTargets.end(),
                     [target](const auto& shown) { return shown.lock().get() == target; });
}

void RewardEffectsLayer::showCoinsAndLifes(bool isShow, bool isShowLifes, bool isShowCoins,
                                           std::optional<bool> hideAddButtons, const std::string&) {
  if (isShow) {
    relayout();
    // Everything is hidden first, and only the wanted panels are raised again below.
    hideAll();
    if (lumen::display::DisplayObjectContainer* layer = topDialogLayer()) layer->addChild(sharedFromThis<DisplayObject>());
    if (isShowLifes && _lifesPanel) {
      // Panels listed here are skipped by flyReward's fades, so they stay shown after a flight.
      _visibleTargets.push_back(_lifesPanel);
      _lifesPanel->unfreeze();
      _lifesPanel->alpha(1);
      if (hideAddButtons.value_or(false)) _lifesPanel->hideButton();
    }
    if (isShowCoins && _coinsPanel) {
      _visibleTargets.push_back(_coinsPanel);
      _coinsPanel->unfreeze();
      _coinsPanel->alpha(1);
    }
    touchable = true;
    disableBoostersButtons();
  } else {
    removeFromTopLayer();
  }
  // Read later by complete, which then keeps the layer in place, and by onResize, which then keeps
  // the alphas.
  _isShowPanelAlways = isShow;
}

void RewardEffectsLayer::disableManualCorrection(bool isDisable) { _isManualCorrectionDisabled = isDisable; }

void RewardEffectsLayer::showRewards(const Rewards& rewardParams, bool completeIfEmpty, bool boostersUpdated,
                                     const std::string&) {
  auto keep = sharedFromThis<RewardEffectsLayer>();
  lumen::display::DisplayObjectContainer* layer = topDialogLayer();
  // The layer joins the display tree before any path is worked out, because centreIn converts
  // through global coordinates.
  if (layer && parent() != layer) layer->addChild(keep);
  if (numChildren() == 0) relayout();
  if (!rewardParams.empty()) sendOnRepository(domain::UIEvent::FREEZE_PANELS);
  touchable = false;
  if (auto* manager = dialogManager()) manager->setWaitScreenVisible(true, false, false);
  updatePanels(boostersUpdated ? &rewardParams : nullptr);

  // The icons and clips are all inserted at this index, above the children present now. With 3
  // children the first icon goes to index 3 and the next also to 3, pushing the first to 4, so
  // earlier icons fly on top of later ones and of the particles.
  const int insertAt = numChildren();
  // Each reward that flies overwrites this, so it ends with the last one's value, or stays 0 when
  // none flew. The fade-out and complete both wait for it.
  float completeDelay = 0;
  std::vector<std::shared_ptr<DisplayObject>> fadedIn;
  for (const auto& reward : rewardParams) flyReward(reward, insertAt, completeDelay, fadedIn);

  for (const auto& target : fadedIn) {
    auto vars = std::make_shared<tween::TweenVars>();
    vars->prop("alpha", 0).ease(tween::easing::Linear::easeNone).setDelay(completeDelay);
    tween::RepeatTween::to(target, PANEL_FADE_TIME, vars);
  }
  // Any reward given completes, also when it could not fly or flew only to
  // panels that stay shown: the dialog waits for it, the panels are frozen
  // and the wait screen is up.
  if (completeIfEmpty || !rewardParams.empty())
    game::Delayed::call0(completeDelay, game::Delayed::Callback0(this, &RewardEffectsLayer::complete));
}

// Returns false before anything is changed when the reward is null, has no panel, or lacks an
// object to fly from or to.
bool RewardEffectsLayer::flyReward(const RewardPtr& reward, int insertAt, float& completeDelay,
                                   std::vector<std::shared_ptr<DisplayObject>>& fadedIn) {
  if (!reward) return false;
  IRewardPanel* target = getTarget(reward->name());
  if (!target) return false;
  DisplayObject* targetIcon = target->getTargetIcon();
  DisplayObject* targetObject = displayOf(target);
  DisplayObject* start = reward->startDisplayObject().get();
  if (!targetIcon || !start) {
    Cc::errorch(LOG_CHANNEL, "Nothing to fly from or to for " + reward->name());
    return false;
  }
  // Two rewards may share a panel, as "coins" and "coin_one" do; looking in fadedIn gives the
  // panel one fade in and one fade out.
  if (targetObject && !isVisibleTarget(targetObject) &&
      std::none_of(fadedIn.begin(), fadedIn.end(), [targetObject](const auto& t) { return t.get() == targetObject; })) {
    auto vars = std::make_shared<tween::TweenVars>();
    vars->prop("alpha", 1).ease(tween::easing::Linear::easeNone);
    tween::RepeatTween::to(shared(targetObject), PANEL_FADE_TIME, vars);
    fadedIn.push_back(shared(targetObject));
  }

  const Point t = centreIn(*targetIcon, *this);
  const Point s = centreIn(*start, *this);
  const float d = static_cast<float>(std::hypot(s.x - t.x, s.y - t.y));
  const float a = static_cast<float>(std::atan2(s.x - t.x, s.y - t.y));
  // The path's middle point lies a quarter of the distance from the start, 45 degrees off the
  // straight line. From (0, 0) to (0, 100), d is 100 and a is pi, which puts c at about (-17.7,
  // 17.7).
  const Point c(s.x + 0.25f * d * std::cos(a + std::numbers::pi_v<float> / 4),
                s.y - 0.25f * d * std::sin(a + std::numbers::pi_v<float> / 4));
  const wrapperAnimators::BezierAnimator::Points path{s, c, t};

  std::shared_ptr<lumen::textures::LumenTexture> texture = iconTexture(getOneName(reward->name()));
  // The fallback of 1 avoids a division by zero in the scales below.
  const float textureHeight = texture && texture->height() > 0 ? texture->height() : 1;

  // A negative count is taken as none: one icon, nothing taken off.
  const int capped = std::clamp(reward->count(), 0, MAX_ICONS);
  const int n = reward->name() == "unlimitedLives" || capped == 0 ? 1 : capped;
  // Makes the icon start as tall as the start object and land as tall as the panel's icon. With a
  // texture 48 high, a start of 96 gives 2 and a target of 24 gives 0.5.
  const float s0 = start->height() / textureHeight;
  const float s1 = targetIcon->height() / textureHeight;
  // Counts icons still in flight, not rewards: after a reward with 3 icons the next one starts at
  // three times NEXT_REWARD_DELAY.
  float delay = NEXT_REWARD_DELAY * static_cast<float>(_animations.size());
  float duration = 0;
  // The callbacks below lock this before they touch the layer, so one that comes after the layer
  // is gone does nothing.
  std::weak_ptr<foundation::Object> self = weak_from_this();
  std::shared_ptr<lumen::display::Image> lastIcon;
  for (int i = 0; i < n; ++i) {
    auto icon = std::make_shared<lumen::display::Image>(texture);
    icon->alignPivot("center", "center");
    icon->x(s.x);
    icon->y(s.y);
    icon->scaleX(s0);
    icon->scaleY(s0);
    addChildAt(icon, std::min(insertAt, numChildren()));
    auto animator = std::make_shared<wrapperAnimators::BezierAnimator>(icon.get());
    animator->initFromPoints(path);
    // Worked out once, since all icons and particles of the reward follow the same path. With d =
    // 400 and a length of 500 it is 600 / ICON_FLY_SPEED.
    if (i == 0) duration = (0.25f * d + animator->totalLength()) / ICON_FLY_SPEED;
    auto vars = std::make_shared<tween::TweenVars>();
    vars->prop("progress", 1).prop("scaleX", s1).prop("scaleY", s1);
    vars->ease(tween::easing::Linear::easeNone).setDelay(delay);
    // Only the first icon gets a start callback, so a reward plays its start sound once however
    // many icons it has.
    if (i == 0)
      vars->onStart(tween::core::TweenCallback::lambda([this, self, reward] {
        if (self.lock()) strartTween(reward);
      }));
    std::weak_ptr<wrapperAnimators::BezierAnimator> weakAnimator = animator;
    vars->onComplete(tween::core::TweenCallback::lambda([this, self, weakAnimator, reward] {
      auto owner = self.lock();
      if (auto landed = weakAnimator.lock(); owner && landed) completeTween(landed, reward);
    }));
    tween::RepeatTween::to(animator, duration, vars);
    _animations.emplace_back(animator, icon);
    lastIcon = icon;
    // After the last icon the particle gap is added instead, so the loop leaves delay at the first
    // particle's start.
    delay += i == n - 1 ? NEXT_PARTICLE_DELAY : NEXT_ICON_DELAY;
  }

  loader::AssetsLibrary* common = loader::AssetManager::getByName(COMMON).get();
  // Without the library or the clip the icons still fly, just with no particles behind them.
  for (int p = 0; p < PARTICLES && common; ++p) {
    std::shared_ptr<loader::RigAnimationClip> clip = common->createRigAnimationClip(PARTICLE_CLIP);
    if (!clip) break;
    addChildAt(clip, std::min(insertAt, numChildren()));
    clip->gotoAndPlay(PARTICLE_CLIP, 0);
    // At least one icon was made above, so lastIcon is set; it has not moved from the start point
    // yet.
    clip->x(lastIcon->x());
    clip->y(lastIcon->y());
    // Each particle is fainter and smaller than the one before: p = 3 has alpha 0.7 and is 0.7 *
    // 1.3 = 0.91 times the icon's width.
    const float alpha = 1 - 0.1f * static_cast<float>(p);
    clip->alpha(alpha);
    const float clipWidth = clip->width();
    const float scale = alpha * 1.3f * (clipWidth > 0 ? lastIcon->width() / clipWidth : 1);
    clip->scaleX(scale);
    clip->scaleY(scale);
    auto animator = std::make_shared<wrapperAnimators::BezierAnimator>(clip.get());
    animator->initFromPoints(path);
    animator->alignRotation(true);
    auto vars = std::make_shared<tween::TweenVars>();
    vars->prop("progress", 1).ease(tween::easing::Linear::easeNone).setDelay(delay + NEXT_PARTICLE_DELAY * p);
    std::weak_ptr<wrapperAnimators::BezierAnimator> weakAnimator = animator;
    std::weak_ptr<loader::RigAnimationClip> weakClip = clip;
    vars->onComplete(tween::core::TweenCallback::lambda([this, self, weakAnimator, weakClip] {
      auto owner = self.lock();
      if (auto done = weakAnimator.lock(); owner && done) completeParticleTween(done, weakClip.lock());
    }));
    tween::RepeatTween::to(animator, duration, vars);
    _particleAnimations.emplace_back(animator, clip);
  }
  // delay is the first particle's start by now, so this is the moment that particle lands, plus
  // the pause.
  completeDelay = duration + delay + COMPLETE_PAUSE;
  return true;
}

std::shared_ptr<lumen::textures::LumenTexture> RewardEffectsLayer::iconTexture(const std::string& iconName) const {
  std::shared_ptr<lumen::textures::LumenTexture> texture;
  domain::M3Repository* repository = domain::M3Repository::getInstance();
  ui::IRewardsIconHelper* icons = repository ? repository->rewardIconHelper() : nullptr;
  // Without the helper the reward's own name serves as the texture name. A texture that is not
  // found is logged and replaced by the placeholder, so the flight goes on.
  const std::string textureName = icons ? icons->getIcon(iconName) : iconName;
  if (_iconsAtlases) texture = _iconsAtlases->getTexture(textureName, true);
  if (!texture) {
    Cc::errorch(LOG_CHANNEL, "No reward icon " + textureName);
    texture = EmbedManager::getMissingTexture();
  }
  return texture;
}

void RewardEffectsLayer::strartTween(const RewardPtr& reward) {
  if (reward) playStartSound(reward->name());
}

void RewardEffectsLayer::completeTween(const AnimatorPtr& animator, const RewardPtr& reward) {
  // Holds the animator through the erase, in case the reference passed in is the one stored in the
  // list.
  auto keep = animator;
  auto it = std::find_if(_animations.begin(), _animations.end(), [&](const auto& f) { return f.first == animator; });
  if (it != _animations.end()) {
    std::shared_ptr<DisplayObject> icon = it->second;
    _animations.erase(it);
    if (icon) icon->removeFromParent(true);
  }
  // Runs for each icon that lands, not once per reward: a booster with three icons calls
  // updateBooster three times.
  if (reward) {
    playEndSound(reward->name());
    if (reward->isBooster()) {
      updateBooster(*reward);
    } else if (auto* panel = dynamic_cast<ui::map::IFreezePanel*>(getTarget(reward->name()))) {
      panel->unfreeze();
    }
  }
  // Sent when the last icon is down, though particles may still be flying; complete sends it
  // again.
  if (_animations.empty()) sendOnRepository(domain::UIEvent::UNFREEZE_PANELS);
}

void RewardEffectsLayer::completeParticleTween(const AnimatorPtr& animator,
                                               const std::shared_ptr<loader::RigAnimationClip>& clip) {
  auto keep = animator;
  // The entry is erased even when the clip is already gone.
  std::erase_if(_particleAnimations, [&](const auto& f) { return f.first == animator; });
  if (!clip) return;
  clip->removeFromParent(true);
  clip->destroy();
}

// Changes only which picture is used; sounds and target go by the reward's own name.
std::string RewardEffectsLayer::getOneName(const std::string& name) const {
  return name == "coins" ? "coin_one" : name;
}

void RewardEffectsLayer::forceComplete() {
  auto keep = sharedFromThis<RewardEffectsLayer>();
  // The lists are moved out and emptied first, so nothing set off by the clean-up can change a
  // list while it is walked.
  auto particles = std::move(_particleAnimations);
  _particleAnimations.clear();
  for (const auto& [animator, clip] : particles) {
    tween::RepeatTween::killTweensOf(animator);
    if (!clip) continue;
    clip->removeFromParent(true);
    clip->destroy();
  }
  auto icons = std::move(_animations);
  _animations.clear();
  // Icons taken away here do not pass through completeTween, so they bring no landing sound and no
  // booster update; the panels are unfrozen by complete below.
  for (const auto& [animator, icon] : icons) {
    tween::RepeatTween::killTweensOf(animator);
    if (icon) icon->removeFromParent(true);
  }
  for (int i = 0; i < numChildren(); ++i) tween::RepeatTween::killTweensOf(shared(getChildAt(i)));
  for (const auto& item : _variableAlphaUIItems) tween::RepeatTween::killTweensOf(item);
  // Without this the scheduled call would run complete a second time.
  game::Delayed::killCallsTo(game::Delayed::Callback0(this, &RewardEffectsLayer::complete));
  complete();
}

void RewardEffectsLayer::complete() {
  // Removal from the top layer may drop the last other owner, and the layer is still needed to
  // dispatch afterwards.
  auto keep = sharedFromThis<RewardEffectsLayer>();
  _isManualCorrectionDisabled = false;
  if (auto* manager = dialogManager()) manager->setWaitScreenVisible(false);
  // Also covers rewards that were given but could not fly, for which completeTween never ran.
  sendOnRepository(domain::UIEvent::UNFREEZE_PANELS);
  if (_isShowPanelAlways) {
    touchable = true;
    disableBoostersButtons();
  } else {
    removeFromTopLayer();
  }
  // Sent last, so listeners find the wait screen down and the layer already detached or touchable
  // again.
  dispatchEventWith(COMPLETE);
}

// A name without a panel gives null, and flyReward then skips the reward.
IRewardPanel* RewardEffectsLayer::getTarget(const std::string& name) {
  if (name == "Life" || name == "unlimitedLives") return _lifesPanel.get();
  if (name == "coins" || name == "coin_one") return _coinsPanel.get();
  return nullptr;
}

void RewardEffectsLayer::playStartSound(const std::string& name) {
  static const char* const BOOSTERS[] = {"move", "wand", "paw", "lollipop", "explodeSquare", "makeIceCream",
                                         "makeSuper"};
  // Stays null for a name outside the three groups, and then nothing is played.
  const char* sound = nullptr;
  if (name == "unlimitedLives" || name == "Life")
    sound = "life_click_fly";
  else if (name == "coin_one" || name == "coins")
    sound = "buy_gold";
  else if (std::any_of(std::begin(BOOSTERS), std::end(BOOSTERS), [&](const char* b) { return name == b; }))
    sound = "buy_booster";
  domain::M3Repository* repository = domain::M3Repository::getInstance();
  if (sound && repository) repository->soundManager()->playSound(sound);
}

// Only lives have a landing sound here; other rewards land silently.
void RewardEffectsLayer::playEndSound(const std::string& name) {
  domain::M3Repository* repository = domain::M3Repository::getInstance();
  if ((name == "unlimitedLives" || name == "Life") && repository) repository->soundManager()->playSound("life_collect");
}

void RewardEffectsLayer::onResize(foundation::events::Event*) {
  // A detached layer can wait: both ways of showing it lay it out again.
  if (!parent()) return;
  auto keep = sharedFromThis<RewardEffectsLayer>();
  if (_isShowPanelAlways) {
    // A relayout can hide the panels again through onUIInitialized, so the alphas are noted before
    // it and put back after it. Children without a name are left out.
    std::vector<std::pair<std::shared_ptr<DisplayObject>, float>> alphas;
    for (int i = 0; i < numChildren(); ++i)
      if (DisplayObject* child = getChildAt(i); !child->name().empty()) alphas.emplace_back(shared(child), child->alpha());
    for (const auto& item : _variableAlphaUIItems)
      if (item) alphas.emplace_back(item, item->alpha());
    relayout();
    for (const auto& [object, alpha] : alphas) object->alpha(alpha);
  } else {
    relayout();
  }
  // Running flights follow paths measured in the old layout, so they are ended rather than
  // continued.
  if (!_animations.empty()) forceComplete();
}

void RewardEffectsLayer::dispose() {
  // A disposed layer may live on for a while, and the pending call must not complete it then.
  game::Delayed::killCallsTo(game::Delayed::Callback0(this, &RewardEffectsLayer::complete));
  UIOrientation::dispose();
}

}  // namespace vantrel::graphics::layers
