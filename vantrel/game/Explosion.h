#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Object.h"
#include "foundation/memory/InternedText.h"
#include "foundation/memory/SpareVectors.h"
#include "foundation/Value.h"

namespace vantrel::graphics {
class FlyToPanelData;
}

namespace vantrel::game {

class CellColor;
class ConcreteEffect;
class Direction;
class ExplosionEffect;
class GameStone;
class PrepareEffect;
class PrepareEffectData;
class Score;
class StartEffect;

// One node of an explosion tree: one hit of one stone.
// Ownership: a node owns its children and holds its stones (the tree may
// outlive their place on the board); the parent and the nodes going off
// together with a delayed one are weak, so a tree never owns itself.
// Final: every hit asks its node a dozen times (spawn stone, created bonus,
// parent effect, prepare effects, delays), and those calls are then direct.
class Explosion final : public foundation::Object {
 public:
  using ExplosionPtr = std::shared_ptr<Explosion>;
  using StonePtr = std::shared_ptr<GameStone>;

  // A null effect is NONE. Most nodes have no spawn stone nor data: they
  // take the short form, with no empty ones to pass along.
  explicit Explosion(StonePtr stone, const ExplosionEffect* effect = nullptr);
  Explosion(StonePtr stone, const ExplosionEffect* effect, StonePtr spawnStone,
            foundation::Value data = foundation::Value());
  ~Explosion() override;

  // Empties the hit's own state; the links to the board, the parent and the
  // barrier flags stay.
  virtual void clear();
  // A new child with the subtype. Its parentExplosion stays unset.
  virtual ExplosionPtr addExplosion(StonePtr stone, const ExplosionEffect* effect = nullptr,
                                    StonePtr spawnStone = nullptr, foundation::Value data = foundation::Value(),
                                    std::optional<std::string> subType = std::nullopt);
  virtual void addFlyEffect(std::shared_ptr<graphics::FlyToPanelData> data);
  // Euclidean distance in cells between the two stones.
  virtual float getDistance(const Explosion& other) const;
  // The view's sound for plates, horns, locks and inkwells; other kinds keep
  // the sound they have.
  virtual void generateSoundFromStoneState();
  virtual void addPrepareEffect(const PrepareEffect* effect, int level);
  virtual void addDelaySec(float seconds) { _delay += seconds; }
  virtual void addPrepeareDelay(float seconds) { _prepeareDelay += seconds; }
  virtual const StonePtr& createdBonus() const { return _createdBonus; }
  virtual void createdBonus(StonePtr value) { _createdBonus = std::move(value); }
  virtual void soundToPlay(std::optional<std::string> value) { _soundToPlay = std::move(value); }
  virtual const std::optional<std::string>& soundToPlay() const { return _soundToPlay; }
  // The parent's effect; NONE for a root. Inline: every hit asks it.
  virtual const ExplosionEffect* parentEffect() const {
    const Explosion* parent = parentExplosion.get();
    return parent ? parent->_effect : noEffect();
  }
  // Appends the parent, its parent and so on up to the root. Whoever runs a
  // node later than its parent's own action holds these meanwhile, so that
  // the node still finds its parent, its parent's effect and its root.
  void collectAncestors(std::vector<ExplosionPtr>& out) const;
  // Null until the first is added.
  virtual const std::vector<std::shared_ptr<PrepareEffectData>>* prepareEffects() const {
    return _prepareEffects ? &*_prepareEffects : nullptr;
  }
  virtual const StonePtr& spawnStone() const { return _spawnStone; }
  virtual void spawnStone(StonePtr value) { _spawnStone = std::move(value); }
  virtual const foundation::Value& data() const { return _data; }
  virtual void data(foundation::Value value) { _data = std::move(value); }

  // The stone's position; throws IllegalOperationError without a stone.
  int posX() const;
  int posY() const;
  std::string debugInfoString() const;

  // Fills this thread's spare nodes, child, score, fly and prepare lists up
  // to a big cascade's peak, so that a move finds them: called when a board
  // is set up, never inside a move.
  static void keepRoom();

