#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/templates.h"
#include "engine/widgets/widget.h"

namespace zarn::ui {

class View;
using Views = std::vector<View>;

/// The description of a widget and everything in it, from which layouts are written as trees:
///
///     kit::ActionButton("Ok", kit::Role::Confirm).Term("ok").OnClick(self, &Box::Accept).Bind(self.okButton)
///
/// It is a handle: each modifier changes the description and returns it. A view fills its parent until placed.
class View {
public:
    explicit View(std::string name, Views children = {});

    View Place(const Anchoring& anchoring) const;
    View Fill(Insets insets = {}) const { return Place(Anchoring::Fill(insets)); }
    /// Centred; in a row, column or grid only the size counts.
    View Size(float width, float height) const { return Place(Anchoring::Centered({width, height})); }
    /// Inside the parent against its `align` corner or side, moved by `offset`. Without a size it keeps the one it has.
    View At(Vector2 align, Vector2 size, Vector2 offset) const { return Place(Anchoring::At(align, size, offset)); }
    View At(Vector2 align, Vector2 offset = Vector2(0)) const;
    View Top(float height, Insets insets = {}) const { return Place(Anchoring::Top(height, insets)); }
    View Bottom(float height, Insets insets = {}) const { return Place(Anchoring::Bottom(height, insets)); }
    View Left(float width, Insets insets = {}) const { return Place(Anchoring::Left(width, insets)); }
    View Right(float width, Insets insets = {}) const { return Place(Anchoring::Right(width, insets)); }
    /// After placing it.
    View Pivot(Vector2 pivot) const;
    View Scaled(float scale) const;
    View Turned(float degrees) const;
    /// Takes a share of the room left over in its row or column.
    View Flexible(float share = 1) const;
    /// Keeps its own place inside a row, column or grid.
    View Floating() const;
    View Hidden() const;

    // These act on the view's first text, at any depth, so they serve for a button's caption too.
    View Term(std::string term) const;
    View Says(std::string text) const;
    View TextAlign(Vector2 align) const;
    View TextColor(Color color) const;
    /// Shrinks a long text on its one line rather than break it into two small ones.
    View OneLine() const;

    /// Multiplies the view's own image.
    View Tint(Color color) const;

    /// Adds a listener to the view's button, or to the one named `descendant`.
    View OnClick(Action action, std::string descendant = {}) const;
    template <class Self, class Method>
    View OnClick(Self& self, Method method) const {
        return OnClick({self, [&self, method] { (self.*method)(); }});
    }

    /// Adds a component before the children are built.
    template <class T, class... Args>
    View With(Args... args) const {
        return Before([=](Widget& widget) { widget.Add<T>(args...); });
    }
    View Add(Views children) const;

    /// Stores the built object, or its component of the field's type. With a name, that descendant's instead.
    template <class T>
    View Bind(Ref<T>& field, std::string descendant = {}) const {
        return AddBinding(std::move(descendant), [&field](GameObject& object) { field = Pick<T>(object); });
    }
    template <class T>
    View Bind(std::vector<Ref<T>>& list, std::string descendant = {}) const {
        return AddBinding(std::move(descendant), [&list](GameObject& object) { list.emplace_back(Pick<T>(object)); });
    }

    /// Anything else, before or after the children are built.
    View Before(std::function<void(Widget&)> step) const;
    View After(std::function<void(Widget&)> step) const;

    /// Nothing in it is enabled before all of it exists.
    Widget& Build(GameObject* parent) const;
    /// For pools. Only a `kit::Part` should bind fields inside a template, since each copy binds them anew.
    Template AsTemplate() const;

private:
    struct Description;

    template <class T>
    static T& Pick(GameObject& object) {
        if constexpr (std::is_same_v<T, GameObject>) {
            return object;
        } else {
            return object.Get<T>();
        }
    }

    View AddBinding(std::string descendant, std::function<void(GameObject&)> bind) const;
    void Populate(GameObject& object) const;

    std::shared_ptr<Description> description_;
};

}  // namespace zarn::ui
