/*
 * Puts each booster a dialog has given on one of seven buttons, so that its icon has a target to
 * fly to. The buttons are made once, on the first onUIInitialized, and wait in a hidden holder
 * until showRewards moves the won ones into the template's four places and hands over to the base
 * class. The base finds them through getTarget. Counts come from the user's stored boosters:
 * updateBoostersWithReward shows them less what is still in flight, and updateBooster writes the
 * full number for one booster.
 */
#include "vantrel/graphics/layers/RewardWithBoostersEffectsLayer.h"

#include <algorithm>

#include "display/display/DisplayObjectContainer.h"
#include "display/display/Sprite.h"
#include "foundation/Cc.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/booster/BoosterButton.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/RewardAnimationData.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/graphics/layers/RewardBoosterButton.h"

namespace vantrel::graphics::layers {

// Builds one JSON entry that ties a field to a dotted path in the template. It works by joining
// adjacent literals, so all three arguments must be string literals; a variable would not compile.
#define REWARD_IG(field, path, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":")" type R"("})"
#define REWARD_DOC "lumen.display.DisplayObjectContainer"

// The five names in the JSON match the five registered with .field below. A field added or renamed
// has to change in both lists and in the header.
INJECT_CLASS(RewardWithBoostersEffectsLayer, "com.tramlo.vantrel.graphics.layers.RewardWithBoostersEffectsLayer",
             "com.tramlo.vantrel.graphics.layers.RewardEffectsLayer",
             R"({"vars":[)" REWARD_IG("_containerBooster1", "BoostersBlock.ContainerBooster_1", REWARD_DOC)
             "," REWARD_IG("_containerBooster2", "BoostersBlock.ContainerBooster_2", REWARD_DOC)
             "," REWARD_IG("_containerBooster3", "BoostersBlock.ContainerBooster_3", REWARD_DOC)
             "," REWARD_IG("_containerBooster4", "BoostersBlock.ContainerBooster_4", REWARD_DOC)
             "," REWARD_IG("_boosterBlock", "BoostersBlock", "lumen.display.DisplayObject") "]}")
    .ctor<>()
    .field("_containerBooster1", &RewardWithBoostersEffectsLayer::_containerBooster1)
    .field("_containerBooster2", &RewardWithBoostersEffectsLayer::_containerBooster2)
    .field("_containerBooster3", &RewardWithBoostersEffectsLayer::_containerBooster3)
    .field("_containerBooster4", &RewardWithBoostersEffectsLayer::_containerBooster4)
    .field("_boosterBlock", &RewardWithBoostersEffectsLayer::_boosterBlock);

#undef REWARD_IG
#undef REWARD_DOC

// getButtonForBooster pairs this table with its button list by position, so the order here must
// match the order there. Swapping two names would send rewards to the wrong buttons.
const std::array<const char*, 7> RewardWithBoostersEffectsLayer::BOOSTER_NAMES = {
    "wand", "paw", "move", "lollipop", "makeSuper", "makeIceCream", "explodeSquare"};

namespace {
// Seven counts are shown; this is the order they are read in.
const char* const COUNTED[] = {"wand", "paw", "move", "lollipop", "makeSuper", "explodeSquare", "makeIceCream"};
// Must equal the number of entries onUIInitialized puts in _idxToContainer, as showRewards indexes
// that list with any value below it.
constexpr int CONTAINERS = 4;

// Borrowed, not owned, and looked up anew for each use. Null when there is no repository, user or
// booster record; the callers then show a count of 0.
domain::UserBoosters* currentBoosters() {
  domain::M3Repository* repository = domain::M3Repository::getInstance();
  domain::M3User* user = repository ? repository->user() : nullptr;
  return user ? user->boosters().get() : nullptr;
}
}  // namespace

RewardWithBoostersEffectsLayer::RewardWithBoostersEffectsLayer() = default;
RewardWithBoostersEffectsLayer::~RewardWithBoostersEffectsLayer() = default;

// The buttons survive repeated calls, while the lists built from them and from the bound
// containers are refilled each time. Buttons without an inner booster button are left out of the
// alpha list.
void RewardWithBoostersEffectsLayer::onUIInitialized() {
  if (_allItems.empty()) createBoosterButtons();
  _variableAlphaUIItems.clear();
  for (const auto& item : _allItems)
    if (booster::BoosterButton* inner = item->getBoosterButton())
      _variableAlphaUIItems.push_back(inner->sharedFromThis<lumen::display::DisplayObject>());
  _idxToContainer = {_containerBooster1, _containerBooster2, _containerBooster3, _containerBooster4};
  // Position is meaning here: entry i is the button that takes place i + 1 during a level, so this
  // order follows _idxToContainer.
  _buttonsToContainer = {_fireButton, _swordButton, _ghostButton, _candyButton};
  RewardEffectsLayer::onUIInitialized();
}

// Must run once only, which the caller ensures by testing _allItems. Each button is hidden itself
// as well as through its holder, so moving it into a visible place does not show it until
// showRewards says so.
void RewardWithBoostersEffectsLayer::createBoosterButtons() {
  _fireButton = RewardBoosterButton::create(TEMPLATE_BOOSTER_FIRE);
  _swordButton = RewardBoosterButton::create(TEMPLATE_BOOSTER_SWORD);
  _ghostButton = RewardBoosterButton::create(TEMPLATE_BOOSTER_GHOST);
  _candyButton = RewardBoosterButton::create(TEMPLATE_BOOSTER_CANDY);
  _superButton = RewardBoosterButton::create(TEMPLATE_BOOSTER_SUPER);
  _iceCreamButton = RewardBoosterButton::create(TEMPLATE_BOOSTER_CREAM);
  _squareButton = RewardBoosterButton::create(TEMPLATE_BOOSTER_SQUARE);
  _allItems = {_fireButton, _swordButton, _ghostButton, _candyButton, _superButton, _iceCreamButton, _squareButton};
  _tempContainer = std::make_shared<lumen::display::Sprite>();
  _tempContainer->visible(false);
  addChild(_tempContainer);
  for (const auto& item : _allItems) {
    _tempContainer->addChild(item);
    item->visible(false);
  }
}

// Also gives null for a known name while the buttons are not yet made, because the members are
// still empty then. The button stays owned by its member.
RewardBoosterButton* RewardWithBoostersEffectsLayer::getButtonForBooster(const std::string& name) const {
  const std::shared_ptr<RewardBoosterButton>* buttons[] = {&_fireButton,  &_swordButton,    &_ghostButton, &_candyButton,
                                                           &_superButton, &_iceCreamButton, &_squareButton};
  for (std::size_t i = 0; i < BOOSTER_NAMES.size(); ++i)
    if (name == BOOSTER_NAMES[i]) return buttons[i]->get();
  return nullptr;
}

// Compares the button's parent with each bound place, so the answer follows the display tree and
// no separate record has to be kept. A null button gives 0.
int RewardWithBoostersEffectsLayer::containerOf(const RewardBoosterButton* button) const {
  if (!button) return 0;
  for (std::size_t i = 0; i < _idxToContainer.size(); ++i)
    if (_idxToContainer[i] && button->parent() == _idxToContainer[i].get()) return static_cast<int>(i) + 1;
  return 0;
}

// The block itself is made opaque again and only the inner buttons go to alpha 0, so fading a
// button in later is enough to make it seen.
void RewardWithBoostersEffectsLayer::hideAll() {
  RewardEffectsLayer::hideAll();
  if (_boosterBlock) _boosterBlock->alpha(1);
  for (const auto& item : _variableAlphaUIItems) item->alpha(0);
}

// Outside a level, boosters fill the places in the order of the rewards: a lone lollipop stands in
// place 1. In a level it goes to place 4, its entry in _buttonsToContainer. Null rewards and those
// that are not boosters are passed over here but still reach the base class.
void RewardWithBoostersEffectsLayer::showRewards(const Rewards& rewardParams, bool completeIfEmpty,
                                                 bool boostersUpdated, const std::string& place) {
  // Clears what an earlier call left showing, since buttons are not moved back to the holder
  // afterwards.
  for (const auto& item : _allItems) item->visible(false);
  domain::M3Repository* repository = domain::M3Repository::getInstance();
  const std::string state = repository ? repository->currentStateName() : std::string();
  const bool inLevel = state == "level_state" || state == "tutorial_level";
  int index = 0;
  for (const auto& reward : rewardParams) {
    if (!reward || !reward->isBooster()) continue;
    RewardBoosterButton* button = getButtonForBooster(reward->name());
    if (!button) {
      Cc::errorch(LOG_CHANNEL, "No button for booster " + reward->name());
      continue;
    }
    if (inLevel) {
      // During a level the four board boosters keep the places of their board buttons.
      auto fixed = std::find_if(_buttonsToContainer.begin(), _buttonsToContainer.end(),
                                [button](const auto& b) { return b.get() == button; });
      // A paw, for example, sets index to 1 and so lands in the second container; the increment
      // below then leaves index at 2.
      if (fixed != _buttonsToContainer.end()) index = static_cast<int>(fixed - _buttonsToContainer.begin());
    }
    // Skips rather than ends the loop: in a level a later board booster sets index back to its own
    // place. Outside a level the fifth and further boosters stay hidden.
    if (index == CONTAINERS) continue;
    button->visible(true);
    if (const auto& container = _idxToContainer[static_cast<std::size_t>(index)])
      container->addChild(button->sharedFromThis<RewardBoosterButton>());
    ++index;
  }
  RewardEffectsLayer::showRewards(rewardParams, completeIfEmpty, boostersUpdated, place);
}

// With 5 wands stored and rewards of 2 and 1 in the list, the button reads 2. Rewards of the same
// name add up, and a negative count is treated as 0. With null rewards, or manual correction
// disabled, the stored count is shown as it is.
void RewardWithBoostersEffectsLayer::updateBoostersWithReward(const Rewards* rewardParams) {
  domain::UserBoosters* boosters = currentBoosters();
  for (const char* name : COUNTED) {
    int count = boosters ? boosters->getCount(name) : 0;
    // The flying amounts appear only when they land.
    if (rewardParams && !_isManualCorrectionDisabled)
      for (const auto& reward : *rewardParams)
        if (reward && reward->name() == name) count -= std::max(reward->count(), 0);
    if (RewardBoosterButton* button = getButtonForBooster(name))
      if (booster::BoosterButton* inner = button->getBoosterButton()) inner->setText(name, count);
  }
}

// Sets the text to the stored count rather than adding the reward to the number shown, so calling
// it twice does no harm.
void RewardWithBoostersEffectsLayer::updateBooster(const domain::RewardAnimationData& reward) {
  RewardBoosterButton* button = getButtonForBooster(reward.name());
  booster::BoosterButton* inner = button ? button->getBoosterButton() : nullptr;
  if (!inner) return;
  domain::UserBoosters* boosters = currentBoosters();
  inner->setText(reward.name(), boosters ? boosters->getCount(reward.name()) : 0);
}

void RewardWithBoostersEffectsLayer::disableBoostersButtons() {
  if (_boosterBlock) _boosterBlock->touchable = false;
}

// Booster names are tried first; anything else, or a button without an inner one, is left to the
// base class.
IRewardPanel* RewardWithBoostersEffectsLayer::getTarget(const std::string& name) {
  if (RewardBoosterButton* button = getButtonForBooster(name))
    if (booster::BoosterButton* inner = button->getBoosterButton()) return inner;
  return RewardEffectsLayer::getTarget(name);
}

}  // namespace vantrel::graphics::layers
