// Applies arbitrary level cell records to a board the way the board builder
// does. Whatever the records hold, the board must be set up or the bad keys
// logged and skipped; the only accepted exception is the JSON reader's
// documented format error.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "foundation/Value.h"
#include "foundation/misc/JsonCodec.h"
#include "foundation/misc/JsonFormatError.h"
#include "vantrel/dataSourcesObjs/FieldCellDataSource.h"
#include "vantrel/game/FieldTable.h"

using foundation::Value;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const bool saveColor = data[0] & 1;
  Value decoded;
  try {
    decoded = vantrel::misc::JsonCodec::jsonDecode(
        std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  } catch (const vantrel::misc::JsonFormatError&) {
    return 0;
  }
  // Either a list of {"posX", "posY", "cfg"} records or one cell's map at (1, 1).
  vantrel::game::FieldTable::RecordList records;
  if (decoded.isArray()) {
    for (const Value& r : decoded.asArray())
      records.push_back(std::make_shared<vantrel::dataSourcesObjs::FieldCellDataSource>(
          r["posX"].toInt(), r["posY"].toInt(), r["cfg"]));
  } else {
    records.push_back(std::make_shared<vantrel::dataSourcesObjs::FieldCellDataSource>(1, 1, decoded));
  }
  vantrel::game::FieldTable table;
  table.fillCells();
  table.setLevel(&records, nullptr, saveColor);
  return 0;
}
