/*
 * A growable byte buffer with separate read and write positions, and a shared pool of idle
 * buffers. Reads and writes first claim a range through Consume or Extend and then copy at the
 * index they get back. The positions keep to 0 <= reader <= writer <= capacity, which setIndex
 * enforces. The pool's functions take one mutex, but a buffer itself has no lock.
 */
#include "net/codec/channel_buffer.h"

#include <algorithm>
#include <mutex>

#include "engine/core/error.h"
#include "engine/core/format.h"

namespace zarn::net {
namespace {

constexpr int64_t kLargestCapacity = 1 << 30;
constexpr int kPooledCapacity = 512;

// One pool for the process; `lock` guards both `idle` and `sizeLimit`.
struct Pool {
    std::mutex lock;
    std::vector<std::unique_ptr<ChannelBuffer>> idle;
    int sizeLimit = 128;
} pool;

// Caps the size before the cast, so that a huge span cannot turn into a negative length.
int LengthOf(std::span<const uint8_t> bytes) {
    return static_cast<int>(std::min<size_t>(bytes.size(), INT32_MAX));
}

void RequireNotNegative(int length) {
    if (length < 0) throw Error("length must be 0 or greater than 0.");
}

}  // namespace

ChannelBuffer::ChannelBuffer(int length) {
    RequireNotNegative(length);
    array_.resize(length);
}

// Members are initialised in the order of their declaration, so writerIndex_ must be declared
// before array_: LengthOf has to see the bytes before they are moved away.
ChannelBuffer::ChannelBuffer(std::vector<uint8_t> bytes) : writerIndex_(LengthOf(bytes)), array_(std::move(bytes)) {}

// The indices are set in the body because setIndex checks them against the capacity, which needs
// array_ filled.
ChannelBuffer::ChannelBuffer(std::vector<uint8_t> bytes, int readerIndex, int writerIndex) : array_(std::move(bytes)) {
    setIndex(readerIndex, writerIndex);
}

void ChannelBuffer::setIndex(int readerIndex, int writerIndex) {
    if (readerIndex < 0 || readerIndex > writerIndex || writerIndex > capacity()) {
        throw Error(Format("Index out of range: {0} to {1} of {2} bytes", readerIndex, writerIndex, capacity()));
    }
    readerIndex_ = readerIndex;
    writerIndex_ = writerIndex;
}

void ChannelBuffer::Grow(int required) {
    // Starts from at least 1, since doubling 0 would never end. With capacity 512, writer index
    // 500 and 600 bytes required, 1100 are needed and the size goes from 512 through 1024 to 2048.
    // Counting in 64 bits keeps the doubling from overflowing before the limit is tested.
    int64_t grown = std::max(capacity(), 1);
    while (grown < int64_t{writerIndex_} + required) grown *= 2;
    if (grown > kLargestCapacity) throw Error("Maximum size of 2gb exceeded");
    array_.resize(grown);
}

void ChannelBuffer::pack() {
    // Moves the unread bytes to the front: reader 3 and writer 10 become 0 and 7. The capacity
    // stays, and the indices change last because the shift needs the old ones.
    std::shift_left(array_.begin(), array_.begin() + writerIndex_, readerIndex_);
    setIndex(0, readableBytes());
}

void ChannelBuffer::discardReadBytes() {
    if (readerIndex_ != 0) throw Error("discardReadBytes is not implemented");
}

void ChannelBuffer::getBytes(int index, std::span<uint8_t> destination) const {
    RequireInside(index, LengthOf(destination));
    std::copy_n(array_.begin() + index, destination.size(), destination.begin());
}

void ChannelBuffer::setBytes(int index, std::span<const uint8_t> source) {
    RequireInside(index, LengthOf(source));
    std::ranges::copy(source, array_.begin() + index);
}

void ChannelBuffer::setZero(int index, int length) {
    // A length of 0 returns before the range check, so the index does not matter then.
    if (length == 0) return;
    RequireNotNegative(length);
    RequireInside(index, length);
    std::fill_n(array_.begin() + index, length, 0);
}

void ChannelBuffer::readBytes(std::span<uint8_t> destination) {
    getBytes(Consume(LengthOf(destination)), destination);
}

std::vector<uint8_t> ChannelBuffer::readBytes(int length) {
    const auto first = array_.begin() + Consume(length);
    return {first, first + length};
}

std::string ChannelBuffer::readUtf8(int length) {
    const auto first = array_.begin() + Consume(length);
    return {first, first + length};
}

void ChannelBuffer::writeBytes(std::span<const uint8_t> source) {
    // Extend makes the room first; setBytes on its own refuses a range outside the capacity.
    setBytes(Extend(LengthOf(source)), source);
}

std::string ChannelBuffer::ToString() const {
    return Format("{0} of {1} bytes", readerIndex_, writerIndex_);
}

void ChannelBuffer::ThrowNegativeLength() {
    throw Error("length must be 0 or greater than 0.");
}

void ChannelBuffer::ThrowNotReadable(int length) const {
    throw Error(Format("Not enough readable bytes - Need {0}, maximum is {1}", length, readableBytes()));
}

void ChannelBuffer::ThrowOutside(int index, int length) const {
    throw Error(Format("Index out of range: {0} bytes at {1} of {2}", length, index, capacity()));
}

// Hands out the buffer returned last, or a new one if none is idle. The caller owns it and gives
// it back through `put`.
std::unique_ptr<ChannelBuffer> ChannelBufferPool::get() {
    const std::scoped_lock lock(pool.lock);
    if (pool.idle.empty()) return std::make_unique<ChannelBuffer>(kPooledCapacity);
    std::unique_ptr<ChannelBuffer> buffer = std::move(pool.idle.back());
    pool.idle.pop_back();
    return buffer;
}

void ChannelBufferPool::put(std::unique_ptr<ChannelBuffer> buffer) {
    const std::scoped_lock lock(pool.lock);
    // With the pool full, the buffer is destroyed on return instead of kept.
    if (std::ssize(pool.idle) >= pool.sizeLimit) return;
    // Resets the buffer before it is pooled, so the next user does not start from old positions.
    buffer->clear();
    pool.idle.push_back(std::move(buffer));
}

// Drops the idle buffers; those handed out stay with their owners and may still be put back.
void ChannelBufferPool::clear() {
    const std::scoped_lock lock(pool.lock);
    pool.idle.clear();
}

// Takes effect at the next `put`: lowering the limit from 128 to 10 does not remove idle buffers
// beyond 10.
void ChannelBufferPool::setSizeLimit(int sizeLimit) {
    const std::scoped_lock lock(pool.lock);
    pool.sizeLimit = sizeLimit;
}

}  // namespace zarn::net
