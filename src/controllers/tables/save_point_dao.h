#pragma once

#include "controllers/tables/abstract_dao.h"
#include "model/profile/save_point.h"

namespace zarn::controllers {

extern template class AbstractDao<EmptyHeader, model::SavePoint>;

/// The unfinished chapter, if any. `SavePointService` decides when it is written.
class SavePointDao final : public SingleRowDao<model::SavePoint> {
public:
    SavePointDao() : SingleRowDao("savepoint.db") {}
};

}  // namespace zarn::controllers
