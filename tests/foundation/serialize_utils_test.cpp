/*
 * Checks that records written as XML read back equal, that unknown parts of a document are
 * reported to the console without stopping the read, and that a document which isn't the record at
 * all throws.
 */
#include "foundation/serialize_utils.h"

#include <gmock/gmock.h>

#include "tests/support/engine_fixture.h"

namespace zarn {
namespace {

ZARN_ENUM(Size, Small, Large);

struct Crate {
    ZARN_RECORD(Crate);
    ZARN_FIELD(label, std::string);
    ZARN_FIELD(size, Size);
    ZARN_FIELD(open, bool);
    ZARN_FIELD(weight, std::optional<float>);
    ZARN_FIELD(counts, std::vector<int16_t>);

    bool operator==(const Crate&) const = default;
};
using Crates = std::vector<Crate>;

TEST(SerializeUtils, ReadsWhatItWrites) {
    // The ampersand has to be escaped on the way out, and the blank second crate covers an absent
    // weight and an empty list.
    const Crates crates{{"nuts & bolts", Size::Large, true, 0.1f, {1, -2}}, {}};
    EXPECT_EQ(SerializeUtils::DeserializeFromString<Crates>(SerializeUtils::SerializeToString(crates)), crates);
}

TEST(SerializeUtils, UnescapesMarkupAndReportsWhatHasNoPlace) {
    test::ConsoleWatch console;
    // The list's content arrives escaped and is read as markup once unescaped, giving the single
    // item 7. Reported positions point at the element's name: the C of Crate is at 2, and lid,
    // after a space, at 3.
    const Crate crate = SerializeUtils::DeserializeFromString<Crate>(
        "<Crate id='1'>\n <lid><tin/></lid><counts>&lt;n&gt;7&lt;/n&gt;</counts></Crate>");
    EXPECT_THAT(crate.counts, testing::ElementsAre(7));
    EXPECT_THAT(console.TakeErrors(), testing::ElementsAre("Unknown attribute! line: 1 pos: 2"));
    EXPECT_THAT(console.Text(),
                testing::HasSubstr("Unknown Element\n\tlid <tin/>\n\t LineNumber: 2\n\t LinePosition: 3\n"));
}

TEST(SerializeUtils, RefusesWhatIsNotTheRecord) {
    // In turn: no document, an unclosed one, another root element, and a value that is no boolean.
    for (const char* xml : {"", "<Crate>", "<Barrel/>", "<Crate><open>maybe</open></Crate>"}) {
        EXPECT_THROW(SerializeUtils::DeserializeFromString<Crate>(xml), Error) << xml;
    }
}

}  // namespace
}  // namespace zarn
