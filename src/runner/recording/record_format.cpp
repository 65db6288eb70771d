/*
 * Converts a run record to bytes and back. Writers append to a buffer, and readers take from the
 * front of a span and move it on, so the calls on both sides must name the same fields in the same
 * order and types. The version in the meta chooses between whole states and differences, and a
 * setting decides whether teleports follow. Packing wraps the same bytes in gzip.
 */
#include "runner/recording/record_format.h"

#include <cstring>

#include "engine/core/error.h"
#include "engine/core/format.h"
#include "foundation/game_settings.h"
#include "foundation/gzip_utils.h"
#include "foundation/numbers/floats.h"

namespace zarn::runner {
namespace {

// Numbers are copied as they lie in memory, so this is what makes the stored bytes little-endian.
static_assert(std::endian::native == std::endian::little);

constexpr uint32_t kFirstCompactVersion = 2;
constexpr int16_t kTimeScale = 10000;
constexpr int16_t kPositionScale = 1000;
constexpr int16_t kVelocityScale = 200;
/// About an hour of busy running.
constexpr size_t kLargestRecord = 1 << 20;
/// Beyond any time or place, yet small enough to do arithmetic with.
constexpr float kLargestNumber = 1e6f;

// Each value takes the size of its argument's type, so changing a field's type changes the layout.
// The fold appends from left to right.
template <class... Values>
void Put(Bytes& out, Values... values) {
    const auto append = [&](auto value) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
        out.insert(out.end(), bytes, bytes + sizeof(value));
    };
    (append(values), ...);
}

template <class T>
T Take(ByteSpan& in) {
    // Checked before the copy, so a short span throws and is left where it was.
    if (in.size() < sizeof(T)) throw Error("Unable to read beyond the end of the run record");
    T value;
    std::memcpy(&value, in.data(), sizeof(T));
    in = in.subspan(sizeof(T));
    return value;
}

float TakeFloat(ByteSpan& in) {
    const auto value = Take<float>(in);
    // Written as a negation so that NaN, which fails every comparison, is refused along with
    // infinities and huge values.
    if (!(std::abs(value) <= kLargestNumber)) throw Error(Format("A run record holds the number {0}", value));
    return value;
}

// Braces read from left to right.
Vector3 TakeVector(ByteSpan& in) {
    return Vector3{TakeFloat(in), TakeFloat(in), TakeFloat(in)};
}

template <class Rec, class Write>
void PutList(Bytes& out, const std::vector<Rec>& list, Write write) {
    Put(out, static_cast<int32_t>(list.size()));
    for (const Rec& rec : list) write(rec);
}

/// Grows the list as its bytes arrive, since the count can't be trusted.
template <class Rec, class Read>
void TakeList(ByteSpan& in, std::vector<Rec>& list, Read read) {
    // A count of zero or less gives an empty list. One that is too large ends in a throw when the
    // bytes run out, without memory having been reserved for it.
    for (auto left = Take<int32_t>(in); left > 0; --left) list.push_back(read());
}

// Differences are taken between states as recorded but added to states as read, so rounding accumulates. Stored runs
// rely on exactly these bytes.
void WriteStateDiff(Bytes& out, const StateRec& state, const StateRec& prevState) {
    const auto putScaled = [&](Vector3 change, int16_t scale) {
        for (int axis = 0; axis < 3; ++axis) Put(out, Floats::PackToShort(change[axis], scale));
    };
    // Seven 16-bit numbers make 14 bytes, where a whole state takes 28. The order here, time,
    // position, velocity, is the one `ReadStateDiff` takes them in.
    Put(out, Floats::PackToShort(state.time - prevState.time, kTimeScale));
    putScaled(state.pos - prevState.pos, kPositionScale);
    putScaled(state.velocity - prevState.velocity, kVelocityScale);
}

StateRec ReadStateDiff(ByteSpan& in, const StateRec& prevState) {
    const auto take = [&](int16_t scale) { return Floats::UnpackFromShort(Take<int16_t>(in), scale); };
    const auto takeScaled = [&](int16_t scale) { return Vector3{take(scale), take(scale), take(scale)}; };
    // The braces fix the order of the reads: time, then position, then velocity.
    return {prevState.time + take(kTimeScale), prevState.pos + takeScaled(kPositionScale),
            prevState.velocity + takeScaled(kVelocityScale)};
}

bool IsCompact(const RunRecordMeta& meta) {
    return meta.serialVersion >= kFirstCompactVersion;
}

/// In the form that the record's version names, so that a record read from an older one is written back readable.
void WriteStates(Bytes& out, const std::vector<StateRec>& states, bool compact) {
    // The first state has none before it and is written whole, which gives the differences after
    // it a base. The pointer stays valid because the list doesn't change meanwhile.
    const StateRec* previous = nullptr;
    PutList(out, states, [&](const StateRec& state) {
        compact&& previous ? WriteStateDiff(out, state, *previous) : Put(out, state.time, state.pos, state.velocity);
        previous = &state;
    });
}

void ReadStates(ByteSpan& in, RunRecord& record) {
    const bool compact = IsCompact(record.Meta);
    TakeList(in, record.States, [&] {
        // The new state is complete before the list grows, so the reference to the last one is
        // still good while it is used.
        if (compact && !record.States.empty()) return ReadStateDiff(in, record.States.back());
        return StateRec{TakeFloat(in), TakeVector(in), TakeVector(in)};
    });
}

model::CharacterParams ReadCharParams(ByteSpan& in) {
    model::CharacterParams p;
    // The same order as in `WriteRecord`; swapping two would exchange bonuses without any error.
    for (float* bonus : {&p.speedBonus, &p.accelerationBonus, &p.jumpHeightBonus, &p.stunReduction, &p.boostBonus})
        *bonus = TakeFloat(in);
    return p;
}

}  // namespace

