#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "vantrel/domain/Cookie.h"
#include "vantrel/domain/ISingleton.h"

namespace vantrel::domain {

// The game's own section of the preferences store, keyed by the
// application id. Writes are saved by one deferred flush per update of the
// delayed-call clock; numbers are kept as text so doubles survive.
class LocalData : public ISingleton {
 public:
  static constexpr const char* DEFAULT_SECTION = "configurator";

  // Replaces the current instance; no id gives the section "configurator".
  static void init(const std::optional<std::string>& appId = std::nullopt);
  static LocalData* getInstance();
  static std::shared_ptr<LocalData> getSharedInstance() { return _instance; }

  explicit LocalData(std::string sectionId);
  ~LocalData() override;

  void destroy() override;
  virtual bool has(const std::string& key) const;
  virtual void deleteKey(const std::string& key);
  virtual double getFloat(const std::string& key) const;
  virtual std::int32_t getInt(const std::string& key) const;
  virtual std::string getString(const std::string& key) const;
  virtual void setInt(const std::string& key, std::int32_t value);
  virtual void setFloat(const std::string& key, double value);
  virtual void setString(const std::string& key, const std::optional<std::string>& value);
  virtual void save();
  virtual void manualFlush();
  virtual void flush();
  virtual void clear();

  const Cookie& cookie() const { return _cookie; }
  bool flushPending() const { return _flushPending; }

 private:
  void deferredFlush();

  Cookie _cookie;
  bool _flushPending = false;
  static std::shared_ptr<LocalData> _instance;
};

}  // namespace vantrel::domain
