// The readers of the tutorial configuration's records.
#include <cmath>
#include <limits>

#include "foundation/Cc.h"
#include "vantrel/domain/tutorial/SkipSettingsData.h"
#include "vantrel/domain/tutorial/TutorialActionArrowData.h"
#include "vantrel/domain/tutorial/TutorialActionCommonData.h"
#include "vantrel/domain/tutorial/TutorialActionDialogData.h"
#include "vantrel/domain/tutorial/TutorialActionHelpData.h"
#include "vantrel/domain/tutorial/TutorialActionRequirementData.h"
#include "vantrel/domain/tutorial/TutorialActionsData.h"
#include "vantrel/domain/tutorial/TutorialConfig.h"
#include "vantrel/domain/tutorial/TutorialData.h"
#include "vantrel/domain/tutorial/TutorialReader.h"
#include "vantrel/domain/tutorial/TutorialStepData.h"
#include "vantrel/tutorial/TutorialCellData.h"

namespace vantrel::domain::tutorial {

using foundation::Value;

namespace {
// Paths are zero-based, so at("tutorialConfig", 2) gives tutorialConfig[2]. Nested calls chain
// into names such as tutorialConfig[2].data.actions[0].
std::string at(const std::string& path, std::size_t index) { return path + "[" + std::to_string(index) + "]"; }

// Turns a configuration number into 32 bits by dropping the fraction toward zero: 3.9 becomes 3
// and -3.9 becomes -3. NaN becomes 0, and values beyond the range stop at its nearest end, so
// 3000000000 becomes 2147483647.
std::int32_t cut(double value) {
  if (std::isnan(value)) return 0;
  const double t = std::trunc(value);
  // The limits must be tested before the cast, because converting a double outside the target
  // range is undefined behaviour in C++. Infinities are caught here too.
  if (t >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
  if (t <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(t);
}
}  // namespace

// --- the reader ---

void TutorialReader::reject(const std::string& path, const char* what) {
  Cc::errorch(CHANNEL, "Tutorial config: " + path + " " + what);
}

// The typed getters all go through this lookup, which folds a non-map object, a missing key and an
// explicit null into one null result. The pointer leads into the object the reader refers to, so
// it must not outlive that object.
const Value* TutorialReader::present(const char* key) const {
  if (!_object.isMap() || !_object.has(key)) return nullptr;
  const Value& value = _object[key];
  return value.isNone() ? nullptr : &value;
}

bool TutorialReader::has(const char* key) const { return present(key) != nullptr; }

// The fallback covers only an absent or null key. A value of the wrong kind gives 0 whatever the
// fallback is: with absent = 100, a missing key reads as 100 but the string "50" reads as 0.
std::int32_t TutorialReader::integer(const char* key, std::int32_t absent) {
  const Value* value = present(key);
  if (!value) return absent;
  if (!value->isNumber()) {
    reject(child(key), "is not a number; read as 0");
    return 0;
  }
  return cut(value->asNumber());
}

bool TutorialReader::flag(const char* key) {
  const Value* value = present(key);
  if (!value) return false;
  if (!value->isBool()) {
    reject(child(key), "is not true or false; read as false");
    return false;
  }
  return value->asBool();
}

// Falls back as integer does, but keeps the fraction and does not go through cut.
float TutorialReader::number(const char* key, float absent) {
  const Value* value = present(key);
  if (!value) return absent;
  if (!value->isNumber()) {
    reject(child(key), "is not a number; read as 0");
    return 0;
  }
  return static_cast<float>(value->asNumber());
}

// An empty string in the configuration is still a value here; nullopt means absent, null or not a
// string.
std::optional<std::string> TutorialReader::text(const char* key) {
  const Value* value = present(key);
  if (!value) return std::nullopt;
  if (!value->isString()) {
    reject(child(key), "is not a string; ignored");
    return std::nullopt;
  }
  return value->asString();
}

// Callers need one isMap() test on the result, since each failure comes back as a none value. A
// reader built on the result keeps only a reference to it, so the result must be stored in a named
// variable first.
Value TutorialReader::map(const char* key) {
  const Value* value = present(key);
  if (!value) return Value();
  if (!value->isMap()) {
    reject(child(key), "is not an object; ignored");
    return Value();
  }
  return *value;
}

Value TutorialReader::list(const char* key) {
  const Value* value = present(key);
  if (!value) return Value();
  if (!value->isArray()) {
    reject(child(key), "is not an array; ignored");
    return Value();
  }
  return *value;
}

// --- the whole configuration ---

TutorialConfig::TutorialConfig(const Value& data) {
  if (data.isArray()) parseData(data);
}

TutorialConfig::~TutorialConfig() = default;

// Rebuilds the list from the array in its order. Elements that are not objects are logged and left
// out without stopping the rest.
void TutorialConfig::parseData(const Value& data) {
  _listData.clear();
  if (!data.isArray()) return;
  std::size_t index = 0;
  for (const Value& element : data.asArray()) {
    // The index advances before the kind is checked, so a logged path gives the position in the
    // configuration even after skipped elements.
    const std::string path = at("tutorialConfig", index++);
    if (!element.isMap()) {
      TutorialReader::reject(path, "is not an object; entry skipped");
      continue;
    }
    auto entry = std::make_shared<TutorialData>();
    TutorialReader reader(element, path);
    entry->parse(reader);
    _listData.push_back(entry);
    // Keeps a running maximum, so entries need not be sorted by level: 5, 12, 9 raise it to at
    // least 12. Skipped elements never reach this line.
    if (entry->level > _lastLevelWithTutorial) _lastLevelWithTutorial = entry->level;
  }
}

// A null step is replaced by a default one, so an entry built here has a step to read.
TutorialData::TutorialData(int step, int testAB, int level, int enable, std::shared_ptr<TutorialStepData> stepData)
    : enable(enable),
      testAB(testAB),
      step(step),
      level(level),
      stepData(stepData ? std::move(stepData) : std::make_shared<TutorialStepData>()) {}

TutorialData::~TutorialData() = default;

void TutorialData::parse(TutorialReader& reader) {
  enable = reader.integer("enable");
  testAB = reader.integer("testAB");
  step = reader.integer("step");
  level = reader.integer("level");
  const Value data = reader.map("data");
  // A fresh step is made even when "data" is missing or of the wrong kind. The entry then holds a
  // step with default values instead of a null pointer or one left from an earlier parse.
  stepData = std::make_shared<TutorialStepData>();
  if (data.isMap()) {
    TutorialReader sub(data, reader.child("data"));
    stepData->parse(&sub);
  }
  id = reader.integer("id");
}

TutorialStepData::TutorialStepData() = default;
TutorialStepData::~TutorialStepData() = default;

// Reads the plain fields first and then the actions. Without an "actions" array the step keeps its
// fields and has an empty action list.
void TutorialStepData::parse(TutorialReader* reader) {
  if (!reader) return;
  tutorialType = reader->text("tutorialType");
  level = reader->integer("level");
  startImmediately = reader->flag("startImmediately");
  skip = reader->flag("skip");
  replay = reader->integer("replay");
  // Cleared before the array check, so parsing again replaces the earlier actions even when the
  // new object has none.
  actions.clear();
  const Value list = reader->list("actions");
  if (!list.isArray()) return;
  const std::string path = reader->child("actions");
  std::size_t index = 0;
  for (const Value& element : list.asArray()) {
    const std::string elementPath = at(path, index++);
    if (!element.isMap()) {
      TutorialReader::reject(elementPath, "is not an object; action skipped");
      continue;
    }
    auto action = std::make_shared<TutorialActionsData>();
    TutorialReader sub(element, elementPath);
    action->parse(sub);
    // The check needs the action type and its dialog data, so it can only run after the action is
    // parsed. Dropping the action here means code walking the list does not meet a panel action
    // that has no way to end.
    if (!action->endsByItsMessage()) {
      TutorialReader::reject(elementPath, "points at a panel but its message has no \"closeDialog\" button, "
                                          "so nothing could end it; action skipped");
      continue;
    }
    actions.push_back(action);
  }
}

// --- one action ---

TutorialActionsData::TutorialActionsData() = default;
TutorialActionsData::~TutorialActionsData() = default;

namespace {
// Reads an optional sub-object into a new record, passing the extended path on for its log
// messages. The result is null when the key is absent, null or of the wrong kind, while an empty
// object {} gives a record parsed from no keys. Users of these fields must therefore test for
// null.
template <class Record>
std::shared_ptr<Record> subRecord(TutorialReader& reader, const char* key) {
  // Must outlive the reader below, which holds a reference to it.
  const Value object = reader.map(key);
  if (!object.isMap()) return nullptr;
  auto record = std::make_shared<Record>();
  TutorialReader sub(object, reader.child(key));
  record->parse(sub);
  return record;
}
}  // namespace

void TutorialActionsData::parse(TutorialReader& reader) {
  actionId = reader.integer("actionId");
  actionType = reader.text("actionType");
  analyticsKey = reader.text("analyticsKey");
  completeHand = reader.flag("completeHand");
  booster = reader.text("booster");
  dialogData = subRecord<TutorialActionDialogData>(reader, "dialogData");
  helpData = subRecord<TutorialActionHelpData>(reader, "helpData");
  requirement = subRecord<TutorialActionRequirementData>(reader, "requirement");
  arrowData = subRecord<TutorialActionArrowData>(reader, "arrowData");
  common = subRecord<TutorialActionCommonData>(reader, "common");
  // Points are replaced as a whole, in configuration order; handPoint depends on that order.
  tutorialPoints.clear();
  const Value points = reader.list("tutorialPoints");
  if (points.isArray()) {
    const std::string path = reader.child("tutorialPoints");
    std::size_t index = 0;
    for (const Value& element : points.asArray()) {
      const std::string elementPath = at(path, index++);
      if (!element.isMap()) {
        TutorialReader::reject(elementPath, "is not an object; point skipped");
        continue;
      }
      auto point = std::make_shared<vantrel::tutorial::TutorialCellData>();
      TutorialReader sub(element, elementPath);
      point->parse(sub);
      tutorialPoints.push_back(point);
    }
  }
  skipSettings = subRecord<SkipSettingsData>(reader, "skipSettings");
}

// Decides whether the step keeps the action. Types other than the three panel ones, and a missing
// type, pass at once. A panel action passes only when it has dialog data that is shown and whose
// button callback is CLOSE_DIALOG.
bool TutorialActionsData::endsByItsMessage() const {
  const bool panel = actionType && (*actionType == ACTION_REQUIREMENT || *actionType == ACTION_BOSS_REQUIREMENT ||
                                    *actionType == ACTION_BOSS_PROGRESS);
  if (!panel) return true;
  // An absent callback is an empty optional, which compares unequal to the string, so it fails
  // without a separate test.
  return dialogData && dialogData->show && dialogData->buttonCallback == std::string(TutorialActionDialogData::CLOSE_DIALOG);
}

// The last point with a hand wins: with hands on points 0 and 2, point 2 is returned. The result
// is null when no point has one. Presence alone counts, so an empty hand text also qualifies.
std::shared_ptr<vantrel::tutorial::TutorialCellData> TutorialActionsData::handPoint() const {
  std::shared_ptr<vantrel::tutorial::TutorialCellData> last;
  for (const auto& point : tutorialPoints)
    if (point->hand) last = point;
  return last;
}

void TutorialActionDialogData::parse(TutorialReader& reader) {
  buttonCallback = reader.text("buttonCallback");
  drawBlocker = reader.flag("drawBlocker");
  show = reader.flag("show");
  cellPivot = reader.flag("cellPivot");
  portrait = reader.flag("portrait");
  landscape = reader.flag("landscape");
  cellX = reader.number("cellX");
  cellY = reader.number("cellY");
  // An absent key leaves cellLX untouched, where cellX would be set to 0. A value of the wrong
  // kind still passes has() and is stored as 0.
  if (reader.has("cellLX")) cellLX = reader.number("cellLX");
  if (reader.has("cellLY")) cellLY = reader.number("cellLY");
  cellPX = reader.number("cellPX");
  cellPY = reader.number("cellPY");
  moves = reader.integer("moves");
  // Keeps the count at 1 or more: absent, 0 and negative values become 1, while 3 stays 3.
  if (moves < 2) moves = 1;
  direction = reader.text("direction");
  flip = reader.flag("flip");
  // Only this scale has a fallback of 100; scaleL and scaleP read as 0 when absent.
  scale = reader.integer("scale", 100);
  scaleL = reader.integer("scaleL");
  scaleP = reader.integer("scaleP");
  iconId = reader.integer("iconId");
  timeoutMs = reader.integer("timeoutMs");
}

void TutorialActionArrowData::parse(TutorialReader& reader) {
  direction = reader.text("direction");
  pX = reader.integer("pX");
  pY = reader.integer("pY");
  cellPivot = reader.flag("cellPivot");
}

void TutorialActionCommonData::parse(TutorialReader& reader) {
  hints = reader.flag("hints");
  hidePanels = reader.flag("hidePanels");
}

void TutorialHelpStone::parse(TutorialReader& reader) {
  x = reader.integer("x");
  y = reader.integer("y");
}

// The single stone is filled in place, so it must already exist when this runs, and a missing
// "stone" leaves it unchanged. The list is rebuilt on each call.
void TutorialActionHelpData::parse(TutorialReader& reader) {
  const Value first = reader.map("stone");
  if (first.isMap()) {
    TutorialReader sub(first, reader.child("stone"));
    stone->parse(sub);
  }
  stones.clear();
  const Value list = reader.list("stones");
  if (!list.isArray()) return;
  for (const Value& element : list.asArray()) {
    // An element that is not an object stands for a stone at 0, 0.
    auto next = std::make_shared<TutorialHelpStone>();
    if (element.isMap()) {
      // The list size serves as the element index because each element, object or not, adds
      // exactly one stone. Skipping elements here would shift the logged paths.
      TutorialReader sub(element, at(reader.child("stones"), stones.size()));
      next->parse(sub);
    }
    stones.push_back(next);
  }
}

void TutorialActionRequirementData::parse(TutorialReader& reader) { slotId = reader.integer("slotId"); }

void SkipSettingsData::parse(TutorialReader& reader) {
  socialEnable = reader.flag("socialEnable");
  landscapeEnable = reader.flag("landscapeEnable");
  portraitEnable = reader.flag("portraitEnable");
  socialX = reader.integer("socialX");
  socialY = reader.integer("socialY");
  landscapeX = reader.integer("landscapeX");
  landscapeY = reader.integer("landscapeY");
  portraitX = reader.integer("portraitX");
  portraitY = reader.integer("portraitY");
}

}  // namespace vantrel::domain::tutorial

namespace vantrel::tutorial {

// The hand stays an empty optional when its key is absent, which is what handPoint tests.
void TutorialCellData::parse(domain::tutorial::TutorialReader& reader) {
  x = reader.integer(FIELD_X);
  y = reader.integer(FIELD_Y);
  shoved = reader.flag(FIELD_SHOVED);
  unlocked = reader.flag(FIELD_UNLOCKED);
  hand = reader.text(FIELD_HAND);
}

}  // namespace vantrel::tutorial
