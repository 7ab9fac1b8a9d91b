/*
 * Stores two borrowed pointers and ignores each message, so placeholders such as {0} are not
 * filled in here and the level and targets of LogManager are not consulted.
 */
#include "mvc/framework/impl/Logger.h"

namespace mvc::framework::impl {

Logger::Logger(const foundation::Object* source, api::ILogTarget* target) : _source(source), _target(target) {}

void Logger::debug(const std::string&, const foundation::ValueArray&) {}
void Logger::info(const std::string&, const foundation::ValueArray&) {}
void Logger::warn(const std::string&, const foundation::ValueArray&) {}
void Logger::error(const std::string&, const foundation::ValueArray&) {}
void Logger::fatal(const std::string&, const foundation::ValueArray&) {}

}  // namespace mvc::framework::impl
