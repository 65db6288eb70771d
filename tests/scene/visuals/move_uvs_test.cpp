#include "scene/visuals/move_uvs.h"

#include <gmock/gmock.h>

#include "engine/render/mesh_renderer.h"
#include "engine/render/shape.h"
#include "tests/support/engine_fixture.h"

namespace zarn::battle {
namespace {

class MoveUvsTest : public test::EngineFixture {
protected:
    /// A pool with its rim on its own object and its surface on a child: two materials, numbered 0 and 1.
    MoveUvsTest() {
        pool.Add<MeshRenderer>(Shape::Box(Vector3(1), kWhite));
        AddShape(pool, "Surface", Shape::Plane(Vector2(1), kWhite));
    }

    Vector2 OffsetOf(int index) const {
        return pool.FindAllInChildren<ModelRenderer>()[static_cast<size_t>(index)]->SharedMaterial()->textureOffset;
    }

    GameObject& pool = GameObject::Create("Pool");
};

// The chosen material's texture moves by the rate in texture widths a second; the others stay.
TEST_F(MoveUvsTest, TheChosenMaterialsTextureMovesAtItsRate) {
    auto& scroll = pool.Add<MoveUVS>(Vector2(1, 0));
    scroll.materialIndex = 1;
    RunFor(1);
    EXPECT_NEAR(OffsetOf(1).x, 1, 0.02f);
    EXPECT_EQ(OffsetOf(1).y, 0);
    EXPECT_EQ(OffsetOf(0), Vector2(0));
}

// A material or a texture that is not there is said once, and nothing moves.
TEST_F(MoveUvsTest, AMissingMaterialOrTextureIsToldAndMovesNothing) {
    struct Case {
        int materialIndex;
        std::string textureName, message;
    };
    for (const Case& missing : {Case{2, MoveUVS::kMainTexture, "MoveUVS on Pool has no material 2"},
                                Case{0, "_BumpMap", "MoveUVS on Pool: a material has no texture _BumpMap"}}) {
        auto& scroll = pool.Add<MoveUVS>(Vector2(1, 1));
        scroll.materialIndex = missing.materialIndex;
        scroll.textureName = missing.textureName;
        RunFor(0.5);
        EXPECT_THAT(console.Text(), ::testing::HasSubstr(missing.message));
        EXPECT_EQ(OffsetOf(0), Vector2(0));
        EXPECT_EQ(OffsetOf(1), Vector2(0));
        scroll.Destroy();
        RunFrames();
    }
}

}  // namespace
}  // namespace zarn::battle
