/*
 * Defines the records that carry a dialog's input and callbacks from the caller to its window.
 * They share the base DialogWindowParams, so a queue node can hold one without knowing its type,
 * and a window has to cast back to the record it expects. Constructors take strings, callbacks and
 * shared references by value and move them in. Arguments meant for inherited fields are assigned
 * in the constructor body, because an initializer list cannot name a base class's member. The
 * shared references keep their objects alive while the record waits in the queue.
 */
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Callback.h"
#include "foundation/Value.h"
#include "vantrel/windows/dialogManager/DialogWindowParams.h"

namespace vantrel::dataSourcesObjs {
// A declaration is enough to hold a shared_ptr to the class; code that reads its members must
// include the class's own header.
class StartBoosterDataSource;
}
namespace vantrel::game::fuuu {
class FuuuChecker;
}
namespace vantrel::social {
class SocialUser;
}
namespace vantrel::state {
class GameState;
}
namespace vantrel::windows {
// Held below only through a raw pointer.
class ComixDialogData;
}

// The records of the engine's dialogs. References to records of other parts
// of the game that have no class here yet are held as plain objects; the
// comment names what they hold.
namespace vantrel::windows::dialogManager::dialogWindowParams {

using Callback = std::function<void()>;
using ObjectRef = std::shared_ptr<foundation::Object>;
using StateRef = std::shared_ptr<state::GameState>;
using UserRef = std::shared_ptr<social::SocialUser>;
using FuuuRef = std::shared_ptr<game::fuuu::FuuuChecker>;
using StartBoostersRef = std::shared_ptr<dataSourcesObjs::StartBoosterDataSource>;
using Requirements = std::vector<ObjectRef>;  // level requirements

// Has no constructor, so the caller sets the fields one by one. Callbacks left alone are empty and
// must be tested before the call, since calling an empty std::function throws.
class AccountSyncDialogParams : public DialogWindowParams {
 public:
  UserRef user;
  bool isWarning = false;
  Callback onOk;
  Callback onCancel;
};

// Gives each of the two answers its own callback, beside the inherited one. Both button texts are
// empty until the caller sets them, as are the inherited title and message.
class AlertDialogParams : public DialogWindowParams {
 public:
  Callback onOk;
  Callback onCancel;
  std::string textOk;
  std::string textCancel;
};

class AnimationDialogParams : public DialogWindowParams {
 public:
  AnimationDialogParams(std::function<void(const foundation::Value&)> callback1_, foundation::Value param_)
      : callback1(std::move(callback1_)), param(std::move(param_)) {}
  // Takes a value, which the inherited callback cannot; that one stays empty unless the caller
  // sets it as well.
  std::function<void(const foundation::Value&)> callback1;
  foundation::Value param;
};

class BestResultWindowParams : public DialogWindowParams {
 public:
  // The friend's score comes before the player's own. Both are plain ints, so the compiler does
  // not notice a swap.
  BestResultWindowParams(StateRef state_, UserRef friendInfo_, int friendScore_, int myScore_)
      : state(std::move(state_)), friendInfo(std::move(friendInfo_)), friendScore(friendScore_), myScore(myScore_) {}
  StateRef state;
  UserRef friendInfo;
  int friendScore;
  int myScore;
};

class BonusLocationCompleteParams : public DialogWindowParams {
 public:
  // onClose has no field of its own: it becomes the inherited callback.
  BonusLocationCompleteParams(int locationId_, Callback onClose) : locationId(locationId_) { callback = std::move(onClose); }
  int locationId;
};

class BonusLocationOpenDialogParams : public DialogWindowParams {
 public:
  explicit BonusLocationOpenDialogParams(ObjectRef locationsData_) : locationsData(std::move(locationsData_)) {}
  ObjectRef locationsData;  // the bonus location's data
};

class BoosterBuyWindowParams : public DialogWindowParams {
 public:
  explicit BoosterBuyWindowParams(std::string boosterName_) : boosterName(std::move(boosterName_)) {}
  std::string boosterName;
};

class BoosterUnlockWindowParams : public DialogWindowParams {
 public:
  BoosterUnlockWindowParams(std::string boosterName_, int count_) : boosterName(std::move(boosterName_)), count(count_) {}
  std::string boosterName;
  int count;
};

class BuyLifesWindowParams : public DialogWindowParams {
 public:
  // Leaves the inherited callback empty; the success callback is a separate field.
  BuyLifesWindowParams(Callback onSuccess_, ObjectRef restoreItem_)
      : onSuccess(std::move(onSuccess_)), restoreItem(std::move(restoreItem_)) {}
  Callback onSuccess;
  ObjectRef restoreItem;  // a shop item whose purchase is restored
};

class ComixDialogParams : public DialogWindowParams {
 public:
  ComixDialogParams(const ComixDialogData* data_, foundation::Callback<void()> onComplete_)
      : data(data_), onComplete(std::move(onComplete_)) {}
  // Not owned: the data must outlive the record, including the time the request spends in the
  // queue.
  const ComixDialogData* data;
  // A foundation::Callback and not the std::function alias used by the other records, which is why
  // its type is written out in full.
  foundation::Callback<void()> onComplete;
};

class ConnectDialogParams : public DialogWindowParams {
 public:
  Callback onOk;
  Callback onCancel;
  // Null until the caller sets it, as no constructor asks for it.
  ObjectRef methodQueueNode;  // a server call waiting to be sent again
};

class DailyBonusWindowParams : public DialogWindowParams {
 public:
  explicit DailyBonusWindowParams(ObjectRef dailyBonus_) : dailyBonus(std::move(dailyBonus_)) {}
  ObjectRef dailyBonus;
};

class ErrorDialogWindowParams : public DialogWindowParams {
 public:
  // For callers that fill in the fields afterwards; the other constructor wants all five values at
  // once.
  ErrorDialogWindowParams() = default;
  ErrorDialogWindowParams(Callback callback_, std::string title_, std::string message_, foundation::Value error_,
                          std::string place_)
      : error(std::move(error_)), place(std::move(place_)) {
    // The first three arguments go to inherited fields, while error and place belong to this
    // record.
    callback = std::move(callback_);
    title = std::move(title_);
    message = std::move(message_);
  }
  foundation::Value error;
  std::string place;
};

class EventWindowParams : public DialogWindowParams {
 public:
  // The callback comes last, so a caller that passes one has to state isLast too.
  EventWindowParams(ObjectRef reward_, bool isLast_ = false, Callback callback_ = nullptr)
      : reward(std::move(reward_)), isLast(isLast_) {
    callback = std::move(callback_);
  }
  ObjectRef reward;  // the reward event
  bool isLast;
};

class FriendsInviteWindowParams : public DialogWindowParams {
 public:
  // Without an argument the nullptr becomes an empty std::function, which tests false.
  explicit FriendsInviteWindowParams(Callback callback_ = nullptr) { callback = std::move(callback_); }
};

class FriendsListParams : public DialogWindowParams {
 public:
  explicit FriendsListParams(bool empty_ = true) : empty(empty_) {}
  // The select list's user ids joined with ";"; none without a selection.
  std::optional<std::string> convertSelectUsersToCommaSeparatedString() const;