  const StonePtr& stone() const { return _stone; }
  void stone(StonePtr value) { _stone = std::move(value); }
  const ExplosionEffect* effect() const { return _effect; }
  void effect(const ExplosionEffect* value) { _effect = value; }
  // Empty after clear; hasExplosionList tells the two apart. Inline: every
  // hit walks its node's children, often more than once.
  const std::vector<ExplosionPtr>& explosions() const { return _explosions ? *_explosions : NO_EXPLOSIONS; }
  void explosions(std::vector<ExplosionPtr> value) { _explosions = std::move(value); }
  bool hasExplosionList() const { return _explosions.has_value(); }
  // Appends an explosion made elsewhere; its parent link is the caller's.
  void pushExplosion(ExplosionPtr child);
  // Drops `child` from the children, in place; the list exists afterwards.
  void removeExplosion(const ExplosionPtr& child);
  const std::vector<std::shared_ptr<graphics::FlyToPanelData>>& flyEffects() const { return _flyEffects; }
  const std::vector<std::shared_ptr<Score>>& scores() const { return _scores; }
  std::vector<std::shared_ptr<Score>>& scores() { return _scores; }
  void addScore(std::shared_ptr<Score> score);
  float delay() const { return _delay; }
  void delay(float value) { _delay = value; }
  float prepeareDelay() const { return _prepeareDelay; }
  void prepeareDelay(float value) { _prepeareDelay = value; }
  bool isBonus() const { return _isBonus; }
  void isBonus(bool value) { _isBonus = value; }
  // The kind of bonus pair that made the node, as the process's one copy of
  // its name: a node is made per combination, and copying the name into
  // each would cost a string a combination.
  class SubType {
   public:
    bool has_value() const { return _text != nullptr; }
    explicit operator bool() const { return _text != nullptr; }
    const std::string& operator*() const { return *_text; }
    const std::string* operator->() const { return _text; }
    friend bool operator==(const SubType& a, std::string_view b) { return a._text && *a._text == b; }
    friend bool operator==(const SubType& a, const char* b) { return a == std::string_view(b); }
    friend bool operator==(const SubType& a, const std::string& b) { return a == std::string_view(b); }
    friend bool operator==(const SubType& a, const std::optional<std::string>& b) {
      return b ? a == std::string_view(*b) : !a._text;
    }

   private:
    friend class Explosion;
    const std::string* _text = nullptr;
  };
  const SubType& subType() const { return _subType; }
  void subType(const std::optional<std::string>& value) { setSubType(value); }
  bool isSuper() const { return _isSuper; }
  void isSuper(bool value) { _isSuper = value; }
  const StonePtr& mergeStone() const { return _mergeStone; }
  void mergeStone(StonePtr value) { _mergeStone = std::move(value); }
  bool userMarch() const { return _userMarch; }
  void userMarch(bool value) { _userMarch = value; }
  bool netExploded() const { return _netExploded; }
  void netExploded(bool value) { _netExploded = value; }
  bool amberExploded() const { return _amberExploded; }
  void amberExploded(bool value) { _amberExploded = value; }
  bool sandExploded() const { return _sandExploded; }
  void sandExploded(bool value) { _sandExploded = value; }
  bool inkElementExploded() const { return _inkElementExploded; }
  void inkElementExploded(bool value) { _inkElementExploded = value; }
  bool showView() const { return _showView; }
  void showView(bool value) { _showView = value; }
  bool process() const { return _process; }
  void process(bool value) { _process = value; }

  const CellColor* cellColor = nullptr;
  // Of the move that made the combination.
  const Direction* direction = nullptr;
  // The second stone of a swapped pair.
  StonePtr otherStone;
  const StartEffect* startEffect = nullptr;
  // The stone whose mechanic caused this explosion.
  StonePtr parentStone;
  // A weak reference to the parent that also keeps its address: while the
  // parent lives it is read without taking a reference (every hit asks for
  // its parent's effect).
  class ParentLink {
   public:
    ParentLink& operator=(const std::shared_ptr<Explosion>& parent) {
      _weak = parent;
      _at = parent.get();
      return *this;
    }
    ParentLink& operator=(const std::weak_ptr<Explosion>& parent) {
      _weak = parent;
      _at = parent.lock().get();
      return *this;
    }
    std::shared_ptr<Explosion> lock() const { return _weak.lock(); }
    bool expired() const { return _weak.expired(); }
    void reset() { *this = std::weak_ptr<Explosion>(); }
    operator const std::weak_ptr<Explosion>&() const { return _weak; }  // NOLINT: stands for the weak reference
    // The parent while it lives, else null: what lock() would hold.
    Explosion* get() const { return _weak.expired() ? nullptr : _at; }

