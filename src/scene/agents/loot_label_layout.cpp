/*
 * Keeps the labels of loot on the ground readable by moving them apart on the screen just before
 * drawing. BeforeDraw projects the shown labels into pixels, works out the box each would like,
 * lets LayOutLabels resolve the overlaps, and moves the icons and names back in the world by the
 * resulting shift. LayOutLabels works on plain rectangles, first stacking upwards and, if that
 * runs over the top, downwards. Screen y grows upwards throughout.
 */
#include "scene/agents/loot_label_layout.h"

#include <algorithm>
#include <numeric>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "foundation/game_register.h"
#include "scene/agents/level_top_bar.h"
#include "scene/agents/pickup_behaviour.h"

namespace zarn::battle {
namespace {

bool Near(const Rect& a, const Rect& b, float gap) {
    // The comparisons are strict, so boxes exactly one gap apart are not near. Stack moves a box
    // to just that distance, which is what lets its loop come to rest.
    return a.min.x < b.max.x + gap && b.min.x < a.max.x + gap && a.min.y < b.max.y + gap && b.min.y < a.max.y + gap;
}

/// Along one axis: inside the span, or centred on it when it is too long to fit.
float ShiftInside(float min, float max, float spanMin, float spanMax) {
    // In a span from 0 to 100, a box from 90 to 110 moves by -10. One from 0 to 140 cannot fit and
    // moves by (100 - 140) / 2 = -20, sticking out by 20 at both ends.
    if (max - min > spanMax - spanMin) return (spanMin + spanMax - min - max) / 2;
    if (min < spanMin) return spanMin - min;
    if (max > spanMax) return spanMax - max;
    return 0;
}

Rect KeptInside(Rect box, const Rect& screen) {
    const Vector2 shift(ShiftInside(box.min.x, box.max.x, screen.min.x, screen.max.x),
                        ShiftInside(box.min.y, box.max.y, screen.min.y, screen.max.y));
    return {box.min + shift, box.max + shift};
}

/// A label as its camera sees it, in pixels.
struct Measured {
    LootPickupBehaviour* loot;
    Vector3 anchor;  ///< On the screen, with its depth.
    float iconHeight;
    float textHeight;
    float pixelsPerMetre;
};

Vector2 PictureSize(const FlatRenderer* picture) {
    // A missing picture has size zero, so a label without icon or name is laid out by the other
    // alone.
    return picture ? picture->Extent() * Vector2(picture->Node().WorldScale()) : Vector2(0);
}

Measured Measure(LootPickupBehaviour& loot, const Camera& camera) {
    const Vector3 anchor = loot.Node().Position() + loot.labelLift;
    const Vector3 screen = camera.WorldToScreenPoint(anchor);
    // A second point, one step to the camera's right, shows how many pixels a metre covers at this
    // label's depth.
    const Vector3 aside = camera.WorldToScreenPoint(anchor + camera.Node().Right());
    const float pixelsPerMetre = glm::length(Vector2(aside) - Vector2(screen));
    return {&loot, screen, PictureSize(loot.itemSprite.Get()).y * pixelsPerMetre,
            PictureSize(loot.itemText.Get()).y * pixelsPerMetre, pixelsPerMetre};
}

WantedLabel Wanted(const Measured& label, const Rect& screen) {
    const LootPickupBehaviour& loot = *label.loot;
    const float width =
        std::max(PictureSize(loot.itemSprite.Get()).x, PictureSize(loot.itemText.Get()).x) * label.pixelsPerMetre;
    const float gap = LootLabelLayout::GapMetres * label.pixelsPerMetre;
    // The box reaches from half an icon above the anchor down past the icon, the gap and the name.
    // With the anchor at y = 300, an icon of 40, a gap of 5 and a name of 20, it spans 255 to 320.
    const Vector2 top = Vector2(label.anchor) + Vector2(0, label.iconHeight / 2);
    return {.box = {top - Vector2(width / 2, label.iconHeight + gap + label.textHeight), top + Vector2(width / 2, 0)},
            .keepInside = screen.Contains(Vector2(label.anchor))};
}

/// The icon over the anchor and the name under it, where `shift` moves the label on the screen.
void Place(const Measured& label, const Camera& camera, Vector2 shift) {
    LootPickupBehaviour& loot = *label.loot;
    // The anchor's depth is kept, so the label returns to the same distance from the camera.
    const Vector3 icon = label.anchor + Vector3(shift, 0);
    loot.label->SetPosition(camera.ScreenToWorldPoint(icon));
    loot.label->SetRotation(Quaternion(1, 0, 0, 0));
    // An icon that sits on the label's own object has moved with it already.
    if (loot.itemSprite && &loot.itemSprite->Node() != loot.label.Get())
        loot.itemSprite->Node().SetPosition(camera.ScreenToWorldPoint(icon));
    if (!loot.itemText) return;
    // From the icon's centre to the name's centre: with an icon of 40, a gap of 5 and a name of 20
    // that is 35, which puts the name's lower edge on the bottom of the box from Wanted.
    const float drop = label.iconHeight / 2 + LootLabelLayout::GapMetres * label.pixelsPerMetre + label.textHeight / 2;
    loot.itemText->Node().SetPosition(camera.ScreenToWorldPoint(icon - Vector3(0, drop, 0)));
}

/// Places the labels one by one in `order`, each kept inside when it should be and then moved clear of those placed
/// before it: lifted above them (`direction` 1) or dropped below them (-1).
std::vector<Rect> Stack(std::span<const WantedLabel> wanted, std::span<const size_t> order, const Rect& screen,
                        float gap, float direction) {
    // Results are filed under the label's index in `wanted`, not under its turn in `order`, so
    // callers can match them up.
    std::vector<Rect> placed(wanted.size());
    for (size_t done = 0; done < order.size(); ++done) {
        const WantedLabel& label = wanted[order[done]];
        Rect box = label.keepInside ? KeptInside(label.box, screen) : label.box;
        // Each step moves it clear past one label for good, so this ends.
        for (bool moved = true; moved;) {
            moved = false;
            // After a move the earlier labels are all checked again, since clearing one may run
            // into another. With an upper edge at 120 and a gap of 4, a box starting at 110 is
            // lifted by 14 to 124.
            for (size_t before = 0; before < done; ++before) {
                const Rect& other = placed[order[before]];
                if (!Near(box, other, gap)) continue;
                const float shift = direction > 0 ? other.max.y + gap - box.min.y : other.min.y - gap - box.max.y;
                box.min.y += shift;
                box.max.y += shift;
                moved = true;
            }
        }
        placed[order[done]] = box;
    }
    return placed;
}

bool StaysInside(std::span<const WantedLabel> wanted, std::span<const Rect> placed, const Rect& screen) {
    for (size_t i = 0; i < wanted.size(); ++i) {
        // The first pass only lifts labels after fitting them in, so the upper edge is the one to
        // test.
        if (wanted[i].keepInside && placed[i].max.y > screen.max.y) return false;
    }
    return true;
}

}  // namespace

std::vector<Rect> LayOutLabels(std::span<const WantedLabel> wanted, const Rect& screen, float gap) {
    std::vector<size_t> order(wanted.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // The lowest label is placed first and keeps its spot, and those above make way. Ties go from
    // left to right, and the stable sort keeps equal labels in their given order.
    std::ranges::stable_sort(order, [&](size_t a, size_t b) {
        const Rect &first = wanted[a].box, &second = wanted[b].box;
        return first.min.y != second.min.y ? first.min.y < second.min.y : first.Center().x < second.Center().x;
    });
    std::vector<Rect> placed = Stack(wanted, order, screen, gap, 1);
    if (StaysInside(wanted, placed, screen)) return placed;
    // Near the top there is no room above, so the labels hang down from the top instead, the highest first.
    std::ranges::stable_sort(order, [&](size_t a, size_t b) {
        const Rect &first = wanted[a].box, &second = wanted[b].box;
        return first.max.y != second.max.y ? first.max.y > second.max.y : first.Center().x < second.Center().x;
    });
    // This second result is returned unchecked; with too many labels the stack may run past the
    // lower edge.
    return Stack(wanted, order, screen, gap, -1);
}

void LootLabelLayout::BeforeDraw() {
    const Camera* camera = Node().Find<Camera>();
    if (camera == nullptr) camera = Camera::Main();
    if (camera == nullptr) return;
    std::vector<Measured> labels;
    for (LootPickupBehaviour* loot : LootPickupBehaviour::Shown()) {
        if (!loot->label || !loot->label->IsActiveInHierarchy()) continue;
        const Measured label = Measure(*loot, *camera);
        // Labels behind the camera, or without a measurable scale, are left out.
        if (label.anchor.z > 0 && label.pixelsPerMetre > 0) labels.push_back(label);
    }
    if (labels.empty()) return;
    // The first label's scale serves for the margin and the gap of all, so that every pair is
    // judged by the same distance.
    const float pixelsPerMetre = labels.front().pixelsPerMetre;
    const float margin = MarginMetres * pixelsPerMetre;
    const Rect whole{Vector2(0), camera->PixelSize()};
    Rect screen{whole.min + margin, whole.max - margin};
    // On a screen 1000 pixels high, with 120 covered and a margin of 10, labels must stay below
    // 870.
    if (const ILevelTopBar* bar = GameRegister::Find<ILevelTopBar>())
        screen.max.y = std::min(screen.max.y, whole.max.y - bar->CoveredHeight() - margin);
    std::vector<WantedLabel> wanted;
    wanted.reserve(labels.size());
    // Measured against the whole screen, so that loot behind the top bar still has its label
    // pulled into the free part.
    for (const Measured& label : labels) wanted.push_back(Wanted(label, whole));
    const std::vector<Rect> placed = LayOutLabels(wanted, screen, GapMetres * pixelsPerMetre);
    // The layout moves boxes without resizing them, so the difference of one corner is the whole
    // shift.
    for (size_t i = 0; i < labels.size(); ++i) Place(labels[i], *camera, placed[i].max - wanted[i].box.max);
}

}  // namespace zarn::battle
