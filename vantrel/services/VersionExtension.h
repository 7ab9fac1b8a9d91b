#pragma once
#include <optional>
#include <string>

namespace vantrel::services {

// The build's version facts, read from the built-in texts "version" and
// "bundleVersion" at every call (nothing is cached, so a test can swap the
// texts folder).
class VersionExtension {
 public:
  VersionExtension() = delete;

  // The "version" text; "Builded without version" when there is none.
  static std::string buildVersion();
  // The "bundleVersion" text as a whole number; 1 when there is none.
  static int bundleVersion();
  // The application's version as the platform reports it.
  static std::string version();
  // version + " b" + bundleVersion.
  static std::string versionForLog();
  // The branch named in the "version" text, else "unknown".
  static std::string clientBuildVersion();
  // The "forcedLang" text, if any.
  static std::optional<std::string> forcedLang();

  // The text after "Branch: " up to the next comma; "unknown" when there is
  // no such text or it is empty.
  static std::string branchOf(const std::optional<std::string>& buildText);

  // Tests: the version the platform reports; none restores the real one.
  static void simulateVersion(std::optional<std::string> value);
};

}  // namespace vantrel::services
