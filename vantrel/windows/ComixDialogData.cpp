/*
 * Defines the fixed comic entries, the pointers that name them and the look-up that turns a
 * level's key into one of those pointers.
 */
#include "vantrel/windows/ComixDialogData.h"

#include <utility>

namespace vantrel::windows {

namespace {

const ComixDialogData kNone("None", "none", std::nullopt);
const ComixDialogData kBoss01("Boss 01", "boss_01", "lumenLibs/comix/boss_01{gpu_format}.zip");
const ComixDialogData kBoss02("Boss 02", "boss_02", "lumenLibs/comix/boss_02{gpu_format}.zip");

}  // namespace

// Address constants: set before any static initialiser runs.
const ComixDialogData* const ComixDialogData::NONE = &kNone;
const ComixDialogData* const ComixDialogData::BOSS_01 = &kBoss01;
const ComixDialogData* const ComixDialogData::BOSS_02 = &kBoss02;

const std::vector<const ComixDialogData*>& ComixDialogData::AVALIABLE_COMIXES() {
  // Built on the first call and shared by all later ones.
  static const std::vector<const ComixDialogData*> list{NONE, BOSS_01, BOSS_02};
  return list;
}

ComixDialogData::ComixDialogData(std::string displayName, std::string key, std::optional<std::string> swfName)
    : displayName(std::move(displayName)), key(std::move(key)), _swfName(std::move(swfName)) {}

// The match is exact and the result is never null: "boss_02" is compared with "none" and "boss_01"
// before it matches, while "Boss_02" matches nothing and gives NONE.
const ComixDialogData* ComixDialogData::findByKey(std::optional<std::string_view> key) {
  if (!key) return NONE;
  for (const ComixDialogData* entry : AVALIABLE_COMIXES()) {
    if (entry->key == *key) return entry;
  }
  return NONE;
}

}  // namespace vantrel::windows
