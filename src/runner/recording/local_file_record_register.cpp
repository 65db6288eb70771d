/*
 * Sorts the line numbers of a level's stored runs by start index, once, when it is built. The
 * player's place and the rivals are then drawn from those lists, and the serializer loads just the
 * drawn lines. A run saved later goes to the files but not into the lists.
 */
#include "runner/recording/local_file_record_register.h"

#include <algorithm>

#include "engine/core/random_source.h"

namespace zarn::runner {
namespace {

// The list must not be empty, or `at` throws.
int AnyOf(const std::vector<int>& values) {
    return values.at(RandomSource::Shared().Range(0, static_cast<int>(values.size())));
}

/// The player needs a start place, however few a level claims to have.
int PlacesFor(int maxPlayers) {
    return std::max(maxPlayers, 1);
}

}  // namespace

LocalFileRecordRegister::LocalFileRecordRegister(std::string_view sceneName, int sceneVersion, int playerCount,
                                                 int maxPlayers)
    : serializer_(sceneName, sceneVersion),
      linesByIndex_(PlacesFor(maxPlayers)),
      playerCount_(std::min(playerCount, PlacesFor(maxPlayers))) {
    const std::vector<RunRecordMeta> metas = serializer_.ReadMetas();
    for (int line = 0; line < std::ssize(metas); ++line) {
        // A stored index beyond the level's places is skipped, but the line still counts, so later
        // runs keep their true line numbers.
        if (metas[line].startIndex < std::ssize(linesByIndex_)) linesByIndex_[metas[line].startIndex].push_back(line);
    }
}

int LocalFileRecordRegister::GetPlayerIndex() {
    // With 2, 0 and 0 runs stored the fewest is 0, and the draw is between indexes 1 and 2.
    const size_t fewest = std::ranges::min(linesByIndex_, {}, &std::vector<int>::size).size();
    std::vector<int> candidates;
    for (int index = 0; index < std::ssize(linesByIndex_); ++index) {
        if (linesByIndex_[index].size() == fewest) candidates.push_back(index);
    }
    return AnyOf(candidates);
}

std::vector<RunRecordPtr> LocalFileRecordRegister::GetRivalRecords() {
    std::vector<int> linesToLoad;
    std::vector<uint8_t> emptyIndexes;
    for (int index = 0; index < playerCount_; ++index) {
        const std::vector<int>& lines = linesByIndex_[index];
        lines.empty() ? emptyIndexes.push_back(index) : linesToLoad.push_back(AnyOf(lines));
    }
    // The serializer goes through its file once, from the front, so it needs ascending lines. The
    // result is therefore not in order of start index.
    std::ranges::sort(linesToLoad);
    std::vector<RunRecordPtr> records = serializer_.ReadRecords(linesToLoad);
    for (const uint8_t index : emptyIndexes)
        records.push_back(std::make_shared<RunRecord>(index, model::CharacterParams()));
    return records;
}

void LocalFileRecordRegister::SaveRun(const RunRecord& rec) {
    if (recordSaved_) return;
    serializer_.AppendRecord(rec);
    // Set after the append, so a save that throws can be tried again.
    recordSaved_ = true;
}

}  // namespace zarn::runner
