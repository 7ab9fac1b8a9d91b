#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vantrel/windows/base/DialogWindowLumen.h"

namespace foundation::events {
class Event;
class IEventDispatcher;
}  // namespace foundation::events
namespace lumen::events {
class Event;
}
namespace vantrel::domain {
class BillingItem;
class M3User;
class UserLevel;
}  // namespace vantrel::domain
namespace vantrel::graphics::layers {
class RewardEffectsLayer;
}
namespace vantrel::windows::dialogItems {
class IItemCount;
}
namespace vantrel::game::fuuu {
class FuuuChecker;
}
namespace vantrel::loader {
class RigAnimationClip;
}
namespace vantrel::services {
class BillingApi;
}
namespace vantrel::state {
class LevelState;
}
namespace vantrel::windows::prefailDialog::prefailItems {
class ItemBonusMoves;
}

namespace vantrel::windows::prefailDialog {

// The offer of extra moves when a level runs out of them: one or two lots
// chosen for the player's profile (coins, a payment, a video or a friend's
// ask), the near-miss goals left, and declining, which lets the level be lost.
class LevelPrefailDialog : public base::DialogWindowLumen {
 public:
  using ItemPtr = std::shared_ptr<domain::BillingItem>;
  using Items = std::vector<ItemPtr>;
  static constexpr const char* TRANSLATION_DOMAIN = "gameLoseDialog";
  static constexpr const char* ANALYTICS_KEY = "LevelResultsLose";
  static constexpr const char* LOG_CHANNEL = "LevelPrefailDialog";
  static constexpr const char* PLACE = "GameLoseTemplate";
  static constexpr const char* BONUS_MOVES = "bonusMoves";
  static constexpr const char* BONUS_ASKED_MOVES = "bonusAskedMoves";
  static constexpr const char* LOT1 = "bonusMoves_lot1";
  static constexpr const char* LOT_ASK = "bonusMoves_lot2_profile4_ask";
  static constexpr const char* LOT_VIDEO = "bonusMoves_lot2_video";
  static constexpr const char* LOT_VIDEO_BOOSTER = "bonusMoves_lot2_video_booster";
  static constexpr float TOUCH_DELAY = 0.3f;
  // The star's speed from the bought lot to the moves counter.
  static constexpr double STAR_SPEED = 1.5;

  // What the choice of lots depends on, gathered from the player, the
  // configuration and the run.
  struct LotQuery {
    int profileType = 0;
    int coins = 0;
    bool firstPayMoves = false;  // the first-payment moves offer is still open
    bool videoReady = false;     // a video is ready and the player may see it here
    bool levelRecord = false;    // the player has a record of the level
    bool levelAllowsAdv = false;
    bool freeAskLeft = true;
    bool nearMiss = false;
    int openingCount = 0;  // video openings so far, before this one
    std::string movesActionName;
    int movesActionCoinCondition = 0;
    int movesActionCoinAdd = 0;
    int movesActionMinPrice = 0;
    int prefailLotShowLimit = 1;
  };
  struct LotChoice {
    ItemPtr first;
    ItemPtr second;
    std::string firstName;   // the names the lots are looked up by
    std::string secondName;
    std::optional<double> firstPrice;  // a recomputed price for the first lot
    std::optional<int> openingCount;   // the opening counter after this opening
    std::vector<std::string> boosterCandidates;  // unused when a video or ask is chosen
  };

  LevelPrefailDialog();
  LevelPrefailDialog(const std::string& landscape, const std::string& portrait);
  ~LevelPrefailDialog() override;

  std::shared_ptr<ui::constructor::TemplateData> getTemplateSocialLandscape() override;
  std::shared_ptr<ui::constructor::TemplateData> getTemplateSocialPortrait() override;
  std::shared_ptr<ui::constructor::TemplateData> getTemplateMobileLandscape() override;
  std::shared_ptr<ui::constructor::TemplateData> getTemplateMobilePortrait() override;

  void initialize() override;
  void onTemplateChanged() override;
  void openTween() override;
  void completeTweenOpen() override;
  void updateVisibility(bool value) override;
  void close() override;
  void dispose() override;
  bool onEscapeButtonClicked() override;

