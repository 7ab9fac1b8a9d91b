/*
 * Fills the test settings from a map of key and value pairs. apply() hands each pair to set(),
 * which looks the key up among the named fields first and then among the numbered behaviour types,
 * and turns an unknown key into an error. typeWeight() later reads the weights that were stored.
 */
#include "vantrel/game/unitTest/behaviorPatterns/TestData.h"

#include <charconv>
#include <string>

#include "foundation/ValueMap.h"
#include "foundation/errors/Error.h"

namespace vantrel::game::unitTest::behaviorPatterns {

namespace {

// Zero and false do not count as empty, so they are written to their fields.
bool empty(const foundation::Value& value) {
  return value.isNone() || (value.isString() && value.asString().empty());
}

// "type15" or "type15Result" gives 15 and whether it is the result.
int typeIndex(std::string_view key, bool& result) {
  // A key shorter than four characters fails here too, which keeps the substr(4) below within
  // range.
  if (key.substr(0, 4) != "type") return 0;
  std::string_view rest = key.substr(4);
  result = rest.size() > 6 && rest.substr(rest.size() - 6) == "Result";
  if (result) rest.remove_suffix(6);
  int number = 0;
  auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
  // The whole rest must be digits without a leading zero: "type07" and "type1x" give 0, as does a
  // bare "typeResult".
  if (error != std::errc() || end != rest.data() + rest.size() || rest.empty() || rest.front() == '0') return 0;
  return number >= 1 && number <= TestData::TYPES ? number : 0;
}

}  // namespace

// A type that the data leaves out weighs 1.0, while its typeResult stays 0.
TestData::TestData() { type.fill(1.0); }

TestData::~TestData() = default;

double TestData::typeWeight(int kind) const {
  return kind >= 1 && kind <= TYPES ? type[static_cast<std::size_t>(kind - 1)] : 0;
}

void TestData::apply(const foundation::Value& data) {
  if (!data.isMap()) return;
  for (const auto& [key, value] : data.asMap()) {
    if (!set(key, value)) throw foundation::errors::Error("Error parse unit data key:" + std::string(key));
  }
}

bool TestData::set(std::string_view key, const foundation::Value& value) {
  struct IntField {
    const char* name;
    int TestData::*field;
  };
  static const IntField ints[] = {
      {"winPercent", &TestData::winPercent},   {"winCount", &TestData::winCount},
      {"losePercent", &TestData::losePercent}, {"loseCount", &TestData::loseCount},
      {"fuuuCount", &TestData::fuuuCount},     {"avgCombinations", &TestData::avgCombinations},
      {"avgMoves", &TestData::avgMoves},       {"movesLeftRange3", &TestData::movesLeftRange3},
      {"movesLeftRange7", &TestData::movesLeftRange7}, {"scoreLessBronzePercent", &TestData::scoreLessBronzePercent},
      {"avgScore", &TestData::avgScore},       {"count", &TestData::count},
  };
  // An empty value still lets a known key return true: the field keeps its value and apply()
  // raises no error.
  const bool skip = empty(value);
  for (const IntField& entry : ints) {
    if (key != entry.name) continue;
    if (!skip) this->*entry.field = value.toInt();
    return true;
  }
  struct BoolField {
    const char* name;
    bool TestData::*field;
  };
  static const BoolField bools[] = {
      {"ckPriority", &TestData::ckPriority}, {"ckUsers", &TestData::ckUsers}, {"ckQueue", &TestData::ckQueue}};
  for (const BoolField& entry : bools) {
    if (key != entry.name) continue;
    // Of the strings only the exact "true" sets the flag; "True" or "1" clears it.
    if (!skip) this->*entry.field = value.isString() ? value.asString() == "true" : value.toBool();
    return true;
  }
  if (key == "avgComplete" || key == "variability") {
    if (!skip) (key == "avgComplete" ? avgComplete : variability) = value.toNumber();
    return true;
  }
  if (key == "userSessions") {
    if (!skip) userSessions = value;
    return true;
  }
  bool result = false;
  if (const int kind = typeIndex(key, result)) {
    // Types count from 1 and the arrays from 0: "type15Result" writes typeResult[14].
    if (!skip) (result ? typeResult : type)[static_cast<std::size_t>(kind - 1)] = value.toNumber();
    return true;
  }
  return false;
}

}  // namespace vantrel::game::unitTest::behaviorPatterns
