#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "vantrel/graphics/specialDrop/SpecialDropArrowView.h"

namespace vantrel::graphics::specialDrop {

// Draws both kinds of special drop view: the single view (a semicircle body
// behind its source with one small arrow) and the poly view (a square body
// on the cell behind its sources, one big arrow towards each).
class PolySpecialDropArrowView : public SpecialDropArrowView {
 public:
  static constexpr const char* POOL_ID_SQUARE_BODY = "squareDropBody";
  static constexpr const char* POOL_ID_SEMICIRCLE_BODY = "semicircleDropBody";
  static constexpr const char* POOL_ID_ARROW_BIG = "squareDropArrow";
  static constexpr const char* POOL_ID_ARROW_SMALL = "semicircleDropArrow";
  static constexpr const char* POOL_ID_STONES = "dropStones";
  static constexpr const char* NAME_POLY_CELL = "square";
  static constexpr const char* NAME_SINGLE_CELL = "semicircle";
  static constexpr const char* NAME_POLY_ARROW = "drop_big";
  static constexpr const char* NAME_SINGLE_ARROW = "drop_small";
  static constexpr const char* NAME_STONE_SLOT = "conteiner";
  static constexpr const char* NAME_ARROW_SLOT_TOP = "conteiner_top";
  static constexpr const char* NAME_ARROW_SLOT_BOTTOM = "conteiner_down";
  static constexpr const char* NAME_ARROW_SLOT_LEFT = "conteiner_left";
  static constexpr const char* NAME_ARROW_SLOT_RIGHT = "conteiner_right";
  static constexpr int MAXIMUM_SPINING_STONES = 5;
  static constexpr float SEMICIRCLE_DY = -39;
  static constexpr float DROP_POINT_SCALE = 1.25f;
  static constexpr float STONES_SCALE = 2;

  // A direction's name → the body slot of its arrow.
  static const std::map<std::string, std::string>& mapDirectionToSlotName();

  PolySpecialDropArrowView(game::GameCell* cell, StoneList gameStones, bool isPolydropArrow,
                           DirectionList polyDirections, double stonesRotation);
  ~PolySpecialDropArrowView() override;

  void initialize() override;
  void actionAnimate(game::GameCell* neighbourCell, int playTimes = 1) override;
  void destroy() override;
  std::shared_ptr<SpecialDropArrowView> clone() override;
  virtual std::string bodyAnimationName() const;
  virtual void initializePolydropArrow();
  // Upright thumbnails on a view that stands turned (a source falling up).
  double thumbnailRotation() const override;

  double stonesRotation() const { return _stonesRotation; }
  const HolderPtr& bodyArmature() const { return _bodyArmature; }
  const HolderPtr& animatedArmature() const { return _animatedArmature; }
  // The poly view's arrows in the order of its directions.
  const std::vector<std::pair<const game::Direction*, HolderPtr>>& animatedArmatures() const {
    return _animatedArmatures;
  }

 protected:
  // Puts the display into the body's slot, remembering what it replaced so
  // that the pooled body goes back as it came.
  void putIntoBody(const std::string& slotName, const std::shared_ptr<lumen::display::DisplayObject>& display);
  void fillThumbnails();

  HolderPtr _bodyArmature;
  HolderPtr _animatedArmature;
  std::vector<std::pair<const game::Direction*, HolderPtr>> _animatedArmatures;
  double _stonesRotation;

 private:
  struct Replaced {
    std::string slot;
    std::shared_ptr<lumen::display::DisplayObject> original;
    std::shared_ptr<lumen::display::DisplayObject> placed;
  };
  std::vector<Replaced> _replaced;
};

}  // namespace vantrel::graphics::specialDrop