   private:
    std::weak_ptr<Explosion> _weak;
    Explosion* _at = nullptr;
  };
  // Unset for a root.
  ParentLink parentExplosion;
  bool delayedExplosion = false;
  std::optional<std::vector<std::weak_ptr<Explosion>>> delayedTogether;
  // Room for delayedTogether, given back when the node goes.
  struct TogetherListTag;
  using TogetherLists = foundation::memory::SpareVectors<std::weak_ptr<Explosion>, TogetherListTag>;
  bool fromBooster = false;
  // Barrier groups this hit may reach next to its stone: 1 A, 2 B, 4 C, 8 D.
  int barrierExploderFlag = 15;
  bool explodeIndestructable = false;
  bool disableCreateColor = false;
  const ConcreteEffect* cellExplosion = nullptr;

 private:
  struct ChildListTag;
  using ChildLists = foundation::memory::SpareVectors<ExplosionPtr, ChildListTag>;
  using ScoreLists = foundation::memory::SpareVectors<std::shared_ptr<Score>>;
  struct FlyListTag;
  using FlyLists = foundation::memory::SpareVectors<std::shared_ptr<graphics::FlyToPanelData>, FlyListTag>;
  struct PrepareListTag;
  using PrepareLists = foundation::memory::SpareVectors<std::shared_ptr<PrepareEffectData>, PrepareListTag>;
  // A full short child list moves to a long one: most nodes have a few
  // children, a bonus up to the board's stones twice over (as its targets).
  struct LongChildListTag;
  using LongChildLists = foundation::memory::SpareVectors<ExplosionPtr, LongChildListTag>;
  static constexpr std::size_t SHORT_CHILDREN = 8;
  static constexpr std::size_t LONG_CHILDREN = 192;
  // A hit scores its stone, a created bonus and its own bonus at most.
  static constexpr std::size_t SCORE_ROOM = 4;
  static constexpr std::size_t FLY_ROOM = 4;
  static constexpr std::size_t PREPARE_ROOM = 4;

  static inline const std::vector<ExplosionPtr> NO_EXPLOSIONS;
  // Room for one more child, from the spares: a full short list moves to a
  // long one rather than growing.
  static void roomForChild(std::vector<ExplosionPtr>& list);
  static void giveChildren(std::vector<ExplosionPtr>& list) noexcept;
  // ExplosionEffect::NONE, which this header does not see.
  static const ExplosionEffect* noEffect();

  const ExplosionEffect* _effect;
  std::vector<std::shared_ptr<graphics::FlyToPanelData>> _flyEffects;
  StonePtr _stone;
  bool _isBonus = false;
  std::optional<std::vector<ExplosionPtr>> _explosions;
  std::vector<std::shared_ptr<Score>> _scores;
  float _delay = 0;
  float _prepeareDelay = 0;
  StonePtr _createdBonus;
  std::optional<std::string> _soundToPlay;
  SubType _subType;
  void setSubType(const std::optional<std::string>& value) {
    _subType._text = value ? &foundation::memory::internedText(*value) : nullptr;
  }
  bool _isSuper = false;
  std::optional<std::vector<std::shared_ptr<PrepareEffectData>>> _prepareEffects;
  StonePtr _mergeStone;
  bool _userMarch = false;
  bool _netExploded = false;
  bool _amberExploded = false;
  StonePtr _spawnStone;
  foundation::Value _data;
  bool _sandExploded = false;
  bool _inkElementExploded = false;
  bool _showView = false;
  bool _process = false;
};

using ExplosionPtr = std::shared_ptr<Explosion>;

}  // namespace vantrel::game
