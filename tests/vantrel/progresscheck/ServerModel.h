/*
 * Plays the game server's part: it holds one player's record as a Value tree and changes it for
 * the calls it is given. GameTestServer's rules hand each call to answer, which applies the
 * result, opens levels and locations, and replies with detached copies. Copies of a Value share
 * their contents, so the records that level, location and existing return are live, and setting a
 * field on them changes user. answer and snapshot take the mutex; the helpers expect it to be held
 * already.
 */
#pragma once
#include <algorithm>
#include <mutex>
#include <string>

#include "foundation/Value.h"
#include "foundation/misc/JsonCodec.h"

namespace progresscheck {

using foundation::Value;

// The player's record as the test server keeps it, changed by the server's
// own rules for the calls the tests send. It runs on the server's threads.
class ServerModel {
 public:
  ServerModel() { user = fresh(); }

  static Value fresh() {
    return vantrel::misc::JsonCodec::jsonDecode(R"({"id":7,"currency":{"coins":10,"gems":0},
      "lives":{"lives":5,"maxLives":5,"livesReserved":0,"livesRestored":0,"unlimitedLifeExpirationTime":0},
      "boosters":{"wand":0},"counters":{},"dailyBonus":{"current":1},"lastLogin":100,
      "locations":[{"location":1,"opened":true,"completed":false}],
      "levels":[{"level":1,"completed":0,"scores":0,"star":0,"loseStreak":0,"attempts":0}]})");
  }

  Value answer(const std::string& call, const Value& params) {
    // Held for the whole call. std::mutex is not recursive, so nothing called from here may lock
    // it again.
    std::lock_guard<std::mutex> lock(mutex);
    if (call == "user.get") return Value::map({{"response", copy(user)}});
    if (call == "level.begin") {
      Value record = level(params["lv"].toInt());
      record.set("attempts", record["attempts"].toInt() + 1.0);
    } else if (call == "level.end") {
      const int lv = params["lv"].toInt();
      const bool won = params["completed"].toBool();
      // Has to come before opened, which adds up the stars just recorded to decide on the bonus
      // location.
      levelResult(lv, won, params["scores"].toInt(), params["star"].toInt());
      if (!won) addLives(-1);
      else opened(lv);
      return Value::map({{"response", Value::map({{"ended", copy(level(lv))},
                                                   {"levels", copy(user["levels"])},
                                                   {"locations", copy(user["locations"])}})}});
    } else if (call == "user.claimBonusReward") {
      Value currency = user["currency"], boosters = user["boosters"];
      currency.set("coins", currency["coins"].toInt() + 5.0);
      boosters.set("wand", boosters["wand"].toInt() + 1.0);
    } else if (call == "user.sync") {
      Value data = params["data"];
      // The data may come as a JSON text or as a map; anything else is answered with an error and
      // changes nothing.
      if (data.isString()) data = vantrel::misc::JsonCodec::jsonDecode(data.asString());
      if (!data.isMap()) return Value::map({{"error", Value::map({{"code", 400}, {"message", "no data"}})}});
      ++syncs;
      // Levels and locations are merged field by field, so records and fields the device leaves
      // out keep their values. Any other key, such as lives, is replaced whole.
      for (const auto& [key, value] : data.asMap()) {
        if (key == "levels") {
          for (const Value& record : value.asArray()) {
            Value mine = level(record["level"].toInt());
            for (const auto& [field, v] : record.asMap()) mine.set(field, v);
          }
        } else if (key == "locations") {
          for (const Value& record : value.asArray()) {
            Value mine = location(record["location"].toInt(), true);
            for (const auto& [field, v] : record.asMap()) mine.set(field, v);
          }
        } else {
          user.set(key, copy(value));
        }
      }
      return Value::map({{"response", Value::map({{"diff", Value::map()}})}});
    }
    return Value::map({{"response", Value::map()}});
  }

