/*
 * Shows short coloured texts that rise and fade over a point of the world, drawn on an overlay.
 * DamageNotifier turns the world point into overlay units and finds or takes a pooled container
 * for the parent; the container takes a text widget from a pool of its own and tweens it. A
 * finished text goes back to the container's pool, and a container that gets no new text for
 * ReturnToPoolFrames updates goes back through ReturnContainer, which also drops it from objects_.
 * Init must supply the notifier's pool before a text can appear.
 */
#include "ui/battle/damage_notifier.h"

#include "engine/core/random_source.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "ui/core/palette.h"

namespace zarn::ui {

using battle::TextColor;
using namespace palette;

void DamageContainerBehaviour::OnEnabled() {
    damagePool_ = Node().Find<ObjectPool>();
}

// The local position is saved before the move and Update puts it back when the container retires,
// so a pooled container does not carry an offset into its next use.
void DamageContainerBehaviour::Init(GameObject& parent, DamageNotifier& notifier) {
    origParent_ = parent;
    origPos_ = Node().LocalPosition();
    Node().SetParent(&parent, Keep::Local);
    Node().SetAsFirstSibling();
    damageNotifier_ = &notifier;
}

void DamageContainerBehaviour::Show(std::string_view text, std::optional<Color> color, Vector3 localPosition) {
    ResetReturnToPoolCounter();
    if (!damagePool_) return;
    GameObject& widget = damagePool_->GetObject();
    GameObject* holder = Node().ChildCount() > 0 ? &Node().Child(0) : &Node();
    widget.SetParent(holder, Keep::Local);
    Text& shown = widget.Get<Text>();
    damage_ = shown;
    shown.SetLiteralText(std::string(text));
    shown.SetColor(color.value_or(kWhite));
    // damage_ already names the new widget here, so this clears tweens left on a reused text and
    // lets earlier texts go on rising.
    KillTween();
    StartTween(localPosition);
}

// The container's own offset is added on both axes: with localPosition.y 50 and container.y 10 the
// text starts at 60 and ends at 160.
void DamageContainerBehaviour::StartTween(Vector3 localPosition) {
    Text& text = *damage_;
    GameObject& widget = text.Node();
    const Vector3 container = Node().LocalPosition();
    widget.SetLocalPosition({localPosition.x + container.x, localPosition.y + container.y, 0});
    // The callback keeps its own reference to this text, since damage_ may name a newer one by the
    // time the rise ends.
    const Ref<Text> rising(text);
    Tweens::LocalMove(widget, Tweens::kY, localPosition.y + container.y + RiseHeight, RiseSeconds)
        .OnComplete({this, [this, rising] {
                         if (Text* done = rising.Get()) ReturnText(*done);
                     }});
    Tweens::Fade(text, 0.f, FadeSeconds);
}

// The fade runs on the Text and the move on its node, so both targets have to be killed.
void DamageContainerBehaviour::KillTween() {
    if (Text* text = damage_.Get()) {
        Tweens::Kill(*text);
        Tweens::Kill(text->Node());
    }
}

void DamageContainerBehaviour::ReturnText(Text& text) {
    // An older text can finish while a newer one is current, so damage_ is cleared only when it
    // names the text being returned.
    if (damage_.Get() == &text) damage_ = nullptr;
    if (damagePool_) damagePool_->ReturnObject(text.Node());
}

void DamageContainerBehaviour::Hide() {
    KillTween();
    if (Text* text = damage_.Get()) ReturnText(*text);
}

void DamageContainerBehaviour::ChangeParent(GameObject& newParent) {
    KillTween();
    Node().SetParent(&newParent, Keep::World);
    if (damage_) StartTween(Vector3(0));
}

void DamageContainerBehaviour::Update() {
    // The test sees the value before the decrement: starting from 240, the first 239 updates
    // return here and the 240th goes on.
    if (returnToPoolFrameCounter_-- > 1) return;
    const Vector3 origPos = origPos_;
    if (damageNotifier_) damageNotifier_->ReturnContainer(*this);
    Node().SetLocalPosition(origPos);
}

void DamageNotifier::Init(GameObject& parent, ObjectPool* pool) {
    pool_ = pool;
    objects_.clear();
    notifierParent_ = parent;
    fittedScreen_.reset();
}

void DamageNotifier::FitScreen() {
    const Vector2 screen = Screen::Size();
    // An empty fittedScreen_ equals no size, so the first call after Init computes the fit once
    // there is a parent.
    if (!notifierParent_ || fittedScreen_ == screen) return;
    fittedScreen_ = screen;
    // The overlay's canvas scales it to the screen as well, and it follows the window whenever its size changes.
    const Canvas* canvas = notifierParent_->FindInParents<Canvas>();
    const float canvasFactor = canvas ? canvas->ScaleFactor() : 1;
    notifierParentScale_ = 1 / (notifierParent_->LocalScale().x * canvasFactor);
    const int width = Screen::Width();
    const int height = Screen::Height();
    // On a 1920 by 1080 screen the shift is (960, 432), so the screen's centre, at y 540, comes
    // out 108 pixels above zero before scaling.
    notifierShift_ = Vector3(static_cast<float>(width / 2), static_cast<float>(height / 2 - height / 10), 0);
}

void DamageNotifier::Show(const GameObject& source, std::string_view text, TextColor color) {
    const std::optional<Vector3> at = GetNotifierScreenPos(source.Position());
    if (at && notifierParent_) Show(*notifierParent_, text, Paint(color), *at);
}

void DamageNotifier::Show(GameObject& parent, std::string_view text, std::optional<Color> color,
                          Vector3 localPosition) {
    if (DamageContainerBehaviour* container = TakeContainer(parent)) container->Show(text, color, localPosition);
}

std::optional<Vector3> DamageNotifier::GetNotifierScreenPos(Vector3 world) {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    FitScreen();
    RandomSource& random = RandomSource::Shared();
    // Moves the point by up to half a unit on x and z, which spreads texts that come from the same
    // source.
    world.x += random.Range(-0.5f, 0.5f);
    world.z += random.Range(-0.5f, 0.5f);
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return (screen - notifierShift_) * notifierParentScale_;
}

DamageContainerBehaviour* DamageNotifier::TakeContainer(GameObject& parent) {
    if (!pool_) return nullptr;
    // An entry whose container no longer exists falls through and is overwritten below.
    if (const auto found = objects_.find(&parent); found != objects_.end() && found->second) return found->second.Get();
    DamageContainerBehaviour& container = pool_->GetObject().Get<DamageContainerBehaviour>();
    container.Init(parent, *this);
    objects_[&parent] = container;
    return &container;
}

void DamageNotifier::ReturnContainer(DamageContainerBehaviour& container) {
    objects_.erase(container.OrigParent());
    if (pool_) pool_->ReturnObject(container.Node());
}

void DamageNotifier::Hide(const GameObject& parent) {
    if (const auto found = objects_.find(&parent); found != objects_.end() && found->second) found->second->Hide();
}

void DamageNotifier::ChangeParent(const GameObject& oldParent, GameObject& newParent) {
    const auto found = objects_.find(&oldParent);
    // The entry stays under the original parent after a move, because ReturnContainer erases by
    // OrigParent. Once the container has left oldParent, a further call for it stops here.
    if (found == objects_.end() || !found->second || found->second->Node().Parent() != &oldParent) return;
    found->second->ChangeParent(newParent);
}

Color DamageNotifier::Paint(TextColor color) {
    switch (color) {
        case TextColor::White: return kWhite;
        case TextColor::Red: return kRed;
        case TextColor::Orange: return kOrange;
        case TextColor::Green: return kGreen;
        case TextColor::Purple: return kPurple;
        case TextColor::Blue: return kBlue;
        case TextColor::Gray: return kGrey;
        case TextColor::YellowBright: return kYellow;
    }
    return kWhite;
}

}  // namespace zarn::ui
