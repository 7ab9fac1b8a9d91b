#pragma once
#include <memory>
#include <vector>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class Explosion;
class GameStone;
class StoneEffect;
}  // namespace vantrel::game

namespace vantrel::game::timeline::actions {

// Explodes one stone of an explosion tree. While it waits, the stone and
// its cell are locked; when it runs it opens the cell's explosion, applies
// the hit through the exploder, lets every mechanic react, starts the
// bonus the stone carries and hands the stone to UnlockFallAction.
// Initialising it makes its children's delays final (each gets the view's
// child explode delay); its offset is the node's start-effect time.
class ExplodeAction : public BaseAction {
 public:
  explicit ExplodeAction(std::shared_ptr<Explosion> explosion);
  ~ExplodeAction() override;

  void added() override;
  void execute() override;
  float offset() const override;
  void initComplete() override;
  // True when the stone exploded.
  virtual bool explodeStone(GameStone& stone, const StoneEffect* effect);
  virtual const std::shared_ptr<Explosion>& explosion() const { return _explosion; }

 protected:
  std::shared_ptr<Explosion> _explosion;
  // The tree above the node, kept alive while the node waits: the actions
  // of its parents may have run and been dropped by then. Most nodes have
  // one at most: the parent is held in place, and only the ones above it
  // take a spare list.
  std::shared_ptr<Explosion> _parent;
  std::vector<std::shared_ptr<Explosion>> _farAncestors;

 private:
  void holdAncestors();
  void setPrepareDelay();
};

}  // namespace vantrel::game::timeline::actions
