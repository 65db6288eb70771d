#pragma once

#include <any>
#include <iosfwd>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/error.h"
#include "net/codec/channel_buffer.h"
#include "net/codec/command_header.h"
#include "net/command/command.h"

namespace zarn::inline foundation {
class Logger;
}

namespace zarn::net {

/// A record could not be read from its bytes.
class DeserializationException : public Error {
public:
    DeserializationException(const std::string& message, std::exception_ptr cause, std::any self)
        : Error(message), cause(std::move(cause)), self(std::move(self)) {}

    std::exception_ptr cause;
    /// The record, filled as far as reading got.
    std::any self;
};

/// Both forms of one command class.
class ICommandSerializer {
public:
    virtual ~ICommandSerializer() = default;

    /// Appends one whole frame.
    virtual void serializeCommand(const BasicCommand& command, ChannelBuffer& buffer) const = 0;
    /// Reads one body; bytes after its last field are ignored. Throws `DeserializationException`.
    virtual CommandPtr deserializeCommand(ChannelBuffer& stream) const = 0;
    virtual std::string toJson(const BasicCommand& command) const = 0;
    /// Nothing for the text "null". Throws `JsonError`.
    virtual CommandPtr fromJson(std::string_view text) const = 0;
    virtual bool hasSecretField() const = 0;
};

/// The binary form of one structure class, without the presence flag in front of it.
class IStructureSerializer {
public:
    virtual ~IStructureSerializer() = default;

    virtual void serializeStructure(const BasicStructure& structure, ChannelBuffer& stream) const = 0;
    /// Throws `DeserializationException`.
    virtual std::any deserializeStructure(ChannelBuffer& stream) const = 0;
};

/// What the JSON envelope needs to know about commands. An unknown class or number throws.
class ICommandResolver {
public:
    virtual ~ICommandResolver() = default;

    virtual int16_t GetCommandId(std::type_index type) const = 0;
    virtual std::type_index GetCommandType(int16_t id) const = 0;
    virtual std::string CommandToJson(const BasicCommand& command) const = 0;
    /// Nothing for the text "null".
    virtual CommandPtr CommandFromJson(int16_t id, std::string_view text) const = 0;
    /// True for a command with a secret field and for the answer to one. Their bytes must stay out of the log.
    virtual bool CarriesSecrets(int16_t commandId) const = 0;
};

/// A connection's serializers, by exact class and by command number. Once filled, any thread may use it.
class BinarySerializer final : public ICommandResolver {
public:
    /// The logger may be null; otherwise it must outlive the registry.
    explicit BinarySerializer(Logger* logger) : logger_(logger) {}
    BinarySerializer(const BinarySerializer&) = delete;

    /// Replaces earlier entries of the class and of the number.
    template <class T>
    void addCommandSerializer(int16_t commandId, std::shared_ptr<const ICommandSerializer> serializer) {
        AddCommand(typeid(T), commandId, std::move(serializer));
    }
    template <class T, class TO = T>
    void addStructureSerializer(std::shared_ptr<const IStructureSerializer> serializer) {
        AddStructure(typeid(T), typeid(TO), std::move(serializer));
    }
    /// Throws when the number is taken.
    template <class T, class TO = T>
    void addPolymorphicStructureSerializer(int16_t structId, std::shared_ptr<const IStructureSerializer> serializer) {
        AddPolymorphicStructure(typeid(T), typeid(TO), structId, std::move(serializer));
    }

    /// Null for a class that is not registered.
    const ICommandSerializer* getSerializerFor(std::type_index type) const;
    const IStructureSerializer* getStructureSerializer(const std::type_info& type) const;
    bool canSerializeCommand(std::type_index type) const { return getSerializerFor(type) != nullptr; }
    bool CarriesSecrets(int16_t commandId) const override;
    /// These throw for a number that is not registered.
    const ICommandSerializer& getCommandSerializerById(int16_t id) const;
    const IStructureSerializer& getPolymorphicStructureSerializer(int16_t id) const;

    /// Appends one whole frame.
    void serializeCommand(const BasicCommand& command, ChannelBuffer& buffer) const;
    /// `stream` holds the body alone.
    CommandPtr deserializeCommand(ChannelBuffer& stream, int16_t commandId) const;
    void serializeStructure(const std::type_info& type, const BasicStructure& structure, ChannelBuffer& stream) const;
    std::any deserializeStructure(const std::type_info& type, ChannelBuffer& stream) const;
    CommandHeader deserializeHeader(ChannelBuffer& stream) const {
        return BinaryCommandHeaderUtils::readHeader(stream);
    }
    CommandHeader deserializeHeader(std::istream& stream) const { return BinaryCommandHeaderUtils::readHeader(stream); }

    int16_t GetCommandId(std::type_index type) const override;
    std::type_index GetCommandType(int16_t id) const override;
    std::string CommandToJson(const BasicCommand& command) const override;
    CommandPtr CommandFromJson(int16_t id, std::string_view text) const override;

    /// For a serializer's catch block: logs the failure and throws it on as a `DeserializationException`.
    [[noreturn]] void FailReading(const std::exception& cause, const std::string& fullName, const std::string& selfText,
                                  std::any self, bool isCommand) const;

private:
    struct CommandEntry {
        std::type_index type;
        int16_t id;
        std::shared_ptr<const ICommandSerializer> serializer;
    };
    using StructureEntry = std::shared_ptr<const IStructureSerializer>;

    void AddCommand(std::type_index type, int16_t id, std::shared_ptr<const ICommandSerializer> serializer);
    void AddStructure(const std::type_info& type, const std::type_info& transferType, StructureEntry serializer);
    void AddPolymorphicStructure(const std::type_info& type, const std::type_info& transferType, int16_t id,
                                 StructureEntry serializer);
    const ICommandSerializer& SerializerOf(const BasicCommand& command) const;
    const IStructureSerializer& SerializerOf(const std::type_info& structure) const;
    bool IsDebugging() const;

    Logger* logger_;
    std::unordered_map<std::type_index, CommandEntry> commandsByType_;
    std::unordered_map<int16_t, CommandEntry> commandsById_;
    std::unordered_map<std::type_index, StructureEntry> structureSerializers_;
    /// The same by the address of the class's `type_info`, which is quick to hash and compare. Every structure of
    /// every record is looked up, and a name's hash took as long as the reading. An address can differ across shared
    /// libraries, so a miss falls back on the names.
    std::unordered_map<const std::type_info*, StructureEntry> structuresByAddress_;
    std::unordered_map<int16_t, StructureEntry> structureSerializersById_;
};

// The serializers that a record's field list yields (record_serializer.h).
template <class T>
class CommandBinarySerializer;
template <class T>
class StructureBinarySerializer;

/// A registry with its logger.
struct ApplicationContext {
    explicit ApplicationContext(Logger* logger) : logger(logger), serializer(logger) {}

    Logger* logger;
    BinarySerializer serializer;
};

/// A protocol: it fills a new registry with its commands and structures.
class ModuleContext {
public:
    virtual ~ModuleContext() = default;

    virtual void init(ApplicationContext& context) const = 0;
};

}  // namespace zarn::net
