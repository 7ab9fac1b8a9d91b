#pragma once
#include <memory>

#include "foundation/Object.h"

namespace vantrel::game {
class GameStone;
class ICellLookup;
class StoneEffect;
class StoneType;
namespace data {
class GameStoneShuffleData;
}
}  // namespace vantrel::game

namespace vantrel::game::stones {

// The rules of one stone's kind and effect. The stone owns its rules object;
// `_stone` is only a back reference. Made by StoneInfoConstructor::create,
// which keeps the object while kind and raw effect stay the same.
class StoneInfo : public foundation::Object {
 public:
  StoneInfo() = default;
  ~StoneInfo() override;

  // The bindings and their getters are final: the stone keeps the kind and
  // effect they answer (GameStone::stoneType, effect).
  virtual void setStone(GameStone* stone) final { _stone = stone; }
  virtual void setStoneType(const StoneType* stoneType) final { _stoneType = stoneType; }
  virtual void setEffect(const StoneEffect* effect);
  virtual void updateLevel();
  // Copies per-kind state onto the rules of the same stone on a board copy.
  virtual void cloneTo(StoneInfo* target, ICellLookup* field);
  virtual const StoneType* relativeStoneType() const;
  virtual const StoneType* getStoneType() const final { return _stoneType; }
  virtual const StoneEffect* getEffect() const final { return _effect; }
  virtual const StoneEffect* counterEffect() const;
  virtual const StoneEffect* realEffect() const final { return _realEffect; }
  virtual int getLevel() const;
  virtual GameStone* getStone() const final { return _stone; }
  virtual bool availableExplode() const;
  virtual bool isIndestructible() const;
  virtual bool isDestroyed() const;
  virtual bool isMovable() const;
  virtual bool isBarrier() const;
  virtual bool canMatch() const;
  virtual bool isDelayedExplosion() const;
  virtual void resetDelayed();
  virtual bool availableMarkExplode() const;
  virtual bool availableShuffle(const data::GameStoneShuffleData& data) const;

 protected:
  // The target as the class of `this`; a target of another class is a
  // programming error.
  template <class T>
  static T* sameClass(StoneInfo* target) {
    T* same = dynamic_cast<T*>(target);
    if (same == nullptr) throwWrongClass();
    return same;
  }
  [[noreturn]] static void throwWrongClass();

  GameStone* _stone = nullptr;
  const StoneType* _stoneType = nullptr;
  const StoneEffect* _realEffect = nullptr;
  const StoneEffect* _effect = nullptr;
};

using StoneInfoPtr = std::shared_ptr<StoneInfo>;

}  // namespace vantrel::game::stones
