/*
 * Stores preferences through a Cookie and gathers the flushes of many writes into one delayed
 * call. Each setter writes to the cookie at once and then calls save(), so reads see the new value
 * before the flush. The static instance is shared with the singleton manager, and init must run
 * before getInstance gives anything but null.
 */
#include "vantrel/domain/LocalData.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "display/game/Delayed.h"
#include "vantrel/domain/SingletonManager.h"

namespace vantrel::domain {

using vantrel::game::Delayed;

std::shared_ptr<LocalData> LocalData::_instance;

void LocalData::init(const std::optional<std::string>& appId) {
  auto instance = std::make_shared<LocalData>(appId && !appId->empty() ? *appId : std::string(DEFAULT_SECTION));
  SingletonManager::getInstance()->addSingleton(instance);
  _instance = std::move(instance);
}

LocalData* LocalData::getInstance() { return _instance.get(); }

LocalData::LocalData(std::string sectionId) : _cookie(std::move(sectionId)) {}

LocalData::~LocalData() {
  // The pending call points at this object and must not outlive it.
  if (_flushPending) Delayed::killCallsTo(Delayed::Callback0(this, &LocalData::deferredFlush));
}

void LocalData::destroy() {
  // An older instance destroyed after init replaced it must not drop the new one.
  if (_instance.get() == this) _instance.reset();
}

bool LocalData::has(const std::string& key) const { return _cookie.has(key); }

void LocalData::deleteKey(const std::string& key) { _cookie.deleteKey(key); }

double LocalData::getFloat(const std::string& key) const {
  // setFloat stores text, so text is tried first. It must parse to its end: "1.5" gives 1.5, while
  // "1.5x" falls through to the cookie's own float.
  const std::string text = _cookie.getString(key);
  if (!text.empty()) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end && *end == 0 && !std::isnan(value)) return value;
  }
  return _cookie.getFloat(key);
}

std::int32_t LocalData::getInt(const std::string& key) const { return _cookie.getInt(key); }

std::string LocalData::getString(const std::string& key) const { return _cookie.getString(key); }

void LocalData::setInt(const std::string& key, std::int32_t value) {
  _cookie.setInt(key, value);
  save();
}

void LocalData::setFloat(const std::string& key, double value) {
  // The shortest text that reads back as the same double.
  char buffer[32];
  // No terminator is written, so result.ptr marks the end of the text.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  _cookie.setString(key, std::string(buffer, result.ptr));
  save();
}

void LocalData::setString(const std::string& key, const std::optional<std::string>& value) {
  _cookie.setString(key, value);
  save();
}

void LocalData::save() {
  const Delayed::Callback0 call(this, &LocalData::deferredFlush);
  // Dropping the earlier call first leaves one flush for a run of writes.
  Delayed::killCallsTo(call);
  Delayed::call0(0, call);
  _flushPending = true;
}

void LocalData::manualFlush() {
  Delayed::killCallsTo(Delayed::Callback0(this, &LocalData::deferredFlush));
  _flushPending = false;
  flush();
}

void LocalData::flush() { _cookie.flush(); }

void LocalData::clear() { _cookie.deleteAll(); }

void LocalData::deferredFlush() {
  _flushPending = false;
  flush();
}

}  // namespace vantrel::domain
