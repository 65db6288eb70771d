/*
 * Expands the lists of types twice: at namespace scope to define the commands and structures, and
 * in init() to register them with the context's serializer, commands under their numbers. A type
 * must be registered before its frames can be decoded.
 */
#include "protocol/command_table.h"

#include "net/codec/record_serializer.h"
#include "protocol/records.h"

namespace zarn::protocol {

// The list passes a number with each type; a definition doesn't need it.
#define ZARN_DEFINE_NUMBERED(number, Type) ZARN_DEFINE_COMMAND(Type)
ZARN_COMMANDS(ZARN_DEFINE_NUMBERED)
ZARN_STRUCTURES(ZARN_DEFINE_STRUCTURE)

// These never travel by themselves.
ZARN_DEFINE_COMMAND(RegisterForNotify)
ZARN_DEFINE_COMMAND(AbstractPvpRequest)
ZARN_DEFINE_COMMAND(AbstractPvpResponse)
ZARN_DEFINE_STRUCTURE(HeroEquipment)

const DraskModuleContext DraskModuleContext::INSTANCE;

void DraskModuleContext::init(net::ApplicationContext& context) const {
    net::BinarySerializer& registry = context.serializer;

#define ZARN_REGISTER_COMMAND(number, Type) net::RegisterCommand<Type>(registry, number);
#define ZARN_REGISTER_STRUCTURE(Type) net::RegisterStructure<Type>(registry);
    ZARN_CONNECTION_COMMANDS(ZARN_REGISTER_COMMAND)
    ZARN_COMMANDS(ZARN_REGISTER_COMMAND)
    ZARN_STRUCTURES(ZARN_REGISTER_STRUCTURE)
}

}  // namespace zarn::protocol