  // Independent of select: a record made with the default says true even after users are added,
  // and the conversion looks at the list and not at this flag.
  bool empty;
  // The optional strings keep "not set" apart from "set to an empty text".
  std::optional<std::string> requestId;  // "Life" for asking lives
  std::optional<std::string> giftId;
  // The conversion keeps the order of this list.
  std::vector<UserRef> select;
  int locationId = 0;
  std::optional<std::string> reference;
  std::vector<ObjectRef> sendedRequests;
};

class GameChangeWindowParams : public DialogWindowParams {
 public:
  // Both arguments may be left out, giving an empty game and no callback. Being explicit, the
  // constructor does not let a bare string turn into a record.
  explicit GameChangeWindowParams(std::string game_ = {}, Callback callback_ = nullptr) : game(std::move(game_)) {
    callback = std::move(callback_);
  }
  std::string game;
};

class GameGoalWindowParams : public DialogWindowParams {
 public:
  GameGoalWindowParams(Callback onClose, Requirements requirements_) : requirements(std::move(requirements_)) {
    callback = std::move(onClose);
  }
  // The list belongs to the record but its elements are shared with the caller: a change inside a
  // requirement shows on both sides, while one added to the caller's list does not.
  Requirements requirements;
};

class GamePauseWindowParams : public DialogWindowParams {
 public:
  // Shares the state and the checker instead of copying them, so the window sees them as they are
  // when it reads them, not as they were at the request.
  GamePauseWindowParams(StateRef state_, FuuuRef fuuuChecker_) : state(std::move(state_)), fuuuChecker(std::move(fuuuChecker_)) {}
  StateRef state;
  FuuuRef fuuuChecker;
};

class GameUpdateParams : public DialogWindowParams {
 public:
  std::string type;
  // Off by default, so a caller has to ask for a forced update.
  bool forceUpdate = false;
  std::string updateBtnText;
};

class HelpDialogParams : public DialogWindowParams {
 public:
  // Two ints in a row: the level first, then the tutorial.
  HelpDialogParams(int level_, int tutorialId_, Callback callback_ = nullptr) : level(level_), tutorialId(tutorialId_) {
    callback = std::move(callback_);
  }
  int level;
  int tutorialId;
};

class LeaderboardRewardDialogParams : public DialogWindowParams {
 public:
  // The two flags are told apart by position alone, reward before friends.
  LeaderboardRewardDialogParams(ObjectRef data_, bool reward_, bool friends_)
      : data(std::move(data_)), reward(reward_), friends(friends_) {}
  ObjectRef data;  // the leaderboard task
  bool reward;
  bool friends;
};

// Can also travel inside LooseLifeWindowParams, which shares this record and does not copy it, so
// a change made through one holder is seen by the other.
class LevelLoseWindowParams : public DialogWindowParams {
 public:
  LevelLoseWindowParams(StateRef state_, bool sendEndLevel_, FuuuRef fuuuChecker_, StartBoostersRef startBoosters_)
      : state(std::move(state_)),
        sendEndLevel(sendEndLevel_),
        fuuuChecker(std::move(fuuuChecker_)),
        startBoosters(std::move(startBoosters_)) {}
  StateRef state;
  bool sendEndLevel;
  FuuuRef fuuuChecker;
  StartBoostersRef startBoosters;
};

class LevelPrefailWindowParams : public DialogWindowParams {
 public:
  // Members are initialized in the order of their declaration, whatever the order of this list, so
  // the two are kept the same.
  LevelPrefailWindowParams(StateRef state_, ObjectRef counter_, Requirements requirements_, ObjectRef starsData_,
                           FuuuRef fuuuChecker_, StartBoostersRef startBoosters_)
      : state(std::move(state_)),
        counter(std::move(counter_)),
        requirements(std::move(requirements_)),
        starsData(std::move(starsData_)),
        fuuuChecker(std::move(fuuuChecker_)),
        startBoosters(std::move(startBoosters_)) {}
  StateRef state;
  ObjectRef counter;  // the level counter
  Requirements requirements;
  // An object reference here but a foundation::Value in LevelWinWindowParams, so the two cannot be
  // read in the same way.
  ObjectRef starsData;
  FuuuRef fuuuChecker;
  StartBoostersRef startBoosters;
};

class LevelStartWindowParams : public DialogWindowParams {
 public:
  LevelStartWindowParams(StateRef state_, int level_, StartBoostersRef startBoosters_, Requirements requirements_,
                         std::string bossFight_)
      : state(std::move(state_)),
        level(level_),
        startBoosters(std::move(startBoosters_)),
        requirements(std::move(requirements_)),
        bossFight(std::move(bossFight_)) {}
  StateRef state;  // the map state
  int level;
  StartBoostersRef startBoosters;
  Requirements requirements;
  // Has no default, so a caller must pass a string even when it is empty.
  std::string bossFight;
};

class LevelWinWindowParams : public DialogWindowParams {
 public:
  LevelWinWindowParams(StateRef state_, ObjectRef star_, int finalScore_, ObjectRef counter_, Requirements requirements_,
                       foundation::Value starsData_)
      : state(std::move(state_)),
        star(std::move(star_)),
        finalScore(finalScore_),
        counter(std::move(counter_)),
        requirements(std::move(requirements_)),
        starsData(std::move(starsData_)) {}
  StateRef state;
  ObjectRef star;  // the star result
  int finalScore;
  ObjectRef counter;
  Requirements requirements;
  foundation::Value starsData;
};

class LocationCompleteParams : public DialogWindowParams {
 public:
  // The callback may be left out here, unlike in BonusLocationCompleteParams; both records keep it
  // in the inherited field.
  explicit LocationCompleteParams(int locationId_, Callback callback_ = nullptr) : locationId(locationId_) {
    callback = std::move(callback_);
  }
  int locationId;
};

class LooseLifeWindowParams : public DialogWindowParams {
 public:
  LooseLifeWindowParams(std::string dialogLevelLose_, std::shared_ptr<LevelLoseWindowParams> dataLevelLose_)
      : dialogLevelLose(std::move(dialogLevelLose_)), dataLevelLose(std::move(dataLevelLose_)) {}
  // With dataLevelLose this makes up a second dialog's request: a name and a record, as a
  // DialogQueueNode takes them.
  std::string dialogLevelLose;
  std::shared_ptr<LevelLoseWindowParams> dataLevelLose;
};

class MailBoxDialogParams : public DialogWindowParams {
 public:
  // An int and a bool convert to each other silently, so the order of the last two arguments needs
  // care.
  MailBoxDialogParams(ObjectRef mailboxInfo_, int location_, bool testDialog_)
      : mailboxInfo(std::move(mailboxInfo_)), location(location_), testDialog(testDialog_) {}
  ObjectRef mailboxInfo;
  int location;
  bool testDialog;
};

class MapMenuDialogParams : public DialogWindowParams {
 public:
  explicit MapMenuDialogParams(std::string tab_) : tab(std::move(tab_)) {}
  std::string tab;
  // Null unless set after construction, so a reader has to test it.
  ObjectRef tabParams;  // set by the caller
};

class NewPayerPromotionWindowParams : public DialogWindowParams {
 public:
  NewPayerPromotionWindowParams(std::string openWindowName_, std::shared_ptr<DialogWindowParams> windowParams_,
                                Callback onCancel_, Callback onConfirm_)
      : openWindowName(std::move(openWindowName_)),
        windowParams(std::move(windowParams_)),
        onCancel(std::move(onCancel_)),
        onConfirm(std::move(onConfirm_)) {}
  std::string openWindowName;
  // The record for the dialog named in openWindowName. The base pointer lets it be of a type this
  // class does not know, and its concrete type is kept for a later cast.
  std::shared_ptr<DialogWindowParams> windowParams;
  Callback onCancel;
  Callback onConfirm;
};

class NoStarsWindowParams : public DialogWindowParams {
 public:
  NoStarsWindowParams(int curStars_, int needStars_, int bonusLocation_, std::function<void(int)> onSuccessCallback_)
      : curStars(curStars_), needStars(needStars_), bonusLocation(bonusLocation_), onSuccessCallback(std::move(onSuccessCallback_)) {}
  // 1 when no star is needed; not clamped above 1.
  double sizeProgress() const { return needStars < 1 ? 1.0 : static_cast<double>(curStars) / needStars; }
  // Holding 3 of 5 stars gives "3/5". Nothing is clamped, so 7 of 5 gives "7/5".
  std::string starsProgress() const { return std::to_string(curStars) + "/" + std::to_string(needStars); }
  // Shows 0 whatever curStars is: "0/5" when 5 are needed.
  std::string starsProgressEmpty() const { return "0/" + std::to_string(needStars); }
  // With 5 needed and 3 held this is 2; with 7 held it is -2, so a caller that wants a count must
  // handle negative results.
  int starsRemain() const { return needStars - curStars; }

