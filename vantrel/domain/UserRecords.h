/*
 * Keeps a player's state as separate records, each made by handing a foundation::Value to a
 * constructor that passes it on to parse, or to parseArray for the list of offers. Member
 * initializers run before that call, so a field that parsing leaves alone holds the value written
 * beside it. A living record is changed through the same parsing methods or through small setters,
 * and the readers return stored fields or simple tests on them. The records hold no pointers to
 * one another, so an update to one leaves the others as they were.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"
#include "vantrel/domain/BillingAction.h"
#include "vantrel/domain/Reward.h"

namespace vantrel::domain {

// A forward declaration is enough for the shared pointer in UserLocation; code that reads through
// that pointer has to include the full definition.
class LocationData;

// Lives and mail sent, the login series and today's login bonus. Every
// parse of a map tells the screens the player changed.
class UserCounters : public foundation::Object {
 public:
  // A virtual call made in a constructor stops at the class under construction. A derived class
  // that overrides parse must therefore read its own keys in its own constructor.
  explicit UserCounters(const foundation::Value& data = foundation::Value()) { parse(data); }
  virtual void parse(const foundation::Value& data);
  std::int32_t livesSent() const { return _livesSent; }
  std::int32_t mailSent() const { return _mailSent; }
  std::int32_t mailReceived() const { return _mailReceived; }
  std::int32_t loginSeries() const { return _loginSeries; }
  bool loginBonus() const { return _loginBonus; }
  // Stores the number and nothing more: unlike parsing a map, this setter tells no screen about
  // the change.
  void loginSeries(std::int32_t v) { _loginSeries = v; }
  void loginBonus(bool v) { _loginBonus = v; }

 private:
  std::int32_t _livesSent = 0;
  std::int32_t _mailSent = 0;
  std::int32_t _mailReceived = 0;
  std::int32_t _loginSeries = 0;
  bool _loginBonus = false;
};

// Lives, their maximum, the last restoration and the unlimited lives.
class UserLives : public foundation::Object {
 public:
  explicit UserLives(const foundation::Value& data = foundation::Value()) { parse(data); }
  virtual void parse(const foundation::Value& data);
  std::int32_t lives() const { return _lives; }
  std::int32_t maxLives() const { return _maxLives; }
  double livesRestored() const { return _livesRestored; }
  double unlimitedLifeTimeMs() const { return _unlimitedLifeTimeMs; }
  void addLives(std::int32_t count, double lastRestorationMs);
  // Looks at the stored number alone and asks no clock, so the answer stays true until something
  // writes 0 or less to the field.
  bool hasUnlimitedLife() const { return _unlimitedLifeTimeMs > 0; }
  // Being static, this and removeUnlimitedLifeLastSession have no record to read, so their answer
  // and effect are separate from the fields of a given UserLives.
  static bool hasUnlimitedInLastSession();
  void removeUnlimitedLife();
  static void removeUnlimitedLifeLastSession();
  bool showUnlimitedExpired() const { return _showUnlimitedExpired; }
  void showUnlimitedExpired(bool v) { _showUnlimitedExpired = v; }

 private:
  std::int32_t _lives = 0;
  std::int32_t _maxLives = 0;
  double _livesRestored = 0;
  // Milliseconds are kept as a double because a 32-bit integer would overflow after 2,147,483,647
  // ms, which is under 25 days.
  double _unlimitedLifeTimeMs = 0;
  bool _showUnlimitedExpired = false;
};

// Booster counts by name, in the order first sent.
class UserBoosters : public foundation::Object {
 public:
  explicit UserBoosters(const foundation::Value& data = foundation::Value()) { parse(data); }
  virtual void parse(const foundation::Value& data);
  std::int32_t getCount(const std::string& name) const;
  void setCount(const std::string& name, std::int32_t count);
  // The named readers look the count up on each call instead of keeping fields of their own, so a
  // setCount under the same name shows here at once. The text must match the stored name exactly,
  // including case.
  std::int32_t wand() const { return getCount("wand"); }
  std::int32_t paw() const { return getCount("paw"); }
  std::int32_t move() const { return getCount("move"); }
  std::int32_t lollipop() const { return getCount("lollipop"); }
  std::int32_t makeSuper() const { return getCount("makeSuper"); }
  std::int32_t makeIceCream() const { return getCount("makeIceCream"); }
  std::int32_t explodeSquare() const { return getCount("explodeSquare"); }
  std::int32_t bonusMoves() const { return getCount("bonusMoves"); }

 private:
  // A vector of pairs keeps the order of insertion, where a std::map would sort by name. The
  // container itself accepts a name twice, so code that adds a pair has to look for the name
  // first.
  std::vector<std::pair<std::string, std::int32_t>> _counts;
};

// The tutorial step; no step (or 0 or less) means the tutorial is done.
class UserTutorial : public foundation::Object {
 public:
  explicit UserTutorial(const foundation::Value& data = foundation::Value()) { parse(data); }
  virtual void parse(const foundation::Value& data);
  std::int32_t step() const { return _step; }
  bool completed() const { return _completed; }

 private:
  // The step and the flag are stored apart but must agree: -1 goes with true, and a step such as 3
  // goes with false. Code that changes one has to set the other.
  std::int32_t _step = -1;
  bool _completed = true;
};

// The social quest's flags, with the map they came from.
class UserSocialQuest : public foundation::Object {
 public:
  static constexpr const char* GROUP_MEMBER = "groupMember";
  static constexpr const char* BOOKMARKS = "bookmarks";
  static constexpr const char* RATE = "rate";
  static constexpr const char* FRIENDS = "friends";
  static constexpr const char* SHARE = "share";
  // The text differs from the constant's name here and in TOOK_PRIZE, so use the constants instead
  // of spelling a key by hand.
  static constexpr const char* LIKE = "iLike";
  static constexpr const char* STATUS = "status";
  static constexpr const char* PROGRESS = "progress";
  static constexpr const char* TOOK_PRIZE = "took";

  explicit UserSocialQuest(const foundation::Value& data = foundation::Value()) { parse(data); }
  virtual void parse(const foundation::Value& data);
  bool bookmarks() const { return _bookmarks; }
  bool groupMember() const { return _groupMember; }
  bool rate() const { return _rate; }
  bool friends() const { return _friends; }
  bool share() const { return _share; }
  bool status() const { return _status; }
  bool tookPrize() const { return _tookPrize; }
  bool progress() const { return _progress; }
  bool like() const { return _like; }
  const RewardPtr& reward() const { return _reward; }
  const foundation::Value& data() const { return _data; }
  void parseReward(const foundation::Value& reply);
  bool checkComplete(const std::vector<std::string>& names) const;

 private:
  bool _groupMember = false, _bookmarks = false, _rate = false, _friends = false, _share = false, _like = false,
       _status = false, _progress = false, _tookPrize = false;
  // Starts as an empty map, not a null value, so data() has a map to offer even before a quest has
  // been read.
  foundation::Value _data = foundation::Value::map();
  // Null until a reward is stored, so test reward() before reading through it.
  RewardPtr _reward;
};

// The player's special offers.
class UserSpecialOffer : public foundation::Object {
 public:
  // The offers come as a list, not a map, which is why the constructor calls parseArray and not
  // parse.
  explicit UserSpecialOffer(const foundation::Value& list = foundation::Value()) { parseArray(list); }
  // Deliberately empty: a call to parse leaves the present offers in place, and only parseArray
  // takes in new ones.
  virtual void parse(const foundation::Value&) {}
  void parseArray(const foundation::Value& list);
  bool hasOffer() const { return !_data.empty(); }
  const std::vector<std::shared_ptr<BillingAction>>& data() const { return _data; }

 private:
  std::vector<std::shared_ptr<BillingAction>> _data;
};

// One level the player has played or opened.
class UserLevel : public foundation::Object {
 public:
  // There is no default argument, unlike in the counters above, so a caller has to pass a value,
  // even a null one, to make a level.
  explicit UserLevel(const foundation::Value& data) { parse(data); }
  virtual void parse(const foundation::Value& data);
  static std::string idToName(std::int32_t level);
  std::string toString() const;
  std::string name() const { return idToName(_level); }
  std::int32_t level() const { return _level; }
  // The name is worked out from this number on request, so name() follows the new level
  // immediately.
  void level(std::int32_t v) { _level = v; }
  std::int32_t scores() const { return _scores; }
  void scores(std::int32_t v) { _scores = v; }
  std::int32_t star() const { return _star; }
  void star(std::int32_t v) { _star = v; }
  bool completed() const { return _completedCnt != 0; }
  // True for a count of exactly 1. With a count of 2, completed() is still true and this turns
  // false, so ask before the count is raised again.
  bool completedFirstTime() const { return _completedCnt == 1; }
  std::int32_t completedCnt() const { return _completedCnt; }
  void completedCnt(std::int32_t v) { _completedCnt = v; }
  std::int32_t attempts() const { return _attempts; }
  void attempts(std::int32_t v) { _attempts = v; }
  std::int32_t loseStreak() const { return _loseStreak; }
  std::int32_t indexByBoosters() const { return _indexByBoosters; }
  // Storing an index also uses up the simplification: canSimplificationByBoosters() is false
  // afterwards, even when the index passed is -1, the same as the starting value.
  void indexByBoosters(std::int32_t v) {
    _indexByBoosters = v;
    _isSimplificationAlready = true;
  }
  bool canSimplificationByBoosters() const { return !_isSimplificationAlready; }
  void availableSeeAdv(bool v) { _availableSeeAdv = v; }
  bool availableSeeAdv() const { return _availableSeeAdv; }

 private:
  std::int32_t _level = 0, _scores = 0, _star = 0, _completedCnt = 0, _attempts = 0, _loseStreak = 0;
  std::int32_t _indexByBoosters = -1;
  bool _availableSeeAdv = true;
  bool _isSimplificationAlready = false;
};

using UserLevelPtr = std::shared_ptr<UserLevel>;

// One location the player has, with its configuration.
class UserLocation : public foundation::Object {
 public:
  explicit UserLocation(const foundation::Value& data) { parse(data); }
  virtual void parse(const foundation::Value& data);
  void setShowed() { _locationShowed = true; }
  void location(std::int32_t v) { _location = v; }
  std::int32_t location() const { return _location; }
  bool opened() const { return _opened; }
  bool isCompleted() const { return _isCompleted; }
  std::int32_t reqLevel() const { return _reqLevel; }
  std::int32_t medal() const { return _medal; }
  bool locationShowed() const { return _locationShowed; }
  const std::shared_ptr<LocationData>& locationData() const { return _locationData; }
  std::string postingMessage() const;
  const std::optional<std::string>& added() const { return _added; }
  bool mailboxRewarded() const { return _mailboxRewarded; }

 private:
  std::int32_t _location = 0;
  bool _isCompleted = false;
  bool _opened = false;
  std::int32_t _reqLevel = 0;
  std::int32_t _medal = 0;
  bool _locationShowed = false;
  // Unset and empty are different states here, so check that a value is present before reading the
  // text.
  std::optional<std::string> _added;
  bool _mailboxRewarded = false;
  std::shared_ptr<LocationData> _locationData;
};

using UserLocationPtr = std::shared_ptr<UserLocation>;

}  // namespace vantrel::domain
