#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "controllers/tables/table_file.h"
#include "engine/core/object.h"
#include "foundation/record/fields.h"

namespace zarn::controllers {

/// For a table that has nothing to say about itself.
struct EmptyHeader {
    ZARN_RECORD(EmptyHeader);
};

/// What a table's file holds.
template <class Header, class Row>
struct DaoTable {
    ZARN_RECORD(DaoTable);
    ZARN_FIELD(header, Header);
    ZARN_FIELD(body, std::vector<Row>);
};

/// A registry service that keeps a header and rows in memory and in one file, which it loads on first use. A change
/// is lost at the next start unless the code that made it calls `Persist`. Its bodies are in abstract_dao_internal.h.
template <class HeaderRecord, class Row>
class AbstractDao : public Object {
public:
    explicit AbstractDao(std::string_view tableName) : tableName_(tableName) {}
    AbstractDao(const AbstractDao&) = delete;

    std::string_view TableName() const { return tableName_; }
    const HeaderRecord& Header() { return Table().header; }
    std::vector<Row>& Body() { return Table().body; }
    Row& Item(int index) { return Body().at(index); }
    int RowCount() { return static_cast<int>(Body().size()); }
    /// Whether the file has been read, or made.
    bool IsOpen() const { return table_.has_value(); }

    /// A missing or damaged file becomes an empty table.
    virtual void Load();
    virtual void Append(Row row) { Body().push_back(std::move(row)); }
    /// Starts over with a new header and no rows.
    virtual void Wipe(bool persist);
    /// Writes nothing for a table that was never opened. After a failure the rows stay in memory.
    virtual void Persist();

private:
    DaoTable<HeaderRecord, Row>& Table() {
        if (!table_) Load();
        return *table_;
    }

    std::string_view tableName_;
    std::optional<DaoTable<HeaderRecord, Row>> table_;
};

/// A table of one row at most; a file with more is not to be trusted.
template <class Row>
class SingleRowDao : public AbstractDao<EmptyHeader, Row> {
public:
    using AbstractDao<EmptyHeader, Row>::AbstractDao;

    void Load() override {
        AbstractDao<EmptyHeader, Row>::Load();
        if (this->RowCount() > 1) this->Wipe(true);
    }
};

}  // namespace zarn::controllers
