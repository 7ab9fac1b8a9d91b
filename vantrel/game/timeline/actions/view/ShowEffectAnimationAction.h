#pragma once
#include <string>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game::timeline::actions::view {

// A free-standing effect clip played once at a cell's centre, turned by
// `rad`, kept with the cell when the cell moves. The clip's id is a kept
// string that outlives the action (a constant's): one copied per landing
// would allocate.
class ShowEffectAnimationAction : public BaseActionView {
 public:
  ShowEffectAnimationAction(int posX, int posY, const std::string& assetId, float rad);
  ~ShowEffectAnimationAction() override;

  void execute() override;

  int posX() const { return _posX; }
  int posY() const { return _posY; }
  const std::string& assetId() const { return *_assetId; }
  float rad() const { return _rad; }

 private:
  int _posX;
  int _posY;
  const std::string* _assetId;
  float _rad;
};

}  // namespace vantrel::game::timeline::actions::view
