#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/system.h"

namespace zarn::inline engine {

/// A recipe for an object tree. Cheap to copy; false when empty.
class Template {
public:
    Template() = default;
    Template(std::string name, GameObject::Builder builder);

    explicit operator bool() const { return recipe_ != nullptr; }
    bool operator==(const Template&) const = default;
    const std::string& Name() const { return GetRecipe().name; }
    /// What its objects are called: the last part of its name.
    std::string ObjectName() const;

    /// Throws for an empty template.
    GameObject& Instantiate(GameObject* parent = nullptr, bool active = true) const;
    /// Places the object in the world before any of its components is enabled.
    GameObject& Instantiate(Vector3 position, Quaternion rotation, GameObject* parent = nullptr) const;

private:
    struct Recipe {
        std::string name;
        GameObject::Builder builder;
    };

    const Recipe& GetRecipe() const;

    std::shared_ptr<const Recipe> recipe_;
};

/// The templates that the game's content registers under resource names such as "Effects/Portal".
class Templates : public System {
public:
    /// Replaces a template of the same name.
    static void Register(std::string name, GameObject::Builder builder);
    /// Empty when there is none.
    static Template Find(std::string_view name);
    /// Throws when there is none.
    static Template Get(std::string_view name);
    static std::vector<std::string> Names();

private:
    std::map<std::string, Template, std::less<>> byName_;
};

}  // namespace zarn::inline engine
