#pragma once

#include "foundation/record/json_codec.h"
#include "net/codec/binary_codec.h"

// The serializers that a field list yields. Heavy to instantiate: only command tables include this.

namespace zarn::net {

template <class T>
class CommandBinarySerializer final : public ICommandSerializer {
public:
    CommandBinarySerializer(const BinarySerializer& registry, int16_t commandId)
        : registry_(registry), commandId_(commandId) {}

    int16_t getCommandId() const { return commandId_; }

    // The header goes last into the room left for it, so the body is neither measured first nor copied.
    void serializeCommand(const BasicCommand& command, ChannelBuffer& buffer) const override {
        const int start = buffer.writerIndex();
        buffer.writeZero(CommandHeader::kSize);
        BinaryFieldWriter(registry_, buffer).WriteFields(static_cast<const T&>(command));
        const int end = buffer.writerIndex();
        buffer.writerIndex(start);
        BinaryCommandHeaderUtils::writeHeader(buffer, commandId_, end - start - CommandHeader::kSize);
        buffer.writerIndex(end);
    }

    CommandPtr deserializeCommand(ChannelBuffer& stream) const override {
        if (onlyInstance_) return onlyInstance_;
        const auto command = std::make_shared<T>();
        stream.markReaderIndex();
        BinaryFieldReader(registry_, stream).ReadFields(*command);
        return command;
    }

    std::string toJson(const BasicCommand& command) const override { return ToJson(static_cast<const T&>(command)); }

    CommandPtr fromJson(std::string_view text) const override {
        const JsonDocument document(text);
        if (document.Root().IsNull()) return nullptr;
        const auto command = std::make_shared<T>();
        ReadJson(document.Root(), *command);
        return command;
    }

    bool hasSecretField() const override {
        bool found = false;
        const T blank;
        ForEachField(blank, [&]<class Field>(Field, const auto&) { found |= Field::template kHas<Secret>; });
        return found;
    }

private:
    static constexpr bool kHasNoFields = sizeof(T) == sizeof(BasicCommand);

    const BinarySerializer& registry_;
    int16_t commandId_;
    CommandPtr onlyInstance_ = kHasNoFields ? std::make_shared<T>() : nullptr;
};

template <class T>
class StructureBinarySerializer final : public IStructureSerializer {
public:
    explicit StructureBinarySerializer(const BinarySerializer& registry) : registry_(registry) {}

    void serializeStructure(const BasicStructure& structure, ChannelBuffer& stream) const override {
        BinaryFieldWriter(registry_, stream).WriteFields(static_cast<const T&>(structure));
    }

    std::any deserializeStructure(ChannelBuffer& stream) const override {
        T structure;
        BinaryFieldReader(registry_, stream).ReadFields(structure);
        return structure;
    }

private:
    const BinarySerializer& registry_;
};

template <class T>
void RegisterCommand(BinarySerializer& registry, int16_t commandId) {
    registry.addCommandSerializer<T>(commandId, std::make_shared<CommandBinarySerializer<T>>(registry, commandId));
}

template <class T>
void RegisterStructure(BinarySerializer& registry) {
    registry.addStructureSerializer<T>(std::make_shared<StructureBinarySerializer<T>>(registry));
}

}  // namespace zarn::net

/// Each defines a record's log text. Use them in the record's namespace.
#define ZARN_DEFINE_COMMAND(Type)                                        \
    std::string Type::ToString() const {                                 \
        return ::zarn::LogText::Of(*this, "\"COMMAND\": \"" #Type "\""); \
    }

#define ZARN_DEFINE_STRUCTURE(Type)        \
    std::string Type::ToString() const {   \
        return ::zarn::LogText::Of(*this); \
    }
