/*
 * Rebuilds frames from the chunks of a byte stream. Append buffers a chunk; NextFrame then reads a
 * header and, once the announced bytes are there, hands out the body, so it is to be called until
 * it returns nothing. Between calls needReadHeader_ tells which part is awaited and header_ keeps
 * the announced length. A header that fails its check costs one byte, and the search goes on at
 * the next.
 */
#include "net/socket/connection_state.h"

#include "engine/core/format.h"
#include "foundation/logging/logger.h"
#include "foundation/record/log_text.h"
#include "net/codec/serializer.h"

namespace zarn::net {
namespace {

std::string Dump(ByteSpan bytes, bool secret) {
    return secret ? Format("{0} bytes", bytes.size()) : LogText::arrayToHexString(bytes);
}

}  // namespace

ConnectionState::ConnectionState(const BinarySerializer& serializer, ILogger& log, ILogger& traceLog, std::string peer)
    : serializer_(serializer), log_(log), traceLog_(traceLog), peer_(std::move(peer)) {}

void ConnectionState::Append(ByteSpan chunk) {
    // Old chunks are kept for ToString alone; decoding works from channelBuffer_.
    if (receiveHist_.size() == kReceiveHistLimit) receiveHist_.pop_front();
    receiveHist_.emplace_back(chunk.begin(), chunk.end());
    channelBuffer_.pack();
    channelBuffer_.writeBytes(chunk);
}

std::optional<ConnectionState::Frame> ConnectionState::NextFrame() {
    while (needReadHeader_ && channelBuffer_.readableBytes() >= CommandHeader::kSize) ReadHeader();
    const int available = channelBuffer_.readableBytes();
    // A length of 0 passes at once and gives a frame with an empty body.
    if (needReadHeader_ || available < header_.length) {
        if (available > 0) {
            traceLog_.trace(Format("ждем недостающие части {0}, available={1}",
                                   needReadHeader_ ? "заголовка" : "команды", available));
        }
        return std::nullopt;
    }

    needReadHeader_ = true;
    Bytes body = channelBuffer_.readBytes(header_.length);
    if (traceLog_.isTraceEnabled()) {
        traceLog_.trace(
            Format("commandData: ({0}) {1}", body.size(), Dump(body, serializer_.CarriesSecrets(header_.commandId))));
    }
    return Frame{header_.commandId, ChannelBuffer(std::move(body))};
}

void ConnectionState::ReadHeader() {
    if (traceLog_.isTraceEnabled())
        traceLog_.trace("читается заголовок: " + Dump(Undecoded().first(CommandHeader::kSize), false));
    // Marked before decoding, since a failed attempt may already have moved the reader. With two
    // stray bytes ahead of a good header, the attempts at offsets 0 and 1 normally fail and the
    // one at 2 succeeds.
    channelBuffer_.markReaderIndex();
    try {
        header_ = serializer_.deserializeHeader(channelBuffer_);
    } catch (const std::exception& e) {
        if (onBadHeader) onBadHeader(e);
        // The failed assignment left the previous header in header_, and kNoHeader replaces it
        // below. A run of stray bytes after a good frame is therefore logged once, and stray bytes
        // at the very start of the stream are not logged here.
        if (logIllegalHeader_ && header_.commandId >= 1) {
            log_.error(Format("{0} IllegalCommandHeader! available={1} lastCommandId={2} lastCommandLength={3}", peer_,
                              channelBuffer_.readableBytes(), header_.commandId, header_.length));
            logIllegalHeader_ = false;
        }
        channelBuffer_.resetReaderIndex();
        channelBuffer_.skipBytes(1);
        header_ = kNoHeader;
        return;
    }
    traceLog_.trace(Format("заголовок прочли: commandId={0}, comandLength={1}", header_.commandId, header_.length));
    // Never cleared, because the history may still hold the secret bytes after their frame has
    // been handed out.
    sawSecrets_ |= serializer_.CarriesSecrets(header_.commandId);
    logIllegalHeader_ = true;
    needReadHeader_ = false;
}

ByteSpan ConnectionState::Undecoded() const {
    // A view into the buffer, to be used before the buffer changes again.
    return channelBuffer_.array().subspan(channelBuffer_.readerIndex(), channelBuffer_.readableBytes());
}

// A secret frame may also lie further on, behind the bytes that could not be read.
bool ConnectionState::MayHoldSecrets() const {
    // Tries every offset from 0, bytes already read included, as ToString dumps those too. The
    // bound keeps a whole header inside the written part: flags at 0, id at 1, length at 3. A
    // chance match merely hides more than needed.
    for (int at = 0; at + CommandHeader::kSize <= channelBuffer_.writerIndex(); ++at) {
        const auto flags = channelBuffer_.get<uint8_t>(at);
        const auto id = channelBuffer_.get<uint16_t>(at + 1);
        const auto length = channelBuffer_.get<uint32_t>(at + 3);
        if (BinaryCommandHeaderUtils::validate(flags, id, length) &&
            serializer_.CarriesSecrets(BinaryCommandHeaderUtils::extractHeader(flags, id, length).commandId)) {
            return true;
        }
    }
    return sawSecrets_;
}

std::string ConnectionState::ToString() const {
    // One decision covers the whole text, so a single secret frame reduces the history, the newest
    // chunk and the channel data to lengths.
    const bool secret = MayHoldSecrets();
    std::string history;
    for (const Bytes& chunk : receiveHist_) history += "\n\t" + Dump(chunk, secret);
    // The part named buffer is the newest chunk; the check for an empty history is needed because
    // back() requires an element.
    return Format(
        "commandId={0}, commandLength={1}, needReadHeader={2}, logIllegalCommandHeaderExecption={3}\nbuffer={4}"
        "\nchannelBuffer={{readerIndex={5}, writerIndex={6}, channelData={7}\nreceiveHist=[{8}\n]}}",
        header_.commandId, header_.length, needReadHeader_, logIllegalHeader_,
        Dump(receiveHist_.empty() ? ByteSpan() : receiveHist_.back(), secret), channelBuffer_.readerIndex(),
        channelBuffer_.writerIndex(), Dump(channelBuffer_.array().first(channelBuffer_.writerIndex()), secret),
        history);
}

}  // namespace zarn::net
