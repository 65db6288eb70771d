/*
 * Writes and reads records field by field, driven by ForEachField, with the form of a value chosen
 * at compile time from its type. BinaryFieldWriter and BinaryFieldReader mirror each other: a
 * change to one branch, or to the order of fields, needs the same change on the other side,
 * because nothing in the stream marks where a field begins. Nested structures go through the
 * registry, which finds the serializer by type. Both classes hold only references, so the registry
 * and the buffer must outlive them.
 */
#pragma once

#include <tuple>

#include "net/codec/binary_serialize_utils.h"
#include "net/codec/serializer.h"

// The binary form of a field list: the fields one after the other, with no lengths, tags or padding.
//
// A bool is a byte, an enumeration 16 bits, and a text or a collection has a 16-bit count in front. A nested structure
// stands behind a 16-bit presence flag. An absent text or collection travels as an empty one.

namespace zarn::net {

namespace binary_detail {

/// A tuple is the layout of a structure that we only read past.
template <class T>
concept Flagged = Record<T> || requires { std::tuple_size<T>::value; };

// `void` stands for "no wire type chosen" and lets NumberOnWire decide.
template <class Field>
struct WireOf {
    using Type = void;
};
template <class Field>
    requires requires { typename Field::WireType; }
struct WireOf<Field> {
    using Type = typename Field::WireType;
};

// A type chosen by the field wins; otherwise an enumeration takes int16_t and another number its
// own type.
template <class T, class Chosen>
using NumberOnWire =
    std::conditional_t<!std::is_void_v<Chosen>, Chosen, std::conditional_t<std::is_enum_v<T>, int16_t, T>>;

// A field with kSinceVersion 3 is neither written nor read for a record whose serialVersion is 2.
// When reading, serialVersion must therefore hold its value before the first such field is
// reached.
template <class Field, class T>
bool Travels([[maybe_unused]] const T& record) {
    if constexpr (requires { Field::kSinceVersion; }) return record.serialVersion >= Field::kSinceVersion;
    return true;
}

}  // namespace binary_detail

class BinaryFieldWriter {
public:
    BinaryFieldWriter(const BinarySerializer& registry, ChannelBuffer& buffer) : registry_(registry), buffer_(buffer) {}

    template <Record T>
    void WriteFields(const T& record) {
        ForEachField(record, [&]<class Field, class Value>(Field, const Value& value) {
            if (!binary_detail::Travels<Field>(record)) return;
            // These bytes have a 32-bit count, so they may exceed the 65535 that writeCount
            // accepts.
            if constexpr (Field::template kHas<LongCount>) {
                buffer_.writeInt(static_cast<int32_t>(value.size()));
                buffer_.writeBytes(value);
            } else {
                Write<typename binary_detail::WireOf<Field>::Type>(value);
            }
        });
    }

private:
    template <class Chosen = void, class T>
    void Write(const T& value) {
        // The order of the branches matters: bool is also a scalar and must be caught before the
        // number branch, and the last branch takes what is left as a collection.
        if constexpr (OptionalField<T>) {
            if (value) return Write<Chosen>(*value);
            // An absent structure's flag and an empty collection's count are the same two bytes.
            buffer_.writeShort(0);
        } else if constexpr (Record<T>) {
            // The flag is written here, outside the structure's own serializer, so that the reader
            // can decide whether to call one at all.
            buffer_.writeShort(value.isAbsent ? 0 : 1);
            if (!value.isAbsent) registry_.serializeStructure(typeid(T), value, buffer_);
        } else if constexpr (binary_detail::Flagged<T>) {
            // Such a tuple has no data to send, so it goes out as absent.
            buffer_.writeShort(0);
        } else if constexpr (std::is_same_v<T, bool>) {
            // Written as 0xFF, but the reader takes a byte other than 0 as true.
            buffer_.writeByte(value ? 0xFF : 0);
        } else if constexpr (std::is_scalar_v<T>) {
            buffer_.write(static_cast<binary_detail::NumberOnWire<T, Chosen>>(value));
        } else if constexpr (TextField<T>) {
            BinarySerializeUtils::writeUTF(buffer_, value);
        } else {
            BinarySerializeUtils::writeCount(buffer_, value.size());
            WriteElements<Chosen>(value);
        }
    }

    template <class Chosen, class T>
    void WriteElements(const T& collection) {
        if constexpr (BytesField<T>) {
            buffer_.writeBytes(collection);
        } else if constexpr (MapField<T>) {
            // The chosen wire type applies to the values; keys are written in their default form.
            for (const auto& [key, value] : collection) {
                Write(key);
                Write<Chosen>(value);
            }
        } else if constexpr (Record<typename T::value_type>) {
            // One lookup for the whole list: a profile holds hundreds of records of one class.
            const IStructureSerializer* serializer = registry_.getStructureSerializer(typeid(typename T::value_type));
            // Without a serializer the elements go through Write, which leaves the missing class
            // to the registry. An empty list does not get that far and is written as its count.
            if (!serializer) {
                for (const auto& element : collection) Write<Chosen>(element);
                return;
            }
            for (const auto& element : collection) {
                // Must match the bytes that Write produces for a single record: the flag, then the
                // structure if present.
                buffer_.writeShort(element.isAbsent ? 0 : 1);
                if (!element.isAbsent) serializer->serializeStructure(element, buffer_);
            }
        } else {
            for (const auto& element : collection) Write<Chosen>(element);
        }
    }

