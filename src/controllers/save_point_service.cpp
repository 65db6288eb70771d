#include "controllers/save_point_service.h"

#include "controllers/tables/save_point_dao.h"

namespace zarn::controllers {

// What the chapter reports while it is played comes with the chapter's own runtime; this is what the menus and the
// reports of finished runs need.

bool SavePointService::IsEmpty() const {
    return Get<SavePointDao>().RowCount() == 0;
}

std::optional<model::SavePoint> SavePointService::GetSavePoint() const {
    auto& table = Get<SavePointDao>();
    if (table.RowCount() == 0) return std::nullopt;
    return table.Item(0);
}

std::optional<model::SavePoint> SavePointService::Reset() {
    std::optional<model::SavePoint> saved = GetSavePoint();
    Get<SavePointDao>().Wipe(true);
    updater_.End();
    stageCompleted_ = false;
    return saved;
}

std::optional<model::SavePoint> SavePointService::HoldUntilReported() {
    updater_.End();
    return GetSavePoint();
}

}  // namespace zarn::controllers
