/*
 * Turns an XML level description, already loaded into nested foundation::Value maps, into the
 * objects that describe a level. In those maps a child element is an array of all elements with
 * its name, an attribute is a plain value, and an element's text sits under "nodeValue". Small
 * helpers fetch and convert these, some strictly with an XMLParseError, some leniently with 0 for
 * unreadable text. The balance is read top down, from parseBalanceData through one method per
 * section to single stones, drop lines and eases. No method here stores anything in the parser, so
 * blocks can be read in any order.
 */
#include "vantrel/DataSourcesXMLParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "foundation/Cc.h"
#include "foundation/NumberText.h"
#include "foundation/misc/JsonExtension.h"
#include "foundation/misc/JsonFormatError.h"
#include "foundation/misc/XMLParseError.h"
#include "vantrel/game/requirements/UnitDataKeyError.h"
#include "vantrel/dataSourcesObjs/BalanceDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceDropStonesDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceRunesDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceStonesDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceStonesOnCameraDataSource.h"
#include "vantrel/dataSourcesObjs/CamerasDataSource.h"
#include "vantrel/dataSourcesObjs/DropStoneItem.h"
#include "vantrel/dataSourcesObjs/DropStonesDataSource.h"
#include "vantrel/dataSourcesObjs/FieldCellDataSource.h"
#include "vantrel/dataSourcesObjs/GhostDataSource.h"
#include "vantrel/dataSourcesObjs/HornDataSource.h"
#include "vantrel/dataSourcesObjs/InkWellDataSource.h"
#include "vantrel/dataSourcesObjs/LevelSizeDataSource.h"
#include "vantrel/dataSourcesObjs/ParsedMinMaxOnCameraDataSource.h"
#include "vantrel/dataSourcesObjs/ParsedStoneDataSource.h"
#include "vantrel/dataSourcesObjs/PreviewMechanicsDataSource.h"
#include "vantrel/dataSourcesObjs/StarsDataSource.h"
#include "vantrel/dataSourcesObjs/StartBoosterDataSource.h"
#include "vantrel/domain/EaseData.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/camera/CameraItem.h"
#include "vantrel/game/camera/CameraRequirement.h"
#include "vantrel/game/data/Position.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/windows/ComixDialogData.h"

