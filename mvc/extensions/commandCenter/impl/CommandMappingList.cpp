/*
 * Keeps the mappings of one trigger in two structures that must change together: a vector for the
 * order and a map by class name for lookup. storeMapping and deleteMapping are the only places
 * that alter them. The public methods add the rules on top: processors run on each new mapping, a
 * second mapping for a class replaces the first, and the trigger is switched when the list gains
 * its first or loses its last mapping.
 */
#include "mvc/extensions/commandCenter/impl/CommandMappingList.h"

#include <algorithm>

#include "inject/reflection/ClassInfo.h"
#include "mvc/extensions/commandCenter/api/ICommandTrigger.h"
#include "mvc/framework/api/ILogger.h"

namespace mvc::extensions::commandCenter::impl {

CommandMappingList::CommandMappingList(api::ICommandTrigger* trigger, ProcessorList processors,
                                       std::shared_ptr<framework::api::ILogger> logger)
    : _trigger(trigger),
      _processors(processors ? std::move(processors) : std::make_shared<std::vector<Processor>>()),
      _logger(std::move(logger)) {}

CommandMappingList::~CommandMappingList() = default;

// Mappings are matched by class name, so two classes with equal names share one record. A null
// class uses the empty key.
std::string CommandMappingList::keyOf(const inject::reflection::ClassInfo* commandClass) {
  return commandClass ? commandClass->name() : std::string();
}

CommandMappingList& CommandMappingList::withSortFunction(CompareFunction sorter) {
  _sorted = false;
  _compareFunction = std::move(sorter);
  return *this;
}

std::vector<api::CommandMappingPtr> CommandMappingList::getList() {
  _sorted = true;
  // The copy lets a caller walk the result while mappings are being added or removed here.
  return _mappings;
}

void CommandMappingList::addMapping(const api::CommandMappingPtr& mapping) {
  _sorted = false;
  // Runs before the lookup, so replacements are processed too. If a processor throws, nothing has
  // been stored yet.
  applyProcessors(*mapping);
  auto it = _mappingsByCommand.find(keyOf(mapping->commandClass()));
  if (it != _mappingsByCommand.end()) {
    // Held by value, because overwriting erases the record that the iterator points to.
    api::CommandMappingPtr old = it->second;
    overwriteMapping(old, mapping);
    return;
  }
  storeMapping(mapping);
  // Reached only for a class not yet mapped. Replacing the sole mapping returns earlier, so a
  // trigger that is already active is not activated twice.
  if (_mappings.size() == 1 && _trigger) _trigger->activate();
}

void CommandMappingList::removeMapping(const api::CommandMappingPtr& mapping) {
  auto it = _mappingsByCommand.find(keyOf(mapping->commandClass()));
  // Only the mapping on record: an older one of the same class (still in a
  // copy being executed) must not take the newer one's record with it.
  if (it == _mappingsByCommand.end() || it->second != mapping) return;
  deleteMapping(mapping);
  if (_mappings.empty() && _trigger) _trigger->deactivate();
}

void CommandMappingList::removeMappingFor(const inject::reflection::ClassInfo* commandClass) {
  auto it = _mappingsByCommand.find(keyOf(commandClass));
  if (it == _mappingsByCommand.end()) return;
  // The copy is needed because removeMapping takes a reference. One into the map would dangle once
  // the record is erased, while deleteMapping still uses the mapping for the search and the log.
  api::CommandMappingPtr mapping = it->second;
  removeMapping(mapping);
}

void CommandMappingList::removeAllMappings() {
  if (_mappings.empty()) return;
  while (!_mappings.empty()) {
    // Copied for the same reason: deleteMapping erases the vector element that back() refers to.
    api::CommandMappingPtr last = _mappings.back();
    deleteMapping(last);
  }
  // Switched off once, after the last mapping is gone, and not at all if the list was empty to
  // begin with.
  if (_trigger) _trigger->deactivate();
}

void CommandMappingList::applyProcessors(api::ICommandMapping& mapping) {
  // Works on a copy, so a processor may add others to the shared list during the loop. Those apply
  // from the next mapping on.
  auto processors = *_processors;
  for (const auto& p : processors) p(mapping);
}

void CommandMappingList::overwriteMapping(const api::CommandMappingPtr& oldMapping,
                                          const api::CommandMappingPtr& newMapping) {
  if (_logger)
    _logger->warn(
        "{0} already mapped to {1}\n"
        "If you have overridden this mapping intentionally you can use \"unmap()\" "
        "prior to your replacement mapping in order to avoid seeing this message.\n",
        {_trigger ? _trigger->toString() : std::string(), oldMapping->toString()});
  // Old and new share one key, so deleting must come first; the other way round would erase the
  // new record. The replacement goes to the end: with A, B stored, a new A gives B, A.
  deleteMapping(oldMapping);
  storeMapping(newMapping);
}

void CommandMappingList::storeMapping(const api::CommandMappingPtr& mapping) {
  _mappingsByCommand[keyOf(mapping->commandClass())] = mapping;
  _mappings.push_back(mapping);
  if (_logger) _logger->debug("{0} mapped to {1}", {_trigger ? _trigger->toString() : std::string(), mapping->toString()});
}

// Leaves the trigger alone, so that overwriting can pass through an empty list without switching
// it off.
void CommandMappingList::deleteMapping(const api::CommandMappingPtr& mapping) {
  _mappingsByCommand.erase(keyOf(mapping->commandClass()));
  auto it = std::find(_mappings.begin(), _mappings.end(), mapping);
  if (it != _mappings.end()) _mappings.erase(it);
  if (_logger)
    _logger->debug("{0} unmapped from {1}", {_trigger ? _trigger->toString() : std::string(), mapping->toString()});
}

}  // namespace mvc::extensions::commandCenter::impl
