/*
 * Builds a tree of hits node by node, answers questions about a node and takes it down again. A
 * node starts with no list storage; the first child, score, fly effect or prepare effect takes a
 * vector from a SpareVectors pool, and the destructor gives the vectors back. Children arrive
 * through addExplosion or pushExplosion, which share one growth path: a short list of 8, then a
 * long one of 192. Strong references run down the tree and weak ones up, so collectAncestors is
 * how a caller keeps the parents alive.
 */
#include "vantrel/game/Explosion.h"

#include <algorithm>
#include <cmath>

#include "foundation/NumberText.h"
#include "foundation/errors/IllegalOperationError.h"
#include "foundation/memory/Recycler.h"
#include "foundation/memory/SpareVectors.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/PrepareEffectData.h"
#include "vantrel/game/Score.h"
#include "vantrel/game/StartEffect.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game {

namespace {
// Initial room, not a limit: a chain of more than 16 ancestors makes the vector grow as usual.
constexpr std::size_t ANCESTOR_ROOM = 16;
}  // namespace

// std::in_place makes the optional hold an empty vector without storage, so hasExplosionList is
// true from birth and turns false through clear.
Explosion::Explosion(StonePtr stone, const ExplosionEffect* effect)
    : _effect(effect ? effect : ExplosionEffect::NONE), _stone(std::move(stone)), _explosions(std::in_place) {}

Explosion::Explosion(StonePtr stone, const ExplosionEffect* effect, StonePtr spawnStone, foundation::Value data)
    : _effect(effect ? effect : ExplosionEffect::NONE),
      _stone(std::move(stone)),
      // Most nodes are leaves: a spare list is taken with the first child.
      _explosions(std::in_place),
      _spawnStone(std::move(spawnStone)),
      _data(std::move(data)) {}

Explosion::~Explosion() {
  // Every stone of every move makes a node: the lists are kept for the next.
  // Only the nodes with children hold a list: the others pass by the call.
  if (_explosions && _explosions->capacity() != 0) giveChildren(*_explosions);
  ScoreLists::give(_scores);
  FlyLists::give(_flyEffects);
  if (_prepareEffects) PrepareLists::give(*_prepareEffects);
  if (delayedTogether) TogetherLists::give(*delayedTogether);
}

// The effect becomes null here, not NONE, so parentEffect on a surviving child returns null until
// a new effect is set. The process flag and delayedTogether keep their values.
void Explosion::clear() {
  _stone = nullptr;
  _effect = nullptr;
  startEffect = nullptr;
  FlyLists::give(_flyEffects);
  _isBonus = false;
  // The storage has to go to the pool before the reset, which would free it with the vector.
  if (_explosions) giveChildren(*_explosions);
  _explosions.reset();
  // Emptied but not given back: the capacity stays, so the next addScore reuses this list.
  _scores.clear();
  _delay = 0;
  _prepeareDelay = 0;
  _createdBonus = nullptr;
  _soundToPlay.reset();
  _subType = SubType();
  _isSuper = false;
  if (_prepareEffects) PrepareLists::give(*_prepareEffects);
  _prepareEffects.reset();
  _mergeStone = nullptr;
  _userMarch = false;
  _netExploded = false;
  _amberExploded = false;
  _spawnStone = nullptr;
  _data = foundation::Value();
  _sandExploded = false;
  _inkElementExploded = false;
  _showView = false;
}

ExplosionPtr Explosion::addExplosion(StonePtr stone, const ExplosionEffect* effect, StonePtr spawnStone,
                                     foundation::Value data, std::optional<std::string> subType) {
  // Data without a spawn stone also takes the long form, with a null spawn stone. The test reads
  // both arguments before either is moved from.
  auto child = spawnStone || !data.isNone()
                   ? foundation::memory::makeRecycled<Explosion>(std::move(stone), effect, std::move(spawnStone),
                                                                 std::move(data))
                   : foundation::memory::makeRecycled<Explosion>(std::move(stone), effect);
  if (subType) child->setSubType(subType);
  // A cleared node takes children again rather than losing them.
  if (!_explosions) _explosions.emplace();
  std::vector<ExplosionPtr>& list = *_explosions;
  // True both for a list without storage (0 == 0) and for a full one. A fresh node takes a spare,
  // and if that came with room the second test skips roomForChild. With 8 children in a capacity
  // of 8, the ninth call goes straight to roomForChild.
  if (list.size() == list.capacity()) {
    if (list.capacity() == 0) list = ChildLists::take();
    if (list.size() == list.capacity()) roomForChild(list);
  }
  list.push_back(child);
  return child;
}

void Explosion::addScore(std::shared_ptr<Score> score) {
  // Only the destroyed stones score: a list is taken for those.
  if (_scores.capacity() == 0) {
    _scores = ScoreLists::take();
    // The pool may hand out a list with little or no room, so the capacity is checked after taking
    // it.
    if (_scores.capacity() < SCORE_ROOM) _scores.reserve(SCORE_ROOM);
  }
  _scores.push_back(std::move(score));
}

void Explosion::addFlyEffect(std::shared_ptr<graphics::FlyToPanelData> data) {
  // Most hits fly nothing: a list is taken only for those that do.
  if (_flyEffects.capacity() == 0) {
    _flyEffects = FlyLists::take();
    if (_flyEffects.capacity() < FLY_ROOM) _flyEffects.reserve(FLY_ROOM);
  }
  _flyEffects.push_back(std::move(data));
}

// Both nodes need a stone, since posX and posY throw without one. Cells (2,3) and (5,7) give
// differences of -3 and -4, hence 5.
float Explosion::getDistance(const Explosion& other) const {
  const float dx = static_cast<float>(posX() - other.posX());
  const float dy = static_cast<float>(posY() - other.posY());
  return std::sqrt(dx * dx + dy * dy);
}