  // sizeProgress turns this into a double before dividing: 3 of 5 gives 0.6, where int division
  // would give 0.
  int curStars;
  // Zero or a negative number makes sizeProgress return 1 without dividing.
  int needStars;
  int bonusLocation;
  // Takes an int, so it cannot share the inherited callback, which has no parameter.
  std::function<void(int)> onSuccessCallback;
};

class PurchaseSuccessWindowParams : public DialogWindowParams {
 public:
  explicit PurchaseSuccessWindowParams(std::vector<ObjectRef> rewards_) : rewards(std::move(rewards_)) {}
  std::vector<ObjectRef> rewards;
};

class ShopCoinsWindowParams : public DialogWindowParams {
 public:
  // Leaves onClose empty, for callers that need no answer.
  ShopCoinsWindowParams() = default;
  explicit ShopCoinsWindowParams(std::function<void(const foundation::Value& item)> onClose_) : onClose(std::move(onClose_)) {}
  // Receives an item, which the inherited callback has no way to pass.
  std::function<void(const foundation::Value& item)> onClose;
};

class StorylineWindowParams : public DialogWindowParams {
 public:
  // The callback is optional and goes to the inherited field; the other three arguments are
  // required.
  StorylineWindowParams(std::vector<foundation::Value> items_, int level_, ObjectRef storylineItem_,
                        Callback callback_ = nullptr)
      : items(std::move(items_)), level(level_), storylineItem(std::move(storylineItem_)) {
    callback = std::move(callback_);
  }
  std::vector<foundation::Value> items;
  int level;
  ObjectRef storylineItem;
};

class TimeOfferWindowParams : public DialogWindowParams {
 public:
  // Success first, cancel second: both have the same type, so only the position tells them apart.
  TimeOfferWindowParams(Callback onSuccess_, Callback onCancel_) : onSuccess(std::move(onSuccess_)), onCancel(std::move(onCancel_)) {}
  Callback onSuccess;
  Callback onCancel;
};

class WelcomeBackWindowParams : public DialogWindowParams {
 public:
  // As in EventWindowParams, passing a callback means stating isLast as well.
  WelcomeBackWindowParams(ObjectRef action_, bool isLast_ = false, Callback callback_ = nullptr)
      : action(std::move(action_)), isLast(isLast_) {
    callback = std::move(callback_);
  }
  ObjectRef action;  // the offer shown
  bool isLast;
};

}  // namespace vantrel::windows::dialogManager::dialogWindowParams
