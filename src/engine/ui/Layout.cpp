#include "engine/ui/Layout.h"

#include <numeric>

#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"

namespace {

using Flow = LayoutRules::Flow;
using Kind = Extent::Kind;

bool Applies(Widget::When when, const Control* control) {
    const bool isOn = control && control->IsOn(), isEnabled = !control || control->IsInteractable();
    switch (when) {
        case Widget::When::On: return isOn;
        case Widget::When::Off: return !isOn;
        case Widget::When::Enabled: return isEnabled;
        case Widget::When::Disabled: return !isEnabled;
        default: return true;
    }
}

float Gaps(const Widget& parent, size_t count) {
    return count > 1 ? parent.gap * static_cast<float>(count - 1) : 0;
}

// The longest that any of the lengths may be, for all of them to fit in the room.
float CapToFit(std::vector<float> lengths, float room) {
    std::ranges::sort(lengths);
    for (size_t index = 0; index < lengths.size(); room -= lengths[index++]) {
        const float share = room / static_cast<float>(lengths.size() - index);
        if (lengths[index] > share) return std::max(share, 0.0f);
    }
    return std::numeric_limits<float>::infinity();
}

}  // namespace

void Layout::Run(Widget& root, Vec2 size, const Node* alsoShown) {
    root.children.clear();
    Gather(root, *root.node, nullptr, alsoShown);
    root.box = {Vec2(0), size};
    for (const int axis : {0, 1}) {
        Layout(axis).Measure(root);
        Layout(axis).Arrange(root);
    }
    Move(root);
}

// A node without a widget is looked through.
void Layout::Gather(Widget& parent, const Node& node, const Control* control, const Node* alsoShown) {
    for (const Node* child : node.Children()) {
        if ((!child->IsShown() && child != alsoShown) || child->IsBeingDestroyed()) continue;
        Widget* widget = child->Get<Widget>().Get();
        if (!widget) {
            Gather(parent, *child, control, alsoShown);
        } else if (widget->IsEnabled() && Applies(widget->when, control) && !dynamic_cast<Canvas*>(widget)) {
            parent.children.push_back(widget);
            widget->children.clear();
            const auto* own = dynamic_cast<const Control*>(widget);
            Gather(*widget, *child, own ? own : control, alsoShown);
        }
    }
}

void Layout::Move(Widget& parent) {
    for (Widget* child : parent.children) {
        const Node& node = *child->node;
        const float roll = node.LocalRotation() == NoRotation ? 0 : ToEuler(node.LocalRotation()).z;
        const Vec2 pivot = child->box.corner + child->box.size * FractionOf(child->pivot);
        child->motion = Affine::About(pivot, Vec2(node.LocalScale()), roll);
        child->motion.shift += Vec2(node.LocalPosition());
        child->toCanvas = parent.toCanvas * child->motion;
        Move(*child);
    }
}

std::vector<Widget*> Layout::InFlow(const Widget& parent) {
    std::vector<Widget*> widgets = parent.children;
    std::erase_if(widgets, [](const Widget* widget) { return widget->isFloating; });
    return widgets;
}

// Needs the grid's width, unless the count is given.
int Layout::GridColumns(const Widget& grid) {
    if (grid.columns > 0) return grid.columns;
    const float cell = Layout(0).LargestWanted(InFlow(grid)) + grid.gap;
    return cell > 0 ? std::max(FloorToInt((grid.box.Shrunk(grid.padding).size.x + grid.gap + 0.01f) / cell), 1) : 1;
}

bool Layout::FlowsAlong(const Widget& parent) const {
    return parent.flow == (axis == 0 ? Flow::Row : Flow::Column);
}

// With the margins.
float Layout::LargestWanted(const std::vector<Widget*>& widgets) const {
    float largest = 0;
    for (const Widget* widget : widgets)
        largest = std::max(largest, widget->wanted[axis] + widget->margin.Total()[axis]);
    return largest;
}

float Layout::ChildrenLength(const Widget& parent) const {
    const std::vector<Widget*> widgets = InFlow(parent);
    if (FlowsAlong(parent)) {
        float sum = Gaps(parent, widgets.size());
        for (const Widget* widget : widgets) sum += widget->wanted[axis] + widget->margin.Total()[axis];
        return sum;
    }
    size_t count = 1;
    if (parent.flow == Flow::Grid && axis == 0) count = parent.columns > 0 ? parent.columns : widgets.size();
    if (parent.flow == Flow::Grid && axis == 1)
        count = (widgets.size() + GridColumns(parent) - 1) / GridColumns(parent);
    return LargestWanted(widgets) * static_cast<float>(count) + Gaps(parent, count);
}

void Layout::Measure(Widget& widget) const {
    for (Widget* child : widget.children) Measure(*child);
    const Extent& extent = widget.ExtentOn(axis);
    if (extent.kind == Kind::Fixed || extent.kind == Kind::Percent) {
        widget.wanted[axis] = extent.kind == Kind::Fixed ? extent.value : 0;
        return;
    }
    const float own =
        axis == 0 ? widget.ContentWidth() : widget.ContentHeight(widget.box.Shrunk(widget.padding).size.x);
    widget.wanted[axis] = std::max(own, ChildrenLength(widget)) + widget.padding.Total()[axis];
}