    const BinarySerializer& registry_;
    ChannelBuffer& buffer_;
};

// Reads what BinaryFieldWriter wrote, in the same order and with the same choice of wire types.
class BinaryFieldReader {
public:
    BinaryFieldReader(const BinarySerializer& registry, ChannelBuffer& stream) : registry_(registry), stream_(stream) {}

    /// When it throws, the record holds the fields that were read whole.
    template <Record T>
    void ReadFields(T& record) {
        // Wraps the whole field list, so a failure in a field is reported with the record's type
        // name and the fields read so far.
        try {
            ForEachField(record, [&]<class Field, class Value>(Field, Value& value) {
                if (!binary_detail::Travels<Field>(record)) return;
                if constexpr (Field::template kHas<LongCount>) {
                    value = stream_.readBytes(stream_.readInt());
                } else if constexpr (Field::template kHas<Nameless>) {
                    // The value is dropped, but it has to be read to bring the stream to the next
                    // field.
                    Read<Value>();
                } else {
                    // The assignment happens after Read returns, so a field that fails halfway
                    // keeps its earlier value.
                    value = Read<Value, typename binary_detail::WireOf<Field>::Type>();
                }
            });
        } catch (const std::exception& error) {
            registry_.FailReading(error, FullNameOf<T>(), record.ToString(), record,
                                  std::is_base_of_v<BasicCommand, T>);
        }
    }

private:
    template <class T, class Chosen = void>
    T Read() {
        // For a structure the flag tells absent from present. Other types have no such mark, so
        // the optional comes back filled: a text that was absent when written returns as an empty
        // one.
        if constexpr (OptionalField<T>) {
            using Held = typename T::value_type;
            if constexpr (binary_detail::Flagged<Held>) {
                return stream_.readShort() != 0 ? T(ReadStructure<Held>()) : T();
            } else {
                return Read<Held, Chosen>();
            }
        } else if constexpr (binary_detail::Flagged<T>) {
            return stream_.readShort() != 0 ? ReadStructure<T>() : NullElement<T>();
        } else if constexpr (std::is_same_v<T, bool>) {
            return stream_.readByte() != 0;
        } else if constexpr (std::is_scalar_v<T>) {
            // Reads the width that was written, then casts back, for example from int16_t to the
            // enumeration.
            return static_cast<T>(stream_.read<binary_detail::NumberOnWire<T, Chosen>>());
        } else if constexpr (TextField<T>) {
            return BinarySerializeUtils::readUTF(stream_);
        } else if constexpr (BytesField<T>) {
            return stream_.readBytes(stream_.readUnsignedShort());
        } else {
            return ReadCollection<T, Chosen>();
        }
    }

    template <class T, class Chosen>
    T ReadCollection() {
        using Element = typename T::value_type;
        T collection;
        int left = stream_.readUnsignedShort();
        if constexpr (!MapField<T> && Record<Element>) {
            // One lookup for the whole list, as when writing.
            if (const IStructureSerializer* serializer = registry_.getStructureSerializer(typeid(Element))) {
                for (; left > 0; --left) {
                    // Inserting at the end position suits sequences and sets alike. The any_cast
                    // needs the serializer to return exactly Element and throws otherwise.
                    collection.insert(collection.end(),
                                      stream_.readShort() != 0
                                          ? std::any_cast<Element>(serializer->deserializeStructure(stream_))
                                          : NullElement<Element>());
                }
                return collection;
            }
        }
        for (; left > 0; --left) {
            if constexpr (MapField<T>) {
                // Read in a statement of its own: as two arguments of one call, key and value
                // could be read in either order, and the key comes first in the stream.
                auto key = Read<typename T::key_type>();
                // If a key occurs twice, the later value replaces the earlier one.
                collection.insert_or_assign(std::move(key), Read<typename T::mapped_type, Chosen>());
            } else {
                collection.insert(collection.end(), Read<typename T::value_type, Chosen>());
            }
        }
        return collection;
    }

    template <class T>
    T ReadStructure() {
        if constexpr (Record<T>) {
            return std::any_cast<T>(registry_.deserializeStructure(typeid(T), stream_));
        } else {
            // The default tuple only supplies the element types. The braces matter: a braced list
            // is evaluated from left to right, which keeps the reads in stream order, while the
            // arguments of a call in parentheses have no fixed order.
            return std::apply([this]<class... Values>(const Values&...) { return T{this->Read<Values>()...}; }, T{});
        }
    }

    const BinarySerializer& registry_;
    ChannelBuffer& stream_;
};

}  // namespace zarn::net