namespace vantrel {

using foundation::Value;
using foundation::ValueArray;
using foundation::ValueMap;
using misc::XMLParseError;
using namespace dataSourcesObjs;

namespace {

// Marked noreturn so that a reader such as readInteger can end in a call to it without a return
// value. A call with "cfg" and "is missing" gives the text: Level description: "cfg" is missing.
[[noreturn]] void fail(std::string_view name, std::string_view problem) {
  throw XMLParseError("Level description: \"" + std::string(name) + "\" " + std::string(problem));
}

// A node that is no map is walked as if it had no entries instead of failing. The result refers
// into the node, or to the static empty map, so the node has to outlive the loop over it.
const ValueMap& entries(const Value& node) {
  static const ValueMap empty;
  return node.isMap() ? node.asMap() : empty;
}

// Child elements arrive as arrays even when they occur once, so an array found where an attribute
// is expected means the level wrote an element there.
bool isContainer(const Value& value) { return value.isArray() || value.isMap() || value.isObject(); }

// Text that only pretty-printing put between elements.
bool isBlankText(std::string_view name, const Value& value) {
  // Just the text entry can be skipped this way; an attribute made of blanks is still handled by
  // the caller. An empty nodeValue counts as blank, since the loop finds nothing against it.
  if (name != "nodeValue" || !value.isString()) return false;
  for (const char c : value.asString()) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return false;
  }
  return true;
}

// The elements of that name; null when there are none.
const ValueArray* elements(const Value& node, std::string_view name) {
  const Value& value = node[name];
  if (value.isNone()) return nullptr;
  // An attribute with the wanted element's name is refused here rather than taken for an absent
  // element.
  if (!value.isArray()) fail(name, "must be an element");
  return &value.asArray();
}

// The first element of that name; null when there is none.
const Value* element(const Value& node, std::string_view name) {
  const ValueArray* list = elements(node, name);
  // Later elements of the same name are ignored. The pointer leads into the node's own array and
  // is good as long as the node is unchanged.
  return list && !list->empty() ? &list->front() : nullptr;
}

// Same lookup as element, but absence ends the parse, so callers can use the result without a null
// check.
const Value& required(const Value& node, std::string_view name) {
  const Value* found = element(node, name);
  if (!found) fail(name, "is missing");
  return *found;
}

// An absent value passes through as None; it is up to the reader that follows to choose the
// default. Just arrays, maps and objects are refused.
const Value& scalar(const Value& value, std::string_view name) {
  if (isContainer(value)) fail(name, "must be a value, not an element");
  return value;
}

const Value& attribute(const Value& node, std::string_view name) { return scalar(node[name], name); }

// An element without text yields None, the same as a missing attribute. The name serves just for
// the error message.
const Value& valueOf(const Value& element, std::string_view name) { return scalar(element["nodeValue"], name); }

// Converting a double outside the int range is undefined in C++, so both limits are tested before
// the cast: 3e9 becomes 2147483647. NaN becomes 0. The cast drops a fraction, so callers that want
// rounding do it first.
std::int32_t clampToInt(double number) {
  if (std::isnan(number)) return 0;
  if (number >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (number <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(number);
}

// Cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
std::int32_t truncated(double number) { return clampToInt(std::trunc(number)); }

// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 gives -2.
std::int32_t roundedHalfEven(double number) {
  // Infinity minus its own floor would be NaN and spoil the tie test below, so such values go
  // straight to the clamp.
  if (!std::isfinite(number)) return clampToInt(number);
  const double floor = std::floor(number);
  const double rest = number - floor;
  double rounded = floor;
  // For an odd negative floor fmod returns -1, not 1, hence the comparison with 0. For -2.5 the
  // floor is -3, the rest 0.5, and the result is -2.
  if (rest > 0.5 || (rest == 0.5 && std::fmod(floor, 2.0) != 0)) rounded = floor + 1;
  return clampToInt(rounded);
}

// Ties go upward, unlike the function above: 2.5 gives 3 and -2.5 gives -2. The rune shares use
// this one.
std::int32_t roundedHalfUp(double number) { return clampToInt(std::floor(number + 0.5)); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The whole text as a plain decimal number (sign, digits, fraction).
std::optional<double> decimal(std::string_view text, bool allowFraction) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  const std::size_t digitsFrom = i;
  while (i < text.size() && isDigit(text[i])) ++i;
  // Digits on both sides of the point are counted together, so with fractions allowed "5." and
  // ".5" pass while "." and "-" do not.
  std::size_t digits = i - digitsFrom;
  if (allowFraction && i < text.size() && text[i] == '.') {
    const std::size_t fractionFrom = ++i;
    while (i < text.size() && isDigit(text[i])) ++i;
    digits += i - fractionFrom;
  }
  // This also rules out empty text, which makes the reads of text[0] below valid. Anything left
  // after the number, a blank or an exponent included, rejects the whole text.
  if (digits == 0 || i != text.size()) return std::nullopt;
  // std::from_chars accepts a minus sign but no plus, so a leading plus has to be stepped over.
  std::size_t from = text[0] == '+' ? 1 : 0;
  double number = 0;
  const auto [end, error] = std::from_chars(text.data() + from, text.data() + text.size(), number,
                                            std::chars_format::fixed);
  if (error == std::errc::result_out_of_range) return text[0] == '-' ? -HUGE_VAL : HUGE_VAL;
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// Takes a Bool and nothing else: the text "true" or the number 1 throws, while an absent value
// means false.
bool readFlag(const Value& value, std::string_view name) {
  if (value.isNone()) return false;
  if (!value.isBool()) fail(name, "must be true or false");
  return value.asBool();
}

// The strict integer reader. An absent value is 0, a Number is rounded with ties to even, and text
// must be a whole integer: the Number 2.5 gives 2, but the text "2.5" throws. Text beyond the int
// range is clamped.
std::int32_t readInteger(const Value& value, std::string_view name) {
  if (value.isNone()) return 0;
  if (value.isNumber()) return roundedHalfEven(value.asNumber());
  if (value.isString()) {
    if (const auto number = decimal(value.asString(), false)) return clampToInt(*number);
  }
  fail(name, "must be an integer");
}

// Strict like readInteger, but text may carry a fraction. "3.5" is read, while "1e3" and "3 "
// throw because decimal wants plain digits to the very end.
double readNumber(const Value& value, std::string_view name) {
  if (value.isNone()) return 0;
  if (value.isNumber()) return value.asNumber();
  if (value.isString()) {
    if (const auto number = decimal(value.asString(), true)) return *number;
  }
  fail(name, "must be a number");
}

// No value is kept apart from empty text, because some callers treat the two differently, as
// parseCamerasData does for the mode. Flags and numbers are turned into text first, which is what
// the lenient readers then work on.
std::optional<std::string> readText(const Value& value, std::string_view name) {
  switch (value.type()) {
    case Value::Type::None: return std::nullopt;
    case Value::Type::Bool: return std::string(value.asBool() ? "true" : "false");
    case Value::Type::Number: return foundation::numberToString(value.asNumber());
    case Value::Type::String: return value.asString();
    default: fail(name, "must be a value, not an element");
  }
}

// Leading integer after blanks and a sign, hexadecimal after "0x"; 0 when
// the text begins with no digits.
std::int32_t leadingInteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
  bool negative = false;
  // The index moves past the sign whichever of the two it is; just the minus is remembered.
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int base = 10;
  // With "0x1F" the base becomes 16 and the result is 31. If no hexadecimal digit follows the
  // prefix, nothing is counted and the result is 0.
  if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // Collected in a double so that a long run of digits cannot overflow an int. "3000000000"
  // reaches 3e9 and clampToInt brings it down to 2147483647.
  double number = 0;
  bool any = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    int digit = -1;
    if (isDigit(c)) digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    // The first character that is no digit ends the number without an error, so "12abc" gives 12.
    if (digit < 0) break;
    any = true;
    // Past the int range the value only clamps; stop growing it.
    if (number < 1e12) number = number * base + digit;
  }
  if (!any) return 0;
  return clampToInt(negative ? -number : number);
}

// The lenient counterpart of readInteger: "7x" gives 7, "abc" and an absent value give 0. A Number
// is written out as text and read back from its leading digits. Just a child element in place of
// the value throws.
std::int32_t parseInteger(const Value& value, std::string_view name) {
  const auto text = readText(value, name);
  return text ? leadingInteger(*text) : 0;
}

// The leading decimal number of the text, none when it begins with none.
std::optional<double> leadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
  const std::size_t start = i;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    std::size_t j = i + 1;
    std::size_t fraction = 0;
    while (j < text.size() && isDigit(text[j])) ++j, ++fraction;
    // The point is taken in only with a digit on at least one side, so "5." and ".5" are numbers
    // and a lone "." is not.
    if (digits + fraction > 0) i = j, digits += fraction;
  }
  if (digits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '-' || text[j] == '+')) ++j;
    const std::size_t exponentFrom = j;
    while (j < text.size() && isDigit(text[j])) ++j;
    // An exponent counts only if digits follow it: "2e3" is 2000, while "2e" and "2e+" stop before
    // the letter and give 2.
    if (j > exponentFrom) i = j;
  }
  std::size_t from = text[start] == '+' ? start + 1 : start;
  double number = 0;
  const auto [end, error] = std::from_chars(text.data() + from, text.data() + i, number);
  // On this error from_chars leaves number as it was and does not say which end of the range was
  // passed, so the code below has to work that out from the text.
  if (error == std::errc::result_out_of_range) {
    // Overflow or underflow: the sign of a huge value, else nothing left.
    std::size_t k = text[from] == '-' ? from + 1 : from;
    bool big = false;
    while (k < i && (isDigit(text[k]) || text[k] == '.')) big = big || (text[k] >= '1' && text[k] <= '9'), ++k;
    // After the digits, k stands at the exponent, if there is one. "1e999" has no minus there and
    // becomes infinity, "1e-999" has one and becomes 0.
    const bool negativeExponent = text.substr(k, i - k).find('-') != std::string_view::npos;
    number = big && !negativeExponent ? HUGE_VAL : 0.0;
    if (text[from] == '-') number = -number;
  } else if (error != std::errc()) {
    return std::nullopt;
  }
  (void)end;
  return number;
}

