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

  // A press on a screen: the current state's prefix ("Interface:Map:",
  // "Interface:WhilePlaying:", "Interface:Tree:", else
  // "Interface:UNKNOWN_STATE:") + the button.
  static void buttonClickState(const std::string& button, const std::optional<std::string>& area = std::nullopt,
                               double value = 1);
  static std::string statePrefix(const std::string& stateName);
  using StateSource = std::function<std::string()>;
  // The current state's name; none reads the application's state manager.
  static void setStateSource(StateSource source);

  // Where the current dialog's key comes from: the dialog manager installs
  // itself; none (or an empty key) leaves the prefix "Interface: :".
  static void setKeySource(KeySource source);

 private:
  static KeySource& keySource();
  static StateSource& stateSource();
};

}  // namespace vantrel::analytics
