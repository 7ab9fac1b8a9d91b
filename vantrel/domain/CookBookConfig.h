/*
 * Declares a recipe record and the page-ordered list that owns such records. Recipes are filled by
 * parse from one map each, while the config object handles the array and the ordering.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::domain {

// One recipe of the cook book, unlocked by a level.
class CookBookRecipeItem : public foundation::Object {
 public:
  virtual void parse(const foundation::Value& data);
  // Check this before using the icon paths: with an empty icon they still return a path, such as
  // "cookbook/_small.png".
  bool hasIcon() const { return !_icon.empty(); }
  // An icon "cake" gives "cookbook/cake_small.png"; the stored value carries neither folder nor
  // extension.
  std::string iconSmallUrl() const { return "cookbook/" + _icon + "_small.png"; }
  std::string iconDisabledUrl() const { return "cookbook/" + _icon + "_disabled.png"; }
  std::string iconLargeUrl() const { return "cookbook/" + _icon + "_large.png"; }

  std::int32_t level = 0;
  std::int32_t page = 0;
  std::string name;
  std::string ingredients;
  std::string recipe;
  std::string youtubeUrl;
  std::string shareImageUurl;

 private:
  std::string _icon;
};

using CookBookRecipeItemPtr = std::shared_ptr<CookBookRecipeItem>;

// The cook book of the configuration's "cookbook", by page.
class CookBookConfig : public foundation::Object {
 public:
  explicit CookBookConfig(const foundation::Value& data = foundation::Value());

  void parseData(const foundation::Value& data);
  // Negative, zero or positive in the usual comparator manner; level plays no part.
  static int recipeSorter(const CookBookRecipeItemPtr& a, const CookBookRecipeItemPtr& b);
  CookBookRecipeItemPtr findByPage(std::int32_t page) const;
  const std::vector<CookBookRecipeItemPtr>& listData() const { return _listData; }
  // The lowest level of any recipe, found by a scan because the list is ordered by page.
  std::int32_t firstRecipeLevel() const;
  void createFakeData();

 private:
  void sort();
  std::vector<CookBookRecipeItemPtr> _listData;
};

}  // namespace vantrel::domain
