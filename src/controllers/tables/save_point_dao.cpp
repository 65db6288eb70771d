/*
 * Compiles the save point table code that the header declares extern.
 */
#include "controllers/tables/save_point_dao.h"

#include "controllers/tables/abstract_dao_internal.h"

namespace zarn::controllers {

template class AbstractDao<EmptyHeader, model::SavePoint>;

}  // namespace zarn::controllers
