// How the save point follows a chapter while it is played, and how it is offered again at the next start.

#include "config/resources/resource_manager.h"
#include "controllers/roles/chapter_roles.h"
#include "controllers/save_point_service.h"
#include "controllers/tables/chapter_run_dao.h"
#include "controllers/tables/save_point_dao.h"
#include "controllers/user_progress_controller.h"
#include "engine/core/console.h"
#include "engine/core/format.h"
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

// The snapshot comes before the updater, because UpdateSavePoint does nothing while the table is
// empty. It also replaces whatever an earlier run left there.
void SavePointService::Init() {
    Persist(true);
    StartUpdater();
}

// The flag lets the following updates save loot and progress as well, since a won stage will not
// be replayed.
void SavePointService::OnStageCompleted() {
    stageCompleted_ = true;
    Persist(true);
}

// From here until the next win only health, charge and abilities are refreshed. After a resumption
// the table already holds this run, so no new snapshot is written.
void SavePointService::OnStageFinished(bool resumeFromSavePoint) {
    stageCompleted_ = false;
    if (!resumeFromSavePoint) Persist(true);
}

// Puts back the copy that HoldUntilReported gave out, with the health and life counts the revival
// has changed; coins, loot and progress stay as they were saved. Without a copy, Persist(false)
// takes a fresh snapshot only if the table is empty. The updater has to be started again, because
// HoldUntilReported ended it.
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

// Changes the table only; the callers persist it afterwards. Wiping before appending keeps a
// single row, and row 0 is the one that is read everywhere.
void SavePointService::CreateSavePoint() {
    const model::SceneData run = RunWithLootOnTheWay();
    Console::Log(TypeName(typeid(*this)) + " CreateSavePoint: isTutorialRun=" + (run.isTutorialRun ? "True" : "False"));
    model::SavePoint point(run);
    point.currentHp = LiveHp();
    point.currentCharge = LiveCharge();
    auto& table = Get<SavePointDao>();
    table.Wipe(false);
    table.Append(std::move(point));
}

// With false, an existing save point is written as it stands, and a new one is made only when
// there is none.
void SavePointService::Persist(bool createSavePoint) {
    if (createSavePoint || IsEmpty()) CreateSavePoint();
    Get<SavePointDao>().Persist();
}

void SavePointService::StartUpdater() {
    updater_.Renew();
    // The lambda takes the service as a parameter and captures nothing: parameters are copied into
    // the coroutine's frame, while captures would be gone with the temporary lambda at the first
    // suspension. The routine is tied to updater_, which is how Reset and HoldUntilReported stop
    // it.
    StartRoutine(updater_, [](SavePointService& self) -> Routine {
        while (true) {
            self.UpdateSavePoint();
            co_await RealSeconds(kUpdatePeriodSeconds);
        }
    }(*this));
}

// Without a running chapter, or before it has a hero, the last value noted in the profile stands
// in.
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

// Works on a copy: the profile receives the flying loot when it reaches the hero, so adding it
// there as well would count it twice.
model::SceneData SavePointService::RunWithLootOnTheWay() const {
    model::SceneData run = profile_.sceneData;
    if (auto* chapter = GameRegister::Find<IRunningChapter>()) chapter->AddLootOnTheWay(run);
    return run;
}

// A missing hero does not count as fallen; only a known health of 0 or less does.
bool SavePointService::HeroHasFallen() const {
    auto* chapter = GameRegister::Find<IRunningChapter>();
    const std::optional<int> hp = chapter ? chapter->HeroHp() : std::nullopt;
    return hp && *hp <= 0;
}

// Health and abilities are compared at any time, the rest only after a won stage. If 100 coins are
// saved and the run has 130 in the middle of a stage, the answer stays false until
// OnStageCompleted sets the flag. Loot lists are compared by length, not by content.
bool SavePointService::IsOutOfDate(const model::SavePoint& saved, const model::SceneData& run) const {
    if (LiveHp() != saved.currentHp || run.abilities.size() != saved.abilities.size() ||
        run.abilityPicks != saved.abilityPicks)
        return true;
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
    // A fallen hero is never saved: the save point keeps the run as it stood before, for a revival or a next start.
    if (table.RowCount() == 0 || HeroHasFallen()) return;
    // Loot on its way matters only after a win, so during a stage the plain profile is enough for
    // the comparison.
    if (!IsOutOfDate(table.Item(0), stageCompleted_ ? RunWithLootOnTheWay() : profile_.sceneData)) return;
    if (stageCompleted_) {
        CreateSavePoint();
    } else {
        // Edited in place, so that coins, loot and stage progress stay at the last won stage. A
        // new snapshot here would keep loot that the replayed stage brings again.
        model::SavePoint& saved = table.Item(0);
        saved.currentHp = LiveHp();
        saved.currentCharge = LiveCharge();
        saved.abilities = profile_.sceneData.abilities;
        saved.abilityPicks = profile_.sceneData.abilityPicks;
    }
    table.Persist();
}

