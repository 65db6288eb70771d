/*
 * Turns JSON worksheets into typed rows, with the field lists of the records as the only register
 * of tables and columns. LoadDataFromFiles reads an asset for each list and passes its text to
 * LoadTable, which picks the list by name and works down through ReadTable, ReadRow and ReadCell.
 * Errors rise the same way as exceptions: ReadTable adds the row number, and LoadDataFromFiles
 * logs them and goes on to the next table.
 */
#include "config/resources/data_provider.h"

#include "config/json_config_loader.h"
#include "config/parsing.h"
#include "engine/core/assets.h"
#include "engine/core/console.h"
#include "foundation/game_register.h"

namespace zarn::config {
namespace {

template <class T>
void ReadCell(const CfgValue& cell, T& field) {
    if constexpr (std::is_same_v<T, std::string>) {
        // A column that holds JSON can so be written as JSON, without escapes.
        field = cell.ToString();
    } else if constexpr (std::is_same_v<T, bool>) {
        field = Cfg::ParseBool(cell);
    } else if constexpr (NamedEnum<T>) {
        field = ParseEnum<T>(cell.ToString());
    } else {
        field = Parse<T>(cell.ToString());
    }
}

template <class Row>
void ReadRow(const CfgRecord& cells, Row& row) {
    std::vector<std::string> unread = cells.Keys();
    ForEachField(row, [&](auto column, auto& field) {
        const CfgValue* cell = cells.Find(column.Name());
        std::erase(unread, column.Name());
        // A missing or null cell leaves the field at its default.
        if (cell && !cell->IsNull()) ReadCell(*cell, field);
    });
    // Keys that no field has claimed are left over, so a misspelt column fails the row instead of
    // being ignored.
    if (!unread.empty()) throw Error("There is no column " + unread.front());
}

template <class Row>
void ReadTable(const CfgList& records, std::vector<Row>& table) {
    // Rows are filled aside and moved in only when all have been read, so a throw leaves the old
    // table whole.
    std::vector<Row> rows(records.size());
    size_t index = 0;
    try {
        for (; index < rows.size(); ++index) ReadRow(records[index].As<CfgRecord>(), rows[index]);
    } catch (const std::exception& e) {
        // The index counts from 0 and the message from 1: a failure at index 2 is reported as row
        // 3.
        throw Error(Format("{0} (row {1})", e.what(), index + 1));
    }
    table = std::move(rows);
}

}  // namespace

DataProvider DataProvider::Shipped() {
    DataProvider provider;
    provider.LoadDataFromFiles();
    return provider;
}

DataProvider& DataProvider::Instance() {
    if (!GameRegister::Find<DataProvider>()) GameRegister::Set<DataProvider>(std::make_shared<DataProvider>(Shipped()));
    return GameRegister::Get<DataProvider>();
}

void DataProvider::LoadDataFromFiles() {
    std::vector<std::string_view> worksheets;
    ForEachField(*this, [&](auto table, auto&) { worksheets.push_back(table.Name()); });
    for (const std::string_view worksheet : worksheets) {
        const std::string json = Assets::Read(Format("Tables/{0}.json", worksheet));
        try {
            LoadTable(worksheet, json);
        } catch (const std::exception& e) {
            Console::LogError(
                Format("[DataProvider] LoadDataFromFiles :: Can't load data for {0}\r\n{1}", worksheet, e.what()));
        }
    }
    // Only the full load filters; LoadTable by itself keeps disabled tests.
    std::erase_if(ABTestResources, [](const ABTestResource& test) { return !test.enabled; });
}

void DataProvider::LoadTable(std::string_view worksheet, std::string_view json) {
    const CfgList records = JsonConfigLoader::LoadCollectionFromString(json);
    bool found = false;
    ForEachField(*this, [&](auto table, auto& rows) {
        if (table.Name() != worksheet) return;
        found = true;
        ReadTable(records, rows);
    });
    if (!found) throw Error(Format("There is no table {0}", worksheet));
}

std::string_view DataProvider::WorksheetOf(const void* list) const {
    std::string_view worksheet;
    ForEachField(*this, [&](auto table, const auto& rows) {
        // Matches by address, so a copy of a list gives an empty name.
        if (&rows == list) worksheet = table.Name();
    });
    return worksheet;
}

}  // namespace zarn::config