// The lenient counterpart of readNumber: "12.5x" gives 12.5, and both an absent value and text
// without a leading number give 0.
double parseNumber(const Value& value, std::string_view name) {
  const auto text = readText(value, name);
  if (!text) return 0;
  return leadingNumber(*text).value_or(0);
}

// A description is of the old format (9 x 9, 1-based cells) when its board
// gives no width.
bool isOldFormat(const Value& schema) { return element(schema, "width") == nullptr; }

// The fields of a stone entry that an attribute may set.
struct StoneField {
  // NONE is a name the stone entry does not know, OTHER a known field that neither a flag nor a
  // number can fill. getParsedStoneObject logs the first and throws on the second, so they must
  // stay apart.
  enum Kind { NONE, NUMBER, INTEGER, FLAG, OTHER } kind = NONE;
  // At most one of the three pointers is set, the one that matches kind. It points into the entry
  // given to stoneField and must not be used after that entry is gone.
  double* number = nullptr;
  int* integer = nullptr;
  bool* flag = nullptr;
};

// Maps an attribute name to the place it is stored, through tables of member pointers: "period"
// gives INTEGER and the address of entry.period. A new int or bool field needs a row here,
// otherwise its attribute is logged and dropped.
StoneField stoneField(ParsedStoneDataSource& entry, std::string_view name) {
  static constexpr std::pair<std::string_view, int ParsedStoneDataSource::*> INTEGERS[] = {
      {"period", &ParsedStoneDataSource::period},   {"minimum", &ParsedStoneDataSource::minimum},
      {"onField", &ParsedStoneDataSource::onField}, {"count", &ParsedStoneDataSource::count},
      {"level", &ParsedStoneDataSource::level},     {"startFall", &ParsedStoneDataSource::startFall}};
  static constexpr std::pair<std::string_view, bool ParsedStoneDataSource::*> FLAGS[] = {
      {"isPeriod", &ParsedStoneDataSource::isPeriod},
      {"isCollectPeriod", &ParsedStoneDataSource::isCollectPeriod},
      {"isGlobalPeriod", &ParsedStoneDataSource::isGlobalPeriod},
      {"bonusStateOnly", &ParsedStoneDataSource::bonusStateOnly},
      {"displayArt", &ParsedStoneDataSource::displayArt},
      {"onStart", &ParsedStoneDataSource::onStart},
      {"minMaxAllField", &ParsedStoneDataSource::minMaxAllField}};
  StoneField field;
  // The one field that holds a double, so it is matched on its own instead of through a table.
  if (name == "percent") {
    field.kind = StoneField::NUMBER;
    field.number = &entry.percent;
    return field;
  }
  for (const auto& [fieldName, member] : INTEGERS) {
    if (fieldName == name) {
      field.kind = StoneField::INTEGER;
      field.integer = &(entry.*member);
      return field;
    }
  }
  for (const auto& [fieldName, member] : FLAGS) {
    if (fieldName == name) {
      field.kind = StoneField::FLAG;
      field.flag = &(entry.*member);
      return field;
    }
  }
  // Three of these have their own branch in getParsedStoneObject. "type" has none, because the
  // kind is taken from the element's name, so writing it as an attribute throws.
  if (name == "type" || name == "effect" || name == "rndColors" || name == "minMaxOnCameras")
    field.kind = StoneField::OTHER;
  return field;
}

}  // namespace

DataSourcesXMLParser::DataSourcesXMLParser() = default;

DataSourcesXMLParser::~DataSourcesXMLParser() = default;

// --- goals ---

IDataSourcesParser::RequirementList DataSourcesXMLParser::parseRequirements(const Value& requirementsData) {
  RequirementList result;
  // A block without goals gives an empty list, not an error.
  if (const ValueArray* goals = elements(requirementsData, "requirement")) {
    // The count is checked before the first goal is built, so an overlong list is refused without
    // converting it. An empty problem text means the count is accepted.
    if (const std::string problem = tooManyGoals(goals->size()); !problem.empty())
      throw XMLParseError("Level description: " + problem);
    for (const Value& goal : *goals) result.push_back(parseRequirement(goal));
  }
  return result;
}

std::shared_ptr<game::requirements::LevelRequirement> DataSourcesXMLParser::parseRequirement(
    const Value& requirement) {
  // The goal is rebuilt in a new map, so the description itself stays unchanged and can be read
  // again.
  Value map = Value::map();
  for (const auto& [name, value] : entries(requirement)) {
    if (name == "area") {
      // The lookup by name takes the first element out of its array and throws if the area was
      // written as an attribute.
      map.set(name, Value(game::selector::Area::fromXML(required(requirement, name))));
    } else if (name == "bossSettings") {
      // Replaces the array of elements by the text of the first one, so LevelRequirement finds a
      // plain value under this key.
      map.set(name, valueOf(required(requirement, name), name));
    } else {
      // Passed on as loaded: attributes are plain values, but other child elements are still
      // arrays.
      map.set(name, value);
    }
  }
  try {
    return std::make_shared<game::requirements::LevelRequirement>(map);
  } catch (const game::requirements::UnitDataKeyError& e) {
    // A boss's test block that names no field: the level cannot be read.
    throw XMLParseError("Level description: " + std::string(e.what()));
  }
}

// The block itself must be there, although it may hold no goals.
IDataSourcesParser::RequirementList DataSourcesXMLParser::parseRequirementsData(const Value& data) {
  return parseRequirements(required(data, "requirements"));
}

// --- simple blocks ---

std::string DataSourcesXMLParser::parseMechanicsMode(const Value& data) {
  if (const Value* mode = element(data, "mechanicsMode")) {
    const auto text = readText(valueOf(*mode, "mechanicsMode"), "mechanicsMode");
    // Another mode, or an element without text, is not an error; it falls through to "dynamic".
    if (text && (*text == "dynamic" || *text == "old")) return *text;
  }
  return "dynamic";
}

namespace {

// The default applies to a missing element only. One that is present but has no text reads as
// false, even where the default is true.
bool elementFlag(const Value& data, std::string_view name, bool absent) {
  const Value* found = element(data, name);
  return found ? readFlag(valueOf(*found, name), name) : absent;
}

// The fraction is cut off, so 2.9 gives 2. A missing element and one without text both give 0,
// while text that is no number throws.
std::int32_t elementNumber(const Value& data, std::string_view name) {
  const Value* found = element(data, name);
  return found ? truncated(readNumber(valueOf(*found, name), name)) : 0;
}

}  // namespace

