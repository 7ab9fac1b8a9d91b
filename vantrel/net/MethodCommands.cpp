#include "vantrel/net/MethodCommands.h"

#include <algorithm>

#include "foundation/misc/JsonCodec.h"
#include "vantrel/net/RequestData.h"
#include "vantrel/net/SignatureUtil.h"

namespace vantrel::net {

MethodCommands::MethodCommands(const std::vector<NodePtr>& nodes) : Method("commands") {
  childCommands = nodes;
  isMultiCommand = true;
  std::int32_t tries = MULTI_TRIES;
  for (const auto& node : nodes) tries = std::min(tries, node->method()->maxTries());
  _maxTries = tries;
  _commands = entriesText(nodes, false);
}

std::string MethodCommands::entriesText(const std::vector<NodePtr>& nodes, bool forLog) {
  foundation::Value entries = foundation::Value::array();
  for (const auto& node : nodes) {
    Method& call = *node->method();
    foundation::Value entry = foundation::Value::map();
    call.__isExecutionToString = forLog;
    call.addParamsIntoDictionary(entry);
    call.addVersionParamsIntoDictionary(entry);
    call.__isExecutionToString = false;
    entry.set("command", call.method());
    entries.push(entry);
  }
  return misc::JsonCodec::jsonEncode(entries).value_or("[]");
}

void MethodCommands::addParamsIntoDictionary(foundation::Value& map) {
  if (map.has("sig")) throw std::runtime_error("Sig already exists");
  map.set("commands", __isExecutionToString ? entriesText(childCommands, true) : _commands);
  if (map.has("token")) map.set("sig", SignatureUtil::make({map["token"], foundation::Value(_commands)}));
}

std::string MethodCommands::getTokenQuery(const std::optional<std::string>& token) {
  std::string query = "?commands=";
  for (std::size_t i = 0; i < childCommands.size(); ++i) {
    if (i) query += ",";
    query += childCommands[i]->method()->method();
  }
  if (token) query += "&token=" + *token;
  return query;
}

void MethodCommands::correctEditorRequestData(RequestData& request) {
  if (request.url.empty()) return;
  for (const auto& node : childCommands) {
    const auto& host = node->method()->host();
    if (!host) continue;
    const std::string from = "/m3api";
    const std::string to = "/" + *host + "/m3api";
    for (std::size_t at = request.url.find(from); at != std::string::npos; at = request.url.find(from, at + to.size()))
      request.url.replace(at, from.size(), to);
    return;
  }
}

NodeHandler MethodCommands::getOnRetryAction() {
  if (childCommands.empty()) return nullptr;
  if (childCommands.size() == 1) return childCommands[0]->method()->getOnRetryAction();
  return [this](const NodePtr& node) { onRetry(node); };
}

NodeHandler MethodCommands::getOnRejectAction() {
  if (childCommands.empty()) return nullptr;
  if (childCommands.size() == 1) return childCommands[0]->method()->getOnRejectAction();
  return [this](const NodePtr& node) { onReject(node); };
}

void MethodCommands::onRetry(const NodePtr&) {
  for (const auto& child : childCommands)
    if (NodeHandler retry = child->method()->getOnRetryAction()) retry(child);
}

void MethodCommands::onReject(const NodePtr&) {
  for (const auto& child : childCommands)
    if (NodeHandler reject = child->method()->getOnRejectAction()) reject(child);
}

std::string MethodCommands::toString() { return Method::toString(); }

}  // namespace vantrel::net
