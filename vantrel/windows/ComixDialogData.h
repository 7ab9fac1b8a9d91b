#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::windows {

// The catalogue of comic strips a level may open with, named by key in
// level data. Entries are static and compared by address.
class ComixDialogData {
 public:
  static const ComixDialogData* const NONE;
  static const ComixDialogData* const BOSS_01;
  static const ComixDialogData* const BOSS_02;
  // The catalogue in look-up order.
  static const std::vector<const ComixDialogData*>& AVALIABLE_COMIXES();

  ComixDialogData(std::string displayName, std::string key, std::optional<std::string> swfName);
  ComixDialogData(const ComixDialogData&) = delete;
  ComixDialogData& operator=(const ComixDialogData&) = delete;

  // The first entry with that key; NONE for an unknown key or none.
  static const ComixDialogData* findByKey(std::optional<std::string_view> key);

  const std::string displayName;
  const std::string key;
  // The library's path template; none for NONE.
  const std::optional<std::string> _swfName;
};

}  // namespace vantrel::windows
