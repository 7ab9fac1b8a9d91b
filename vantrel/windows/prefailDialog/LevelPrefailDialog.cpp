/*
 * Offers extra moves to a player who has run out, then either carries the purchase through or
 * reports the level as lost. Opening leads to setLots, which runs chooseLots once for the lot
 * names and again with the shop's items. A pressed lot passes through buyBooster and
 * activateBooster, which sends events on the shared bus; addStar takes the confirmation and leads
 * on to rewardComplete and the close. Beside this, a sale block buys through the billing service
 * and redraws itself while the window stays open. _currentClickedBonus ties the steps of one lot
 * purchase together, and the listening flags keep adding and removing handlers in balance.
 */
#include "vantrel/windows/prefailDialog/LevelPrefailDialog.h"

#include <algorithm>
#include <cmath>

#include "display/display/DisplayObjectContainer.h"
#include "display/events/Event.h"
#include "display/game/Delayed.h"
#include "display/text/TextField.h"
#include "foundation/Cc.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/RigAnimationClip.h"
#include "foundation/errors/Error.h"
#include "foundation/events/IEventDispatcher.h"
#include "inject/Injector.h"
#include "display/tween/RepeatTween.h"
#include "display/text/TextField.h"
#include "vantrel/graphics/layers/EffectsLayer.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"
#include "vantrel/ui/field/interfaces/IMovesPanel.h"
#include "vantrel/analytics/Analytics.h"
#include "vantrel/analytics/CategoryBooster.h"
#include "vantrel/analytics/CategoryInterface.h"
#include "vantrel/analytics/CategoryPayments.h"
#include "vantrel/analytics/M3Analytics.h"
#include "vantrel/app/Repository.h"
#include "vantrel/booster/BoosterController.h"
#include "vantrel/booster/BuyBoostersController.h"
#include "vantrel/domain/BillingItemManager.h"
#include "vantrel/domain/M3GameConfig.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/RewardAnimationData.h"
#include "vantrel/domain/User.h"
#include "vantrel/domain/UserEvent.h"
#include "vantrel/graphics/layers/RewardEffectsLayer.h"
#include "vantrel/services/BillingApi.h"
#include "vantrel/social/SocialUser.h"
#include "vantrel/windows/dialogItems/ItemCount.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/domain/user/UserCurrency.h"
#include "vantrel/game/controllers/UserMoveController.h"
#include "vantrel/game/fuuu/FuuuChecker.h"
#include "vantrel/game/fuuu/FuuuLeftData.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/graphics/events/InteractiveStoneMouseEvent.h"
#include "vantrel/resources/T.h"
#include "vantrel/services/SupportServices.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/state/LevelState.h"
#include "vantrel/ui/UITemplateManager.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"
#include "vantrel/windows/prefailDialog/prefailItems/AnimatedRequirementCount.h"
#include "vantrel/windows/prefailDialog/prefailItems/ItemAskMoves.h"
#include "vantrel/windows/prefailDialog/prefailItems/ItemBonusMoves.h"
#include "vantrel/windows/prefailDialog/prefailItems/ItemBonusMovesBooster.h"