bool DataSourcesXMLParser::parseHelpParticlesData(const Value& data) {
  return elementFlag(data, "helpParticles", false);
}

bool DataSourcesXMLParser::parseSaveColorData(const Value& data) { return elementFlag(data, "saveColor", false); }

bool DataSourcesXMLParser::parseRandomizeColorData(const Value& data) {
  return elementFlag(data, "randomizeColor", false);
}

// The one flag of this group that is on when the level does not mention it.
bool DataSourcesXMLParser::parseEvilHandData(const Value& data) { return elementFlag(data, "evilHand", true); }

bool DataSourcesXMLParser::parseMotionPriority(const Value& data) {
  return elementFlag(data, "motionPriorityFree", false);
}

bool DataSourcesXMLParser::parseClimbNeighbourOnlyData(const Value& data) {
  return elementFlag(data, "climbNeighbourOnly", false);
}

std::int32_t DataSourcesXMLParser::parseBackgroundData(const Value& data) { return elementNumber(data, "img"); }

std::int32_t DataSourcesXMLParser::parseLevelVersionData(const Value& data) {
  return elementNumber(data, "levelVersion");
}

std::int32_t DataSourcesXMLParser::parseClimbPenaltyData(const Value& data) {
  return elementNumber(data, "climbPenalty");
}

// Without the block the three limits are 0, and an attribute missing from the block is 0 as well.
// Numbers are rounded here, not cut off as in the horn and inkwell blocks.
std::shared_ptr<StarsDataSource> DataSourcesXMLParser::parseStarsData(const Value& data) {
  const Value* stars = element(data, "stars");
  if (!stars) return std::make_shared<StarsDataSource>(0, 0, 0);
  return std::make_shared<StarsDataSource>(readInteger(attribute(*stars, "bronze"), "bronze"),
                                           readInteger(attribute(*stars, "silver"), "silver"),
                                           readInteger(attribute(*stars, "gold"), "gold"));
}

// The default of 1 and 1 holds only when the whole block is absent. A horn that leaves out one
// attribute gets 0 for that one.
std::shared_ptr<HornDataSource> DataSourcesXMLParser::parseHornData(const Value& data) {
  const Value* horn = element(data, "horn");
  if (!horn) return std::make_shared<HornDataSource>(1, 1);
  return std::make_shared<HornDataSource>(truncated(readNumber(attribute(*horn, "move"), "move")),
                                          truncated(readNumber(attribute(*horn, "count"), "count")));
}

// Same rule as for the horn: 1 and 1 without the block, 0 for an attribute the block leaves out.
std::shared_ptr<InkWellDataSource> DataSourcesXMLParser::parseInkwellData(const Value& data) {
  const Value* inkwell = element(data, "inkwell");
  if (!inkwell) return std::make_shared<InkWellDataSource>(1, 1);
  return std::make_shared<InkWellDataSource>(truncated(readNumber(attribute(*inkwell, "move"), "move")),
                                             truncated(readNumber(attribute(*inkwell, "count"), "count")));
}

// The names of the child elements become the keys, so no list of allowed names exists here.
// Without the block the map is empty.
IDataSourcesParser::PostersLimit DataSourcesXMLParser::parsePostersLimitData(const Value& data) {
  PostersLimit result;
  const Value* limits = element(data, "postersLimit");
  if (!limits) return result;
  for (const auto& [name, value] : entries(*limits)) {
    // Attributes and the text between elements are no arrays and are passed over without an error.
    if (!value.isArray() || value.asArray().empty()) continue;
    result[name] = parseInteger(valueOf(value.asArray().front(), name), name);
  }
  return result;
}

// A missing element gives the NONE entry directly, while an element without text is looked up with
// no key. The result is a plain pointer that the caller does not own.
const windows::ComixDialogData* DataSourcesXMLParser::parseComixData(const Value& data) {
  const Value* comix = element(data, "comix");
  if (!comix) return windows::ComixDialogData::NONE;
  const auto key = readText(valueOf(*comix, "comix"), "comix");
  return windows::ComixDialogData::findByKey(key ? std::optional<std::string_view>(*key) : std::nullopt);
}

// A missing block passes empty text for the targets, but a block without the attribute passes no
// value at all. GhostDataSource receives these as two different inputs.
std::shared_ptr<GhostDataSource> DataSourcesXMLParser::parseGhostData(const Value& data) {
  const Value* ghost = element(data, "ghost");
  if (!ghost) return std::make_shared<GhostDataSource>(0, 0, 0, std::string_view());
  const auto targets = readText(attribute(*ghost, "targets"), "targets");
  return std::make_shared<GhostDataSource>(
      truncated(readNumber(attribute(*ghost, "period"), "period")),
      truncated(readNumber(attribute(*ghost, "onFieldCount"), "onFieldCount")),
      truncated(readNumber(attribute(*ghost, "levelCount"), "levelCount")),
      targets ? std::optional<std::string_view>(*targets) : std::nullopt);
}

// Three outcomes: null when the element is missing or has no text, boosters filled from the JSON
// written inside the element, or boosters built from a default Value when that JSON cannot be
// read.
std::shared_ptr<StartBoosterDataSource> DataSourcesXMLParser::parseBoostersData(const Value& data) {
  const Value* boosters = element(data, "startBoosters");
  if (!boosters) return nullptr;
  const auto text = readText(valueOf(*boosters, "startBoosters"), "startBoosters");
  if (!text) return nullptr;
  Value map;
  try {
    map = misc::JsonExtension::jsonToDictionary(*text);
  } catch (const misc::JsonFormatError&) {
    // Not a JSON object: the level still names its own (empty) boosters.
  }
  return std::make_shared<StartBoosterDataSource>(map);
}

// Hard only when the leading integer is exactly 1, so 2 is not hard. The word true has no leading
// digits and gives 0, which is not hard either.
bool DataSourcesXMLParser::parseHardLevelData(const Value& data) {
  const Value* hard = element(data, "hardLevel");
  return hard && parseInteger(valueOf(*hard, "hardLevel"), "hardLevel") == 1;
}