  // What a won level opens and completes, by the configured `locations`; with
  // none, the next level.
  void opened(int lv) {
    Value config;
    for (const Value& c : locations.isArray() ? locations.asArray() : foundation::ValueArray{})
      if (c["levelBegin"].toInt() <= lv && lv <= c["levelEnd"].toInt()) config = c;
    if (!config.isMap()) {
      level(lv + 1);
      return;
    }
    const bool bonus = config["isBonus"].toBool();
    const bool last = lv == config["levelEnd"].toInt();
    // The last level of an ordinary location also opens the next number, the first level of the
    // following location: 3 opens 4. The last bonus level, such as 100002, opens none.
    if (!(bonus && last)) level(lv + 1);
    // Checked after each win in the location, not just the last level, so a replay that earns the
    // missing stars still opens the bonus. Once the bonus location exists, the sum is skipped.
    if (!bonus && config.has("bonusLocation") && !location(config["bonusLocation"].toInt(), false).isMap()) {
      Value bonusConfig;
      for (const Value& c : locations.asArray())
        if (c["location"].toInt() == config["bonusLocation"].toInt()) bonusConfig = c;
      int stars = 0;
      // Uses existing rather than level, so that counting stars does not create records for levels
      // not yet opened.
      for (int n = config["levelBegin"].toInt(); n <= config["levelEnd"].toInt(); ++n)
        stars += existing(n).isMap() ? existing(n)["star"].toInt() : 0;
      if (bonusConfig.isMap() && stars >= bonusConfig["needStars"].toInt()) {
        location(bonusConfig["location"].toInt(), true);
        level(bonusConfig["levelBegin"].toInt());
      }
    }
    if (last) {
      location(config["location"].toInt(), true).set("completed", true);
      if (!bonus) location(config["location"].toInt() + 1, true);
    }
  }
  Value existing(int number) {
    for (const Value& record : user["levels"].asArray())
      if (record["level"].toInt() == number) return record;
    return Value();
  }
  Value location(int id, bool make) {
    for (const Value& record : user["locations"].asArray())
      if (record["location"].toInt() == id) return record;
    if (!make) return Value();
    Value record = Value::map({{"location", id}, {"opened", true}, {"completed", false}});
    // The list shares its array with user, so the push lands in the player's record.
    Value list = user["locations"];
    list.push(record);
    return record;
  }

  Value snapshot() {
    std::lock_guard<std::mutex> lock(mutex);
    return copy(user);
  }

  // The server's record of one level, made on first use.
  Value level(int number) {
    for (const Value& record : user["levels"].asArray())
      if (record["level"].toInt() == number) return record;
    Value record = Value::map({{"level", number}, {"completed", 0}, {"scores", 0}, {"star", 0},
                               {"loseStreak", 0}, {"attempts", 0}});
    Value levels = user["levels"];
    levels.push(record);
    return record;
  }
  void levelResult(int number, bool won, int score, int stars) {
    Value record = level(number);
    // The lose streak grows only until the first win; later losses leave it alone. Score and stars
    // keep their best, so losing with 0 stars on a level won with 2 leaves 2.
    if (record["completed"].toInt() == 0) {
      if (won) record.set("completed", 1);
      else record.set("loseStreak", record["loseStreak"].toInt() + 1.0);
    }
    record.set("scores", std::max(record["scores"].toInt(), score));
    record.set("star", std::max(record["star"].toInt(), stars));
  }
  void addLives(int count) {
    Value lives = user["lives"];
    // Stays between 0 and maxLives: a loss takes 5 to 4, and at 0 it changes nothing.
    lives.set("lives", std::clamp(lives["lives"].toInt() + count, 0, lives["maxLives"].toInt()) + 0.0);
  }

  // The trip through JSON gives a tree that shares nothing with user, so a reply can be read after
  // the lock is released.
  static Value copy(const Value& value) {
    return vantrel::misc::JsonCodec::jsonDecode(vantrel::misc::JsonCodec::jsonEncode(value).value_or("null"));
  }

  std::mutex mutex;
  Value user;
  // The location table that opened reads; a test sets it before the first call.
  Value locations;
  int syncs = 0;
};

}  // namespace progresscheck
