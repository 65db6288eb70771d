// How the save point follows a chapter while it is played, and how it is offered again at the next start.

#include "controllers/roles/chapter_roles.h"
#include "controllers/save_point_service.h"
#include "controllers/tables/save_point_dao.h"
#include "controllers/user_progress_controller.h"
#include "engine/core/console.h"
#include "engine/core/localization.h"
#include "engine/core/type_name.h"
#include "foundation/logging/mobile_logger.h"
#include "model/profile/user_profile.h"
#include "net/connection/player_feedback.h"

namespace zarn::controllers {
namespace {

/// Real seconds: a paused chapter is saved as it stands, in case the phone ends the game behind the pause.
constexpr float kUpdatePeriodSeconds = 2;

}  // namespace

void SavePointService::Init() {
    Persist(true);
    StartUpdater();
}

void SavePointService::OnStageCompleted() {
    stageCompleted_ = true;
    Persist(true);
}

void SavePointService::OnStageFinished(bool resumeFromSavePoint) {
    stageCompleted_ = false;
    if (!resumeFromSavePoint) Persist(true);
}

void SavePointService::OnRevive(const std::optional<model::SavePoint>& savePoint) {
    auto& table = Get<SavePointDao>();
    if (savePoint) {
        model::SavePoint revived = *savePoint;
        revived.currentHp = LiveHp();
        revived.wastedLives = profile_.sceneData.wastedLives;
        revived.purchasedLives = profile_.sceneData.purchasedLives;
        table.Wipe(false);
        table.Append(std::move(revived));
    }
    Persist(false);
    StartUpdater();
}

void SavePointService::CreateSavePoint() {
    const model::SceneData& run = profile_.sceneData;
    Console::Log(TypeName(typeid(*this)) + " CreateSavePoint: isTutorialRun=" + (run.isTutorialRun ? "True" : "False"));
    model::SavePoint point(run);
    point.currentHp = LiveHp();
    point.currentCharge = LiveCharge();
    auto& table = Get<SavePointDao>();
    table.Wipe(false);
    table.Append(std::move(point));
}

void SavePointService::Persist(bool createSavePoint) {
    if (createSavePoint || IsEmpty()) CreateSavePoint();
    Get<SavePointDao>().Persist();
}

void SavePointService::StartUpdater() {
    updater_.Renew();
    StartRoutine(updater_, [](SavePointService& self) -> Routine {
        while (true) {
            self.UpdateSavePoint();
            co_await RealSeconds(kUpdatePeriodSeconds);
        }
    }(*this));
}

int SavePointService::LiveHp() const {
    auto* chapter = GameRegister::Find<IRunningChapter>();
    const std::optional<int> hp = chapter ? chapter->HeroHp() : std::nullopt;
    return hp.value_or(profile_.sceneData.lastChapterHp);
}

int SavePointService::LiveCharge() const {
    auto* chapter = GameRegister::Find<IRunningChapter>();
    const std::optional<int> charge = chapter ? chapter->HeroCharge() : std::nullopt;
    return charge.value_or(profile_.sceneData.lastChapterCharge);
}

bool SavePointService::IsOutOfDate(const model::SavePoint& saved) const {
    const model::SceneData& run = profile_.sceneData;
    if (LiveHp() != saved.currentHp || run.abilities.size() != saved.abilities.size()) return true;
    if (!stageCompleted_) return false;
    return saved.stageProgress != run.stageProgress || saved.currentCharge != run.lastChapterCharge ||
           saved.coins != run.coins || saved.experience != run.experience ||
           saved.scrollLoot.size() != run.scrolls.size() || saved.bonusLoot.size() != run.bonuses.size() ||
           saved.equipmentLoot.size() != run.items.size() || saved.wastedLives != run.wastedLives ||
           saved.purchasedLives != run.purchasedLives || saved.lastChanceUsed != run.lastChanceUsed ||
           saved.metMerchants != run.metMerchants || saved.stageTypes != run.stageTypes;
}

void SavePointService::UpdateSavePoint() {
    auto& table = Get<SavePointDao>();
    if (table.RowCount() == 0 || !IsOutOfDate(table.Item(0))) return;
    if (stageCompleted_) {
        CreateSavePoint();
    } else {
        model::SavePoint& saved = table.Item(0);
        saved.currentHp = LiveHp();
        saved.currentCharge = LiveCharge();
        saved.abilities = profile_.sceneData.abilities;
    }
    table.Persist();
}

std::optional<model::SceneData> SavePointService::RestoreScene() {
    const std::optional<model::SavePoint> saved = GetSavePoint();
    if (!saved) return std::nullopt;
    Console::Log(TypeName(typeid(*this)) + " RestoreScene: isTutorialRun=" + (saved->isTutorialRun ? "True" : "False"));
    try {
        return saved->ToSceneData(profile_.GetHeroStructure(profile_.currentHeroId));
    } catch (const std::exception& error) {
        Reset();
        MobileLogger::logError("SavePointService.RestoreScene failed", error, true);
        return std::nullopt;
    }
}

void SavePointService::ResumeFromSavePoint() {
    std::optional<model::SceneData> restored = RestoreScene();
    if (!restored) return;
    auto resume = [this, restored = *restored] {
        profile_.sceneData = restored;
        stageCompleted_ = true;
        Get<IChapterLauncher>().LoadSavedChapter(restored.sceneId,
                                                 {this, [this] {
                                                      StartUpdater();
                                                      if (auto* chapter = GameRegister::Find<IRunningChapter>())
                                                          chapter->ResumeFromSavePoint();
                                                  }});
    };
    auto abandon = [this, restored = *restored] {
        Reset();
        Get<UserProgressController>().AbortChapterRun(restored, profile_.level, profile_.energy);
    };
    Get<net::IDialogs>().Ask(Localization::Translate("Attention"), Localization::Translate("RestoreSavePoint"),
                             Localization::Translate("Yes"), {this, resume}, {this, abandon});
}

}  // namespace zarn::controllers