std::shared_ptr<PreviewMechanicsDataSource> DataSourcesXMLParser::parseMechanicsPreview(const Value& data) {
  auto preview = std::make_shared<PreviewMechanicsDataSource>();
  // A single tutorial wins over the list, which is then not looked at. Its text is the mechanic,
  // with camera and move both set to 0.
  if (const Value* tutorial = element(data, "tutorial")) {
    preview->addItem(0, truncated(readNumber(valueOf(*tutorial, "tutorial"), "tutorial")), 0);
  } else if (const Value* tutorials = element(data, "tutorials")) {
    const ValueArray* items = elements(*tutorials, "item");
    // A list element without items is an error, whereas leaving out both forms gives an empty
    // preview.
    if (!items) fail("item", "is missing");
    for (const Value& item : *items) {
      preview->addItem(readInteger(attribute(item, "camera"), "camera"),
                       readInteger(attribute(item, "mechanic"), "mechanic"),
                       readInteger(attribute(item, "move"), "move"));
    }
  }
  return preview;
}

// --- board ---

std::shared_ptr<LevelSizeDataSource> DataSourcesXMLParser::parseLevelSize(const Value& data) {
  const Value& schema = required(data, "schema");
  // The old format has one fixed size, so other size elements in such a board are not read.
  if (isOldFormat(schema)) return std::make_shared<LevelSizeDataSource>(9, 9, 9, 9);
  // Once a width is given, the other three sizes are required too; each one that is missing or is
  // no number throws.
  auto size = [&schema](std::string_view name) {
    return truncated(readNumber(valueOf(required(schema, name), name), name));
  };
  const std::int32_t width = size("width");
  const std::int32_t height = size("height");
  const std::int32_t activeWidth = size("activeWidth");
  const std::int32_t activeHeight = size("activeHeight");
  // The limit is checked before the size object is built, and a returned text is the reason for
  // refusing the board.
  if (const auto problem = LevelSizeDataSource::oversized(width, height))
    throw XMLParseError("Level description: " + *problem);
  return std::make_shared<LevelSizeDataSource>(width, height, activeWidth, activeHeight);
}

std::shared_ptr<IDataSourcesParser::CellList> DataSourcesXMLParser::parseLevelData(const Value& data) {
  const Value& schema = required(data, "schema");
  // Old boards count cells from 1, so their positions 1 to 9 become 0 to 8. New boards are already
  // 0-based.
  const double shift = isOldFormat(schema) ? 1 : 0;
  const ValueArray* cells = elements(schema, "cell");
  if (!cells) fail("cell", "is missing");
  auto result = std::make_shared<CellList>();
  result->reserve(cells->size());
  for (const Value& cell : *cells) {
    Value cfg = Value::map();
    // Flattens the cfg element: each child's name becomes a key with the text of its first
    // element, unconverted. A cell without cfg throws.
    for (const auto& [name, value] : entries(required(cell, "cfg"))) {
      if (isBlankText(name, value)) continue;
      // Blank text was skipped just above, so what fails here is an attribute of cfg or real text
      // between its elements.
      if (!value.isArray()) fail(name, "must be an element of the cell's cfg");
      if (cfg.has(name) || value.asArray().empty()) continue;
      cfg.set(name, value.asArray().front()["nodeValue"]);
    }
    // A missing coordinate is read as 0 before the shift, so on an old board it ends up as -1. The
    // shift comes before the fraction is cut off.
    auto coordinate = [&cell, shift](std::string_view name) {
      const Value* found = element(cell, name);
      return truncated(readNumber(found ? valueOf(*found, name) : Value(), name) - shift);
    };
    const std::int32_t posX = coordinate("posX");
    const std::int32_t posY = coordinate("posY");
    result->push_back(std::make_shared<FieldCellDataSource>(posX, posY, std::move(cfg)));
  }
  return result;
}

// --- cameras ---

std::shared_ptr<CamerasDataSource> DataSourcesXMLParser::parseCamerasData(const Value& data) {
  const Value* cameras = element(data, "cameras");
  const ValueArray* items = cameras ? elements(*cameras, "camera") : nullptr;
  // Without a single camera the default object is returned and the attributes of the cameras
  // element, such as its mode, are not read. Past this line cameras is known to be set.
  if (!items) return std::make_shared<CamerasDataSource>();

  using game::camera::CameraItem;
  using game::camera::CameraRequirement;
  CamerasDataSource::CameraList list;
  for (const Value& item : *items) {
    auto camera = std::make_shared<CameraItem>(readInteger(attribute(item, "posX"), "posX"),
                                               readInteger(attribute(item, "posY"), "posY"));
    // The goal and its two flags come in separately because they sit in different places: for a
    // single requirement the flags are on the camera, in a list they are on the entry around each
    // requirement.
    auto goal = [](const Value& requirement, const Value& flags) {
      auto result = std::make_shared<CameraRequirement>(parseRequirement(requirement));
      result->activeRequirement(readFlag(attribute(flags, "activeRequirement"), "activeRequirement"));
      result->checkFeasibility(readFlag(attribute(flags, "checkFeasibility"), "checkFeasibility"));
      return result;
    };
    // The single form wins; if it is there, a list of requirements on the same camera is not read.
    if (const Value* requirement = element(item, "requirement")) {
      camera->requirements(
          std::make_shared<CameraItem::RequirementList>(CameraItem::RequirementList{goal(*requirement, item)}));
    } else if (const Value* requirements = element(item, "requirements")) {
      // Inside this block the name entries hides the helper function of that name. A list element
      // without entries leaves the camera's requirements untouched rather than setting an empty
      // list.
      if (const ValueArray* entries = elements(*requirements, "camera_requirement")) {
        auto goals = std::make_shared<CameraItem::RequirementList>();
        for (const Value& entry : *entries) goals->push_back(goal(required(entry, "requirement"), entry));
        camera->requirements(std::move(goals));
      }
    }
    const auto triggerMode = readText(attribute(item, "triggerMode"), "triggerMode");
    // The default covers a missing attribute only; other text, even empty, is handed over without
    // a check.
    camera->triggerMode(triggerMode.value_or(CameraItem::TRIGGER_MODE_AND));
    camera->destroyBlockers(readFlag(attribute(item, "destroyBlockers"), "destroyBlockers"));
    camera->ghostPeriod(readInteger(attribute(item, "ghostPeriod"), "ghostPeriod"));
    camera->ghostOnFieldCount(readInteger(attribute(item, "ghostOnFieldCount"), "ghostOnFieldCount"));

    const std::int32_t id = readInteger(attribute(item, "id"), "id");
    // The id becomes an index into the list, so it must be bounded before the cast and the resize.
    // A negative id would turn into a huge index, and a very large one would ask for that many
    // slots. A missing id reads as 0.
    if (id < 0 || id > MAX_CAMERA_ID) fail("id", "is out of range");
    const auto index = static_cast<std::size_t>(id);
    // Ids may come in any order and with gaps. Cameras 0 and 3 give a list of four whose places 1
    // and 2 hold null, so code that walks the list has to expect null.
    if (list.size() <= index) list.resize(index + 1);
    // With a repeated id the later camera replaces the earlier one.
    list[index] = std::move(camera);
  }

  const Value& mode = attribute(*cameras, "mode");
  const auto manual = readText(attribute(*cameras, "manualPreview"), "manualPreview");
  // An absent mode gets the default, but an empty one is kept. Dereferencing the text is valid
  // because readText has no value for None alone. An absent or empty manual preview becomes null
  // instead of being parsed.
  return std::make_shared<CamerasDataSource>(
      mode.isNone() ? std::string(CamerasDataSource::DEFAULT_MODE) : *readText(mode, "mode"),
      readFlag(attribute(*cameras, "levelPreview"), "levelPreview"),
      manual && !manual->empty() ? parseCameraManualPreview(*manual) : nullptr, std::move(list));
}

