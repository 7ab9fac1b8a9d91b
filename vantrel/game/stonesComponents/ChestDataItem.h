#pragma once
#include <string>
#include <string_view>
#include <variant>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::game {
class StoneEffect;
class StoneType;
}  // namespace vantrel::game

namespace vantrel::game::stonesComponents {

// One thing a chest hands out.
class ChestDataItem : public foundation::Object {
 public:
  // What `key` resolves to: a stone kind, an effect, or the key text itself.
  using Data = std::variant<std::string, const StoneType*, const StoneEffect*>;

  // Parses the item map when one is given.
  explicit ChestDataItem(const foundation::Value& data = foundation::Value());

  virtual void setData(const std::string& key, int chance, int count, int level);
  // "key", "chance", "count", "level".
  virtual void parse(const foundation::Value& data);
  // A kind unless that is EMPTY, else an effect unless that is NONE, else the text.
  virtual Data keyToData(const std::string& key) const;
  // Stones to change on this opening: `count`, cut to what is still owed
  // when the item must spawn a total.
  virtual int getCount() const;

  std::string key;
  Data data;
  int chance = 0;
  int count = 0;
  int level = 0;
  int needCount = 0;
  int spawnedCount = 0;
};

}  // namespace vantrel::game::stonesComponents
