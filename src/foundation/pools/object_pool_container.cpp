/*
 * Fills a container with pools named after their prefabs, from its own list or by template path. A
 * missing prefab is logged and skipped, so the others are still made.
 */
#include "foundation/pools/object_pool_container.h"

namespace zarn::inline foundation {

Template LoadPoolTemplate(std::string_view prefabPath) {
    Template prefab = Templates::Find(prefabPath);
    if (!prefab) Console::LogError(Format("Can't create pool, prefab {0} not found!", prefabPath));
    return prefab;
}

void ObjectPoolContainer::Init() {
    // Pools added earlier by `CreatePool` count too, and then the listed ones are not made.
    if (!pools_.IsEmpty()) return;
    for (const auto& [prefab, precreatedInstances] : prefabs) {
        if (prefab) {
            pools_.Add(prefab.ObjectName(), prefab, precreatedInstances);
        } else {
            Console::LogWarning("Missing prefab ref in " + Node().Name());
        }
    }
}

void ObjectPoolContainer::CreatePool(std::string_view prefabPath, int precreatedInstances) {
    if (const Template prefab = LoadPoolTemplate(prefabPath))
        pools_.Add(prefab.ObjectName(), prefab, precreatedInstances);
}

}  // namespace zarn::inline foundation
