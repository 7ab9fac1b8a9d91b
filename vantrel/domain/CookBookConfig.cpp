/*
 * Builds the list of cook book recipes from a configuration array and answers lookups by page and
 * level. The constructor parses first and then sorts by page, so findByPage and listData see page
 * order. Recipes are held by shared pointer, so callers get the same objects the list holds.
 */
#include "vantrel/domain/CookBookConfig.h"

#include <algorithm>
#include <limits>

#include "vantrel/domain/ConfigValues.h"

namespace vantrel::domain {

void CookBookRecipeItem::parse(const foundation::Value& data) {
  // Level and page may come as numbers or as text, so 7 and "7" both give 7; anything else gives
  // 0.
  level = ConfigValues::integerOrText(data, "level");
  page = ConfigValues::integerOrText(data, "page");
  name = ConfigValues::text(data, "name");
  ingredients = ConfigValues::text(data, "ingredients");
  recipe = ConfigValues::text(data, "recipe");
  youtubeUrl = ConfigValues::text(data, "youtubeUrl");
  shareImageUurl = ConfigValues::text(data, "shareImageUrl");
  _icon = ConfigValues::text(data, "iconUrl");
}

CookBookConfig::CookBookConfig(const foundation::Value& data) {
  parseData(data);
  sort();
}

// Appends to the list without clearing it, and skips entries that are not maps.
void CookBookConfig::parseData(const foundation::Value& data) {
  if (!data.isArray()) return;
  for (const foundation::Value& entry : data.asArray()) {
    if (!entry.isMap()) continue;
    auto item = std::make_shared<CookBookRecipeItem>();
    item->parse(entry);
    _listData.push_back(item);
  }
}

// Compares instead of subtracting, since the difference of two extreme 32-bit pages could
// overflow.
int CookBookConfig::recipeSorter(const CookBookRecipeItemPtr& a, const CookBookRecipeItemPtr& b) {
  return a->page > b->page ? 1 : a->page < b->page ? -1 : 0;
}

void CookBookConfig::sort() {
  // Stable, so recipes of one page keep the configuration's order.
  std::stable_sort(_listData.begin(), _listData.end(),
                   [](const CookBookRecipeItemPtr& a, const CookBookRecipeItemPtr& b) { return recipeSorter(a, b) < 0; });
}

// Returns the first match in list order when several recipes share a page, and null when none has
// it.
CookBookRecipeItemPtr CookBookConfig::findByPage(std::int32_t page) const {
  for (const auto& item : _listData)
    if (item->page == page) return item;
  return nullptr;
}

// An empty book gives the largest 32-bit value, so no ordinary level reaches it.
std::int32_t CookBookConfig::firstRecipeLevel() const {
  std::int32_t first = std::numeric_limits<std::int32_t>::max();
  for (const auto& item : _listData) first = std::min(first, item->level);
  return first;
}

// Appends 30 placeholder recipes whose levels and pages count from 1 but whose texts count from 0:
// the first has page 1 and "name_0".
void CookBookConfig::createFakeData() {
  for (int i = 0; i < 30; ++i) {
    auto item = std::make_shared<CookBookRecipeItem>();
    item->level = i + 1;
    item->page = i + 1;
    item->name = "name_" + std::to_string(i);
    item->recipe = "recipe_" + std::to_string(i);
    item->ingredients = "ingredients_" + std::to_string(i);
    _listData.push_back(item);
  }
}

}  // namespace vantrel::domain