// Cuts the text at each semicolon and each piece at its first colon: "3:4;5" gives (3, 4) and (5,
// 0). There is one position for every piece, so empty text gives a single (0, 0) and a trailing
// semicolon adds one; the caller therefore does not pass empty text.
std::shared_ptr<DataSourcesXMLParser::PositionList> DataSourcesXMLParser::parseCameraManualPreview(
    std::string_view encodedString) {
  auto result = std::make_shared<PositionList>();
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = encodedString.find(';', start);
    // For the last piece npos goes in as the length, which makes substr take everything that is
    // left.
    const std::string_view piece =
        encodedString.substr(start, end == std::string_view::npos ? end : end - start);
    const std::size_t colon = piece.find(':');
    const std::int32_t column = leadingInteger(piece.substr(0, colon));
    const std::int32_t row = colon == std::string_view::npos ? 0 : leadingInteger(piece.substr(colon + 1));
    result->push_back(std::make_shared<game::data::Position>(column, row));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return result;
}

// --- balance ---

std::shared_ptr<BalanceDataSource> DataSourcesXMLParser::parseBalanceData(const Value& data) {
  // Looked up as optional because a nested balance of the special arrows has no board. Only the
  // drop stones need to know the format.
  const Value* schema = element(data, "schema");
  const bool oldFormat = schema && isOldFormat(*schema);
  const Value& balance = required(data, "balance");
  auto result = std::make_shared<BalanceDataSource>();
  // Section names that match none of the branches are ignored. The section methods get the whole
  // balance rather than the value, since they look their element up by name and check its form
  // themselves.
  for (const auto& [name, value] : entries(balance)) {
    if (name == ALLOW_SIMPLIFICATION) {
      result->allowSimplification = readFlag(valueOf(required(balance, name), name), name);
    } else if (name == SPECIAL_ARROWS) {
      // Each child is a complete balance of its own and is read by calling this method again, so
      // it can in turn contain special arrows.
      for (const auto& [key, arrow] : entries(required(balance, name))) {
        if (isBlankText(key, arrow)) continue;
        if (!arrow.isArray()) fail(key, "must be an element of the special arrows");
        // The first balance for a key stays, and an empty array adds no key.
        if (arrow.asArray().empty() || result->specialArrows.count(key)) continue;
        // A nested balance reads as a description of its own, never of the old format.
        result->specialArrows[key] = parseBalanceData(Value::map({{"balance", Value::array({arrow.asArray()[0]})}}));
      }
    } else if (name == STONES) {
      result->stones = parseStonesBalanceData(balance);
    } else if (name == STONES_ON_CAMERAS) {
      result->stonesOnCameras = parseStonesOnCamerasBalanceData(balance);
    } else if (name == RUNES) {
      result->runes = parseRunesBalanceData(balance);
    } else if (name == DROP_STONES) {
      result->dropStones = parseDropStonesBalanceData(balance, oldFormat);
    } else if (name == EASES) {
      result->eases = parseEasesBalanceData(balance);
    }
  }
  return result;
}

// Unlike the other sections, which use the first element of their name, every repeated element
// here is a group of its own.
std::shared_ptr<DataSourcesXMLParser::StonesOnCameras> DataSourcesXMLParser::parseStonesOnCamerasBalanceData(
    const Value& balance) {
  const ValueArray* groups = elements(balance, STONES_ON_CAMERAS);
  if (!groups) return nullptr;
  auto result = std::make_shared<StonesOnCameras>();
  for (const Value& group : *groups) {
    auto onCamera = std::make_shared<BalanceStonesOnCameraDataSource>();
    onCamera->cameraPosX = readInteger(attribute(group, "cameraPosX"), "cameraPosX");
    onCamera->cameraPosY = readInteger(attribute(group, "cameraPosY"), "cameraPosY");
    // A group is shaped like a small balance with its own stones element, so the same method reads
    // it and throws if that element is missing.
    onCamera->stones = parseStonesBalanceData(group);
    result->push_back(std::move(onCamera));
  }
  return result;
}

