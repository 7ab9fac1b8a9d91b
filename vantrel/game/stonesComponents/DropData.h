#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::game {
class CellDropArrowType;
class GameStone;
}  // namespace vantrel::game

namespace vantrel::game::stonesComponents {

// The drop arrow of a cell and the stones a special arrow announces.
class DropData : public foundation::Object {
 public:
  using StoneList = std::vector<std::shared_ptr<GameStone>>;

  DropData(const CellDropArrowType* dropArrowType, std::shared_ptr<StoneList> specialDropStones);
  ~DropData() override;

  virtual const CellDropArrowType* getDropArrow() const { return _dropArrowType; }
  // Null when there are none.
  virtual const std::shared_ptr<StoneList>& getSpecialDropStones() const { return _specialDropStones; }
  virtual void setDropArrow(const CellDropArrowType* dropArrowType) { _dropArrowType = dropArrowType; }
  // An empty list is kept as none.
  virtual void update(const CellDropArrowType* dropArrowType, std::shared_ptr<StoneList> specialDropStones);

 private:
  const CellDropArrowType* _dropArrowType = nullptr;
  std::shared_ptr<StoneList> _specialDropStones;
};

}  // namespace vantrel::game::stonesComponents