namespace vantrel::windows::prefailDialog {

using foundation::Value;
using prefailItems::ItemBonusMoves;

namespace {
constexpr const char* BUTTON_CLOSE = "PopupCanvas.ButtonClose";
constexpr const char* PERSONAGE_CONTAINER = "PopupCanvas.ContainerAnim";
constexpr const char* ONLY_TEXT = "PopupCanvas.tfItemLeftOnlyText";
constexpr const char* ITEMS_BLOCK = "PopupCanvas.UncompleteItemsBlock";
constexpr const char* ITEMS_TEXT = "PopupCanvas.UncompleteItemsBlock.tfItemLeft";
constexpr const char* ITEMS = "PopupCanvas.UncompleteItemsBlock.ContainerItems";
constexpr const char* MOVES_LEFT = "PopupCanvas.ContainerMovesBlocks_left";
constexpr const char* MOVES_CENTER = "PopupCanvas.ContainerMovesBlocks_center";
constexpr const char* MOVES_RIGHT = "PopupCanvas.ContainerMovesBlocks_right";
constexpr const char* SALE_BLOCK = "PopupCanvas.SaleBlock";
constexpr const char* SALE_ITEMS = "PopupCanvas.SaleBlock.ContainerSaleItems";
constexpr const char* SALE_BUY_BLOCK = "PopupCanvas.SaleBlock.SaleBuyBlock";
constexpr const char* SALE_OLD_PRICE = "PopupCanvas.SaleBlock.SaleBuyBlock.tfOldPrice";
constexpr const char* SALE_BUY = "PopupCanvas.SaleBlock.SaleBuyBlock.ButtonBuy";
constexpr const char* SALE_PRICE = "PopupCanvas.SaleBlock.SaleBuyBlock.ButtonBuy.tfPrice";
constexpr const char* SALE_FREE = "PopupCanvas.SaleBlock.ButtonFree";
constexpr const char* SALE_TOUCH = "PopupCanvas.SaleBlock.TouchButton";
constexpr const char* SALE_BLOCK_SIZE = "PopupCanvas.SaleBlockSize";
constexpr const char* PURCHASE_FAILED = "PurchaseFailedTemplate";
constexpr const char* NEW_PAYER_PROMOTION = "SaleFreeTemplate";

// A substring test, so a lot name that only contains the wanted part matches too.
bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Shop ids may be numbers ("itemId") or only names.
bool idBefore(const LevelPrefailDialog::ItemPtr& a, const LevelPrefailDialog::ItemPtr& b) {
  // The numbers decide first, and equal numbers are settled by id(). Both pointers are read, so
  // neither may be null.
  const double x = a->data()["itemId"].toNumber(0), y = b->data()["itemId"].toNumber(0);
  if (x != y) return x < y;
  return a->id() < b->id();
}
}  // namespace

std::map<int, bool>& LevelPrefailDialog::sessionAvailableFreeMovesPerLevel() {
  // One map serves all dialogs and lives as long as the program, so a used free offer stays used
  // when the window is opened again, until resetAvailableFreeMoves clears it.
  static std::map<int, bool> map;
  return map;
}

bool LevelPrefailDialog::getAvailableFreeMoves(int level) {
  const auto& map = sessionAvailableFreeMovesPerLevel();
  // Looked up with find, because operator[] would insert false, which means "already used". A
  // level with no entry gives true; once onClickBuy has stored false for it, the answer is false.
  const auto found = map.find(level);
  return found == map.end() || found->second;
}

void LevelPrefailDialog::setAvailableFreeMoves(int level, bool value) { sessionAvailableFreeMovesPerLevel()[level] = value; }
void LevelPrefailDialog::resetAvailableFreeMoves() { sessionAvailableFreeMovesPerLevel().clear(); }

LevelPrefailDialog::LevelPrefailDialog() : LevelPrefailDialog("PopupPrefail_landscape.json", "PopupPrefail_portrait.json") {}

LevelPrefailDialog::LevelPrefailDialog(const std::string& landscape, const std::string& portrait) {
  loadTemplate(landscape);
  auto* templates = ui::UITemplateManager::getInstance();
  // Without a usable portrait template _portrait stays null and both portrait getters return the
  // landscape data.
  if (!portrait.empty() && templates->hasLib(DIALOGS_LIB) && templates->hasTemplateJson(DIALOGS_LIB, portrait))
    _portrait = templates->getTemplateData(DIALOGS_LIB, portrait);
  build();
}

LevelPrefailDialog::~LevelPrefailDialog() = default;

std::shared_ptr<ui::constructor::TemplateData> LevelPrefailDialog::getTemplateSocialLandscape() { return _templateUnversal; }
std::shared_ptr<ui::constructor::TemplateData> LevelPrefailDialog::getTemplateSocialPortrait() {
  return _portrait ? _portrait : _templateUnversal;
}
std::shared_ptr<ui::constructor::TemplateData> LevelPrefailDialog::getTemplateMobileLandscape() {
  return getTemplateSocialLandscape();
}
std::shared_ptr<ui::constructor::TemplateData> LevelPrefailDialog::getTemplateMobilePortrait() {
  return getTemplateSocialPortrait();
}

// ------------------------------------------------------------------ opening

void LevelPrefailDialog::initialize() {
  auto* record = dynamic_cast<dialogManager::dialogWindowParams::LevelPrefailWindowParams*>(_params.get());
  // The throw comes before any listener is attached here, so a refused window leaves no handler
  // behind from this method.
  if (!record) {
    Cc::errorch(LOG_CHANNEL, "the out-of-moves offer needs a LevelPrefailWindowParams record");
    throw foundation::errors::Error("LevelPrefailDialog needs a LevelPrefailWindowParams record");
  }
  _analyticsKey = ANALYTICS_KEY;
  _state = std::dynamic_pointer_cast<state::LevelState>(record->state);
  _fuuuChecker = record->fuuuChecker;
  _level = _state ? _state->getLevel() : 0;
  // Lots, close button and escape ignore the player until enableTouch sets this, some time after
  // the opening tween has finished.
  _touchable = false;
  // Paired with showComleteLoadData at the end of setLots, which is reached whether or not any lot
  // was found.
  hideWhileLoadData();
  listenClose(true);
  setTexts();
  setContent();
  addPersonage();
  listenBillingConfirm(true);
}

void LevelPrefailDialog::addPersonage() {
  auto* into = dynamic_cast<lumen::display::DisplayObjectContainer*>(getElement(PERSONAGE_CONTAINER));
  if (!into) return;
  auto library = loader::AssetManager::getByName("COMMON");
  // The figure is decoration: without its container, library or armature the window opens all the
  // same, with at most a warning in the log.
  _personage = library ? library->createRigAnimationClip(getArmatureName()) : nullptr;
  if (!_personage) {
    Cc::warnch(LOG_CHANNEL, "No animation " + getArmatureName() + " in COMMON");
    return;
  }
  into->addChild(_personage);
  _personage->gotoAndPlay(getAnimationName());
}

std::string LevelPrefailDialog::area() const { return analytics::M3Analytics::areaLevel(_level); }

void LevelPrefailDialog::setTexts() {
  const bool nearMiss = _fuuuChecker && _fuuuChecker->isFuuu();
  auto text = [](lumen::text::TextField* field, const char* id) {
    if (field) field->text(resources::T::domainText(TRANSLATION_DOMAIN, id));
  };
  // A near miss uses the text inside the block of uncompleted items, provided the layout has that
  // field; otherwise the plain text is filled. setFuuu decides which of the two is visible.
  if (nearMiss && getTextField(ITEMS_TEXT))
    text(getTextField(ITEMS_TEXT), "txtDescriptionSuper");
  else
    text(getTextField(elementPath(ONLY_TEXT)), "txtDescription");
  text(getTextField(elementPath("PopupCanvas.SaleBlock.tfTitle")), "action");
  text(getTextField(elementPath("PopupCanvas.SaleBlock.ButtonFree.tfLabel")), "free");
}

void LevelPrefailDialog::setContent() {
  _isActionLot = false;
  auto* repository = domain::M3Repository::getInstance();
  domain::M3User* user = repository ? repository->user() : nullptr;
  // Looked up ahead of setLots, which reads _userLevel to decide whether the free and the video
  // offers are allowed.
  _userLevel = user ? user->findLevel(_level) : nullptr;
  showCoinsAndLifes(true);
  checkAction();
  setFuuu(_fuuuChecker && _fuuuChecker->isFuuu());
  if (repository && repository->soundManager()) repository->soundManager()->playJingle("1_Out_of_moves");
  setLots();
  // Listening starts last, so an update raised during the setup cannot run checkAction on a
  // half-filled window.
  listenUser(true);
}

void LevelPrefailDialog::setFuuu(bool nearMiss) {
  if (auto* block = getElement(ITEMS_BLOCK)) block->visible(nearMiss);
  if (auto* only = getElement(elementPath(ONLY_TEXT))) only->visible(!nearMiss);
  auto* container = getContainer(ITEMS);
  if (!nearMiss || !container || !_fuuuChecker) return;
  const auto entries = _fuuuChecker->fuuuList();
  std::vector<std::shared_ptr<game::fuuu::FuuuLeftData>> shown;
  // A boss entry replaces the whole list, so it is shown alone; if there were several, the last
  // one would stand. Without one, each entry that is not null is shown.
  for (const auto& entry : entries)
    if (entry && entry->id() == "boss_fight_") shown = {entry};
  if (shown.empty())
    for (const auto& entry : entries)
      if (entry) shown.push_back(entry);
  float x = 0;
  for (const auto& entry : shown) {
    std::shared_ptr<prefailItems::AnimatedRequirementCount> item =
        entry->id() == "boss_fight_" ? std::make_shared<prefailItems::BossAnimatedRequirementCount>()
                                     : std::make_shared<prefailItems::AnimatedRequirementCount>();
    item->setContent(entry->count(), entry->id());
    item->x(x);
    container->addChild(item);
    // Items stand in a row with a gap of 20: one of width 60 at x 0 puts the next at 80. The pivot
    // is centred only after the loop, when the full width of the row is known.
    x += item->width() + 20;
  }
  container->alignPivot("center", "center");
}

// ------------------------------------------------------------------ lots

std::optional<double> LevelPrefailDialog::actionPrice(int coins, int step) {
  if (step <= 0) return std::nullopt;
  const long long c = std::max(coins, 0);
  const long long rounded = (c + step - 1) / step * step;
  return static_cast<double>(rounded + step);
}

std::string LevelPrefailDialog::profileKey(int profileType) {
  if (domain::user::UserProfileTypes::isWhale(profileType)) return "profilewhale";
  // Only the first digit after an optional minus sign counts: 41 gives "profile4" and -23 gives
  // "profile2", unless isWhale has already claimed the type.
  const std::string digits = std::to_string(profileType);
  return "profile" + digits.substr(digits[0] == '-' ? 1 : 0, 1);
}

LevelPrefailDialog::ItemPtr LevelPrefailDialog::getItem(const Items& candidates, const std::string& name) {
  for (const auto& item : candidates)
    if (item && item->nameItem() == name) return item;
  return nullptr;
}

// Returns the first candidate with at least one suitable reward: a field booster that is available
// and of which the player has none. One such reward is enough, whatever else the lot holds, and
// the order of the candidates settles which lot wins. Without a repository or user the matching
// test is passed over.
LevelPrefailDialog::ItemPtr LevelPrefailDialog::chooseBooster(const Items& candidates) {
  auto* repository = domain::M3Repository::getInstance();
  domain::M3User* user = repository ? repository->user() : nullptr;
  const auto& field = booster::BoosterController::BOOSTERS_FIELD_LIST();
  for (const auto& item : candidates) {
    for (const auto& reward : item->rewards()) {
      const std::string& name = reward->name();
      if (std::find(field.begin(), field.end(), name) == field.end()) continue;
      if (repository && !repository->availableBooster(name)) continue;
      if (user && user->boosters() && user->boosters()->getCount(name) > 0) continue;
      return item;
    }
  }
  return nullptr;
}

LevelPrefailDialog::Items LevelPrefailDialog::getBonusMovesInfo(const std::string& first, const std::string& second) {
  return domain::BillingItemManager::getBonusMovesInfo(first, second);
}

// Called twice by setLots. With no candidates it fills in only the two names to ask the shop for;
// with the shop's items it picks the lots, the price and the new opening count. It changes its own
// copy of the list, and leaves storing the results to the caller.
LevelPrefailDialog::LotChoice LevelPrefailDialog::chooseLots(const LotQuery& q, Items candidates) {
  LotChoice choice;
  // The action needs all three: a player who has not paid, the first-pay offer still open, and
  // fewer coins than the configured limit.
  const bool action = domain::user::UserProfileTypes::isNotPayed(q.profileType) && q.firstPayMoves &&
                      q.coins < q.movesActionCoinCondition;
  const std::string marker = action ? "noaction_" : "";
  const bool video = q.videoReady && q.levelRecord && q.levelAllowsAdv;
  const bool ask = domain::user::UserProfileTypes::isActiveNotPayed(q.profileType) && q.levelRecord && q.freeAskLeft;
  // Without a step above 0 the action lot has no price: it is not offered.
  choice.firstName = action && !q.movesActionName.empty() && q.movesActionCoinAdd > 0 ? q.movesActionName : LOT1;
  // The free ask goes before video, and video before a shop lot. With neither, the name is built
  // from the profile: type 41 without the action gives "bonusMoves_lot2_profile4" if it is not a
  // whale type.
  choice.secondName = ask ? LOT_ASK : video ? LOT_VIDEO : "bonusMoves_lot2_" + marker + profileKey(q.profileType);
  Items list = std::move(candidates);
  if (list.empty()) return choice;

  // The action lot's price is built on the coins; a step that is not above 0
  // gives no price, and then the lot is not offered at all.
  if (!q.movesActionName.empty()) {
    if (auto named = getItem(list, q.movesActionName)) {
      if (const auto price = actionPrice(q.coins, q.movesActionCoinAdd)) {
        choice.first = named;
        // The computed price is used only above the configured minimum. With 130 coins and step 50
        // it is 200: a minimum of 150 lets it through, while a minimum of 200 leaves firstPrice
        // empty and the lot keeps its shop price.
        if (*price > q.movesActionMinPrice) choice.firstPrice = *price;
      } else {
        // Taken out of the list altogether, so that a lot without a price cannot come back as the
        // second offer.
        list.erase(std::remove(list.begin(), list.end(), named), list.end());
      }
    }
  }
  if (!choice.first) choice.first = getItem(list, LOT1);
  // The first lot leaves the list so that the same item is not offered on both sides.
  if (choice.first) list.erase(std::remove(list.begin(), list.end(), choice.first), list.end());
  // The plain video lot is held back from the sort and then put in front, so the video rotation
  // starts with it whichever way the rest is ordered.
  const ItemPtr exactVideo = getItem(list, LOT_VIDEO);
  if (exactVideo) list.erase(std::remove(list.begin(), list.end(), exactVideo), list.end());
  // Near misses and profile type 41 get the lowest ids first, others the highest. The order
  // matters because both the rotation and chooseBooster work from the front.
  const bool ascending = q.nearMiss || q.profileType == 41;
  std::stable_sort(list.begin(), list.end(),
                   [ascending](const ItemPtr& a, const ItemPtr& b) { return ascending ? idBefore(a, b) : idBefore(b, a); });
  if (exactVideo) list.insert(list.begin(), exactVideo);

  if (ask) {
    choice.second = getItem(list, LOT_ASK);
  } else if (video) {
    // A limit that is not above 0 has no rotation: no video lot then.
    int count = q.openingCount + 1;
    if (q.prefailLotShowLimit > 0 && !list.empty()) {
      // Each lot is kept for prefailLotShowLimit openings. With a limit of 3 and two lots,
      // openings 1 to 3 give index 0 and 4 to 6 give index 1. The seventh gives 6 / 3 = 2, past
      // the end, so the count restarts at 1 with index 0.
      std::size_t index = static_cast<std::size_t>((count - 1) / q.prefailLotShowLimit);
      if (index + 1 > list.size()) {
        count = 1;
        index = 0;
      }
      choice.second = list[index];
    }
    // The count is handed back even when no lot could be chosen, so the opening still counts.
    choice.openingCount = count;
  } else {
    // Here the lot is picked by its rewards and not by secondName, which only served the query to
    // the shop.
    choice.second = chooseBooster(list);
  }
  return choice;
}

void LevelPrefailDialog::setLots() {
  auto* repository = domain::M3Repository::getInstance();
  domain::M3User* user = repository ? repository->user() : nullptr;
  const domain::M3GameConfig* config = repository ? repository->gameConfig() : nullptr;
  // Whatever cannot be read, for want of a user, level or config, keeps the default that LotQuery
  // gives it.
  LotQuery q;
  if (user) {
    q.profileType = user->profileType();
    q.coins = user->currency() ? user->currency()->coins() : 0;
    q.firstPayMoves = user->availableFirstPayMoves();
    q.videoReady = services::VideoAdManager().isAvaliable() && user->canSeePrefailVideoAdv();
  }
  q.levelRecord = _userLevel != nullptr;
  q.levelAllowsAdv = _userLevel && _userLevel->availableSeeAdv();
  q.freeAskLeft = getAvailableFreeMoves(_level);
  q.nearMiss = _fuuuChecker && _fuuuChecker->isFuuu();
  q.openingCount = repository ? repository->prefailOpeningCount() : 0;
  if (config) {
    q.movesActionName = config->movesActionName();
    q.movesActionCoinCondition = config->movesActionCoinCondition();
    q.movesActionCoinAdd = config->movesActionCoinAdd();
    q.movesActionMinPrice = config->movesActionMinPrice();
    q.prefailLotShowLimit = config->prefailLotShowLimit();
  }
  // This first pass yields only the names. The opening count is left alone until the second pass,
  // so one opening advances the rotation once at most.
  LotChoice choice = chooseLots(q, {});
  const Items candidates = getBonusMovesInfo(choice.firstName, choice.secondName);
  if (!candidates.empty()) {
    choice = chooseLots(q, candidates);
    // The price is written to the shop item itself, through the shared pointer, and before
    // updateSlots so that the block is filled with it.
    if (choice.firstPrice && choice.first) choice.first->setDbPrice(*choice.firstPrice);
    if (choice.openingCount && repository) repository->prefailOpeningCount(*choice.openingCount);
    if (choice.first)
      updateSlots(choice.first, choice.second);
    else
      Cc::warnch(LOG_CHANNEL, "no first lot among the shop's extra moves");
  }
  showComleteLoadData();
}

void LevelPrefailDialog::updateSlots(const ItemPtr& first, const ItemPtr& second) {
  const ItemBonusMoves::PressCallback press(this, &LevelPrefailDialog::onClickBuy);
  // Each block is kept in _slots as well as in its container: addStar finds the pressed block
  // there, and removeButtonListeners detaches its press handler there. A layout without the
  // container still gets the slot, but shows nothing.
  auto place = [this, &press](std::shared_ptr<ItemBonusMoves> block, const ItemPtr& lot, const char* path) {
    block->setContent(lot, press);
    _slots.push_back(block);
    if (auto* container = getContainer(path)) {
      container->addChild(block);
      container->alignPivot("center", "center");
    }
  };
  // A single lot stands in the centre; with two, the first goes left and the second right.
  if (!second) {
    place(std::make_shared<ItemBonusMoves>(false), first, MOVES_CENTER);
    return;
  }
  place(std::make_shared<ItemBonusMoves>(false), first, MOVES_LEFT);
  const std::string& name = second->nameItem();
  std::shared_ptr<ItemBonusMoves> block;
  if (name == LOT_ASK) {
    block = std::make_shared<prefailItems::ItemAskMoves>();
    // The block is created by hand, so its dependencies have to be injected before place() fills
    // it.
    if (_dialogManager && _dialogManager->injector) _dialogManager->injector->injectInto(block);
  } else if (holds(name, LOT_VIDEO)) {
    // Remembered for analytics: completeTweenOpen reports the button, and getVideoLotName adds it
    // to the names of later clicks.
    _currentVideoButton = name;
    // Tested inside the video branch, so a video lot with a booster gets the booster view while
    // still counting as video.
    if (holds(name, LOT_VIDEO_BOOSTER))
      block = std::make_shared<prefailItems::ItemBonusMovesBooster>(true);
    else
      block = std::make_shared<ItemBonusMoves>(true);
  } else {
    block = std::make_shared<prefailItems::ItemBonusMovesBooster>(false);
  }
  place(block, second, MOVES_RIGHT);
}

// ------------------------------------------------------------------ placing

lumen::display::DisplayObject* LevelPrefailDialog::saleBlockSize() { return getElement(elementPath(SALE_BLOCK_SIZE)); }

// The layout is made with the sale block under the canvas: without it the
// dialog moves down to stay centred.
void LevelPrefailDialog::placeBySaleBlock() {
  // -1 marks a position not yet measured. The first y is kept for good, so running this again does
  // not add one shift to another.
  if (_yOld == -1) _yOld = y();
  // A layout without the size reference is not moved.
  auto* size = saleBlockSize();
  // With _yOld 300 and a reference height of 200 the window moves to 300 + 100 - 50 = 350.
  _yWithoutAction = size ? _yOld + size->height() * 0.5 - 50 : _yOld;
}

void LevelPrefailDialog::onTemplateChanged() {
  DialogWindowLumen::onTemplateChanged();
  // The new layout may have a reference of another height, so the shift is worked out afresh from
  // the same _yOld before y is set.
  placeBySaleBlock();
  y(static_cast<float>(_isActionShow ? _yOld : _yWithoutAction));
}

void LevelPrefailDialog::openTween() {
  placeBySaleBlock();
  // The shift is applied before the base class starts its tween, so the window opens at its final
  // height.
  if (!_isActionShow) y(static_cast<float>(_yWithoutAction));
  DialogWindowLumen::openTween();
}

void LevelPrefailDialog::showCoinsAndLifes(bool show) {
  auto* layer = overlay();
  if (!layer) return;
  if (show)
    layer->showCoinsAndLifes(true, true, true, false, PLACE);
  else
    layer->showCoinsAndLifes(false, false, false, std::nullopt, "");
}

void LevelPrefailDialog::updateVisibility(bool value) {
  DialogWindowLumen::updateVisibility(value);
  // Another dialog over this one hides the panels with it. A closed one
  // leaves them alone: the panels may be the next dialog's by then.
  auto* layer = overlay();
  if (layer && !closed()) layer->showCoinsAndLifes(value, value, value, false, PLACE);
}

void LevelPrefailDialog::completeTweenOpen() {
  DialogWindowLumen::completeTweenOpen();
  if (_currentVideoButton) analytics::CategoryInterface::buttonGenerateDialog("generated_" + *_currentVideoButton, area());
  // The delay keeps a tap meant for the board from pressing a lot as the window appears. The call
  // points at this object, so dispose has to cancel it.
  game::Delayed::call0(TOUCH_DELAY, game::Delayed::Callback0(this, &LevelPrefailDialog::enableTouch));
}

void LevelPrefailDialog::enableTouch() {
  // The window may have been closed during the delay, and must not become pressable again.
  if (!closed()) _touchable = true;
}

// A suffix for analytics names: with a video lot on offer a close click is reported as
// "btnClose___" and the lot's name, without one as plain "btnClose".
std::string LevelPrefailDialog::getVideoLotName() const { return _currentVideoButton ? "___" + *_currentVideoButton : ""; }

// ------------------------------------------------------------------ purchase

void LevelPrefailDialog::onClickBuy(ItemBonusMoves* block) {
  if (closed() || !_touchable || !block || !block->billingItem()) return;
  analytics::Analytics::trackDesign("Levels:ContinueWindow", 1, area());
  // A plain pointer that owns nothing: the block is kept alive by _slots. It is cleared on
  // closing, so later steps test it before use.
  _currentClickedBonus = block;
  const std::string& name = block->billingItem()->nameItem();
  Cc::logch(LOG_CHANNEL, "LevelPrefailDialog :: onClickBuy : " + name);
  if (name == LOT_ASK) {
    _isAskedButton = true;
    // The free offer is used up by the press itself, before the moves have been granted.
    // _isAskedButton later makes activateBooster ask for BONUS_ASKED_MOVES.
    setAvailableFreeMoves(_level, false);
  }
  buyBooster();
}

void LevelPrefailDialog::buyBooster() {
  if (!_currentClickedBonus) return;
  const ItemPtr lot = _currentClickedBonus->billingItem();
  analytics::CategoryInterface::buttonClickDialog("btnBuyBonusMoves_" + lot->nameItem() + getVideoLotName(), area());
  analytics::CategoryBooster::buyBoosterSetPlaceLoseDialog();
  auto* repository = domain::M3Repository::getInstance();
  const domain::M3GameConfig* config = repository ? repository->gameConfig() : nullptr;
  // Noted before the purchase starts, because successBuyCallback reads it, and nothing here says
  // the answer cannot come at once.
  if (config && !config->movesActionName().empty() && lot->nameItem() == config->movesActionName()) _isActionLot = true;
  // Captured by value, so the answer is handled as the kind of purchase that was started, even if
  // the selected block changes meanwhile.
  const bool video = _currentClickedBonus->showVideoAdv();
  // The purchase may outlast the window. The weak pointer and the closed() test drop an answer
  // that has nobody left to serve.
  auto self = std::weak_ptr<LevelPrefailDialog>(sharedFromThis<LevelPrefailDialog>());
  auto success = [self, video] {
    auto dialog = self.lock();
    if (!dialog || dialog->closed()) return;
    if (video)
      dialog->successVideoCallback();
    else
      dialog->successBuyCallback();
  };
  booster::BuyBoostersController::getInstance()->buyBooster(lot, _state, success, _billingApi, video);
}

void LevelPrefailDialog::successVideoCallback() {
  if (_userLevel) _userLevel->availableSeeAdv(false);
  // A watched video restarts the rotation, so the next opening counts as the first. The level also
  // stops offering video until onCloseClick allows it again.
  if (auto* repository = domain::M3Repository::getInstance()) repository->prefailOpeningCount(0);
  activateBooster();
}

void LevelPrefailDialog::successBuyCallback() {
  auto* repository = domain::M3Repository::getInstance();
  if (repository && repository->soundManager()) repository->soundManager()->stopJingles();
  if (_isActionLot) {
    if (domain::M3User* user = repository ? repository->user() : nullptr)
      user->updateData(Value::map({{"removeFirstPayMoves", true}}));
    _isActionLot = false;
  }
  activateBooster();
}

foundation::events::IEventDispatcher* LevelPrefailDialog::managerBus() const {
  // The manager's bus comes first and the level's is the fallback. Null is possible, so callers
  // test for it.
  if (_dialogManager && _dialogManager->ed) return _dialogManager->ed;
  return _state ? _state->eventDispatcher() : nullptr;
}

// Waits for one of two answers to the booster event: APPLY_BOOSTER leads to addStar,
// BONUSMOVES_NULL_EVENT to onBonusMovesError. Both handlers are added and removed together, so the
// first answer ends the wait.
void LevelPrefailDialog::listenForBooster(bool on) {
  auto* bus = managerBus();
  if (!bus || on == _listeningBooster) return;
  _listeningBooster = on;
  const foundation::events::EventListener applied(this, &LevelPrefailDialog::addStar);
  const foundation::events::EventListener none(this, &LevelPrefailDialog::onBonusMovesError);
  if (on) {
    bus->addEventListener(graphics::M3GameEvent::APPLY_BOOSTER, applied);
    bus->addEventListener(graphics::M3GameEvent::BONUSMOVES_NULL_EVENT, none);
  } else {
    bus->removeEventListener(graphics::M3GameEvent::APPLY_BOOSTER, applied);
    bus->removeEventListener(graphics::M3GameEvent::BONUSMOVES_NULL_EVENT, none);
  }
}

void LevelPrefailDialog::activateBooster() {
  auto* bus = managerBus();
  if (!bus || !_currentClickedBonus) return;
  graphics::M3GameEvent carryOn(graphics::M3GameEvent::CONTINUE_GAME);
  bus->dispatchEvent(carryOn);
  _touchable = false;
  // The handlers must be in place before the booster event is sent, since the answer may come
  // while dispatchEvent is still running.
  listenForBooster(true);
  graphics::events::BoosterEvent booster(graphics::events::BoosterEvent::BOOSTER,
                                         _isAskedButton ? BONUS_ASKED_MOVES : BONUS_MOVES);
  // The event already has its type, so the flag is reset before dispatching; the next purchase
  // then starts from a clean flag.
  _isAskedButton = false;
  booster.associatedBillingItem = _currentClickedBonus->billingItem();
  bus->dispatchEvent(booster);
}

void LevelPrefailDialog::onBonusMovesError(foundation::events::Event&) {
  listenForBooster(false);
  // No moves were given, so the window stays open and can be pressed again, for another lot or to
  // decline.
  _touchable = true;
  Cc::errorch(LOG_CHANNEL, "bonusMoves is 0");
}

void LevelPrefailDialog::addStar(foundation::events::Event&) {
  if (_currentClickedBonus && holds(_currentClickedBonus->billingItem()->nameItem(), LOT_VIDEO))
    analytics::CategoryInterface::buttonClickDialog("eventRewardsReceived_" + _currentClickedBonus->billingItem()->nameItem(),
                                                    area());
  // The moves have been applied, so the offer can no longer be declined: a late press on close
  // must not report the level as lost.
  listenClose(false);
  listenForBooster(false);
  // A lot with a booster flies the booster (not the moves) first.
  auto* layer = overlay();
  std::shared_ptr<ItemBonusMoves> pressed;
  // The pressed block is known only by plain pointer; its shared pointer is found in _slots
  // because each flight needs one for its starting point.
  for (const auto& slot : _slots)
    if (slot.get() == _currentClickedBonus) pressed = slot;
  if (layer && pressed && dynamic_cast<prefailItems::ItemBonusMovesBooster*>(pressed.get())) {
    graphics::layers::RewardEffectsLayer::Rewards flights;
    for (const auto& reward : pressed->billingItem()->rewards()) {
      // Moves are left out, as rewardComplete shows them with its star; only the other rewards fly
      // here.
      if (reward->name() == BONUS_MOVES || reward->name() == BONUS_ASKED_MOVES) continue;
      flights.push_back(std::make_shared<domain::RewardAnimationData>(reward->name(), pressed, std::max(reward->count(), 0)));
    }
    // Registered before the show starts, so a completion signalled at once is not missed.
    // overlay() has just filled _rewardsLayer, which listenRewards needs.
    listenRewards(true, false);
    layer->showRewards(flights, true, true, PLACE);
    return;
  }
  rewardComplete();
}

void LevelPrefailDialog::rewardComplete() {
  // A star flies from the pressed lot to the moves counter, which is
  // refreshed when it lands; the window closes at once. Without the level's
  // effects layer or its counter the counter is refreshed at once.
  std::shared_ptr<tween::RepeatTween> star;
  inject::Injector* injector = _state ? _state->injector() : nullptr;
  auto* ui = _state ? _state->getUI() : nullptr;
  auto* panel = ui ? ui->movesPanel() : nullptr;
  auto* counter = panel ? panel->txtMoves() : nullptr;
  // A star needs both ends: the pressed block to start from, and a counter that is on the stage,
  // as a detached one has no useful global position.
  if (injector && injector->hasMapping<graphics::layers::EffectsLayer>() && _currentClickedBonus && counter &&
      counter->stage()) {
    auto effects = injector->getInstance<graphics::layers::EffectsLayer>();
    const foundation::geom::Point start = _currentClickedBonus->localToGlobal(foundation::geom::Point(0, 0));
    const foundation::geom::Point target =
        counter->localToGlobal(foundation::geom::Point(counter->width() / 2, counter->height() / 2));
    // A strong pointer on purpose: the window closes while the star is still flying, and the
    // object has to live until starComplete has refreshed the counter.
    auto keep = sharedFromThis<LevelPrefailDialog>();
    if (effects)
      star = effects->createStarTween(start, target, STAR_SPEED, [keep](const foundation::Value&) { keep->starComplete(); },
                                      foundation::Value(), nullptr);
  }
  // Comes after the star is created, because closing clears _currentClickedBonus, from which the
  // starting point was read.
  closeWindowAfterBuy();
  if (!star) starComplete();
}

void LevelPrefailDialog::starComplete() {
  if (auto* bus = managerBus()) {
    graphics::M3GameEvent refresh(game::controllers::UserMoveController::UPDATE_MOVES_COUNT);
    bus->dispatchEvent(refresh);
  }
}

void LevelPrefailDialog::closeWindowAfterBuy() {
  Cc::logch(LOG_CHANNEL, "closeWindowAfterBuy");
  listenUser(false);
  _isActionLot = false;
  _isAskedButton = false;
  _currentClickedBonus = nullptr;
  close();
}

// ------------------------------------------------------------------ declining

void LevelPrefailDialog::listenClose(bool on) {
  auto* button = getElement(BUTTON_CLOSE);
  if (!button || on == _listeningClose) return;
  _listeningClose = on;
  const lumen::events::EventListener listener(this, &LevelPrefailDialog::onCloseClick);
  if (on)
    button->addEventListener("triggered", listener);
  else
    button->removeEventListener("triggered", listener);
}

void LevelPrefailDialog::onCloseClick(lumen::events::Event*) {
  if (closed() || !_touchable) return;
  analytics::CategoryInterface::buttonClickDialog("btnClose" + getVideoLotName(), area());
  if (_userLevel) _userLevel->availableSeeAdv(true);
  _updateUserFromAction = false;
  _currentClickedBonus = nullptr;
  // Fetched before close(), which may drop the manager or state that the bus is reached through.
  // LOSE then goes out with this window already closing.
  auto* bus = managerBus();
  close();
  if (bus) {
    graphics::M3GameEvent lost(graphics::M3GameEvent::LOSE);
    bus->dispatchEvent(lost);
  }
}

bool LevelPrefailDialog::onEscapeButtonClicked() {
  // The same guards apply as for the button: until enableTouch has run, escape is swallowed
  // without closing anything.
  onCloseClick(nullptr);
  return true;
}

// Detaches the handlers before the base class closes, so events during the closing find nobody
// listening. dispose repeats most of this for a window that is torn down without being closed; the
// flags make the second round do nothing.
void LevelPrefailDialog::close() {
  listenForBooster(false);
  listenClose(false);
  listenUser(false);
  listenBillingConfirm(false);
  listenRewards(false, false);
  listenRewards(false, true);
  showCoinsAndLifes(false);
  DialogWindowLumen::close();
}

void LevelPrefailDialog::dispose() {
  if (_disposed) return;
  _disposed = true;
  // The pending call is matched by object and method, so the callback is built just as in
  // completeTweenOpen. Left in place, it would reach a disposed window.
  game::Delayed::killCallsTo(game::Delayed::Callback0(this, &LevelPrefailDialog::enableTouch));
  listenForBooster(false);
  listenClose(false);
  listenUser(false);
  listenRewards(false, false);
  listenRewards(false, true);
  removeButtonListeners();
  _currentClickedBonus = nullptr;
  DialogWindowLumen::dispose();
}

// ------------------------------------------------------------------ sale

graphics::layers::RewardEffectsLayer* LevelPrefailDialog::overlay() {
  inject::Injector* injector = _dialogManager ? _dialogManager->injector : nullptr;
  // Fetched on first need and then kept. Null comes back without a manager, an injector or a
  // mapping, and callers go on without the effects.
  if (!_rewardsLayer && injector && injector->hasMapping<graphics::layers::RewardEffectsLayer>())
    _rewardsLayer = injector->getInstance<graphics::layers::RewardEffectsLayer>();
  return _rewardsLayer.get();
}

LevelPrefailDialog::ItemPtr LevelPrefailDialog::actionItem() const {
  auto* repository = domain::M3Repository::getInstance();
  domain::User* user = repository ? repository->baseUser() : nullptr;
  const auto action = user ? user->billingAction() : nullptr;
  return action ? action->itemInfo() : nullptr;
}

void LevelPrefailDialog::checkAction() {
  auto* repository = domain::M3Repository::getInstance();
  domain::User* user = repository ? repository->baseUser() : nullptr;
  const auto action = user ? user->billingAction() : nullptr;
  _isActionShow = showActionBlock(action && action->available());
}

bool LevelPrefailDialog::showActionBlock(bool show) {
  if (auto* block = getElement(elementPath(SALE_BLOCK))) block->visible(show);
  // Both handlers come off first because they share SALE_TOUCH; afterwards at most one of them is
  // attached, and a touch means either buying or the free promotion.
  listenBuyAction(false);
  listenFreePromotion(false);
  // Without a billing action the block is offered to the new payer promotion, whose answer becomes
  // _isActionShow and so affects the window's height.
  if (!show) return showNewPayerPromotion(true);
  const ItemPtr item = actionItem();
  showBillingActionButton(true);
  if (auto* price = getTextField(elementPath(SALE_PRICE))) price->text(item ? item->priceText() : std::string());
  setupOldPrice(item);
  setActionRewards(item);
  listenBuyAction(true);
  return true;
}

bool LevelPrefailDialog::showNewPayerPromotion(bool canShow) {
  auto* repository = app::Repository::getInstance();
  const social::SocialUser* me = repository ? repository->socialUser() : nullptr;
  const bool eligible = canShow && me && me->isEligiblePromo;
  showBillingActionButton(false);
  if (eligible) {
    setActionRewards(domain::BillingItemManager::getNewPayerPromotionOffer());
    listenFreePromotion(true);
  }
  if (auto* block = getElement(elementPath(SALE_BLOCK))) block->visible(eligible);
  return eligible;
}

void LevelPrefailDialog::showBillingActionButton(bool isShow) {
  if (auto* free = getElement(elementPath(SALE_FREE))) free->visible(!isShow);
  if (auto* buy = getElement(elementPath(SALE_BUY_BLOCK))) buy->visible(isShow);
}

void LevelPrefailDialog::setupOldPrice(const ItemPtr& item) {
  auto* old = getTextField(elementPath(SALE_OLD_PRICE));
  if (!old) return;
  // An old price of 0, or no item, hides the field.
  old->visible(item && item->oldPrice() > 0);
  old->text(item ? item->oldPriceText() : std::string());
}

void LevelPrefailDialog::setActionRewards(const ItemPtr& item) {
  if (!item) return;
  auto* container = getContainer(elementPath(SALE_ITEMS));
  if (container) container->removeChildren(0, -1, true);
  // These views are also the starting points of the flights in successBuy, so they are replaced
  // together with what the container shows.
  _actionRewards.clear();
  _hasActionRewards = true;
  float x = 0;
  for (const auto& reward : item->rewards()) {
    if (!reward) continue;
    auto view = std::make_shared<dialogItems::ItemCountWithBack>();
    // A negative count is no reward to show.
    view->setContent(std::max(reward->count(), 0), reward->name());
    view->x(x);
    _actionRewards.push_back(view);
    if (container) container->addChild(view);
    // The width loses its fraction before the gap is added: 62.7 gives 62 + 5 = 67 for the next x.
    x += std::trunc(view->width()) + 5;
  }
  if (container) container->alignPivot("center", "center");
}

void LevelPrefailDialog::onBuyAction(lumen::events::Event*) {
  if (closed() || _updateUserFromAction) return;
  const ItemPtr item = actionItem();
  if (!item) return;
  listenBuyAction(false);
  // Stays set until the rewards have landed or the purchase fails. Meanwhile it blocks a second
  // purchase and keeps userUpdateHandler from redrawing the block under the running animation.
  _updateUserFromAction = true;
  analytics::CategoryInterface::buttonClickDialog("buyActionFromPrefail" + getVideoLotName(), area());
  analytics::CategoryPayments::ITEM_TYPE = "Actions";
  if (auto* layer = overlay()) layer->updatePanels(nullptr);
  // An API set on the window takes precedence over the shared one.
  auto billing = _billingApi ? _billingApi : services::BillingApi::getInstance();
  auto self = std::weak_ptr<LevelPrefailDialog>(sharedFromThis<LevelPrefailDialog>());
  billing->buy(
      item,
      [self] {
        // _disposed is tested besides the lock, since another owner, such as the star's callback,
        // can keep a disposed window alive.
        if (auto dialog = self.lock(); dialog && !dialog->_disposed) dialog->successBuy();
      },
      [self](const std::string& reason) {
        if (auto dialog = self.lock(); dialog && !dialog->_disposed) dialog->failBuy(reason);
      });
}

void LevelPrefailDialog::successBuy() {
  // Cleared below, so a repeated success for the same offer does not fly the rewards twice.
  if (!_hasActionRewards) return;
  graphics::layers::RewardEffectsLayer::Rewards flights;
  for (const auto& item : _actionRewards)
    if (auto view = std::dynamic_pointer_cast<lumen::display::DisplayObject>(item))
      flights.push_back(std::make_shared<domain::RewardAnimationData>(item->iconName(), view, item->count()));
  _actionRewards.clear();
  _hasActionRewards = false;
  auto* layer = overlay();
  if (!layer) {
    // Nothing to fly on: the block is checked again at once.
    completeShowRewards(nullptr);
    return;
  }
  listenRewards(true, true);
  layer->showRewards(flights, true, true, PLACE);
}

void LevelPrefailDialog::completeShowRewards(lumen::events::Event*) {
  listenRewards(false, true);
  _updateUserFromAction = false;
  // User updates that came in during the purchase were skipped, so the block is checked afresh
  // here; the sale may be over by now.
  checkAction();
}

void LevelPrefailDialog::failBuy(const std::string& reason) {
  Cc::logch(LOG_CHANNEL, "the sale was not bought: " + reason);
  auto* repository = domain::M3Repository::getInstance();
  if (repository) {
    // Undoes the freeze from onBillingConfirm. It comes before the closed() test because the
    // panels must be released even if this window has gone.
    domain::UIEvent unfreeze(domain::UIEvent::UNFREEZE_PANELS);
    repository->dispatchEvent(unfreeze);
  }
  _updateUserFromAction = false;
  if (closed()) return;
  // onBuyAction took the handler off, so it has to be put back for another try.
  listenBuyAction(true);
  if (_dialogManager) _dialogManager->createWindow(PURCHASE_FAILED, nullptr, true);
}

void LevelPrefailDialog::userUpdateHandler(foundation::events::Event&) {
  if (!_updateUserFromAction && !closed()) checkAction();
}

void LevelPrefailDialog::onBillingConfirm(foundation::events::Event&) {
  if (auto* repository = domain::M3Repository::getInstance()) {
    domain::UIEvent freeze(domain::UIEvent::FREEZE_PANELS);
    repository->dispatchEvent(freeze);
  }
}

void LevelPrefailDialog::onFreeNewPayerPromotion(lumen::events::Event*) {
  if (closed()) return;
  analytics::CategoryInterface::buttonClickDialog("buyNewPayerPromotionFromPrefail" + getVideoLotName(), area());
  if (_dialogManager) _dialogManager->createWindow(NEW_PAYER_PROMOTION, nullptr, true);
}

void LevelPrefailDialog::onOverlayComplete(lumen::events::Event* event) {
  // A snapshot, since the calls below change the bits. The sale is dealt with first because
  // rewardComplete closes the window.
  const int waiting = _listeningRewards;
  if (waiting & 2) completeShowRewards(event);
  if (waiting & 1) {
    listenRewards(false, false);
    rewardComplete();
  }
}

// One COMPLETE handler serves two waits: bit 1 for a lot, bit 2 for the sale. It is added when the
// first bit is set and removed when the last is cleared: going from 1 to 3 or back to 2 changes
// nothing on the layer, while 2 to 0 removes the handler.
void LevelPrefailDialog::listenRewards(bool on, bool forSale) {
  const int bit = forSale ? 2 : 1;
  const int before = _listeningRewards;
  _listeningRewards = on ? (before | bit) : (before & ~bit);
  if ((before != 0) == (_listeningRewards != 0) || !_rewardsLayer) return;
  const lumen::events::EventListener listener(this, &LevelPrefailDialog::onOverlayComplete);
  if (_listeningRewards)
    _rewardsLayer->addEventListener(graphics::layers::RewardEffectsLayer::COMPLETE, listener);
  else
    _rewardsLayer->removeEventListener(graphics::layers::RewardEffectsLayer::COMPLETE, listener);
}

void LevelPrefailDialog::listenBuyAction(bool on) {
  if (on == _listeningBuyAction) return;
  _listeningBuyAction = on;
  const lumen::events::EventListener listener(this, &LevelPrefailDialog::onBuyAction);
  for (const char* path : {SALE_BUY, SALE_TOUCH}) {
    // A layout may lack either button. The flag has been switched by then, so it records the wish
    // to listen and not that a button was found.
    auto* button = getElement(elementPath(path));
    if (!button) continue;
    if (on)
      button->addEventListener("triggered", listener);
    else
      button->removeEventListener("triggered", listener);
  }
}

void LevelPrefailDialog::listenFreePromotion(bool on) {
  if (on == _listeningFree) return;
  _listeningFree = on;
  const lumen::events::EventListener listener(this, &LevelPrefailDialog::onFreeNewPayerPromotion);
  for (const char* path : {SALE_FREE, SALE_TOUCH}) {
    auto* button = getElement(elementPath(path));
    if (!button) continue;
    if (on)
      button->addEventListener("triggered", listener);
    else
      button->removeEventListener("triggered", listener);
  }
}

void LevelPrefailDialog::listenUser(bool on) {
  auto* repository = domain::M3Repository::getInstance();
  // Without a repository the flag stays as it was, so a later call can still attach the handler.
  if (!repository || on == _listeningUser) return;
  _listeningUser = on;
  const foundation::events::EventListener listener(this, &LevelPrefailDialog::userUpdateHandler);
  if (on)
    repository->addEventListener(domain::UserEvent::UPDATED, listener);
  else
    repository->removeEventListener(domain::UserEvent::UPDATED, listener);
}

void LevelPrefailDialog::removeButtonListeners() {
  // The blocks' press callbacks point at this window, and a block may be held elsewhere, for
  // instance by a running flight, so they are cut here.
  for (const auto& slot : _slots) slot->removeButtonClick();
  listenBuyAction(false);
  listenFreePromotion(false);
  listenBillingConfirm(false);
}

void LevelPrefailDialog::listenBillingConfirm(bool on) {
  auto* repository = domain::M3Repository::getInstance();
  auto* bus = repository ? repository->eventDispatcher() : nullptr;
  if (!bus || on == _listeningBillingConfirm) return;
  _listeningBillingConfirm = on;
  const foundation::events::EventListener listener(this, &LevelPrefailDialog::onBillingConfirm);
  if (on)
    bus->addEventListener(services::BillingApi::BILLING_CONFIRM, listener);
  else
    bus->removeEventListener(services::BillingApi::BILLING_CONFIRM, listener);
}

}  // namespace vantrel::windows::prefailDialog
