#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "model/profile/character_params.h"

namespace zarn::runner {

// Times are seconds of game time since the recording started.

/// From `time` on, the movement input is `dir`.
struct MoveRec {
    float time = 0;
    Vector2 dir;
};

struct JumpRec {
    float time = 0;
};

struct StateRec {
    float time = 0;
    Vector3 pos;
    Vector3 velocity;
};

/// The runner was put back after a fall.
struct TeleportRec {
    float time = 0;
    Vector3 pos;
};

struct RunRecordMeta {
    uint32_t serialVersion = 0;
    uint8_t startIndex = 0;
    float totalTime = 0;
    bool finished = false;

    std::string ToString() const;
};

/// What one runner did in one level. Each list is in time order.
struct RunRecord {
    RunRecord(RunRecordMeta meta, const model::CharacterParams& charParams) : Meta(meta), CharParams(charParams) {}
    RunRecord(uint8_t startIndex, const model::CharacterParams& charParams)
        : RunRecord({.startIndex = startIndex}, charParams) {}

    void AddMove(float time, Vector2 dir) { Moves.push_back({time, dir}); }
    void AddJump(float time) { Jumps.push_back({time}); }
    void AddState(const StateRec& state) { States.push_back(state); }
    void AddTeleport(float time, Vector3 pos) { Teleports.push_back({time, pos}); }
    /// Closes the record with a move that stands still.
    void AddStop(float time, bool finished);

    std::string ToString() const;

    RunRecordMeta Meta;
    model::CharacterParams CharParams;
    std::vector<MoveRec> Moves;
    std::vector<JumpRec> Jumps;
    std::vector<StateRec> States;
    std::vector<TeleportRec> Teleports;
    int rivalId = 0;  ///< Set when a level pairs the record with a rival.
    bool useTeleports = false;
};

/// The recorder, a register and a replay all hold the same record.
using RunRecordPtr = std::shared_ptr<RunRecord>;

}  // namespace zarn::runner
