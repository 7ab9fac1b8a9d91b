#pragma once
#include <string>
#include <vector>

#include "vantrel/net/Method.h"

namespace vantrel::net {

// The batch "commands": several parked calls in one signed request; its
// reply's entries pair with the calls in order.
class MethodCommands : public Method {
 public:
  explicit MethodCommands(const std::vector<NodePtr>& nodes);

  void addParamsIntoDictionary(foundation::Value& map) override;
  void addVersionParamsIntoDictionary(foundation::Value&) override {}
  void correctEditorRequestData(RequestData& request) override;
  NodeHandler getOnRetryAction() override;
  NodeHandler getOnRejectAction() override;
  bool wrapInCommand() const override { return false; }
  std::string getTokenQuery(const std::optional<std::string>& token) override;
  std::string toString() override;
  virtual void onRetry(const NodePtr& node);
  virtual void onReject(const NodePtr& node);

  const std::string& commandsText() const { return _commands; }

 private:
  static std::string entriesText(const std::vector<NodePtr>& nodes, bool forLog);
  std::string _commands;
};

}  // namespace vantrel::net
