/*
 * Declares the keeper of the location records, which edits the list inside the store's user map.
 * The list has to be set, or is created by the first change that adds a record; lookups before
 * that find nothing.
 */
#pragma once
#include <cstdint>
#include <string>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::domain {

class M3LocalUserDataProcessor;

// The local location records: opened, completed and bonus locations and
// their flags, marked for the next sync.
class LocalUserLocationsProcessor : public foundation::Object {
 public:
  explicit LocalUserLocationsProcessor(M3LocalUserDataProcessor* dataProcessor) : _dataProcessor(dataProcessor) {}

  virtual void setLocations(const foundation::Value& locations);
  virtual void setLocationsIfEmpty(const foundation::Value& locations);
  virtual void updateFromResponse(const foundation::Value& updatedData);
  virtual void updateLocationFromResponse(const foundation::Value& updatedLocation);
  virtual foundation::Value completeLocation(std::int32_t locationId);
  // Gives the new record, or an empty Value when nothing was opened.
  virtual foundation::Value tryOpenBonusLocation(std::int32_t locationId);
  virtual foundation::Value openNextLocation(std::int32_t locationId);
  virtual foundation::Value createLocation(std::int32_t locationNumber);
  virtual foundation::Value findLocation(std::int32_t locationId) const;
  virtual void updateCatShowed(std::int32_t locationId, bool catShowed);
  virtual void updateBoolField(std::int32_t locationId, const std::string& propertyName, bool value);
  // Call it after the location was sent; a later updateBoolField marks it again.
  virtual void makeLocationSynced(std::int32_t locationId);
  virtual void makeAllLocationsSynced();

  const foundation::Value& locations() const { return _locations; }

 private:
  void markChanged();
  foundation::ValueArray& list();

  foundation::Value _locations;
  // Not owned, and may be null: changes then stay in this object and no flag is raised.
  M3LocalUserDataProcessor* _dataProcessor;
};

}  // namespace vantrel::domain
