/*
 * Answers questions about the build from embedded texts and a compile-time macro, with a fallback
 * for most missing values. Only the simulated version is held as state here, and it takes
 * precedence over the macro.
 */
#include "vantrel/services/VersionExtension.h"

#include <cstdlib>

#include "host/system/EmbeddedTexts.h"

#ifndef M3_APP_VERSION
#define M3_APP_VERSION "0"
#endif

namespace vantrel::services {
namespace {
std::optional<std::string>& simulatedVersion() {
  static std::optional<std::string> value;
  return value;
}
}  // namespace

std::string VersionExtension::buildVersion() {
  return host::system::EmbeddedTexts::getText("version").value_or("Builded without version");
}

int VersionExtension::bundleVersion() {
  const std::optional<std::string> text = host::system::EmbeddedTexts::getText("bundleVersion");
  // The 1 covers a missing text only: atoi gives 0 for text that does not start with a number.
  return text ? std::atoi(text->c_str()) : 1;
}

std::string VersionExtension::version() { return simulatedVersion().value_or(M3_APP_VERSION); }

std::string VersionExtension::versionForLog() { return version() + " b" + std::to_string(bundleVersion()); }

std::string VersionExtension::clientBuildVersion() { return branchOf(host::system::EmbeddedTexts::getText("version")); }

std::optional<std::string> VersionExtension::forcedLang() { return host::system::EmbeddedTexts::getText("forcedLang"); }

std::string VersionExtension::branchOf(const std::optional<std::string>& buildText) {
  if (!buildText) return "unknown";
  const std::string mark = "Branch: ";
  const std::size_t at = buildText->find(mark);
  if (at == std::string::npos) return "unknown";
  // For "Branch: main, x" the mark is found at 0, so from is 8, the comma is at 12 and substr(8,
  // 4) gives "main". Without a comma the rest of the text is taken.
  const std::size_t from = at + mark.size();
  const std::size_t comma = buildText->find(',', from);
  std::string branch = buildText->substr(from, comma == std::string::npos ? std::string::npos : comma - from);
  return branch.empty() ? "unknown" : branch;
}

void VersionExtension::simulateVersion(std::optional<std::string> value) { simulatedVersion() = std::move(value); }

}  // namespace vantrel::services
