/*
 * Produces text ids for classes and for single objects. Class ids are class names taken through
 * CallProxy, and create adds a random suffix to them. Object ids come from a process-wide table
 * keyed by address, which instanceID fills and clearInstanceID empties. Both go through liveEntry
 * first, so that an object does not inherit the id of a dead one at the same address.
 */
#include "inject/utils/UID.h"

#include <map>
#include <memory>
#include <random>

#include "inject/reflection/ClassRegistry.h"
#include "inject/utils/CallProxy.h"

namespace inject::utils {

namespace {

struct InstanceIds {
  struct Entry {
    // Watches the object without keeping it alive.
    std::weak_ptr<const foundation::Object> owner;
    // Tells whether a shared_ptr owned the object when the id was given. Without it, an expired
    // owner could mean either a dead object or one that never had an owner.
    bool owned;
    std::string id;
  };
  std::map<const foundation::Object*, Entry> classRefs;
  // Rises with each id given and is never lowered, so a cleared id is not handed out again.
  unsigned long long count = 0;
};

InstanceIds& ids() {
  static InstanceIds state;
  return state;
}

// The entry of a live object; an entry left by a dead object whose address
// was reused belongs to nobody and is dropped.
std::map<const foundation::Object*, InstanceIds::Entry>::iterator liveEntry(const foundation::Object* object) {
  auto& state = ids();
  auto it = state.classRefs.find(object);
  // Entries without an owner cannot be checked for expiry, so they stay until cleared.
  if (it != state.classRefs.end() && it->second.owned && it->second.owner.expired()) {
    state.classRefs.erase(it);
    return state.classRefs.end();
  }
  return it;
}

}  // namespace

std::string UID::classID(const foundation::Value& value) {
  if (value.isNone()) return std::string();
  if (value.isObject()) {
    // A value that is a class yields its own name, not the name of ClassInfo.
    if (auto* type = dynamic_cast<const reflection::ClassInfo*>(value.asObject().get()))
      return CallProxy::replaceClassName(type);
  }
  ClassRef type = reflection::ClassRegistry::instance().classOf(value);
  return type ? CallProxy::replaceClassName(type) : std::string();
}

std::string UID::create(const foundation::Value& value) {
  // Seeded once per process and then shared by all calls.
  static std::mt19937 random{std::random_device{}()};
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  // The cast cuts off the fraction: a draw of 0.5 gives 127.5 and so the suffix "-127".
  return classID(value) + "-" + std::to_string(static_cast<int>(unit(random) * 255));
}

// The first object gets "id0" and the next "id1". An object that is cleared and asked for again
// gets a new number. Null is accepted and has an entry of its own, without an owner.
std::string UID::instanceID(const foundation::Object* object) {
  auto& state = ids();
  auto it = liveEntry(object);
  if (it != state.classRefs.end()) return it->second.id;
  auto owner = object ? object->weak_from_this() : std::weak_ptr<const foundation::Object>();
  bool owned = !owner.expired();
  std::string id = "id" + std::to_string(state.count++);
  state.classRefs.emplace(object, InstanceIds::Entry{owner, owned, id});
  return id;
}

std::string UID::clearInstanceID(const foundation::Object* object) {
  auto& state = ids();
  auto it = liveEntry(object);
  if (it == state.classRefs.end()) return std::string();
  // Copied out first, because erasing the entry destroys the string.
  std::string id = it->second.id;
  state.classRefs.erase(it);
  return id;
}

}  // namespace inject::utils