  virtual std::string getTemplateLandscapeName() const { return "PopupPrefail_landscape.json"; }
  virtual std::string getTemplatePortraitName() const { return "PopupPrefail_portrait.json"; }
  // The character beside the offer: `getArmatureName` of "COMMON" playing
  // `getAnimationName` in "PopupCanvas.ContainerAnim".
  virtual void addPersonage();
  virtual std::string getArmatureName() const { return "AnimationPrefail"; }
  virtual std::string getAnimationName() const { return "AnimPrefail"; }
  virtual void enableTouch();
  virtual void setTexts();
  virtual void setContent();
  virtual void setFuuu(bool nearMiss);
  virtual void setLots();
  virtual void updateSlots(const ItemPtr& first, const ItemPtr& second);
  virtual void onClickBuy(prefailItems::ItemBonusMoves* block);
  virtual std::string getVideoLotName() const;
  virtual void buyBooster();
  virtual void successVideoCallback();
  virtual void successBuyCallback();
  virtual void activateBooster();
  virtual void onBonusMovesError(foundation::events::Event& event);
  virtual void addStar(foundation::events::Event& event);
  virtual void rewardComplete();
  virtual void starComplete();
  virtual void checkAction();
  // The sale block: the current sale bought in place, or else the free
  // new-payer promotion; each answers whether the block shows.
  virtual bool showActionBlock(bool show);
  virtual bool showNewPayerPromotion(bool canShow);
  virtual void showBillingActionButton(bool isShow);
  virtual void setupOldPrice(const ItemPtr& item);
  virtual void setActionRewards(const ItemPtr& item);
  virtual void onBuyAction(lumen::events::Event* event);
  virtual void onFreeNewPayerPromotion(lumen::events::Event* event);
  virtual void successBuy();
  virtual void failBuy(const std::string& reason);
  virtual void completeShowRewards(lumen::events::Event* event);
  virtual void userUpdateHandler(foundation::events::Event& event);
  virtual void onBillingConfirm(foundation::events::Event& event);
  virtual void closeWindowAfterBuy();
  virtual void onCloseClick(lumen::events::Event* event);
  // Where this dialog's layout puts an element of the engine's layout; a
  // title moves whole branches this way.
  virtual std::string elementPath(const std::string& path) const { return path; }
  // The element whose height the dialog moves down by, half of it less 50,
  // when the sale block is hidden.
  virtual lumen::display::DisplayObject* saleBlockSize();
  // The lives and coins panels above the dialog, with their add buttons.
  virtual void showCoinsAndLifes(bool show);

  // The lots for a query out of the shop's candidates; the prices and the
  // opening counter are only reported, not written.
  static LotChoice chooseLots(const LotQuery& query, Items candidates);
  // The first lot's coin price: the coins rounded up to a multiple of the
  // step, plus the step; none for a step that is not above 0.
  static std::optional<double> actionPrice(int coins, int step);
  static std::string profileKey(int profileType);
  static ItemPtr getItem(const Items& candidates, const std::string& name);
  static ItemPtr chooseBooster(const Items& candidates);
  // Shop items whose names hold either name.
  static Items getBonusMovesInfo(const std::string& first, const std::string& second);

  // The ask lot may be offered on the level in this run.
  static bool getAvailableFreeMoves(int level);
  static void setAvailableFreeMoves(int level, bool value);
  static void resetAvailableFreeMoves();

  const std::vector<std::shared_ptr<prefailItems::ItemBonusMoves>>& slots() const { return _slots; }
  bool touchable() const { return _touchable; }
  const std::optional<std::string>& currentVideoButton() const { return _currentVideoButton; }
  // The billing service purchases go through; the run's one unless set.
  void billingApi(std::shared_ptr<services::BillingApi> value) { _billingApi = std::move(value); }
  // The overlay the rewards fly on; the run's one unless set.
  void rewardsLayer(std::shared_ptr<graphics::layers::RewardEffectsLayer> value) { _rewardsLayer = std::move(value); }
  bool isActionShow() const { return _isActionShow; }
  bool updateUserFromAction() const { return _updateUserFromAction; }
  const std::vector<std::shared_ptr<dialogItems::IItemCount>>& actionRewards() const { return _actionRewards; }
  // The dialog's y with the sale block, and without it.
  double yOld() const { return _yOld; }
  double yWithoutAction() const { return _yWithoutAction; }

 protected:
  foundation::events::IEventDispatcher* managerBus() const;
  std::string area() const;
  void listenForBooster(bool on);
  void listenClose(bool on);
  void listenBuyAction(bool on);
  void listenFreePromotion(bool on);
  void listenUser(bool on);
  void listenBillingConfirm(bool on);
  void listenRewards(bool on, bool forSale);
  // The item the sale block sells now, or none.
  ItemPtr actionItem() const;
  void removeButtonListeners();
  void onOverlayComplete(lumen::events::Event* event);
  graphics::layers::RewardEffectsLayer* overlay();

  std::shared_ptr<ui::constructor::TemplateData> _portrait;
  std::shared_ptr<state::LevelState> _state;
  std::shared_ptr<loader::RigAnimationClip> _personage;
  std::shared_ptr<game::fuuu::FuuuChecker> _fuuuChecker;
  std::shared_ptr<services::BillingApi> _billingApi;
  std::shared_ptr<domain::UserLevel> _userLevel;
  std::vector<std::shared_ptr<prefailItems::ItemBonusMoves>> _slots;
  prefailItems::ItemBonusMoves* _currentClickedBonus = nullptr;
  std::optional<std::string> _currentVideoButton;
  int _level = 0;
  bool _touchable = false;
  bool _isAskedButton = false;
  bool _isActionLot = false;
  // Shown until the first check: the template is laid out with the block.
  bool _isActionShow = true;
  bool _listeningBooster = false;
  bool _listeningClose = false;
  bool _disposed = false;
  bool _updateUserFromAction = false;
  bool _listeningBuyAction = false;
  bool _listeningFree = false;
  bool _listeningUser = false;
  bool _listeningBillingConfirm = false;
  // 0: not listening for the overlay's end; 1: for a lot's rewards; 2: for the sale's.
  int _listeningRewards = 0;
  std::shared_ptr<graphics::layers::RewardEffectsLayer> _rewardsLayer;
  std::vector<std::shared_ptr<dialogItems::IItemCount>> _actionRewards;
  bool _hasActionRewards = false;
  double _yOld = -1;
  double _yWithoutAction = 0;
  void placeBySaleBlock();

  static std::map<int, bool>& sessionAvailableFreeMovesPerLevel();
};

}  // namespace vantrel::windows::prefailDialog
