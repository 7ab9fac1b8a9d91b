/*
 * Orders mixed items first by which variant alternative they hold, and by name only when both hold
 * the same one.
 */
#include "vantrel/misc/sort/ChestDataSorter.h"

#include <string>
#include <string_view>

#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::misc::sort {

namespace {

int byName(std::string_view a, std::string_view b) { return a.compare(b) <= 0 ? -1 : 1; }

std::string textOf(const ChestDataSorter::Item& item) {
  if (const auto* type = std::get_if<const game::StoneType*>(&item)) return std::string((*type)->name());
  if (const auto* effect = std::get_if<const game::StoneEffect*>(&item)) return std::string((*effect)->name());
  return std::get<foundation::Value>(item).toString();
}

}  // namespace

int ChestDataSorter::compare(const Item& a, const Item& b) {
  // get_if gives null for another alternative, so each pointer doubles as a type test.
  const auto* typeA = std::get_if<const game::StoneType*>(&a);
  const auto* typeB = std::get_if<const game::StoneType*>(&b);
  if (typeA && typeB) return byName((*typeA)->name(), (*typeB)->name());
  const auto* effectA = std::get_if<const game::StoneEffect*>(&a);
  const auto* effectB = std::get_if<const game::StoneEffect*>(&b);
  if (effectA && effectB) return byName((*effectA)->name(), (*effectB)->name());
  // From here on the items differ in group or are both plain values. Kinds must be tested before
  // effects: otherwise an effect compared with a kind would return 1 and land after it.
  if (typeA) return 1;
  if (typeB) return -1;
  if (effectA) return 1;
  if (effectB) return -1;
  // Two plain values compare as text, so "10" comes before "9".
  return byName(textOf(a), textOf(b));
}

}  // namespace vantrel::misc::sort
