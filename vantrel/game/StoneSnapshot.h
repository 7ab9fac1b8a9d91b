#pragma once
#include <memory>
#include <string>

#include "foundation/Object.h"

namespace vantrel::game {

class GameStone;
class StoneEffect;
class StoneType;

// The visible state of a stone (kind and effect as its rules report them,
// level, blocker layers, mark), written back later by applyToStone.
class StoneSnapshot : public foundation::Object {
 public:
  // The stone must not be null.
  StoneSnapshot(const GameStone* stone, std::string reasonName);
  ~StoneSnapshot() override;

  // The saved level wins over what the restored effect's rules set.
  virtual void applyToStone(GameStone* stone) const;
  virtual const std::string& reasonName() const { return _reasonName; }
  virtual int netLevel() const { return _netLevel; }
  virtual int amberLevel() const { return _amberLevel; }
  virtual int sandLevel() const { return _sandLevel; }
  virtual bool mark() const { return _mark; }
  virtual const StoneType* stoneType() const { return _stoneType; }
  virtual const StoneEffect* effect() const { return _effect; }
  virtual int level() const { return _level; }
  virtual int inkElementLevel() const { return _inkElementLevel; }

 private:
  std::string _reasonName;
  int _level;
  int _netLevel;
  int _amberLevel;
  int _sandLevel;
  bool _mark;
  const StoneType* _stoneType;
  const StoneEffect* _effect;
  int _inkElementLevel;
};

using StoneSnapshotPtr = std::shared_ptr<StoneSnapshot>;

}  // namespace vantrel::game