// The chapter number alone would not do, since a chapter can be played many times; the start time
// tells its runs apart.
bool SavePointService::IsStoredAlready(const model::SavePoint& saved) const {
    auto& runs = Get<ChapterRunDao>();
    for (int row = 0; row < runs.RowCount(); ++row) {
        const protocol::ChapterRun& run = runs.Item(row);
        if (run.chapter == saved.sceneId && run.timepoint == saved.startTimePoint) return true;
    }
    return false;
}

// Returns the reason as text for the log. Both ends of the range are allowed: with 20 stages, 0 to
// 20 can be resumed, while -1 and 21 cannot.
std::optional<std::string> SavePointService::CheckResumable(const model::SavePoint& saved) const {
    const config::ChapterResource* chapter = Get<config::ResourceManager>().GetChapterSceneByNumber(saved.sceneId);
    if (chapter == nullptr) return Format("it names the unknown chapter {0}", saved.sceneId);
    // Stage 0 is the camp of the start; the last gate may be behind the run already.
    if (saved.stageProgress < 0 || saved.stageProgress > chapter->stages)
        return Format("it stands at stage {0} of chapter {1}, which has {2}", saved.stageProgress, saved.sceneId,
                      chapter->stages);
    return std::nullopt;
}

// The order of the checks matters. A run that is stored already must be dropped first, or the
// abort further down would report it a second time. The conversion comes before CheckResumable
// because the abort needs the converted run. On success the table is left alone, so a game killed
// before the player answers can offer the chapter again.
std::optional<model::SceneData> SavePointService::RestoreScene() {
    const std::optional<model::SavePoint> saved = GetSavePoint();
    if (!saved) return std::nullopt;
    Console::Log(TypeName(typeid(*this)) + " RestoreScene: isTutorialRun=" + (saved->isTutorialRun ? "True" : "False"));
    // Stored, and killed before the save point went: the run is on its way to the server already.
    if (IsStoredAlready(*saved)) {
        MobileLogger::logWarning("SavePointService: the saved chapter was stored as a run already; it is dropped");
        Reset();
        return std::nullopt;
    }
    std::optional<model::SceneData> restored;
    try {
        // The conversion may throw. The save point is then wiped without a report, as there is no
        // run to hand on, and the next start does not meet it again.
        restored = saved->ToSceneData(profile_.GetHeroStructure(profile_.currentHeroId));
    } catch (const std::exception& error) {
        Reset();
        MobileLogger::logError("SavePointService.RestoreScene failed", error, true);
        return std::nullopt;
    }
    if (const std::optional<std::string> why = CheckResumable(*saved)) {
        // Offered again at every start, it would fail at every start: the run ends here, with what it reports.
        MobileLogger::logWarning("SavePointService: the saved chapter cannot be resumed, since " + *why +
                                 "; it is reported as ended");
        Get<UserProgressController>().AbortChapterRun(*restored, profile_.level, profile_.energy);
        return std::nullopt;
    }
    return restored;
}

// The answer comes later, so each lambda holds its own copy of the restored run. Nothing in the
// profile changes before the player agrees.
void SavePointService::ResumeFromSavePoint() {
    std::optional<model::SceneData> restored = RestoreScene();
    if (!restored) return;
    auto resume = [this, restored = *restored] {
        // The run must be in the profile before the launcher is called, because the launcher
        // resumes what it finds there.
        profile_.sceneData = restored;
        // What was saved counts as won, so full snapshots are allowed until OnStageFinished clears
        // the flag.
        stageCompleted_ = true;
        Get<IChapterLauncher>().LoadSavedChapter(restored.sceneId,
                                                 {this, [this] {
                                                      // Started only after loading, when the chapter can
                                                      // report the hero's live values.
                                                      StartUpdater();
                                                      if (auto* chapter = GameRegister::Find<IRunningChapter>())
                                                          chapter->ResumeFromSavePoint();
                                                  }});
    };
    auto abandon = [this, restored = *restored] {
        Get<UserProgressController>().AbortChapterRun(restored, profile_.level, profile_.energy);
    };
    Get<net::IDialogs>().Ask(Localization::Translate("Attention"), Localization::Translate("RestoreSavePoint"),
                             Localization::Translate("Yes"), {this, resume}, {this, abandon});
}

}  // namespace zarn::controllers
