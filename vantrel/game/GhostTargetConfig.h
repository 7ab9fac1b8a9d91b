#pragma once
#include <optional>
#include <string>
#include <vector>

namespace vantrel::game {

class GameCell;
class GameStone;
class StoneEffect;
class StoneType;

// The fixed catalogue of what ghosts may prefer to settle on. Entries are
// static and compared by address.
class GhostTargetConfig {
 public:
  using EffectList = std::vector<const StoneEffect*>;

  GhostTargetConfig(int id, bool active, std::string label, const StoneType* stoneType,
                    std::optional<EffectList> stoneEffects, bool stoneMark, int cellPuddle, int cellIceLevel,
                    int cellCellColor, int cellInkLevel, int cellRoadType, bool isPoster);
  GhostTargetConfig(const GhostTargetConfig&) = delete;
  GhostTargetConfig& operator=(const GhostTargetConfig&) = delete;
  virtual ~GhostTargetConfig() = default;

  // The 25 entries in catalogue order.
  static const std::vector<const GhostTargetConfig*>& LIST();
  // Null for an id the catalogue lacks.
  static const GhostTargetConfig* getByID(int id);
  // The active entries in catalogue order; the same list on every call.
  static const std::vector<const GhostTargetConfig*>& getActiveItems();

  virtual int id() const { return _id; }
  virtual bool active() const { return _active; }
  virtual const std::string& label() const { return _label; }
  // No entry carries an icon.
  virtual const void* icon() const { return nullptr; }
  virtual std::string toString() const { return _label; }
  // Answers by the first condition the entry carries, cell layers first.
  virtual bool matchCellAndStone(const GameCell& cell, const GameStone* stone) const;

  bool isMuseRoad() const { return _cellRoadType > 0; }

 private:
  int _id;
  std::string _label;
  bool _active;
  const StoneType* _stoneType;
  std::optional<EffectList> _stoneEffects;
  bool _stoneMark;
  int _cellPuddle;
  int _cellIceLevel;
  int _cellCellColor;
  int _cellInkLevel;
  int _cellRoadType;
  bool _isPoster;
};

}  // namespace vantrel::game
