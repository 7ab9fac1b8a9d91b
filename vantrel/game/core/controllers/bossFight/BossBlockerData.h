#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::game {
class StoneEffect;
class StoneType;
}  // namespace vantrel::game
namespace vantrel::game::selector {
class IStoneSelector;
}

namespace vantrel::game::core::controllers::bossFight {

// The stone settings a boss blocker applies; an engaged optional is a set
// setting. The stone kind counts as set when it is not none. The effect may
// be set to none: an empty effect (plates take that).
class BossBlockerDataParams {
 public:
  explicit BossBlockerDataParams(const StoneType* stoneType = nullptr) : stoneType(stoneType) {}

  bool isSet_netLevel() const { return net.has_value(); }
  bool isSet_amberLevel() const { return amber.has_value(); }
  bool isSet_sandLevel() const { return sand.has_value(); }
  bool isSet_inkLevel() const { return ink.has_value(); }
  bool isSet_inkElementLevel() const { return inkElement.has_value(); }
  bool isSet_level() const { return level.has_value(); }
  bool isSet_setIceLevel() const { return ice.has_value(); }
  bool isSet_mark() const { return mark.has_value(); }
  bool isSet_regularOnly() const { return regularOnly.has_value(); }
  bool isSet_effect() const { return effect.has_value(); }
  bool isSet_stoneType() const { return stoneType && *stoneType; }

  int netLevel() const { return net.value_or(0); }
  int amberLevel() const { return amber.value_or(0); }
  int sandLevel() const { return sand.value_or(0); }
  int inkLevel() const { return ink.value_or(0); }
  int inkElementLevel() const { return inkElement.value_or(0); }
  int getLevel() const { return level.value_or(0); }
  int setIceLevel() const { return ice.value_or(0); }
  bool getMark() const { return mark.value_or(false); }
  bool getRegularOnly() const { return regularOnly.value_or(false); }
  const StoneEffect* getEffect() const { return effect.value_or(nullptr); }
  const StoneType* getStoneType() const { return stoneType.value_or(nullptr); }

  void netLevel(int v) { net = v; }
  void amberLevel(int v) { amber = v; }
  void sandLevel(int v) { sand = v; }
  void inkLevel(int v) { ink = v; }
  void inkElementLevel(int v) { inkElement = v; }
  void setLevel(int v) { level = v; }
  void setIceLevel(int v) { ice = v; }
  void setMark(bool v) { mark = v; }
  void setRegularOnly(bool v) { regularOnly = v; }
  void setEffect(const StoneEffect* v) { effect = v; }
  void setStoneType(const StoneType* v) { stoneType = v; }

  std::optional<const StoneType*> stoneType;
  std::optional<const StoneEffect*> effect;
  std::optional<int> net;
  std::optional<int> amber;
  std::optional<int> sand;
  std::optional<int> ink;
  std::optional<int> inkElement;
  std::optional<int> level;
  std::optional<int> ice;
  std::optional<bool> mark;
  std::optional<bool> regularOnly;
};

// One blocker kind the boss throws: what it counts as, the settings it puts
// on stones, where it may land and which mechanics must recount after it.
class BossBlockerData : public foundation::Object {
 public:
  using SelectorList = std::vector<std::shared_ptr<selector::IStoneSelector>>;

  BossBlockerData();
  BossBlockerData(int id, std::string typeFill, std::string label);
  ~BossBlockerData() override;

  int id = 0;
  std::string typeFill;
  std::string label;
  // Null: nothing is thrown.
  std::shared_ptr<BossBlockerDataParams> params;
  // Null: the spawner's default selectors.
  std::shared_ptr<SelectorList> selectors;
  bool skipGoal = false;
  bool updatePoster = false;
  bool updateMechanics = false;
  bool updateWater = false;
  bool updateInkElement = false;
};

// The kinds, one class per row family of the table.
class BossBlockerDataNone : public BossBlockerData {
 public:
  explicit BossBlockerDataNone(int id);
};
class BossBlockerDataNet : public BossBlockerData {
 public:
  BossBlockerDataNet(int id, int level);
};
class BossBlockerDataEmptyNet : public BossBlockerData {
 public:
  BossBlockerDataEmptyNet(int id, int level);
};
class BossBlockerDataPlate : public BossBlockerData {
 public:
  BossBlockerDataPlate(int id, int level);
};
class BossBlockerDataSwirl : public BossBlockerData {
 public:
  BossBlockerDataSwirl(int id, int level);
};
class BossBlockerDataAmber : public BossBlockerData {
 public:
  BossBlockerDataAmber(int id, int level);
};
class BossBlockerDataWater : public BossBlockerData {
 public:
  BossBlockerDataWater(int id, int level);
};
class BossBlockerDataIce : public BossBlockerData {
 public:
  BossBlockerDataIce(int id, int level);
};
class BossBlockerDataSand : public BossBlockerData {
 public:
  BossBlockerDataSand(int id, int level);
};
class BossBlockerDataInkwell : public BossBlockerData {
 public:
  BossBlockerDataInkwell(int id, int level);
};
class BossBlockerDataInkElementCell : public BossBlockerData {
 public:
  BossBlockerDataInkElementCell(int id, int level);
};
class BossBlockerDataInkElementStone : public BossBlockerData {
 public:
  BossBlockerDataInkElementStone(int id, int level);
};
class BossBlockerDataFlower : public BossBlockerData {
 public:
  BossBlockerDataFlower(int id, int level);
};

// The table of the kinds a boss can throw, in the editor's order.
class BossBlockerConfig {
 public:
  using List = std::vector<std::shared_ptr<BossBlockerData>>;
  static const List& BLOCKERS();
  // The first row with the id; null when none has it.
  static std::shared_ptr<BossBlockerData> findDataById(int id);
};

}  // namespace vantrel::game::core::controllers::bossFight
