// Reads arbitrary bytes as the resource cache's index and checks list, and
// as a downloaded version manifest. Reads give versions or nothing and never
// throw; a file is only served when its check holds.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

#include "foundation/Value.h"
#include "host/system/DataFolder.h"
#include "host/system/FileLayer.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/loader/nativeLoaders/LocalResourceManager.h"
#include "vantrel/loader/resourceDecoders/VersionDecoder.h"

using host::system::FileLayer;
using vantrel::loader::nativeLoaders::LocalResourceManager;

namespace {

// Sets up a fresh temporary data folder once per process and returns its resources path. The
// trailing slash lets callers append bare file names.
const std::string& dir() {
  static const std::string path = [] {
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/m3-fuzz-cache-XXXXXX";
    if (!::mkdtemp(pattern)) std::abort();
    host::system::DataFolder::setInternalPath(pattern);
    const std::string d = std::string(pattern) + "/resources/";
    FileLayer::ensureFolder(d);
    // Puts a real file behind one of the ids queried below, so a lookup can get past the index to
    // file contents.
    FileLayer::replace(d + "ab.zip", "bytes", d + "t");
    return d;
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& d = dir();
  const std::string text(reinterpret_cast<const char*>(data), size);
  // The same bytes serve as both index and checks list, replacing those of the previous input.
  FileLayer::replace(d + LocalResourceManager::VERSIONS, text, d + "t");
  FileLayer::replace(d + LocalResourceManager::CHECKS, text, d + "t");
  // Must follow both writes and precede the first query, so the lookups do not answer from state
  // kept from an earlier input.
  LocalResourceManager::reset();
  for (const char* id : {"a/b.zip", "ab.zip", "", "a"}) {
    (void)LocalResourceManager::getVersion(id);
    if (LocalResourceManager::hasFile(id)) {
      try {
        (void)LocalResourceManager::getFile(id);
      } catch (const std::exception&) {
      }
    }
  }
  vantrel::loader::resourceDecoders::VersionDecoder decoder;
  // Runs outside any try block, so an exception from a malformed manifest would end the run as a
  // finding.
  decoder.decode(foundation::Value(text), "static_files.json");
  auto& versions = vantrel::ApplicationConfig::getInstance()->versionsFactory();
  (void)versions.getFileVersion("a/b.zip");
  return 0;
}
