#pragma once

#include "engine/core/game_object.h"
#include "engine/core/type_name.h"

namespace zarn::inline foundation {

/// A component of which there is one, made on first use on an object that survives scene loads.
template <class T>
class SingletonBehaviour : public Component {
public:
    static T& Instance() {
        if (!instance_) {
            GameObject& host = GameObject::Create(TypeName(typeid(T)));
            host.KeepAcrossScenes();
            instance_ = host.Add<T>();
        }
        return *instance_;
    }

protected:
    /// Runs on creation, unless this is a second copy, which destroys its object instead.
    virtual void OnAwake() {}

private:
    void OnCreated() final {
        if (instance_) {
            Node().Destroy();
        } else {
            OnAwake();
        }
    }

    static inline Ref<T> instance_;
};

}  // namespace zarn::inline foundation
