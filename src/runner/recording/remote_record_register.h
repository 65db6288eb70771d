#pragma once

#include "engine/core/error.h"
#include "runner/recording/record_register.h"

namespace zarn::runner {

/// The register of a match, filled from the server's answers. Runs go back in the round report, not through it.
class RemoteRecordRegister : public IRecordRegister {
public:
    int GetPlayerIndex() override { return playerStartIndex_; }
    std::vector<RunRecordPtr> GetRivalRecords() override { return rivalRecords_; }
    void SaveRun(const RunRecord&) override { throw Error("RemoteRecordRegister.SaveRun is not implemented"); }

    void SetPlayerIndex(int playerStartIndex) { playerStartIndex_ = playerStartIndex; }
    void SetRivalRecords(std::vector<RunRecordPtr> rivalRecords) { rivalRecords_ = std::move(rivalRecords); }

private:
    int playerStartIndex_ = 0;
    std::vector<RunRecordPtr> rivalRecords_;
};

}  // namespace zarn::runner
