#pragma once

#include <any>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <typeindex>

#include "engine/core/error.h"
#include "net/command/command.h"

// A second transport for the same frames: bare, over one long-lived TCP connection. The game itself uses HTTP.

namespace zarn::net {

/// Runs on the client's own thread, so anything for the scene has to go through `MainThread::Post`.
using CommandListener = std::function<void(const AbstractCommand&)>;

/// Marks the server's answer to a login.
class BasicEnterAccount {
public:
    virtual ~BasicEnterAccount() = default;
    virtual std::string getSessionKey() const = 0;
};

/// Any thread may call these, a listener included.
class IClientConnection {
public:
    virtual ~IClientConnection() = default;

    /// By the command's `getClassName()`. Throws when the name already has a listener.
    virtual void addCommandListener(const std::string& className, CommandListener commandListener) = 0;
    /// Empty when there was none.
    virtual CommandListener removeCommandListener(const std::string& className) = 0;
    /// Writes one frame; false when it did not go out.
    virtual bool send(const BasicCommand& msg) = 0;
    /// For commands without a listener of their own.
    virtual void setDefaultCommandListener(CommandListener commandListener) = 0;
    virtual CommandListener getDefaultCommandListener() const = 0;
    virtual void close() = 0;
};

/// Lets a program choose how its socket clients are made.
class ConnectionFactory {
public:
    virtual ~ConnectionFactory() = default;

    static inline ConnectionFactory* impl = nullptr;

    /// Throws when no factory is installed, or it makes no `T`.
    template <std::derived_from<IClientConnection> T>
    static std::shared_ptr<T> createConnection(std::span<const std::any> settings) {
        auto connection = impl ? std::dynamic_pointer_cast<T>(impl->Create(typeid(T), settings)) : nullptr;
        if (!connection) throw Error("No factory makes this kind of connection");
        return connection;
    }

private:
    virtual std::shared_ptr<IClientConnection> Create(std::type_index type, std::span<const std::any> settings) = 0;
};

}  // namespace zarn::net
