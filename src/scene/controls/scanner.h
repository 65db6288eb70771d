#pragma once

#include <memory>
#include <vector>

#include "engine/core/templates.h"

namespace zarn::battle {

class AgentBehaviour;
class CreatureBehaviour;

/// Something that a scanner may select.
struct ScanRecord {
    static constexpr float DefaultRadius = 0.3f;

    ScanRecord(GameObject& target, bool ignoreObstacle);

    /// On the ground. Where it was recorded, once the target is gone.
    Vector3 GetInteractionPoint() const;
    bool IsActive() const { return static_cast<bool>(target); }

    Ref<GameObject> target;  ///< Empty once it is destroyed or back in its pool.
    Ref<CreatureBehaviour> bhvr;
    Vector3 staticInteractionPoint;
    float radius = DefaultRadius;
    bool active = true;
    bool ignoreObstacle;
};

/// Marks the template of a selection circle: 1 unit across, in its own xy plane.
class InteractionSelection final : public Component {};

/// Keeps the nearest of its targets selected, preferring those in plain sight.
class AbstractScanner : public Component {
public:
    static constexpr float ScanInterval = 0.05f;  ///< Seconds.
    static constexpr float SqrAutotargetDistance = 4;
    static constexpr const char* SelectionCircleName = "SelectionCircle";

    /// Adding a target twice does no harm.
    void AddScanTarget(AgentBehaviour& behaviour);
    void AddScanTarget(GameObject& target, bool ignoreObstacle);
    bool IsInScan(const GameObject& target) const;
    void RemoveScanTarget(const GameObject& target);
    void DisableScanTarget(const GameObject& target);

    void SetActive(bool active);
    void SetTargetLocked(bool locked) { targetLocked = locked; }
    bool HasSelected() const { return selected_ && selected_->IsActive(); }
    const ScanRecord* GetSelected() const { return HasSelected() ? selected_.get() : nullptr; }
    void CleanBeforeCache();
    /// Close by, or in front of the object's first child.
    bool IsInViewField(Vector3 direction) const;

    bool targetLocked = false;  ///< No new selection is made meanwhile.

protected:
    using RecordPtr = std::shared_ptr<ScanRecord>;

    virtual void Init();
    virtual void RegisterAllScanTargets() = 0;
    virtual bool IsScanTarget(const GameObject& object) const = 0;
    virtual bool ScanValidCheck(const ScanRecord&) const { return true; }
    virtual float GetSqrMaxDistance() const = 0;
    virtual void Select(RecordPtr record) = 0;
    virtual void RemoveSelection() = 0;

    void ShowSelectionCircle(const Template& circle, Vector3 offset, float radiusModifier);
    void HideSelectionCircle();

    RecordPtr selected_;
    Ref<GameObject> selection_;

private:
    void OnStarted() override { Init(); }
    Routine Scan();
    void SelectNearest();
    /// Whether a ray from the eyes towards the target meets the target before anything else.
    bool Sees(const ScanRecord& record, Vector3 toTarget) const;

    /// A target within reach, as the last scan found it.
    struct Candidate {
        float sqrDistance;
        size_t order;  ///< In `scanTargets_`.
        Vector3 toTarget;
    };

    std::vector<RecordPtr> scanTargets_;
    std::vector<Candidate> candidates_;  // Kept to spare an allocation at every scan.
    bool active_ = true;
};

/// Chooses the monster that the hero attacks.
class EnemyScanner final : public AbstractScanner {
public:
    static constexpr const char* SelectionPrefab = "Prefabs/Gui/Selection/SelectionRed";
    static constexpr float RadiusModifier = 0.1f;

private:
    void Init() override;
    void RegisterAllScanTargets() override;
    bool IsScanTarget(const GameObject& object) const override;
    bool ScanValidCheck(const ScanRecord& record) const override;
    float GetSqrMaxDistance() const override { return 900; }
    void Select(RecordPtr record) override;
    void RemoveSelection() override;
    void OnDestroyed() override;

    Template selectionPrefab_;
};

}  // namespace zarn::battle
