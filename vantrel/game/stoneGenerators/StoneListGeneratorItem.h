#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Object.h"
#include "vantrel/game/stoneGenerators/StoneListGeneratorData.h"

namespace vantrel::dataSourcesObjs {
class DropStoneItem;
}

namespace vantrel::game::stoneGenerators {

// What is left of one cell's drop list, taken from the front.
class StoneListGeneratorItem final : public foundation::Object {
 public:
  // Between a kind id and its level in a listed type: "plate_l3".
  static constexpr const char* SEPARATOR = "_l";

  explicit StoneListGeneratorItem(const std::vector<std::shared_ptr<dataSourcesObjs::DropStoneItem>>& list);
  ~StoneListGeneratorItem() override;

  // The listed effect id as the effect lookup takes it.
  static std::optional<std::string_view> effectId(const std::optional<std::string>& name);

  std::deque<StoneListGeneratorData>& listData() { return _listData; }
  const std::deque<StoneListGeneratorData>& listData() const { return _listData; }

 private:
  std::deque<StoneListGeneratorData> _listData;
};

}  // namespace vantrel::game::stoneGenerators
