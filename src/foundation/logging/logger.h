#pragma once

#include <exception>
#include <string_view>
#include <typeinfo>

namespace zarn::inline foundation {

/// A log with levels, for the protocol layer.
class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void trace(std::string_view message) = 0;
    virtual void debug(std::string_view message) = 0;
    virtual void info(std::string_view message) = 0;
    virtual void warn(std::string_view message) = 0;
    virtual void error(std::string_view message) = 0;
    virtual void error(std::string_view message, const std::exception& e) = 0;

    virtual bool isTraceEnabled() const = 0;
    virtual bool isDebugEnabled() const = 0;
    virtual bool isInfoEnabled() const = 0;
    virtual bool isWarnEnabled() const = 0;
    virtual bool isErrorEnabled() const = 0;
};

/// A logger whose levels can be switched. Set them before other threads use it.
class Logger : public ILogger {
public:
    bool isTraceEnabled() const override { return traceEnabled; }
    bool isDebugEnabled() const override { return debugEnabled; }
    bool isInfoEnabled() const override { return infoEnabled; }
    bool isWarnEnabled() const override { return true; }
    bool isErrorEnabled() const override { return errorEnabled; }

    bool traceEnabled = false;
    bool debugEnabled = false;
    bool infoEnabled = true;
    bool errorEnabled = true;
};

/// Writes to the console only.
class VorlaLogger final : public Logger {
public:
    void trace(std::string_view message) override;
    void debug(std::string_view message) override;
    void info(std::string_view message) override;
    void warn(std::string_view message) override;
    void error(std::string_view message) override;
    void error(std::string_view message, const std::exception& e) override;
};

/// Hands out loggers by name. Any thread may ask.
class LoggerFactory {
public:
    virtual ~LoggerFactory() = default;

    static Logger& getLogger(std::string_view name);
    static Logger& getLogger(const std::type_info& type) { return getLogger(type.name()); }

private:
    virtual Logger& LoggerNamed(std::string_view name) = 0;
};

/// The game's factory: every name gives the same console logger.
class VorlaLoggerFactoryImpl final : public LoggerFactory {
public:
    /// The installed factory, made on first use.
    static VorlaLoggerFactoryImpl& createFactory();

    VorlaLoggerFactoryImpl& withDebugEnabled();
    /// Debug too.
    VorlaLoggerFactoryImpl& withTraceEnabled();
    VorlaLoggerFactoryImpl& withErrorDisabled();

private:
    Logger& LoggerNamed(std::string_view) override { return logger_; }

    VorlaLogger logger_;
};

}  // namespace zarn::inline foundation
