/*
 * Checks how a compiler's function signature is cut down to a short class-dot-function name, with
 * a table of signatures and the names expected.
 */
#include "engine/core/type_name.h"

#include <gmock/gmock.h>

namespace zarn {
namespace {

TEST(FunctionName, IsTheClassAndTheFunctionWithoutTheirSurroundings) {
    // Template arguments stay whole although they hold spaces and colons of their own, and a
    // signature cut off inside "(anonymous" still ends without that fragment.
    const struct {
        const char* signature;
        const char* name;
    } cases[] = {
        {"void zarn::HeroView::Refresh(int)", "HeroView.Refresh"},
        {"auto zarn::(anonymous namespace)::Suite::TestBody()::(anonymous class)::operator()() const",
         "Suite.TestBody"},
        {"std::string zarn::Box<std::pair<int, int> >::Name() const", "Box<std::pair<int, int> >.Name"},
        {"void zarn::Box<std::vector<int>>::Fill(std::string)", "Box<std::vector<int>>.Fill"},
        {"int main()", "main"},
        {"void (anonymous namespace)::Helper()", "Helper"},
        {"broken (anonymous", "broken"},
        {"(anonymous", ""},
    };
    for (const auto& [signature, name] : cases) EXPECT_EQ(FunctionName(signature), name) << signature;
}

}  // namespace
}  // namespace zarn
