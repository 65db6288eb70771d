#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace zarn::net {

/// A growable byte array with a reader and a writer position, holding big-endian numbers. `read...` and `write...` move
/// the positions; `get...` and `set...` work at an index. Whatever would leave the bounds throws and changes nothing.
class ChannelBuffer {
public:
    /// Empty, with room for `length` bytes.
    explicit ChannelBuffer(int length = 0);
    /// Takes the bytes over; all of them are readable.
    explicit ChannelBuffer(std::vector<uint8_t> bytes);
    ChannelBuffer(std::vector<uint8_t> bytes, int readerIndex, int writerIndex);

    int capacity() const { return static_cast<int>(array_.size()); }
    int readerIndex() const { return readerIndex_; }
    int writerIndex() const { return writerIndex_; }
    void readerIndex(int index) { setIndex(index, writerIndex_); }
    void writerIndex(int index) { setIndex(readerIndex_, index); }
    void setIndex(int readerIndex, int writerIndex);
    int readableBytes() const { return writerIndex_ - readerIndex_; }
    int writableBytes() const { return capacity() - writerIndex_; }
    bool readable() const { return readableBytes() > 0; }
    bool writable() const { return writableBytes() > 0; }

    /// Resets both positions; the content stays.
    void clear() { setIndex(0, 0); }
    void markReaderIndex() { markedReaderIndex_ = readerIndex_; }
    void resetReaderIndex() { readerIndex(markedReaderIndex_); }
    void markWriterIndex() { markedWriterIndex_ = writerIndex_; }
    void resetWriterIndex() { writerIndex_ = markedWriterIndex_; }
    /// Doubles the capacity as often as needed, up to 2^30 bytes.
    void ensureWritableBytes(int required) {
        if (writableBytes() < required) Grow(required);
    }
    /// Moves the readable bytes to the start.
    void pack();
    /// Only a buffer that has read nothing can: `pack` is the way to reuse a buffer's room.
    void discardReadBytes();

    /// Any integer or floating-point type, in as many bytes as it has.
    template <class T>
    T get(int index) const {
        return std::bit_cast<T>(static_cast<BitsOf<T>>(GetBits(index, sizeof(T))));
    }
    template <class T>
    void set(int index, T value) {
        SetBits(index, sizeof(T), std::bit_cast<BitsOf<T>>(value));
    }
    template <class T>
    T read() {
        return get<T>(Consume(sizeof(T)));
    }
    template <class T>
    void write(T value) {
        set(Extend(sizeof(T)), value);
    }

    // The named forms of the operations above, as the protocol's other ends call them.
    int8_t getByte(int index) const { return get<int8_t>(index); }
    uint8_t getUnsignedByte(int index) const { return get<uint8_t>(index); }
    int16_t getShort(int index) const { return get<int16_t>(index); }
    uint16_t getUnsignedShort(int index) const { return get<uint16_t>(index); }
    int32_t getInt(int index) const { return get<int32_t>(index); }
    uint32_t getUnsignedInt(int index) const { return get<uint32_t>(index); }
    int64_t getLong(int index) const { return get<int64_t>(index); }
    char16_t getChar(int index) const { return get<char16_t>(index); }
    float getFloat(int index) const { return get<float>(index); }
    double getDouble(int index) const { return get<double>(index); }
    void setByte(int index, int value) { set(index, static_cast<uint8_t>(value)); }
    void setShort(int index, int value) { set(index, static_cast<uint16_t>(value)); }
    void setInt(int index, int32_t value) { set(index, value); }
    void setLong(int index, int64_t value) { set(index, value); }
    void setChar(int index, int value) { set(index, static_cast<char16_t>(value)); }
    void setFloat(int index, float value) { set(index, value); }
    void setDouble(int index, double value) { set(index, value); }

    int8_t readByte() { return read<int8_t>(); }
    uint8_t readUnsignedByte() { return read<uint8_t>(); }
    int16_t readShort() { return read<int16_t>(); }
    uint16_t readUnsignedShort() { return read<uint16_t>(); }
    int32_t readMedium() { return getMedium(Consume(kMediumSize)); }
    int32_t readUnsignedMedium() { return getUnsignedMedium(Consume(kMediumSize)); }
    int32_t readInt() { return read<int32_t>(); }
    uint32_t readUnsignedInt() { return read<uint32_t>(); }
    int64_t readLong() { return read<int64_t>(); }
    float readFloat() { return read<float>(); }
    double readDouble() { return read<double>(); }
    char16_t readChar() { return read<char16_t>(); }

