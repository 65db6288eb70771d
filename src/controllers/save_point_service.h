#pragma once

#include <optional>
#include <string>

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
    /// The run is stored, or was given up. Returns what was saved.
    std::optional<model::SavePoint> Reset();
    /// The run's outcome is on its way (the hero has fallen, or the last gate is behind it): the save point stops
    /// following the run and stays until the run is stored, so that a game killed meanwhile resumes it. Returns what
    /// was saved, for `OnRevive`.
    std::optional<model::SavePoint> HoldUntilReported();
    void OnRevive(const std::optional<model::SavePoint>& savePoint);

    /// Asks the player whether to go on with the saved chapter; if not, it is reported as abandoned.
    void ResumeFromSavePoint();
    /// Nothing without a save point, or with one that can't be used. One that names no chapter, or a stage the chapter
    /// has not, is reported as an ended run and dropped; one whose run is stored already is dropped.
    std::optional<model::SceneData> RestoreScene();
    /// Runs every two seconds of a chapter, and writes only when something has changed.
    void UpdateSavePoint();

private:
    void CreateSavePoint();
    /// The run as it will be once the loot that is flying to the hero has come.
    model::SceneData RunWithLootOnTheWay() const;
    bool HeroHasFallen() const;
    /// Why the saved run cannot go on, or nothing.
    std::optional<std::string> CheckResumable(const model::SavePoint& saved) const;
    bool IsStoredAlready(const model::SavePoint& saved) const;
    void Persist(bool createSavePoint);
    void StartUpdater();
    int LiveHp() const;
    int LiveCharge() const;
    bool IsOutOfDate(const model::SavePoint& saved, const model::SceneData& run) const;

    Lifetime updater_;
    bool stageCompleted_ = false;
};

}  // namespace zarn::controllers
