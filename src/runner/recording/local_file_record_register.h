#pragma once

#include "runner/recording/record_register.h"
#include "runner/recording/record_serializer.h"

namespace zarn::runner {

/// The register of stand-alone play: every run is added to the level's files, and earlier ones come back as rivals.
class LocalFileRecordRegister : public IRecordRegister {
public:
    /// Rivals are drawn for the first `playerCount` of the level's `maxPlayers` start indexes. A level is taken to have
    /// at least one, the player's.
    LocalFileRecordRegister(std::string_view sceneName, int sceneVersion, int playerCount, int maxPlayers);

    /// One of the start indexes with the fewest runs.
    int GetPlayerIndex() override;
    /// One run for each start index, drawn anew; an empty record where there is none.
    std::vector<RunRecordPtr> GetRivalRecords() override;
    /// Only the first call saves.
    void SaveRun(const RunRecord& rec) override;

private:
    RecordSerializer serializer_;
    std::vector<std::vector<int>> linesByIndex_;
    int playerCount_;
    bool recordSaved_ = false;
};

}  // namespace zarn::runner
