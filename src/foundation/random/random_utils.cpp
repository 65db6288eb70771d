#include "foundation/random/random_utils.h"

#include "engine/core/error.h"
#include "foundation/vorla_utils.h"

namespace zarn::inline foundation {

int RandomUtils::GetRandomExcluding(int min, int max, std::span<const int> excluded) {
    const int choiceCount = max - min + 1 - static_cast<int>(excluded.size());
    if (choiceCount < 0) ThrowNothingToChoose();
    int value = min + RandomSource::Shared().Range(0, choiceCount);
    for (const int skipped : excluded) value += value >= skipped;
    return value;
}

Vector3 RandomUtils::GetRandomPos(Vector3 basePos, float min, float max) {
    constexpr float kLeastSquaredDistance = 0.01f;
    constexpr int kMaxTries = 100;
    min = min < kLeastSquaredDistance ? kLeastSquaredDistance : std::min(min, max);
    max = std::max(max, min);

    Vector3 candidate = basePos;
    for (int i = 0; i < kMaxTries && LengthSquared(candidate - basePos) < min; ++i) {
        candidate = Flattened(basePos + max * RandomSource::Shared().InsideUnitSphere());
    }
    return candidate;
}

Vector3 RandomUtils::GetRandomPosOnColliderSurface(const BoxCollider& collider, float borderOffset) {
    const Rect area = VorlaUtils::Footprint(collider, borderOffset);
    RandomSource& random = RandomSource::Shared();
    return {random.Range(area.min.x, area.max.x), 0, random.Range(area.min.y, area.max.y)};
}

int RandomUtils::GetValueFromFloatRange(float value) {
    const float whole = std::floor(value);
    return TruncateToInt(value - whole > RandomSource::Shared().Value() ? whole + 1 : whole);
}

int RandomUtils::GetRandomSign() {
    return 2 * RandomSource::Shared().Range(0, 2) - 1;
}

Vector3 RandomUtils::GetRandomPointBetweenTwoCircles(float minRadius, float maxRadius) {
    const Vector3 direction(Normalized(RandomSource::Shared().InsideUnitCircle()), 0);
    return GetRandomVector3Between(direction * minRadius, direction * maxRadius);
}

Vector3 RandomUtils::GetRandomVector3Between(Vector3 min, Vector3 max) {
    return LerpUnclamped(min, max, RandomSource::Shared().Value());
}

void RandomUtils::ThrowNothingToChoose() {
    throw Error("There is nothing to choose from");
}

}  // namespace zarn::inline foundation
