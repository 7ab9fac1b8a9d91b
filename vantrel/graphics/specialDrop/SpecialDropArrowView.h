#pragma once
#include <memory>
#include <string>
#include <vector>

#include "display/animation/IAnimatable.h"
#include "display/display/Sprite.h"

namespace vantrel::game {
class Direction;
class GameCell;
class GameStone;
}  // namespace vantrel::game
namespace vantrel::graphics::pools {
class ArmaturePoolObject;
}

namespace vantrel::graphics::specialDrop {

// The view of a special drop source: thumbnails of the stones it drops on an
// animated body. This base keeps the data and the clock and draws nothing;
// it owns everything it takes from the armature pool and gives it back in
// destroy.
class SpecialDropArrowView : public lumen::display::Sprite, public lumen::animation::IAnimatable {
 public:
  using StoneList = std::vector<std::shared_ptr<game::GameStone>>;
  using DirectionList = std::vector<const game::Direction*>;
  using HolderPtr = std::shared_ptr<pools::ArmaturePoolObject>;

  SpecialDropArrowView(game::GameCell* cell, StoneList gameStones, bool isPolydropArrow);
  ~SpecialDropArrowView() override;

  void advanceTime(float time) override;
  virtual void initialize();
  virtual bool isPolydropArrow() const { return _isPolydropArrow; }
  virtual const DirectionList& getPolyDirections() const { return _polyDirections; }
  // A stone has just dropped out of neighbourCell.
  virtual void actionAnimate(game::GameCell* neighbourCell, int playTimes = 1);
  virtual void destroy();
  virtual HolderPtr geteAnimationFromPool(const std::string& poolItemID);
  // The direction from the view's cell to an orthogonal neighbour, else null.
  virtual const game::Direction* getDirectionByPosistions(int neighbourX, int neighbourY) const;
  virtual std::shared_ptr<lumen::display::Sprite> createStoneItem(const game::GameStone& gameStone,
                                                                  const std::string& poolID, float stonesScale);
  virtual std::shared_ptr<lumen::display::Sprite> createAnimationSpriteWrapper(
      const std::shared_ptr<lumen::display::DisplayObject>& display, float scaleX, float scaleY);
  virtual std::shared_ptr<SpecialDropArrowView> clone();
  virtual bool inited() const { return _inited; }

  // The animation of the "dropStones" armature that pictures the stone.
  static std::string getAnimationName(const game::GameStone& gameStone);

  game::GameCell* cell() const { return _cell; }
  const StoneList& gameStones() const { return _gameStones; }
  float time() const { return _time; }
  // The turn of each thumbnail inside its slot; 0 in the base.
  virtual double thumbnailRotation() const { return 0; }
  const std::vector<HolderPtr>& borrowedFromPool() const { return _borrowedFromPool; }
  const std::vector<HolderPtr>& stoneArmatures() const { return _stoneArmatures; }
  const std::vector<HolderPtr>& registeredAnimations() const { return _registeredAnimations; }

 protected:
  StoneList _gameStones;
  bool _isPolydropArrow;
  DirectionList _polyDirections;
  std::vector<HolderPtr> _registeredAnimations;
  std::vector<HolderPtr> _stoneArmatures;
  std::vector<HolderPtr> _borrowedFromPool;
  game::GameCell* _cell;
  bool _needFixPivots = false;
  bool _inited = false;
  float _time = 0;
};

}  // namespace vantrel::graphics::specialDrop
