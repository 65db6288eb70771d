#include <fstream>

#include "engine/platform/files.h"
#include "foundation/gzip_utils.h"
#include "tests/controllers/controllers_fixture.h"

namespace zarn::controllers {
namespace {

using namespace protocol;

class Tables : public test::TablesFixture {
protected:
    std::string FileOf(std::string_view name) const { return ReadFile(TablePath(name)).value_or(""); }

    /// The JSON of a table's file, which must be compressed.
    std::string JsonOf(std::string_view name) const {
        const std::string file = FileOf(name);
        EXPECT_GE(file.size(), 2u);
        EXPECT_EQ(file.substr(0, 2), std::string("\x01\x00", 2)) << name;
        const Bytes json = GZipUtils::GUnzip({reinterpret_cast<const uint8_t*>(file.data()) + 2, file.size() - 2});
        return {json.begin(), json.end()};
    }

    void WriteTable(std::string_view name, std::string_view contents) const {
        std::filesystem::create_directories(TablePath(name).parent_path());
        std::ofstream(TablePath(name), std::ios::binary) << contents;
    }
};

TEST_F(Tables, AFirstStartWritesEachTableEmptyAndCompressed) {
    Get<SavePointDao>().Load();
    Get<ChapterRunDao>().Load();
    EXPECT_EQ(JsonOf("savepoint.db"), R"({"header":{},"body":[]})");
    EXPECT_THAT(JsonOf("runs.db"),
                testing::MatchesRegex(R"(\{"header":\{"TimeBase":"2026-06-01T12:00:00\.000\+00:00"\},"body":\[\]\})"));
}

}  // namespace
}  // namespace zarn::controllers
