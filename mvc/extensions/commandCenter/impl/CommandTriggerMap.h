/*
 * Declares a cache of command triggers whose key rule and trigger type are both supplied by the
 * owner as functions, so the cache itself needs only the ICommandTrigger interface.
 */
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace inject::reflection {
class ClassInfo;
}
namespace mvc::extensions::commandCenter::api {
class ICommandTrigger;
}

namespace mvc::extensions::commandCenter::impl {

// One trigger per key, made on first request.
class CommandTriggerMap {
 public:
  using KeyFactory = std::function<std::string(const std::string& type, const inject::reflection::ClassInfo* eventClass)>;
  using TriggerFactory = std::function<std::shared_ptr<api::ICommandTrigger>(
      const std::string& type, const inject::reflection::ClassInfo* eventClass)>;

  // Both functions are called without a test for being empty, so callable ones are required.
  CommandTriggerMap(KeyFactory keyFactory, TriggerFactory triggerFactory);
  ~CommandTriggerMap();

  std::shared_ptr<api::ICommandTrigger> getTrigger(const std::string& type,
                                                   const inject::reflection::ClassInfo* eventClass = nullptr);
  // Deactivates and forgets the trigger of the key; none when there was none.
  std::shared_ptr<api::ICommandTrigger> removeTrigger(const std::string& type,
                                                      const inject::reflection::ClassInfo* eventClass = nullptr);

 private:
  // Ownership is shared with the callers of getTrigger, so a trigger can outlive its entry here.
  std::map<std::string, std::shared_ptr<api::ICommandTrigger>> _triggers;
  KeyFactory _keyFactory;
  TriggerFactory _triggerFactory;
};

}  // namespace mvc::extensions::commandCenter::impl
