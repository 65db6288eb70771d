#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/format.h"
#include "engine/core/ordered_map.h"
#include "foundation/pools/object_pool.h"

namespace zarn::inline foundation {

/// Pools by the name of their objects, which is the last part of the template's name.
/// Asking for a pool that isn't there is a console error and gives null.
class IObjectPoolContainer {
public:
    virtual ~IObjectPoolContainer() = default;
    virtual void Init() = 0;
    virtual GameObject* GetObject(std::string_view name) = 0;
    virtual ObjectPool* GetPool(std::string_view name) = 0;
    virtual bool HasPool(std::string_view prefabName) const = 0;
    virtual void ReturnAll() = 0;
};

/// The same, by any key.
template <class Key>
class IObjectPoolContainerEx {
public:
    virtual ~IObjectPoolContainerEx() = default;
    virtual bool HasPoolEx(const Key& key) const = 0;
    virtual GameObject* GetObjectEx(const Key& key) = 0;
    virtual ObjectPool* GetPoolEx(const Key& key) = 0;
};

/// Pools by key, each on a child of one holder object: the part that both containers share.
template <class Key>
class PoolTable {
public:
    static constexpr std::string_view PoolNamePrefix = "Pool_";

    explicit PoolTable(GameObject& holder) : holder_(holder) {}

    bool IsEmpty() const { return pools_.empty(); }
    bool Has(const Key& key) const { return pools_.contains(key); }

    void Add(const Key& key, const Template& prefab, int precreatedInstances) {
        if (Has(key)) return Console::LogError(Format("There is already a pool for prefab {0}!", TextOf(key)));
        GameObject& host = holder_->AddChild(Format("{0}{1}", PoolNamePrefix, TextOf(key)));
        pools_[key] = host.Add<ObjectPool>(prefab, precreatedInstances);
    }

    ObjectPool* Find(const Key& key) const {
        if (Has(key)) return pools_.at(key).Get();
        Console::LogError(Format("There's no pool for prefab {0}!", TextOf(key)));
        return nullptr;
    }

    GameObject* Take(const Key& key) const {
        ObjectPool* pool = Find(key);
        return pool ? &pool->GetObject(true) : nullptr;
    }

    /// Over a copy, since a returning object's listener may add a pool.
    void ReturnAll() const {
        for (const auto& [key, pool] : OrderedMap(pools_)) {
            if (pool) pool->ReturnAll();
        }
    }

private:
    /// A key may point at a definition that has no text of its own.
    static std::string TextOf(const Key& key) {
        if constexpr (requires { *key; } && !requires { key->ToString(); }) {
            return ToText(reinterpret_cast<uintptr_t>(std::to_address(key)), "X");
        } else {
            return ToText(key);
        }
    }

    Ref<GameObject> holder_;
    OrderedMap<Key, Ref<ObjectPool>> pools_;
};

/// Empty, after a console error, when there is no such template.
Template LoadPoolTemplate(std::string_view prefabPath);

struct ObjectPoolRec {
    Template prefab;
    int precreatedInstances = 0;
};

/// A scene's pools: those it lists, and those added by resource name.
class ObjectPoolContainer final : public Component, public IObjectPoolContainer {
public:
    explicit ObjectPoolContainer(std::vector<ObjectPoolRec> prefabs = {}) : prefabs(std::move(prefabs)) {}

    /// Makes the listed pools, unless there are pools already.
    void Init() override;
    void CreatePool(std::string_view prefabPath, int precreatedInstances);

    GameObject* GetObject(std::string_view name) override { return pools_.Take(std::string(name)); }
    ObjectPool* GetPool(std::string_view name) override { return pools_.Find(std::string(name)); }
    bool HasPool(std::string_view prefabName) const override { return pools_.Has(std::string(prefabName)); }
    void ReturnAll() override { pools_.ReturnAll(); }

    std::vector<ObjectPoolRec> prefabs;

private:
    PoolTable<std::string> pools_{Node()};
};

/// Pools by key under `root`. Requests by name go to the `original` container, and throw when there is none.
template <class Key>
class ObjectPoolContainerExImpl : public Object, public IObjectPoolContainer, public IObjectPoolContainerEx<Key> {
public:
    ObjectPoolContainerExImpl(GameObject& root, Ref<IObjectPoolContainer> original, const std::string& id)
        : pools_(root.AddChild(id + "_pool")), original_(original) {}

    void CreatePool(const Key& key, std::string_view prefabPath, int precreatedInstances) {
        if (const Template prefab = LoadPoolTemplate(prefabPath)) CreatePoolObject(key, prefab, precreatedInstances);
    }
    void CreatePoolObject(const Key& key, const Template& prefab, int precreatedInstances) {
        pools_.Add(key, prefab, precreatedInstances);
    }

    bool HasPoolEx(const Key& key) const override { return pools_.Has(key); }
    GameObject* GetObjectEx(const Key& key) override { return pools_.Take(key); }
    ObjectPool* GetPoolEx(const Key& key) override { return pools_.Find(key); }

    GameObject* GetObject(std::string_view name) override { return original_->GetObject(name); }
    ObjectPool* GetPool(std::string_view name) override { return original_->GetPool(name); }
    bool HasPool(std::string_view prefabName) const override { return original_->HasPool(prefabName); }

    void Init() override {
        if (original_) original_->Init();
    }
    void ReturnAll() override {
        pools_.ReturnAll();
        if (original_) original_->ReturnAll();
    }

private:
    PoolTable<Key> pools_;
    Ref<IObjectPoolContainer> original_;
};

}  // namespace zarn::inline foundation
