/*
 * Loads, resets and saves a table as one JSON file. `Load` always leaves a table in memory,
 * whatever the file held, and `Table()` relies on that when it dereferences the optional right
 * after loading. Errors are reported and not passed on to the caller.
 */
#pragma once

// The bodies of `AbstractDao`. Include this only in the .cpp file that instantiates a table.

#include "controllers/tables/abstract_dao.h"
#include "foundation/record/json_codec.h"
#include "protocol/profile/retired_items.h"

namespace zarn::controllers {

template <class HeaderRecord, class Row>
void AbstractDao<HeaderRecord, Row>::Load() {
    const TableFile file(tableName_);
    try {
        if (!file.Exists()) {
            table_.emplace();
            // The qualified name bypasses virtual dispatch, so a subclass's `Persist` does not run
            // in the middle of loading.
            AbstractDao::Persist();
            return;
        }
        table_ = FromJson<DaoTable<HeaderRecord, Row>>(file.Read());
        protocol::ReplaceRetiredItems(*table_);
    } catch (const std::exception& error) {
        ReportTableError("Error loading table " + file.Name() + ":", error);
        // The damaged file has to be moved before the empty table is written below, which goes to
        // the same name.
        file.SetAside(error.what());
        table_.emplace();
        AbstractDao::Persist();
    }
}

template <class HeaderRecord, class Row>
void AbstractDao<HeaderRecord, Row>::Wipe(bool persist) {
    table_.emplace();
    if (persist) AbstractDao::Persist();
}

template <class HeaderRecord, class Row>
void AbstractDao<HeaderRecord, Row>::Persist() {
    if (!table_) return;
    const TableFile file(tableName_);
    try {
        file.Write(ToJson(*table_, TableFile::JsonSettings()));
    } catch (const std::exception& error) {
        ReportTableError("Error persisting table " + file.Name() + ":", error);
    }
}

}  // namespace zarn::controllers
