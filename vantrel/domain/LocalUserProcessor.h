#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::domain {

class LocalUserDataProcessor;

// The root fields of the local user map: coins, single values and the
// fields a server reply may replace.
class LocalUserProcessor : public foundation::Object {
 public:
  explicit LocalUserProcessor(LocalUserDataProcessor* dataProcessor) : _dataProcessor(dataProcessor) {}

  virtual void setUser(const foundation::Value& user);
  virtual std::vector<std::string> getUserUpdateField() const { return {}; }
  virtual bool updateFromResponse(const foundation::Value& updatedData);
  virtual void updateParam(const std::string& paramName, const foundation::Value& value);
  virtual void addCoins(std::int32_t count);
  virtual foundation::Value getCurrency() const { return _currency; }
  virtual foundation::Value getUser() const { return _user; }

 protected:
  void markChanged();

  foundation::Value _user;
  foundation::Value _currency;
  LocalUserDataProcessor* _dataProcessor;
};

}  // namespace vantrel::domain
