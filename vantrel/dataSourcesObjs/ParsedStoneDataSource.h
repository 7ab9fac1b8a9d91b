#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::game {
class StoneEffect;
class StoneType;
}  // namespace vantrel::game

namespace vantrel::dataSourcesObjs {

class ParsedMinMaxOnCameraDataSource;

// One stone kind of a balance group, as the stone generator reads it.
class ParsedStoneDataSource : public foundation::Object {
 public:
  using MinMaxList = std::vector<std::shared_ptr<ParsedMinMaxOnCameraDataSource>>;

  ParsedStoneDataSource();
  ~ParsedStoneDataSource() override;

  // The effect of that id. An id that names no effect but reads "mark" gets
  // a new effect of its own, held by this entry; other unknown ids give NONE.
  void setEffectById(std::optional<std::string_view> id);

  // Order of a stone group: percent descending, then type id, then an entry
  // with an effect before one without, then effect id.
  static int compareStones(const std::shared_ptr<ParsedStoneDataSource>& a,
                           const std::shared_ptr<ParsedStoneDataSource>& b);
  // Order of the runes: percent descending, then type id.
  static int compareRunes(const std::shared_ptr<ParsedStoneDataSource>& a,
                          const std::shared_ptr<ParsedStoneDataSource>& b);

  const game::StoneType* type;
  // Null when the entry names none.
  const game::StoneEffect* effect = nullptr;
  double percent = 1.0;
  int period = 0;
  int minimum = 0;
  int onField = 0;
  int count = 0;
  int level = 1;
  int startFall = 1;
  bool isPeriod = false;
  bool isCollectPeriod = false;
  bool isGlobalPeriod = false;
  bool bonusStateOnly = false;
  bool displayArt = false;
  bool onStart = false;
  bool minMaxAllField = false;
  std::string rndColors;
  // Null when the entry has none.
  std::shared_ptr<MinMaxList> minMaxOnCameras;

 private:
  // Keeps a "mark" effect made for this entry alive.
  std::shared_ptr<const game::StoneEffect> _ownEffect;
};

using ParsedStoneDataSourcePtr = std::shared_ptr<ParsedStoneDataSource>;

}  // namespace vantrel::dataSourcesObjs
