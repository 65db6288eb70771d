#include "scene/visuals/mobile_shadow.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/texture.h"

namespace zarn::battle {
namespace {

constexpr const char* kShadowCameraName = "_Shadow Camera";
constexpr int kShadowCameraDepth = -100;
constexpr float kBackOff = 2;    ///< Radii from the focus towards the sun, where the shadow's camera stands.
constexpr float kDepthSpan = 6;  ///< Radii of depth that the shadow's camera sees.

/// From clip space, -1 to 1, to a texture's 0 to 1.
Matrix4 ShadowSpace() {
    Matrix4 space(0.5f);
    space[3] = Vector4(0.5f, 0.5f, 0.5f, 1);
    return space;
}

}  // namespace

void MobileShadow::Init() {
    // A disabled shadow keeps nothing; it builds again when enabled.
    if (!SunLight || !IsEnabled()) return;
    SunLight->SetEnabled(false);
    if (!shadowCameraObject_ || !shadowCamera_) CreateShadowCamera();
}

void MobileShadow::CreateShadowCamera() {
    GameObject& object = GameObject::Create(kShadowCameraName);
    auto& camera = object.Add<Camera>();
    camera.SetEnabled(false);  // drawn on demand, before the view
    camera.background = Camera::Background::Solid;
    camera.backgroundColor = kBlack;
    camera.orthographic = true;
    camera.depth = kShadowCameraDepth;
    camera.cullingMask = CastShadowLayers;
    camera.silhouette = true;
    shadowCameraObject_ = Leased(object);
    shadowCamera_ = Leased(camera);
    AllocateTextures();
}

// The depths are weighted by the coverage, which bilinear reading and the blur make small at a caster's edge, and
// dividing them out again there magnifies what bytes round off to metres: ground as near the sun as the caster, at
// the foot of a lit wall, would shade itself in specks.
void MobileShadow::AllocateTextures() {
    const int size = static_cast<int>(TextureSize);
    const auto texture = [size] { return std::make_shared<RenderTexture>(size, size, RenderTexture::Texels::Fine); };
    shadowTexture_ = texture();
    drawn_ = texture();
    scratch_ = texture();
}

std::vector<ImagePass> MobileShadow::Passes() const {
    if (!SoftShadow) return {};
    return {{.kind = ImagePass::Kind::BlurAcross, .blurSize = BlurSize},
            {.kind = ImagePass::Kind::BlurDown, .blurSize = BlurSize, .fade = ShadowFadeTexture.get()}};
}

// A slice of the view far enough ahead to take in what it shows of the ground, and a sphere round it.
MobileShadow::Focus MobileShadow::FocusOn(const Camera& view) const {
    const float far = ShadowDistance;
    const float near = far * NearPlaneOffset;
    constexpr Vector2 kCorners[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    std::array<Vector3, 8> corners;
    for (int i = 0; i < 4; ++i) {
        corners[i] = view.ViewportToWorldPoint({kCorners[i], near});
        corners[i + 4] = view.ViewportToWorldPoint({kCorners[i], far});
    }
    Vector3 center(0);
    for (const Vector3& corner : corners) center += corner;
    center /= static_cast<float>(corners.size());
    const float radius = glm::distance(corners[0], corners[6]) / 2;

    // Whole texels across the sunlight, so that the shadow's edges keep still while the view moves.
    const Vector3 angles = EulerAngles(SunLight->Node().Rotation());
    const Quaternion light = Euler(angles.x, angles.y, 0);
    const float texelsPerMetre = static_cast<float>(TextureSize) / (2 * radius);
    Vector3 local = glm::inverse(light) * center * texelsPerMetre;
    local.x = std::floor(local.x);
    local.y = std::floor(local.y);
    return {light * (local / texelsPerMetre), radius};
}

void MobileShadow::OnEnabled() {
    if (!viewDrawn_.IsConnected())
        viewDrawn_ = Node().Get<Camera>().willBeDrawn.Subscribe(this, &MobileShadow::DrawShadow);
    if (!shadowCameraObject_ || !shadowCamera_) Init();
}

void MobileShadow::OnDisabled() {
    if (shadowCameraObject_) shadowCameraObject_->Destroy();
    shadowCameraObject_ = {};
    shadowCamera_ = {};
    shadowTexture_.reset();
    drawn_.reset();
    scratch_.reset();
    if (auto* view = Node().Find<Camera>()) {
        view->projectedShadow = {};
        view->shadows.enabled = false;
    }
}

void MobileShadow::BeforeDraw() {
    if (!SunLight || !shadowCamera_) return Init();
    const Focus focus = FocusOn(Node().Get<Camera>());
    SunLight->SetEnabled(false);
    if (shadowTexture_->Width() != static_cast<int>(TextureSize)) AllocateTextures();
    PlaceShadowCamera(focus);
    ShowShadow(kDepthSpan * focus.radius);
}

void MobileShadow::PlaceShadowCamera(const Focus& focus) {
    const Vector3 sun = SunLight->Node().Forward();
    const Vector3 wanted = focus.center - sun * kBackOff * focus.radius;
    GameObject& eye = shadowCamera_->Node();
    const Vector3 drift = wanted - eye.Position();
    if (glm::dot(drift, drift) >= Tolerance) {
        eye.SetPosition(wanted);
        eye.SetRotation(LookRotation(focus.center - wanted));
    }
    const float r = focus.radius;
    Camera& camera = *shadowCamera_;
    camera.orthographicSize = 2 * r;
    camera.nearClip = 0;
    camera.farClip = kDepthSpan * r;
    camera.customProjection = glm::orthoLH_NO(-r, r, -r, r, 0.f, kDepthSpan * r);
    shadowMatrix_ = ShadowSpace() * *camera.customProjection * camera.ViewMatrix();
}

void MobileShadow::DrawShadow() {
    if (!IsEnabled() || !shadowCamera_ || !Node().Get<Camera>().projectedShadow.texture) return;
    RenderSystem& render = RenderSystem::Get();
    Camera& camera = *shadowCamera_;
    const std::vector<ImagePass> passes = Passes();
    camera.cullingMask = CastShadowLayers;
    // Without a blur the silhouettes go straight into the shadow, faded as they are drawn.
    camera.targetTexture = passes.empty() ? shadowTexture_ : drawn_;
    camera.silhouetteFade = passes.empty() ? ShadowFadeTexture : nullptr;
    render.Render(camera);
    RenderTexture* from = drawn_.get();
    for (size_t i = 0; i < passes.size(); ++i) {
        RenderTexture* to = i + 1 == passes.size() ? shadowTexture_.get() : scratch_.get();
        render.Blit(*from, *to, passes[i]);
        from = to;
    }
    camera.targetTexture.reset();
}

void MobileShadow::ShowShadow(float depthRange) {
    Camera& view = Node().Get<Camera>();
    view.sun = SunLight;
    view.shadows.enabled = false;
    view.projectedShadow = {.texture = shadowTexture_,
                            .matrix = shadowMatrix_,
                            .depthRange = depthRange,
                            .opacity = ShadowOpacity,
                            .color = TintShadow ? ShadowColor : ShadowSettings().color,
                            .directLightOnly = DirectLightOnly};
}

void ShadowTextureSizeSettings::OnStarted() {
    if (auto* shadow = Node().Find<MobileShadow>()) shadow->TextureSize = MobileShadow::Dimension::x512;
}

}  // namespace zarn::battle
