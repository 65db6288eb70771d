#include "net/codec/serializer.h"

#include "engine/core/format.h"
#include "engine/core/type_name.h"
#include "foundation/logging/logger.h"

namespace zarn::net {
namespace {

template <class Map, class Key>
const typename Map::mapped_type* Find(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace

const ICommandSerializer* BinarySerializer::getSerializerFor(std::type_index type) const {
    const CommandEntry* entry = Find(commandsByType_, type);
    return entry ? entry->serializer.get() : nullptr;
}

const IStructureSerializer* BinarySerializer::getStructureSerializer(const std::type_info& type) const {
    const StructureEntry* entry = Find(structuresByAddress_, &type);
    if (!entry) entry = Find(structureSerializers_, std::type_index(type));
    return entry ? entry->get() : nullptr;
}

bool BinarySerializer::CarriesSecrets(int16_t commandId) const {
    const auto hasSecretField = [&](int id) {
        const CommandEntry* entry = Find(commandsById_, static_cast<int16_t>(id));
        return entry && entry->serializer->hasSecretField();
    };
    return hasSecretField(commandId) || hasSecretField(commandId - kAnswerOffset);
}

const ICommandSerializer& BinarySerializer::getCommandSerializerById(int16_t id) const {
    if (const CommandEntry* entry = Find(commandsById_, id)) return *entry->serializer;
    throw Error("Can't find serializer for command: " + ToText(id));
}

const IStructureSerializer& BinarySerializer::getPolymorphicStructureSerializer(int16_t id) const {
    if (const StructureEntry* entry = Find(structureSerializersById_, id)) return **entry;
    throw Error("Can't find serializer for structure: " + ToText(id));
}

void BinarySerializer::serializeCommand(const BasicCommand& command, ChannelBuffer& buffer) const {
    SerializerOf(command).serializeCommand(command, buffer);
}

CommandPtr BinarySerializer::deserializeCommand(ChannelBuffer& stream, int16_t commandId) const {
    return getCommandSerializerById(commandId).deserializeCommand(stream);
}

void BinarySerializer::serializeStructure(const std::type_info& type, const BasicStructure& structure,
                                          ChannelBuffer& stream) const {
    SerializerOf(type).serializeStructure(structure, stream);
}

std::any BinarySerializer::deserializeStructure(const std::type_info& type, ChannelBuffer& stream) const {
    return SerializerOf(type).deserializeStructure(stream);
}

int16_t BinarySerializer::GetCommandId(std::type_index type) const {
    if (const CommandEntry* entry = Find(commandsByType_, type)) return entry->id;
    throw Error(Format("Invalid command type {0}", TypeName(type)));
}

std::type_index BinarySerializer::GetCommandType(int16_t id) const {
    if (const CommandEntry* entry = Find(commandsById_, id)) return entry->type;
    throw Error(Format("Invalid command type {0}", id));
}

std::string BinarySerializer::CommandToJson(const BasicCommand& command) const {
    return SerializerOf(command).toJson(command);
}

CommandPtr BinarySerializer::CommandFromJson(int16_t id, std::string_view text) const {
    return getSerializerFor(GetCommandType(id))->fromJson(text);
}

void BinarySerializer::FailReading(const std::exception& cause, const std::string& fullName,
                                   const std::string& selfText, std::any self, bool isCommand) const {
    const std::string message =
        Format("in deserialization [{0}]: {1}: {2}", fullName, TypeName(typeid(cause)), cause.what());
    if (logger_) {
        logger_->error(message, cause);
        logger_->error("self: " + selfText);
    }
    throw DeserializationException(isCommand ? message + "\nself: " + selfText : message, std::current_exception(),
                                   std::move(self));
}

void BinarySerializer::AddCommand(std::type_index type, int16_t id,
                                  std::shared_ptr<const ICommandSerializer> serializer) {
    if (IsDebugging()) logger_->debug(Format("add serializer for command [{0}] with id [{1}]", TypeName(type), id));
    const CommandEntry entry{type, id, std::move(serializer)};
    commandsByType_.insert_or_assign(type, entry);
    commandsById_.insert_or_assign(id, entry);
}

void BinarySerializer::AddStructure(const std::type_info& type, const std::type_info& transferType,
                                    StructureEntry serializer) {
    if (IsDebugging()) {
        logger_->debug(
            Format("add serializer for structure [{0}] with TO [{1}]", TypeName(type), TypeName(transferType)));
    }
    structuresByAddress_[&type] = structuresByAddress_[&transferType] = serializer;
    structureSerializers_[type] = structureSerializers_[transferType] = std::move(serializer);
}

void BinarySerializer::AddPolymorphicStructure(const std::type_info& type, const std::type_info& transferType,
                                               int16_t id, StructureEntry serializer) {
    if (IsDebugging()) {
        logger_->debug(Format("add serializer for polymorphic structure [{0}] with TO [{1}] and id [{2}]",
                              TypeName(type), TypeName(transferType), id));
    }
    if (!structureSerializersById_.emplace(id, serializer).second)
        throw Error(Format("Structure number {0} is taken", id));
    structuresByAddress_[&type] = structuresByAddress_[&transferType] = serializer;
    structureSerializers_[type] = structureSerializers_[transferType] = std::move(serializer);
}

const ICommandSerializer& BinarySerializer::SerializerOf(const BasicCommand& command) const {
    if (const ICommandSerializer* serializer = getSerializerFor(typeid(command))) return *serializer;
    throw Error("Can't find serializer for object: " + command.ToString());
}

const IStructureSerializer& BinarySerializer::SerializerOf(const std::type_info& structure) const {
    if (const IStructureSerializer* serializer = getStructureSerializer(structure)) return *serializer;
    throw Error("Can't find serializer for class: " + TypeName(structure));
}

bool BinarySerializer::IsDebugging() const {
    return logger_ && logger_->debugEnabled;
}

}  // namespace zarn::net
