#pragma once
#include <functional>
#include <optional>
#include <string>

namespace vantrel::analytics {

// Interface events of the dialogs: "Interface: " + the current dialog's
// analytics key + ":" + the button.
class CategoryInterface {
 public:
  using KeySource = std::function<std::string()>;

  // A press of a dialog button, value 1.
  static void buttonClickDialog(const std::string& button, const std::string& area);
  // A button shown by a dialog; none means value 1.
  static void buttonGenerateDialog(const std::string& button, const std::optional<std::string>& area = std::nullopt,
                                   std::optional<double> value = std::nullopt);
  // The event's prefix for the current dialog ("Interface: " + key + ":").
  static std::string prefix();

  // Where the current dialog's key comes from: the dialog manager installs
  // itself; none (or an empty key) leaves the prefix "Interface: :".
  static void setKeySource(KeySource source);

 private:
  static KeySource& keySource();
};

}  // namespace vantrel::analytics
