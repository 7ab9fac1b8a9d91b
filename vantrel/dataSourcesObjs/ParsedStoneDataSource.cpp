/*
 * Resolves an entry's effect from its id and supplies the three-way comparisons that order stone
 * groups and runes. Both orders share the percent-then-type step, and the stone order adds the
 * effect as its last tie-break. The comparisons dereference both entries and their types
 * unchecked, so neither may be null.
 */
#include "vantrel/dataSourcesObjs/ParsedStoneDataSource.h"

#include "vantrel/dataSourcesObjs/ParsedMinMaxOnCameraDataSource.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::dataSourcesObjs {

using game::StoneEffect;

namespace {

int compareText(std::string_view a, std::string_view b) { return a < b ? -1 : (b < a ? 1 : 0); }

int comparePercentThenType(const ParsedStoneDataSource& a, const ParsedStoneDataSource& b) {
  if (a.percent > b.percent) return -1;
  if (a.percent < b.percent) return 1;
  return compareText(a.type->name(), b.type->name());
}

}  // namespace

ParsedStoneDataSource::ParsedStoneDataSource() : type(game::StoneType::EMPTY) {}

ParsedStoneDataSource::~ParsedStoneDataSource() = default;

void ParsedStoneDataSource::setEffectById(std::optional<std::string_view> id) {
  // This may free the effect that the raw pointer still refers to, so effect has to be reassigned
  // before the call returns.
  _ownEffect.reset();
  effect = StoneEffect::getEffect(id);
  if (effect == StoneEffect::NONE && id && *id == "mark") {
    _ownEffect = std::make_shared<const StoneEffect>("mark");
    effect = _ownEffect.get();
  }
}

int ParsedStoneDataSource::compareStones(const std::shared_ptr<ParsedStoneDataSource>& a,
                                         const std::shared_ptr<ParsedStoneDataSource>& b) {
  // A non-zero result settles the order: 0.5 goes before 0.25 whatever the types and effects are.
  if (const int order = comparePercentThenType(*a, *b)) return order;
  if (a->effect && !b->effect) return -1;
  if (!a->effect && b->effect) return 1;
  if (!a->effect) return 0;
  return compareText(a->effect->name(), b->effect->name());
}

int ParsedStoneDataSource::compareRunes(const std::shared_ptr<ParsedStoneDataSource>& a,
                                        const std::shared_ptr<ParsedStoneDataSource>& b) {
  return comparePercentThenType(*a, *b);
}

}  // namespace vantrel::dataSourcesObjs
