/*
 * Forwards typed reads and writes to the shared preferences store, putting the section id before
 * the key. The object holds no values itself, so two cookies with the same id see the same data.
 */
#include "vantrel/domain/Cookie.h"

#include <utility>

#include "host/system/PreferencesStore.h"

namespace vantrel::domain {

using host::system::PreferencesStore;

// With the id "shop_", the key "seen" is stored as "shop_seen".
Cookie::Cookie(std::string pID) : _pID(std::move(pID)) {}

std::int32_t Cookie::getInt(const std::string& key) const { return PreferencesStore::getInt(_pID + key); }

float Cookie::getFloat(const std::string& key) const { return PreferencesStore::getFloat(_pID + key); }

std::string Cookie::getString(const std::string& key) const { return PreferencesStore::getString(_pID + key); }

void Cookie::setInt(const std::string& key, std::int32_t value) { PreferencesStore::setInt(_pID + key, value); }

// Stored as the integer 1 or 0, so it is read back with getInt.
void Cookie::setBool(const std::string& key, bool value) { setInt(key, value ? 1 : 0); }

void Cookie::setFloat(const std::string& key, float value) { PreferencesStore::setFloat(_pID + key, value); }

// A missing value is written as empty text and does not delete the key.
void Cookie::setString(const std::string& key, const std::optional<std::string>& value) {
  PreferencesStore::setString(_pID + key, value.value_or(std::string()));
}

bool Cookie::has(const std::string& key) const { return PreferencesStore::hasKey(_pID + key); }

void Cookie::deleteKey(const std::string& key) { PreferencesStore::deleteKey(_pID + key); }

void Cookie::flush() { PreferencesStore::save(); }

void Cookie::deleteAll() { PreferencesStore::deleteAll(); }

}  // namespace vantrel::domain
