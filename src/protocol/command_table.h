#pragma once

#include "net/codec/serializer.h"

namespace zarn::protocol {

/// The game's protocol: every command under its number, and every structure that they carry.
class DraskModuleContext final : public net::ModuleContext {
public:
    static const DraskModuleContext INSTANCE;

    void init(net::ApplicationContext& context) const override;
};

}  // namespace zarn::protocol
