#pragma once
#include <optional>
#include <string>

namespace vantrel::game {
class StoneType;
}

namespace vantrel::game::stoneGenerators {

// One listed stone of a drop cell; never changes once made.
class StoneListGeneratorData {
 public:
  StoneListGeneratorData(const StoneType* stoneType, int level, std::optional<std::string> effectName, bool isMark)
      : _stoneType(stoneType), _level(level), _effectName(std::move(effectName)), _isMark(isMark) {}

  // May be RANDOM: the colour is decided when the stone falls.
  const StoneType* stoneType() const { return _stoneType; }
  int level() const { return _level; }
  const std::optional<std::string>& effectName() const { return _effectName; }
  bool isMark() const { return _isMark; }

 private:
  const StoneType* _stoneType;
  int _level;
  std::optional<std::string> _effectName;
  bool _isMark;
};

}  // namespace vantrel::game::stoneGenerators