void Layout::Arrange(Widget& parent) const {
    const Rect padded = parent.box.Shrunk(parent.padding);
    const Span inside{padded.corner[axis], padded.size[axis]};
    const bool overlaps = !FlowsAlong(parent) && parent.flow != Flow::Grid;
    if (FlowsAlong(parent)) ArrangeLine(parent, inside);
    if (parent.flow == Flow::Grid) ArrangeGrid(parent, inside);
    for (Widget* child : parent.children) {
        if (child->isFloating)
            Place(*child, parent, {parent.box.corner[axis], parent.box.size[axis]});
        else if (overlaps)
            Place(*child, parent, inside);
        Arrange(*child);
    }
}

// Fixed lengths are kept, the longest of the automatic ones give way when room is short, and fills share what is left.
std::vector<float> Layout::ShareLine(const Widget& parent, const std::vector<Widget*>& line, float length) const {
    const bool scrolls = parent.Scrolls(axis);
    std::vector<float> lengths, automatic;
    float room = length - Gaps(parent, line.size()), shares = 0;
    for (const Widget* child : line) {
        const Extent& extent = child->ExtentOn(axis);
        room -= child->margin.Total()[axis];
        if (extent.kind == Kind::Auto)
            automatic.push_back(child->wanted[axis]);
        else if (extent.kind == Kind::Fill)
            shares += extent.value;
        else
            room -= LengthWithin(*child, length);
    }
    const float cap = CapToFit(automatic, scrolls ? std::numeric_limits<float>::infinity() : room);
    for (const float wanted : automatic) room -= std::min(wanted, cap);

    for (const Widget* child : line) {
        const Extent& extent = child->ExtentOn(axis);
        const float least = scrolls ? child->wanted[axis] : 0;
        lengths.push_back(extent.kind == Kind::Fill   ? std::max(room * extent.value / shares, least)
                          : extent.kind == Kind::Auto ? std::min(child->wanted[axis], cap)
                                                      : LengthWithin(*child, length));
    }
    return lengths;
}

void Layout::ArrangeLine(Widget& parent, Span inside) const {
    const std::vector<Widget*> line = InFlow(parent);
    const std::vector<float> lengths = ShareLine(parent, line, inside.length);
    float used = std::accumulate(lengths.begin(), lengths.end(), Gaps(parent, line.size()));
    for (const Widget* child : line) used += child->margin.Total()[axis];

    float cursor = ContentStart(parent, inside, used);
    for (size_t index = 0; index < line.size(); ++index) {
        const Insets& margin = line[index]->margin;
        Put(*line[index], {cursor + margin.Before()[axis], lengths[index]});
        cursor += lengths[index] + margin.Total()[axis] + parent.gap;
    }
}

// Cells share the width. They share the height too when the first child fills it, and else are as tall as the tallest.
void Layout::ArrangeGrid(Widget& parent, Span inside) const {
    const std::vector<Widget*> cells = InFlow(parent);
    const size_t columns = GridColumns(parent);
    const size_t count = axis == 0 ? columns : (cells.size() + columns - 1) / columns;
    const bool shares =
        axis == 0 || (!cells.empty() && cells.front()->height.kind == Kind::Fill && !parent.Scrolls(axis));
    const float cell =
        shares ? (inside.length - Gaps(parent, count)) / static_cast<float>(count) : LargestWanted(cells);
    const float start = ContentStart(parent, inside, cell * static_cast<float>(count) + Gaps(parent, count));
    for (size_t index = 0; index < cells.size(); ++index) {
        const size_t position = axis == 0 ? index % columns : index / columns;
        Place(*cells[index], parent, {start + (cell + parent.gap) * static_cast<float>(position), cell});
    }
}

// Where content of this length starts: aligned within the parent, or moved back by its scrolling.
float Layout::ContentStart(Widget& parent, Span inside, float used) const {
    const float spare = inside.length - used;
    const float share = FractionOf(parent.align)[axis];
    if (!parent.Scrolls(axis)) return inside.start + spare * share;
    return inside.start + std::max(spare, 0.0f) * share - parent.SettleScroll(std::max(-spare, 0.0f));
}

float Layout::LengthWithin(const Widget& child, float room) const {
    const Extent& extent = child.ExtentOn(axis);
    const float free = std::max(room - child.margin.Total()[axis], 0.0f);
    switch (extent.kind) {
        case Kind::Fixed: return extent.value;
        case Kind::Percent: return room * extent.value / 100;
        case Kind::Fill: return free;
        default: return child.isFloating ? child.wanted[axis] : std::min(child.wanted[axis], free);
    }
}

void Layout::Place(Widget& child, const Widget& parent, Span room) const {
    const float length = LengthWithin(child, room.length);
    const float spare = room.length - child.margin.Total()[axis] - length;
    const Alignment anchor = child.anchorPoint.value_or(child.isFloating ? Alignment::Center : parent.align);
    Put(child, {room.start + child.margin.Before()[axis] + spare * FractionOf(anchor)[axis], length});
}

void Layout::Put(Widget& child, Span span) const {
    child.box.corner[axis] = span.start + child.offset[axis];
    child.box.size[axis] = span.length;
}