// The children of this element are told apart by name alone: stone kinds become entries, a few
// fixed names are settings, and the rest throws.
std::shared_ptr<BalanceStonesDataSource> DataSourcesXMLParser::parseStonesBalanceData(const Value& balance) {
  auto result = std::make_shared<BalanceStonesDataSource>();
  const Value& stones = required(balance, STONES);
  for (const auto& [name, value] : entries(stones)) {
    if (isBlankText(name, value)) continue;
    // A name whose lookup gives EMPTY is taken for a setting, so this kind cannot be used as an
    // entry.
    if (game::StoneType::getStoneType(std::string_view(name)) != game::StoneType::EMPTY) {
      // A kind may be repeated, and each element becomes a separate entry.
      for (const Value& entry : *elements(stones, name)) result->children.push_back(getParsedStoneObject(name, entry));
    } else if (name == "weighted") {
      result->weighted = readFlag(scalar(value, name), name);
    } else if (name == "fallingUniqueStones") {
      result->fallingUniqueStones = readFlag(scalar(value, name), name);
    } else if (name == "fallingStart") {
      result->fallingStart = readFlag(scalar(value, name), name);
    } else if (name == "random") {
      // Read leniently and rounded with ties to even: 12.5 becomes 12 and text without a leading
      // number becomes 0.
      result->random = roundedHalfEven(parseNumber(value, name));
    } else if (name == "uniqueStonePercent") {
      result->uniqueStonePercent = roundedHalfEven(parseNumber(value, name));
    } else {
      // Unknown names stop the parse here, whereas an unknown attribute on a single stone entry is
      // merely logged.
      fail(name, "is no stone kind nor setting of a stone group");
    }
  }
  // Sorted once, after the last entry has been added, since the entries were appended in the order
  // of the description.
  result->sortChildren();
  return result;
}

// The kind comes from param, the element's name, and the attributes fill the other fields. The
// branches depend on their order: flags first, then the names with special forms, and last the
// general conversion from a number.
std::shared_ptr<ParsedStoneDataSource> DataSourcesXMLParser::getParsedStoneObject(const std::string& param,
                                                                                  const Value& sourceItem) {
  auto result = std::make_shared<ParsedStoneDataSource>();
  ParsedStoneDataSource& entry = *result;
  entry.type = game::StoneType::getStoneType(std::string_view(param));
  // Remembers that the entry gave onStart as a flag, so the default at the end does not overwrite
  // it.
  bool onStartGiven = false;
  for (const auto& [name, value] : entries(sourceItem)) {
    const StoneField field = stoneField(entry, name);
    if (value.isBool() && field.kind != StoneField::NONE) {
      // A flag on a known field of another kind throws, as with true for "period" or "effect". A
      // flag with an unknown name does not get here and is logged below.
      if (field.kind != StoneField::FLAG) fail(name, "is no flag");
      *field.flag = value.asBool();
      onStartGiven = onStartGiven || name == "onStart";
    } else if (name == "effect") {
      const auto effect = readText(value, name);
      entry.setEffectById(effect ? std::optional<std::string_view>(*effect) : std::nullopt);
    } else if (name == "rndColors") {
      entry.rndColors = readText(value, name).value_or("");
    } else if (name == "minMaxAllField") {
      // Must come before the general branch, which would read text as a number. Here a Number
      // counts as true unless it is 0 or NaN, and a String counts as true unless it is empty.
      const Value& flag = scalar(value, name);
      entry.minMaxAllField = flag.isNumber() ? flag.asNumber() != 0 && !std::isnan(flag.asNumber())
                                             : !flag.asString().empty();
    } else if (name == "minMaxOnCameras") {
      // Created only when the entry names cameras, so otherwise the field keeps its initial value.
      // Each repeated element gives one set of limits, with 0 for attributes it leaves out.
      entry.minMaxOnCameras = std::make_shared<ParsedStoneDataSource::MinMaxList>();
      for (const Value& item : *elements(sourceItem, name)) {
        auto minMax = std::make_shared<ParsedMinMaxOnCameraDataSource>();
        minMax->cameraPosX = readInteger(attribute(item, "cameraPosX"), "cameraPosX");
        minMax->cameraPosY = readInteger(attribute(item, "cameraPosY"), "cameraPosY");
        minMax->minimum = readInteger(attribute(item, "minimum"), "minimum");
        minMax->onField = readInteger(attribute(item, "onField"), "onField");
        entry.minMaxOnCameras->push_back(std::move(minMax));
      }
    } else if (field.kind == StoneField::NONE) {
      // An unknown name does not stop the level from loading. Text inside the entry also ends up
      // here, since "nodeValue" is no field.
      Cc::log("ERROR: Data not have Field -> " + name);
    } else if (field.kind == StoneField::OTHER) {
      // "type" is the one name that can arrive here; the other fields of this sort have been dealt
      // with above.
      fail(name, "cannot be set from a number");
    } else {
      // One lenient number serves three targets: a percent keeps its fraction, an integer field is
      // rounded with ties to even, so 6.5 becomes 6, and a flag is true for anything but 0.
      const double number = parseNumber(value, name);
      if (field.kind == StoneField::NUMBER) *field.number = number;
      else if (field.kind == StoneField::INTEGER) *field.integer = roundedHalfEven(number);
      else *field.flag = number != 0 && !std::isnan(number);
    }
  }
  // Regular colours start on the board unless the entry says otherwise.
  if (!onStartGiven) entry.onStart = entry.type->regular;
  return result;
}

// Uses the first element of the name, so a repeated rune counts once, unlike repeated stones in a
// stone group.
std::shared_ptr<ParsedStoneDataSource> DataSourcesXMLParser::getParsedRuneObject(const std::string& name,
                                                                                 const Value& sourceItems) {
  return getParsedStoneObject(name, required(sourceItems, name));
}

