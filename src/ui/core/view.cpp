/*
 * Records a widget tree as data first and makes the objects later. Modifiers write into a
 * description that all copies of a handle share, and Build or AsTemplate later hands it to
 * Populate. Populate places the widget, runs the before steps, builds the children and then runs
 * the after steps. Bindings wait until Build has the whole subtree, so they can reach any
 * descendant by name.
 */
#include "ui/core/view.h"

#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"

namespace zarn::ui {

// Shared through a pointer, so a modifier called on a copy of a view changes the original too. To
// get two different widgets, make two views.
struct View::Description {
    std::string name;
    Views children;
    Anchoring anchoring = Anchoring::Fill();
    bool hidden = false;
    std::vector<std::function<void(Widget&)>> before;
    std::vector<std::function<void(Widget&)>> after;
    std::vector<std::function<void(GameObject&)>> bindings;
};

namespace {

// An empty name means the object itself. A missing descendant throws with the object's path, so a
// mistyped name fails at the lookup and not later on an unset field.
GameObject& SelfOrDescendant(GameObject& object, const std::string& name) {
    GameObject* found = name.empty() ? &object : object.FindDescendant(name);
    if (!found) throw Error(Format("\"{0}\" holds no \"{1}\"", object.Path(), name));
    return *found;
}

// Inactive children count as well, so a caption inside a hidden part can still be set up.
Text& FirstText(Widget& widget) {
    Text* text = widget.Node().FindInChildren<Text>(Inactive::Include);
    if (!text) throw Error(Format("\"{0}\" holds no text", widget.Node().Path()));
    return *text;
}

}  // namespace

// The description is an aggregate filled in field order, so name and children must stay its first
// two fields.
View::View(std::string name, Views children)
    : description_(std::make_shared<Description>(std::move(name), std::move(children))) {}

View View::Place(const Anchoring& anchoring) const {
    description_->anchoring = anchoring;
    return *this;
}

// Reads the size at the moment of the call. Size(300, 80).At(align) works, while a Size written
// after At replaces the whole anchoring and loses the alignment and offset.
View View::At(Vector2 align, Vector2 offset) const {
    return At(align, description_->anchoring.sizeDelta, offset);
}

View View::Pivot(Vector2 pivot) const {
    return Place(description_->anchoring.WithPivot(pivot));
}

View View::Scaled(float scale) const {
    return Before([=](Widget& widget) { widget.Node().SetLocalScale(scale); });
}

View View::Turned(float degrees) const {
    return Before([=](Widget& widget) { widget.Node().SetLocalEulerAngles({0, 0, degrees}); });
}

View View::Flexible(float share) const {
    return With<LayoutElement>(LayoutElementOptions{.flexible = share});
}
View View::Floating() const {
    return With<LayoutElement>(LayoutElementOptions{.ignore = true});
}

View View::Hidden() const {
    description_->hidden = true;
    return *this;
}

// An after step, because the text may belong to a child, and no child exists while the before
// steps run.
View View::Term(std::string term) const {
    return After([term = std::move(term)](Widget& widget) { FirstText(widget).SetTerm(term); });
}

View View::Says(std::string text) const {
    return After([text = std::move(text)](Widget& widget) { FirstText(widget).SetText(text); });
}

View View::TextAlign(Vector2 align) const {
    return After([=](Widget& widget) { FirstText(widget).SetAlignment(align); });
}

View View::TextColor(Color color) const {
    return After([=](Widget& widget) { FirstText(widget).SetColor(color); });
}

View View::OneLine() const {
    return After([](Widget& widget) {
        Text& text = FirstText(widget);
        // A copy is changed and set back, so the other style settings stay as they were.
        TextStyle style = text.Style();
        style.wrap = false;
        text.SetStyle(style);
    });
}

View View::Tint(Color color) const {
    return After([=](Widget& widget) { widget.Node().Get<Graphic>().SetColor(color); });
}

View View::OnClick(Action action, std::string descendant) const {
    return After(
        [=](Widget& widget) { SelfOrDescendant(widget.Node(), descendant).Get<Button>().clicked.Subscribe(action); });
}

View View::Add(Views children) const {
    description_->children.insert(description_->children.end(), children.begin(), children.end());
    return *this;
}

View View::Before(std::function<void(Widget&)> step) const {
    description_->before.push_back(std::move(step));
    return *this;
}

View View::After(std::function<void(Widget&)> step) const {
    description_->after.push_back(std::move(step));
    return *this;
}

// The name is looked up when the binding runs, not here, so children added later with Add can
// still be bound.
View View::AddBinding(std::string descendant, std::function<void(GameObject&)> bind) const {
    description_->bindings.emplace_back([=](GameObject& object) { bind(SelfOrDescendant(object, descendant)); });
    return *this;
}

Widget& View::Build(GameObject* parent) const {
    const auto populate = [view = *this](GameObject& object) { view.Populate(object); };
    GameObject& object = GameObject::Build(description_->name, populate, parent, !description_->hidden);
    // Children ran their own bindings while they were built inside Populate, so a parent's
    // bindings come after those of its children.
    for (const auto& bind : description_->bindings) bind(object);
    return object.Get<Widget>();
}

Template View::AsTemplate() const {
    // The template keeps a handle, which keeps the description alive after the view is gone.
    // Bindings of the root view itself belong to Build and do not run here; those of its children
    // do.
    return {description_->name, [view = *this](GameObject& object) { view.Populate(object); }};
}

void View::Populate(GameObject& object) const {
    Widget& widget = Widget::Of(object);
    widget.Place(description_->anchoring);
    for (const auto& step : description_->before) step(widget);
    for (const View& child : description_->children) child.Build(&object);
    for (const auto& step : description_->after) step(widget);
}

}  // namespace zarn::ui