void Explosion::generateSoundFromStoneState() {
  if (!_stone) return;
  const StoneType* type = _stone->stoneType();
  if (type == StoneType::PLATE) {
    const int level = _stone->getLevel();
    // A plate at a level other than 1, 2 or 3 keeps the sound it had.
    if (level == 3 || level == 2) _soundToPlay = "break_wood_metal";
    if (level == 1) _soundToPlay = "break_wood";
  }
  if (type == StoneType::HORN) _soundToPlay = "horn_destroy";
  if (type == StoneType::LOCK) _soundToPlay = "stonemask_unlock";
  // An inkwell plays nothing, which is not the same as keeping the sound.
  if (type == StoneType::INKWELL) _soundToPlay = "";
}

void Explosion::addPrepareEffect(const PrepareEffect* effect, int level) {
  // The optional stays unset until this point, which is what lets prepareEffects return null for a
  // node that never had one.
  if (!_prepareEffects) {
    _prepareEffects.emplace(PrepareLists::take());
    if (_prepareEffects->capacity() < PREPARE_ROOM) _prepareEffects->reserve(PREPARE_ROOM);
  }
  _prepareEffects->push_back(foundation::memory::makeRecycled<PrepareEffectData>(effect, level));
}

// Appends nearest parent first and root last, after whatever the list already holds; a root adds
// nothing. The parent chain must not form a loop, or the walk would not end.
void Explosion::collectAncestors(std::vector<ExplosionPtr>& out) const {
  // A new list gets room for a deep chain at once, not a step at a time.
  if (out.capacity() == 0 && !parentExplosion.expired()) out.reserve(ANCESTOR_ROOM);
  // Each reference taken once, moved into the list.
  for (const ParentLink* link = &parentExplosion;;) {
    ExplosionPtr parent = link->lock();
    if (!parent) return;
    // The link is read before the move empties the local pointer. It points into the parent node
    // itself, which the list now keeps alive, so it stays valid even when the list reallocates.
    link = &parent->parentExplosion;
    out.push_back(std::move(parent));
  }
}

// Expects a full list, and picks one of three ways by its capacity: reserve 8, leave it to
// push_back, or move to a long list.
void Explosion::roomForChild(std::vector<ExplosionPtr>& list) {
  if (list.capacity() == 0) {
    list.reserve(SHORT_CHILDREN);  // no spare left
    return;
  }
  if (list.capacity() >= LONG_CHILDREN) return;  // beyond a long list: it grows
  std::vector<ExplosionPtr> longer = LongChildLists::take();
  if (longer.capacity() < LONG_CHILDREN) longer.reserve(LONG_CHILDREN);
  // Moving the pointers leaves the reference counts alone and the old slots null.
  longer.insert(longer.end(), std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
  // After the swap the caller's vector has the long storage and the local one the short, which
  // returns to the short pool.
  list.swap(longer);
  ChildLists::give(longer);
}

[[gnu::noinline]] void Explosion::giveChildren(std::vector<ExplosionPtr>& list) noexcept {
  // Uses the same threshold as roomForChild, so each pool gets back its own kind. A list set from
  // outside may have another capacity: one of 50 goes to the short pool.
  if (list.capacity() >= LONG_CHILDREN)
    LongChildLists::give(list);
  else
    ChildLists::give(list);
}


const ExplosionEffect* Explosion::noEffect() { return ExplosionEffect::NONE; }

int Explosion::posX() const {
  if (!_stone) throw foundation::errors::IllegalOperationError("Explosion has no stone");
  return _stone->posX();
}

int Explosion::posY() const {
  if (!_stone) throw foundation::errors::IllegalOperationError("Explosion has no stone");
  return _stone->posY();
}

// The child must not be null, because debugInfoString follows each entry.
void Explosion::pushExplosion(ExplosionPtr child) {
  if (!_explosions) _explosions.emplace();
  std::vector<ExplosionPtr>& list = *_explosions;
  if (list.size() == list.capacity()) {
    if (list.capacity() == 0) list = ChildLists::take();
    if (list.size() == list.capacity()) roomForChild(list);
  }
  list.push_back(std::move(child));
}

void Explosion::removeExplosion(const ExplosionPtr& child) {
  if (!_explosions) _explosions.emplace();
  // Compares by pointer, drops every entry for the same node and keeps the others in order. A node
  // that is not in the list changes nothing.
  _explosions->erase(std::remove(_explosions->begin(), _explosions->end(), child), _explosions->end());
}

// Stone and delay are always printed, the other parts when set.
std::string Explosion::debugInfoString() const {
  std::string text = "[exsplosion] stone: ";
  text += _stone ? _stone->debugInfoString() : "null";
  text += " | delay=" + foundation::floatToString(_delay);
  if (_isSuper) text += ", super=true";
  if (_subType) text += ", subtype=" + *_subType;
  if (_effect) text += ", effect=" + _effect->toString() + "|" + foundation::floatToString(_effect->delay);
  if (startEffect) text += ", startEffect=" + startEffect->toString();
  if (_spawnStone) text += ", spawnStone=" + _spawnStone->debugInfoString();
  // An empty list prints as a pair of braces, while a cleared node prints no list at all. The call
  // recurses through the whole subtree, and each child line gets the same four spaces whatever its
  // depth.
  if (_explosions) {
    text += ", explosions= {";
    for (std::size_t i = 0; i < _explosions->size(); ++i)
      text += "\n    " + std::to_string(i) + " : " + (*_explosions)[i]->debugInfoString();
    text += "}";
  }
  return text;
}

}  // namespace vantrel::game
