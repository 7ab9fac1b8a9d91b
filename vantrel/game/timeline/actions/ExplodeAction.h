#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class Explosion;
class GameStone;
class StoneEffect;
}  // namespace vantrel::game

namespace vantrel::game::timeline {
class ActionsFactory;
class GameTimeline;
}

namespace vantrel::game::timeline::actions {

// Explodes one stone of an explosion tree. While it waits, the stone and
// its cell are locked; when it runs it opens the cell's explosion, applies
// the hit through the exploder, lets every mechanic react, starts the
// bonus the stone carries and hands the stone to UnlockFallAction.
// Initialising it makes its children's delays final (each gets the view's
// child explode delay); its offset is the node's start-effect time.
//
// Nodes of a tree filed one after the other under the same frame join one
// action (see join): it runs them in filing order, as the frame's list
// would have, and holds and lets go of each as its own action would.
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

  // initComplete's and offset's answers for a node that has no action (yet):
  // the same as an action of the node would give.
  static void prepareChildren(const ActionsFactory* factory, Explosion& explosion);
  static float offsetOf(const ActionsFactory* factory, const Explosion& explosion);
  // Fills this thread's spare actions and lists up to a big cascade's peak:
  // called when a board is set up, never inside a move.
  static void keepRoom();
  // The actions a filing of nodes made last, which the next nodes may join
  // (held, so no other action takes one's address meanwhile).
  struct Recent {
    std::shared_ptr<ExplodeAction> actions[4];
    unsigned next = 0;
    void clear() {
      for (auto& action : actions) action = nullptr;
      next = 0;
    }
  };
  // Files an action of the node (prepared as above) `delay` seconds from
  // now, or joins the node to one of `recent` when that is the action filed
  // last under the same frame and has not run: the frame's list would have
  // run the two one after the other. A new action joins `recent`.
  static void file(ActionsFactory& factory, GameTimeline& timeline, const std::shared_ptr<Explosion>& node,
                   float delay, float offset, Recent& recent);
  // Takes a node (prepared as above) that would be filed right after this
  // action under the same frame: it runs after this one's nodes, with what
  // its own action's added() would do done now. Only while joinable().
  void join(std::shared_ptr<Explosion> explosion);
  bool joinable() const { return !_started; }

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
  // added() and execute() for the node in _explosion.
  void addedNode();
  void executeNode();
  // What each joined node holds while it waits, in filing order: per node
  // its parent, the ones above it and then the node itself, in the order
  // an action of its own lets go of them; and where each node stands in it.
  std::vector<std::shared_ptr<Explosion>> _held;
  std::vector<std::uint32_t> _joined;
  bool _started = false;
  // The check build's record of the frame each node was filed for: a joined
  // node must run in the one its own action would have (M3_EXPLODE_JOIN_CHECK).
  std::vector<int> _frames;

 public:
  void filedFor(int frame);
};

}  // namespace vantrel::game::timeline::actions
