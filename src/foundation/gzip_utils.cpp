/*
 * Packs and unpacks whole buffers with zlib, compressing in a single call and decompressing in
 * chunks under a size limit.
 */
#include "foundation/gzip_utils.h"

#include <array>
#include <memory>

#define ZLIB_CONST
#include <zlib.h>

#include "engine/core/error.h"
#include "engine/core/format.h"

namespace zarn::inline foundation {
namespace {

// Adding 16 to the window bits makes zlib use the gzip header and trailer instead of its own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kDefaultMemoryLevel = 8;

using StreamCloser = std::unique_ptr<z_stream, int (*)(z_stream*)>;

// The fields not named here become zero, which tells zlib to use its default allocators.
z_stream StreamOver(ByteSpan input) {
    return {.next_in = input.data(), .avail_in = static_cast<uInt>(input.size())};
}

}  // namespace

Bytes GZipUtils::GZip(ByteSpan rawData) {
    z_stream stream = StreamOver(rawData);
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kDefaultMemoryLevel, Z_DEFAULT_STRATEGY);
    // Frees zlib's state on every way out, the throw below included. It is declared after the
    // stream, so it runs while the stream still exists.
    const StreamCloser closer(&stream, deflateEnd);

    // The bound is asked for after the set-up because it depends on those parameters. With that
    // much room, one call with `Z_FINISH` can complete.
    Bytes zipped(deflateBound(&stream, rawData.size()));
    stream.next_out = zipped.data();
    stream.avail_out = static_cast<uInt>(zipped.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw Error("Compression failed");
    zipped.resize(stream.total_out);
    return zipped;
}

Bytes GZipUtils::GUnzip(ByteSpan zippedData, size_t maxSize) {
    z_stream stream = StreamOver(zippedData);
    inflateInit2(&stream, kGzipWindowBits);
    const StreamCloser closer(&stream, inflateEnd);

    Bytes raw;
    std::array<uint8_t, 8192> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        // Input that ends early yields `Z_BUF_ERROR` without a message, hence the fallback text.
        if (status != Z_OK && status != Z_STREAM_END) {
            throw Error(Format("Invalid gzip data: {0}", stream.msg ? stream.msg : "it is cut short"));
        }
        // Checked before the chunk is appended, so `raw` never grows past `maxSize`.
        if (stream.total_out > maxSize) throw Error(Format("The gzip data holds more than {0} bytes", maxSize));
        raw.insert(raw.end(), chunk.data(), stream.next_out);
    }
    return raw;
}

}  // namespace zarn::inline foundation
