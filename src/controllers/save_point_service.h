#pragma once

#include <optional>

#include "controllers/abstract_controller.h"
#include "engine/core/routine.h"
#include "model/profile/save_point.h"
#include "model/profile/scene_data.h"

namespace zarn::controllers {

/// Keeps a snapshot of the chapter in progress, so that one cut short can be resumed at the next start. Until a stage
/// is won only the hero's state is refreshed: loot from a stage that will be replayed must not be kept.
class SavePointService : public AbstractController {
public:
    bool IsEmpty() const;
    std::optional<model::SavePoint> GetSavePoint() const;

    // What the chapter reports.
    /// Its first stage has loaded.
    void Init();
    void OnStageCompleted();
    void OnStageFinished(bool resumeFromSavePoint);
    /// The chapter is over, or the hero dead. Returns what was saved, for `OnRevive`.
    std::optional<model::SavePoint> Reset();
    void OnRevive(const std::optional<model::SavePoint>& savePoint);

    /// Asks the player whether to go on with the saved chapter; if not, it is reported as abandoned.
    void ResumeFromSavePoint();
    /// Nothing without a save point, or with one that can't be used.
    std::optional<model::SceneData> RestoreScene();
    /// Runs every two seconds of a chapter, and writes only when something has changed.
    void UpdateSavePoint();

private:
    void CreateSavePoint();
    void Persist(bool createSavePoint);
    void StartUpdater();
    int LiveHp() const;
    int LiveCharge() const;
    bool IsOutOfDate(const model::SavePoint& saved) const;

    Lifetime updater_;
    bool stageCompleted_ = false;
};

}  // namespace zarn::controllers
