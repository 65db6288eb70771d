#pragma once

#include <cstdint>

#include "controllers/abstract_controller.h"
#include "model/profile/scene_data.h"

namespace zarn::controllers {

/// Begins a run: its state, with a copy of the hero and its loot laid out over the stages.
class EnterSceneController : public AbstractController {
public:
    /// A resumed run is already in the profile, and stays as it is.
    void EnterToScene(int16_t sceneId, bool resumeFromSavePoint, model::GameState gameState,
                      const Callback<void(bool)>& callback = {});
    /// Of the last entry.
    int16_t GetSceneId() const { return sceneId_; }
    void GenerateDropLayout(model::SceneData& sceneData, int profileLevel) const;

private:
    /// Where this run meets the merchants.
    void GenerateMerchantPlan(model::SceneData& sceneData) const;

    int16_t sceneId_ = 0;
};

}  // namespace zarn::controllers
