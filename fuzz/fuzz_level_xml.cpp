// Reads arbitrary text as an XML level description with every operation of
// the XML level parser. A malformed level may only fail with the XML reader's
// documented error; anything else is a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "foundation/Value.h"
#include "foundation/misc/XMLManager.h"
#include "foundation/misc/XMLParseError.h"
#include "vantrel/DataSources.h"
#include "vantrel/DataSourcesXMLParser.h"

using foundation::Value;
using vantrel::DataSourcesXMLParser;
using vantrel::misc::XMLParseError;

namespace {

// Each operation on its own, so that a failing one does not hide the rest.
template <class F>
void attempt(F&& operation) {
  try {
    operation();
  } catch (const XMLParseError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Value tree;
  try {
    tree = vantrel::misc::XMLManager::XMLStringToObject(text, false, false);
  } catch (const XMLParseError&) {
    return 0;
  }
  DataSourcesXMLParser parser;
  attempt([&] { parser.parseMechanicsMode(tree); });
  attempt([&] { parser.parseLevelData(tree); });
  attempt([&] { parser.parseCamerasData(tree); });
  attempt([&] { parser.parseLevelSize(tree); });
  attempt([&] { parser.parseBalanceData(tree); });
  attempt([&] { parser.parseRequirementsData(tree); });
  attempt([&] { DataSourcesXMLParser::parseRequirements(tree); });
  attempt([&] { parser.parseStarsData(tree); });
  attempt([&] { parser.parseBackgroundData(tree); });
  attempt([&] { parser.parseSaveColorData(tree); });
  attempt([&] { parser.parseMechanicsPreview(tree); });
  attempt([&] { parser.parseHornData(tree); });
  attempt([&] { parser.parseHelpParticlesData(tree); });
  attempt([&] { parser.parseComixData(tree); });
  attempt([&] { parser.parseRandomizeColorData(tree); });
  attempt([&] { parser.parseEvilHandData(tree); });
  attempt([&] { parser.parseInkwellData(tree); });
  attempt([&] { parser.parsePostersLimitData(tree); });
  attempt([&] { parser.parseClimbPenaltyData(tree); });
  attempt([&] { parser.parseClimbNeighbourOnlyData(tree); });
  attempt([&] { parser.parseGhostData(tree); });
  attempt([&] { parser.parseMotionPriority(tree); });
  attempt([&] { parser.parseLevelVersionData(tree); });
  attempt([&] { parser.parseBoostersData(tree); });
  attempt([&] { parser.parseHardLevelData(tree); });
  // The whole description, as a level is loaded, and whether it can be played.
  if (text.empty() || text.front() != '<') return 0;
  vantrel::DataSources level;
  attempt([&] {
    level.parseData(text);
    (void)level.unplayableReason(1);
  });
  return 0;
}
