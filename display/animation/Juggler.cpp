/*
 * Keeps a list of animatables and advances them in slot order. update() is the guarded entry from
 * the frame loop: it scales the time and calls advanceTime(), which runs the pass and closes the
 * gaps that remove() and purge() leave. Those two null slots rather than erase them, so indices
 * hold while a pass is running. The separate lifetime table lets an outsider learn that a juggler
 * is gone.
 */
#include "display/animation/Juggler.h"

#include <algorithm>
#include <map>
#include <memory>
#include <typeinfo>

#include "foundation/Cc.h"
#include "foundation/Object.h"
#include "display/animation/JugglerLifetime.h"
#include "display/core/Lumen.h"

namespace lumen::animation {

namespace {
// The lifetimes asked for, by live juggler. Never destroyed: a juggler that
// is itself a static may go after any other static.
std::map<const Juggler*, std::shared_ptr<const void>>& lifetimes() {
  static auto* live = new std::map<const Juggler*, std::shared_ptr<const void>>();
  return *live;
}
}  // namespace

std::weak_ptr<const void> jugglerLifetime(const Juggler* juggler) {
  if (juggler == nullptr) return {};
  std::shared_ptr<const void>& life = lifetimes()[juggler];
  // The strong reference in the table keeps the weak ones from expiring; the char itself is never
  // read.
  if (!life) life = std::make_shared<char>(0);
  return life;
}

Juggler::Juggler() { mObjects.reserve(512); }

Juggler::~Juggler() {
  if (current() == this) setCurrent(nullptr);
  // Expires the lifetimes handed out and keeps a later juggler at the same address from inheriting
  // the entry.
  lifetimes().erase(this);
}

void Juggler::add(IAnimatable* object) {
  if (object == nullptr || contains(object)) return;
  mObjects.push_back(object);
  ++mMembership;
}

void Juggler::remove(IAnimatable* object) {
  if (object == nullptr) return;
  for (IAnimatable*& slot : mObjects)
    if (slot == object) {
      slot = nullptr;
      ++mMembership;
    }
}

bool Juggler::contains(IAnimatable* object) const {
  return object != nullptr && std::find(mObjects.begin(), mObjects.end(), object) != mObjects.end();
}

void Juggler::purge() {
  for (std::size_t i = mObjects.size(); i-- > 0;) mObjects[i] = nullptr;
  ++mMembership;
}

void Juggler::update(float frameTime) {
  if (!mEnabled) return;
  if (!mTickSuccess) {
    Cc::warnch("Juggler", "There was an error in juggler function. Clearing juggler list to prevent error cycling");
    if (mI >= 0 && static_cast<std::size_t>(mI) < mObjects.size() && mObjects[mI] != nullptr) {
      IAnimatable* failed = mObjects[mI];
      auto* object = dynamic_cast<foundation::Object*>(failed);
      Cc::warnch("Juggler", "Error object: " + (object != nullptr ? object->className() : std::string(typeid(*failed).name())));
    }
    mObjects.clear();
    ++mMembership;
    mEnabled = false;
    return;
  }
  // Stays false if advanceTime() throws, since the line that restores it is skipped; the next
  // update() then finds mI still on the failing slot.
  mTickSuccess = false;
  advanceTime(frameTime * static_cast<float>(core::Lumen::globalTimeScale));
  mTickSuccess = true;
}

void Juggler::advanceTime(float time) {
  mElapsedTime += time;
  mTotalTime += time;
  const std::size_t count = mObjects.size();
  std::size_t write = 0;
  for (std::size_t i = 0; i < count; ++i) {
    IAnimatable* object = mObjects[i];
    if (object == nullptr) continue;
    // Moved before it is advanced, so a remove() from inside its own call nulls the slot mI names.
    // With [A, null, B], B goes to slot 1 and slot 2 is nulled.
    if (write != i) {
      mObjects[write] = object;
      mObjects[i] = nullptr;
    }
    mI = static_cast<int>(write);
    ++write;
    object->advanceTime(time);
  }
  // If C joined during such a pass, [A, B, null, C] becomes [A, B, C].
  if (write != count) {
    // Entries added during the pass move down behind the advanced ones.
    for (std::size_t i = count; i < mObjects.size(); ++i)
      if (mObjects[i] != nullptr) mObjects[write++] = mObjects[i];
    mObjects.resize(write);
  }
  mI = -1;
}

}  // namespace lumen::animation
