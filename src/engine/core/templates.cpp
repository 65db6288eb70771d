/*
 * Keeps named recipes for object trees in one map owned by the `Templates` system and builds
 * objects from them. A `Template` is a shared handle to a constant recipe, so replacing a map
 * entry leaves handles given out earlier on the old recipe. Instantiating wraps the recipe's
 * builder in a lambda and hands it to `GameObject::Build`.
 */
#include "engine/core/templates.h"

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/core/error.h"

namespace zarn::inline engine {

Template::Template(std::string name, GameObject::Builder builder)
    : recipe_(std::make_shared<Recipe>(std::move(name), std::move(builder))) {}

std::string Template::ObjectName() const {
    // "Effects/Portal" gives "Portal". Without a slash `rfind` gives `npos`, and adding 1 wraps to
    // 0, so the whole name stays.
    return Name().substr(Name().rfind('/') + 1);
}

GameObject& Template::Instantiate(GameObject* parent, bool active) const {
    // The lambda shares ownership, so the recipe outlives a builder that registers the same name
    // again.
    const auto build = [recipe = recipe_](GameObject& object) { recipe->builder(object); };
    return GameObject::Build(ObjectName(), build, parent, active);
}

GameObject& Template::Instantiate(Vector3 position, Quaternion rotation, GameObject* parent) const {
    const auto build = [recipe = recipe_, position, rotation](GameObject& object) {
        recipe->builder(object);
        // Set after the builder has run, so these values win over a pose the builder gave the
        // root.
        object.SetPosition(position);
        object.SetRotation(rotation);
    };
    return GameObject::Build(ObjectName(), build, parent);
}

const Template::Recipe& Template::GetRecipe() const {
    if (!recipe_) throw Error("The template is empty");
    return *recipe_;
}

void Templates::Register(std::string name, GameObject::Builder builder) {
    Engine::Get<Templates>().byName_.insert_or_assign(name, Template(name, std::move(builder)));
}

Template Templates::Find(std::string_view name) {
    const auto& byName = Engine::Get<Templates>().byName_;
    const auto found = byName.find(name);
    return found == byName.end() ? Template() : found->second;
}

Template Templates::Get(std::string_view name) {
    Template found = Find(name);
    if (!found) throw Error(fmt::format("Missing template \"{}\"", name));
    return found;
}

std::vector<std::string> Templates::Names() {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : Engine::Get<Templates>().byName_) names.push_back(name);
    return names;
}

}  // namespace zarn::inline engine
