#pragma once

#include "foundation/bytes.h"
#include "runner/recording/run_record.h"

// A run as little-endian bytes; docs/races.md has the layout. Records follow one another with nothing between them.
// Whether they end with teleports goes by the `RestoreOnFall` setting, so writer and reader must agree on it.

namespace zarn::runner {

// These append. Writing throws, and leaves `out` half written, when two states are too far apart to encode.
void WriteMeta(Bytes& out, const RunRecordMeta& meta);
void WriteRecord(Bytes& out, const RunRecord& record);

// These take from the front of `in`. They throw when it is cut short, or holds a number no run could.
RunRecordMeta ReadMeta(ByteSpan& in);
RunRecordPtr ReadRecord(ByteSpan& in);

/// A record as it travels in messages: gzipped.
Bytes PackRecord(const RunRecord& record);
/// Safe on any bytes: it throws unless they are a sound record of a sane size.
RunRecordPtr UnpackRecord(ByteSpan recordData);

}  // namespace zarn::runner