std::shared_ptr<BalanceRunesDataSource> DataSourcesXMLParser::parseRunesBalanceData(const Value& balance) {
  auto result = std::make_shared<BalanceRunesDataSource>();
  const Value& runes = required(balance, RUNES);
  // Stays without a value when the level gives no move count, which switches off the sharing
  // below. A given 0 is a different case and still shares.
  std::optional<std::int32_t> moveCount;
  for (const auto& [name, value] : entries(runes)) {
    if (isBlankText(name, value)) continue;
    // Only kinds marked as runes become children. Another stone kind goes on to the settings and
    // throws there, either as an element or as an unknown name.
    if (game::StoneType::getStoneType(std::string_view(name))->rune) {
      result->children.push_back(getParsedRuneObject(name, runes));
      continue;
    }
    const auto text = readText(value, name);
    if (name == "moveCount") {
      moveCount = text && !text->empty() ? leadingInteger(*text) : 0;
    } else if (name == "runeOnField") {
      result->runeOnField = roundedHalfEven(text && !text->empty() ? leadingNumber(*text).value_or(0) : 0);
    } else {
      fail(name, "is no rune kind nor setting of the runes");
    }
  }
  // Waits until the loop is done because the move count and the number of runes on the board may
  // stand before or after the runes themselves.
  if (moveCount && !result->children.empty()) {
    // Runes with a move count drop periodically and share the runes on the
    // board by their counts, in the order the level names them.
    double sum = 0;
    for (const auto& rune : result->children) sum += rune->count;
    double rest = result->runeOnField;
    for (const auto& rune : result->children) {
      rune->isPeriod = true;
      // A move count of 0, which also results from empty text, is replaced by a period of 9999.
      rune->period = *moveCount == 0 ? 9999 : *moveCount;
      // With 3 runes on the board and two kinds of count 1, each share is 1.5, rounded up to 2.
      // The first kind takes 2, the second is cut to the 1 that is left. The test for 0 avoids a
      // division by zero when no kind has a count.
      double share = sum == 0 ? 0 : roundedHalfUp(static_cast<double>(result->runeOnField) * rune->count / sum);
      if (share > rest) share = rest;
      // Each kind gets at least 1 even when nothing is left, so the values can add up to more than
      // runeOnField: with 1 rune and two kinds of count 1, both get 1.
      rune->onField = std::max(clampToInt(share), 1);
      rest -= share;
    }
  }
  // Has to follow the sharing, because who gets the rounded-up share depends on the order in the
  // level.
  result->sortChildren();
  return result;
}

// The format flag is handed down rather than looked up, since the balance element does not contain
// the board that decides it.
std::shared_ptr<BalanceDropStonesDataSource> DataSourcesXMLParser::parseDropStonesBalanceData(const Value& balance,
                                                                                            bool oldFormat) {
  auto result = std::make_shared<BalanceDropStonesDataSource>();
  const Value& dropStones = required(balance, DROP_STONES);
  for (const auto& [name, value] : entries(dropStones)) {
    if (isBlankText(name, value)) continue;
    // Nothing but line elements is accepted; a misspelled name throws instead of silently losing
    // its stones.
    if (name != "line" || !value.isArray()) fail(name, "does not belong in the drop stones");
    for (const Value& line : value.asArray()) result->children.push_back(getParsedDropStones(line, oldFormat));
  }
  return result;
}

// Reads a drop line in either of two forms: a "list" attribute with names separated by commas, or
// one child element per stone with its own order and effect.
std::shared_ptr<DropStonesDataSource> DataSourcesXMLParser::getParsedDropStones(const Value& data, bool oldFormat) {
  const Value& list = data["list"];
  std::shared_ptr<DropStonesDataSource> result;
  // An attribute is a plain value and an element is an array, so this test picks the form. An
  // element named list belongs to the second form and is treated as a stone name there.
  if (!list.isNone() && !list.isArray()) {
    const double shift = oldFormat ? 1 : 0;
    // In the list form an old-format position is moved from 1-based to 0-based, so 1 becomes 0. A
    // position left out counts as 0 before the shift.
    result = std::make_shared<DropStonesDataSource>(truncated(readNumber(attribute(data, "posX"), "posX") - shift),
                                                    truncated(readNumber(attribute(data, "posY"), "posY") - shift));
    const std::string text = readText(list, "list").value_or("");
    std::size_t start = 0;
    // The place in the text is the order: "a,b" gives a with 0 and b with 1. Empty text still
    // gives one item, with an empty name.
    for (int order = 0;; ++order) {
      const std::size_t comma = text.find(',', start);
      result->list.push_back(std::make_shared<DropStoneItem>(
          text.substr(start, comma == std::string::npos ? comma : comma - start), order));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  } else {
    // Starts at 0, 0 because the positions turn up among the other entries of the line, in
    // whatever order these are walked. They are used as written, without a shift.
    result = std::make_shared<DropStonesDataSource>(0, 0);
    for (const auto& [name, value] : entries(data)) {
      if (isBlankText(name, value)) continue;
      if (name == "posX") {
        result->posX = truncated(readNumber(scalar(value, name), name));
      } else if (name == "posY") {
        result->posY = truncated(readNumber(scalar(value, name), name));
      } else if (value.isArray()) {
        for (const Value& stone : value.asArray()) {
          // The element's name is the stone and its attribute the place in the line; a missing
          // order counts as 0. An absent effect stays without a value instead of becoming empty
          // text.
          auto item = std::make_shared<DropStoneItem>(name, truncated(readNumber(attribute(stone, "order"), "order")));
          item->effect = readText(attribute(stone, "effect"), "effect");
          result->list.push_back(std::move(item));
        }
      } else {
        fail(name, "does not belong on a drop line");
      }
    }
  }
  // Needed above all for the second form, where stones are collected name by name and not by their
  // order.
  result->sortList();
  return result;
}

DataSourcesXMLParser::EaseList DataSourcesXMLParser::parseEasesBalanceData(const Value& balance) {
  EaseList result;
  const Value& eases = required(balance, EASES);
  for (const auto& [name, value] : entries(eases)) {
    // Names that are not in TYPES_EASE are skipped without an error, which also takes care of the
    // blank text between elements.
    for (const std::string_view type : domain::EaseData::TYPES_EASE) {
      if (name == type) {
        // Goes back to the parent by name to get the first element; further ones of the same name
        // are not used.
        result.push_back(parseEase(name, required(eases, name)));
        break;
      }
    }
  }
  return result;
}

// Reads the attributes leniently, so a missing or unreadable number is 0 and missing text is
// empty; "ai" has a default of its own.
std::shared_ptr<domain::EaseData> DataSourcesXMLParser::parseEase(const std::string& key, const Value& ease) {
  const auto aiText = readText(attribute(ease, "ai"), "ai");
  // The default of 100 applies when the attribute is absent or empty. A written "0" stays 0, and
  // so does text without leading digits.
  const std::int32_t ai = aiText && !aiText->empty() ? leadingInteger(*aiText) : 100;
  return std::make_shared<domain::EaseData>(
      key, parseInteger(attribute(ease, "r"), "r"), parseInteger(attribute(ease, "c1"), "c1"),
      parseInteger(attribute(ease, "c2"), "c2"), readText(attribute(ease, "t1"), "t1").value_or(""),
      readText(attribute(ease, "t2"), "t2").value_or(""), parseInteger(attribute(ease, "sm"), "sm"), ai);
}

}  // namespace vantrel