    // The integer forms keep the low bits of their argument.
    void writeByte(int value) { write(static_cast<uint8_t>(value)); }
    void writeUnsignedByte(int value) { writeByte(value); }
    void writeShort(int value) { write(static_cast<uint16_t>(value)); }
    void writeMedium(int value) { setMedium(Extend(kMediumSize), value); }
    void writeInt(int32_t value) { write(value); }
    void writeLong(int64_t value) { write(value); }
    void writeFloat(float value) { write(value); }
    void writeDouble(double value) { write(value); }
    void writeChar(int value) { write(static_cast<char16_t>(value)); }

    /// A medium has 24 bits.
    int32_t getMedium(int index) const { return getUnsignedMedium(index) << 8 >> 8; }
    int32_t getUnsignedMedium(int index) const { return static_cast<int32_t>(GetBits(index, kMediumSize)); }
    void setMedium(int index, int value) { SetBits(index, kMediumSize, static_cast<uint32_t>(value)); }

    void getBytes(int index, std::span<uint8_t> destination) const;
    void setBytes(int index, std::span<const uint8_t> source);
    void setZero(int index, int length);
    void readBytes(std::span<uint8_t> destination);
    /// Allocates only after it has seen that so many bytes are there.
    std::vector<uint8_t> readBytes(int length);
    std::string readUtf8(int length);
    void skipBytes(int length) { Consume(length); }
    void writeBytes(std::span<const uint8_t> source);
    void writeZero(int length) { setZero(Extend(length), length); }

    /// The whole backing store, valid until the buffer next grows.
    std::span<uint8_t> array() { return array_; }
    std::span<const uint8_t> array() const { return array_; }

    std::string ToString() const;

private:
    static constexpr int kMediumSize = 3;

    template <class T>
    using BitsOf = std::conditional_t<
        sizeof(T) == 8, uint64_t,
        std::conditional_t<sizeof(T) == 4, uint32_t, std::conditional_t<sizeof(T) == 2, uint16_t, uint8_t>>>;

    // Every number read or written passes through these, so they are inline and their failures are not.

    /// Both move their position on by `length` and return where it stood.
    int Consume(int length) {
        if (length < 0) ThrowNegativeLength();
        if (readableBytes() < length) ThrowNotReadable(length);
        return std::exchange(readerIndex_, readerIndex_ + length);
    }
    int Extend(int length) {
        if (length < 0) ThrowNegativeLength();
        ensureWritableBytes(length);
        return std::exchange(writerIndex_, writerIndex_ + length);
    }
    void RequireInside(int index, int length) const {
        if (index < 0 || length > capacity() - index) ThrowOutside(index, length);
    }
    uint64_t GetBits(int index, int length) const {
        RequireInside(index, length);
        uint64_t bits = 0;
        for (int i = 0; i < length; ++i) bits = bits << 8 | array_[index + i];
        return bits;
    }
    void SetBits(int index, int length, uint64_t bits) {
        RequireInside(index, length);
        for (int i = length - 1; i >= 0; --i, bits >>= 8) array_[index + i] = static_cast<uint8_t>(bits);
    }
    void Grow(int required);
    [[noreturn]] static void ThrowNegativeLength();
    [[noreturn]] void ThrowNotReadable(int length) const;
    [[noreturn]] void ThrowOutside(int index, int length) const;

    int readerIndex_ = 0;
    int writerIndex_ = 0;
    int markedReaderIndex_ = 0;
    int markedWriterIndex_ = 0;
    std::vector<uint8_t> array_;
};

/// Idle buffers that have already grown to the size of earlier commands. Any thread may use it.
struct ChannelBufferPool {
    /// The buffer put back last, cleared, or a new one.
    static std::unique_ptr<ChannelBuffer> get();
    /// Drops the buffer when the pool is full.
    static void put(std::unique_ptr<ChannelBuffer> buffer);
    static void clear();
    static void setSizeLimit(int sizeLimit);
};

}  // namespace zarn::net
