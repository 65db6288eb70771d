/*
 * Puts the levelled logger on top of the console. `LoggerFactory::getLogger` goes to the one
 * installed factory, which returns the same `VorlaLogger` for every name, so a level switched
 * there applies to loggers already handed out too. Each method checks its own flag before writing,
 * except for warnings, which have none.
 */
#include "foundation/logging/logger.h"

#include "engine/core/console.h"
#include "foundation/logging/mobile_logger.h"

namespace zarn::inline foundation {

void VorlaLogger::trace(std::string_view message) {
    // The flag is tested first, so a disabled level doesn't pay for the formatting.
    if (traceEnabled) Console::Log(Format("TRACE {0}", message));
}

void VorlaLogger::debug(std::string_view message) {
    if (debugEnabled) Console::Log(Format("DEBUG {0}", message));
}

void VorlaLogger::info(std::string_view message) {
    if (infoEnabled) Console::Log(message);
}

void VorlaLogger::warn(std::string_view message) {
    Console::LogWarning(message);
}

void VorlaLogger::error(std::string_view message) {
    if (errorEnabled) Console::LogError(message);
}

void VorlaLogger::error(std::string_view message, const std::exception& e) {
    error(message);
    // Makes a second console entry, of the exception type. That type is what `DebugUtils` watches
    // for, so disabling errors also keeps these exceptions from being reported through the
    // console.
    if (errorEnabled) LogException(e);
}

Logger& LoggerFactory::getLogger(std::string_view name) {
    // Held as the base type because `LoggerNamed` is private in the derived class, while this
    // static member may call the base's own.
    LoggerFactory& installed = VorlaLoggerFactoryImpl::createFactory();
    return installed.LoggerNamed(name);
}

VorlaLoggerFactoryImpl& VorlaLoggerFactoryImpl::createFactory() {
    // Never destroyed, since other threads may log during exit.
    static auto* const factory = new VorlaLoggerFactoryImpl;
    return *factory;
}

VorlaLoggerFactoryImpl& VorlaLoggerFactoryImpl::withDebugEnabled() {
    logger_.debugEnabled = true;
    return *this;
}

VorlaLoggerFactoryImpl& VorlaLoggerFactoryImpl::withTraceEnabled() {
    logger_.traceEnabled = true;
    // Trace implies debug, so both flags end up set.
    return withDebugEnabled();
}

VorlaLoggerFactoryImpl& VorlaLoggerFactoryImpl::withErrorDisabled() {
    logger_.errorEnabled = false;
    return *this;
}

}  // namespace zarn::inline foundation
