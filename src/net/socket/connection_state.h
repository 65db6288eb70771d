#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "foundation/bytes.h"
#include "net/codec/channel_buffer.h"
#include "net/codec/command_header.h"

namespace zarn::inline foundation {
class ILogger;
}

namespace zarn::net {

class BinarySerializer;

/// Cuts a byte stream into frames, however it was split into reads, and finds its way back after stray bytes.
class ConnectionState {
public:
    /// The most that one read brings.
    static constexpr int kBufferSize = 1024;

    struct Frame {
        int16_t commandId;
        ChannelBuffer body;
    };

    /// `peer` names the connection in the log.
    ConnectionState(const BinarySerializer& serializer, ILogger& log, ILogger& traceLog, std::string peer);

    void Append(ByteSpan chunk);
    /// Nothing until all of a frame's bytes have come.
    std::optional<Frame> NextFrame();

    /// The undecoded bytes and the last few reads; only their lengths once the stream has carried a secret.
    std::string ToString() const;

    /// Told of every header that fails its check, before its first byte is skipped.
    std::function<void(const std::exception&)> onBadHeader;

private:
    static constexpr size_t kReceiveHistLimit = 4;
    static constexpr CommandHeader kNoHeader{-1, -1};

    void ReadHeader();
    ByteSpan Undecoded() const;
    bool MayHoldSecrets() const;

    const BinarySerializer& serializer_;
    ILogger& log_;
    ILogger& traceLog_;
    std::string peer_;
    ChannelBuffer channelBuffer_{kBufferSize};
    CommandHeader header_ = kNoHeader;
    bool needReadHeader_ = true;
    bool logIllegalHeader_ = true;
    bool sawSecrets_ = false;
    std::deque<Bytes> receiveHist_;
};

}  // namespace zarn::net