void WriteMeta(Bytes& out, const RunRecordMeta& meta) {
    // These come to 4 + 1 + 4 + 1 = 10 bytes, the size the serializer compares as a record's
    // opening.
    Put(out, meta.serialVersion, meta.startIndex, meta.totalTime, meta.finished);
}

void WriteRecord(Bytes& out, const RunRecord& record) {
    WriteMeta(out, record.Meta);
    const model::CharacterParams& p = record.CharParams;
    Put(out, p.speedBonus, p.accelerationBonus, p.jumpHeightBonus, p.stunReduction, p.boostBonus);
    PutList(out, record.Moves, [&](const MoveRec& move) {
        Put(out, move.time, Floats::PackUnitToByte(move.dir.x), Floats::PackUnitToByte(move.dir.y));
    });
    PutList(out, record.Jumps, [&](const JumpRec& jump) { Put(out, jump.time); });
    WriteStates(out, record.States, IsCompact(record.Meta));
    if (!GameSettings::Current().RestoreOnFall) return;
    PutList(out, record.Teleports, [&](const TeleportRec& teleport) { Put(out, teleport.time, teleport.pos); });
}

RunRecordMeta ReadMeta(ByteSpan& in) {
    // The flag is read as a number and compared, since a byte other than 0 or 1 must not be copied
    // into a bool.
    return {Take<uint32_t>(in), Take<uint8_t>(in), TakeFloat(in), Take<uint8_t>(in) != 0};
}

RunRecordPtr ReadRecord(ByteSpan& in) {
    // Read in a statement of its own, because the order in which a call's arguments are evaluated
    // isn't fixed, and the meta comes before the parameters.
    const RunRecordMeta meta = ReadMeta(in);
    auto record = std::make_shared<RunRecord>(meta, ReadCharParams(in));
    const auto takeUnit = [&] { return Floats::UnpackUnitFromByte(Take<int8_t>(in)); };
    TakeList(in, record->Moves, [&] { return MoveRec{TakeFloat(in), Vector2{takeUnit(), takeUnit()}}; });
    TakeList(in, record->Jumps, [&] { return JumpRec{TakeFloat(in)}; });
    ReadStates(in, *record);
    if (GameSettings::Current().RestoreOnFall)
        TakeList(in, record->Teleports, [&] { return TeleportRec{TakeFloat(in), TakeVector(in)}; });
    return record;
}

Bytes PackRecord(const RunRecord& record) {
    Bytes bytes;
    WriteRecord(bytes, record);
    return GZipUtils::GZip(bytes);
}

RunRecordPtr UnpackRecord(ByteSpan recordData) {
    // The limit of 1 << 20, or 1,048,576 bytes, is for the unpacked size, which a small message
    // could otherwise make very large.
    const Bytes bytes = GZipUtils::GUnzip(recordData, kLargestRecord);
    ByteSpan in = bytes;
    return ReadRecord(in);
}

}  // namespace zarn::runner
