#pragma once
#include <utility>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::game {
class StoneEffect;
class StoneType;
}  // namespace vantrel::game

namespace vantrel::game::stonesComponents {

// The colours of a flower stone, one per flower level.
class FlowerColorsData : public foundation::Object {
 public:
  // Parses the flower map when one is given.
  explicit FlowerColorsData(const foundation::Value& data = foundation::Value());
  ~FlowerColorsData() override;

  // Flower effect to its default description {"stoneTypes": [...]}: one
  // "random_type" per level. Fresh maps on every call, so callers may keep
  // or change them.
  static std::vector<std::pair<const StoneEffect*, foundation::Value>> DEFAUULS();

  // "id", "stoneTypes" (kind ids; an unknown id gives EMPTY).
  virtual void parse(const foundation::Value& data);

  bool created = false;
  int id = 0;
  std::vector<const StoneType*> stoneTypes;
};

}  // namespace vantrel::game::stonesComponents
