/*
 * Follows each finger from down to up and passes it to a control, as a press and drags, or to a
 * scroll view. A touch begins with the control it landed on; once it has moved far enough and a
 * view around it can scroll that way, the control is released and the view takes over. Hovering
 * and the wheel look the widget up afresh each time.
 */
#include "engine/ui/Touches.h"

#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"

namespace {

// A finger that moves this far is scrolling, not tapping.
constexpr float DragDistance = 12;

}  // namespace

bool Touches::Down(int finger, Vec2 point) {
    if (const auto old = touches.extract(finger)) End(old.mapped(), false);
    const Ref<Widget> widget = ui.WidgetAt(point);
    if (ui.focus && ui.focus != widget) ui.focus->EndEdit();
    if (!widget) return false;

    Touch touch{point, point, widget, widget.As<Control>()};
    // One finger at a time holds a control. The touch is kept without it and can still scroll.
    if (touch.control && (!touch.control->IsActive() || !touch.control->IsInteractable() || touch.control->IsPressed()))
        touch.control = nullptr;
    touches[finger] = touch;
    if (const Ref<ScrollView> view = widget->node->GetInParents<ScrollView>()) view->speed = 0;
    if (touch.control) touch.control->Press(point);
    return true;
}

void Touches::Move(int finger, Vec2 point) {
    const auto found = touches.find(finger);
    if (found == touches.end()) return;
    Touch& touch = found->second;
    const Vec2 movement = point - std::exchange(touch.last, point);
    const bool isHeldByControl = touch.control && touch.control->KeepsDrag();
    // Measured from the start, so slow moves add up: three steps of 5 make 15 and start scrolling,
    // but the view then moves by the last 5 alone.
    if (!touch.scrolled && !isHeldByControl && Length(point - touch.start) > DragDistance)
        StartScrolling(touch, point - touch.start);

    if (touch.scrolled)
        touch.scrolled->DragBy(movement);
    else if (touch.control && touch.control->IsPressed())
        touch.control->Drag(point);
}

void Touches::StartScrolling(Touch& touch, Vec2 movement) {
    if (!touch.landedOn) return;
    touch.scrolled = ViewAround(*touch.landedOn, std::abs(movement.x) > std::abs(movement.y) ? 0 : 1);
    if (!touch.scrolled) return;
    // Emptied here, so that End does not release the control a second time.
    if (const Ref<Control> control = std::exchange(touch.control, nullptr)) control->Release(false);
    touch.scrolled->BeginDrag();
}

void Touches::Up(int finger, Vec2 point) {
    const auto lifted = touches.extract(finger);
    if (!lifted) return;
    const Touch& touch = lifted.mapped();
    End(touch, touch.control && ui.WidgetAt(point) == touch.control);
}

void Touches::CancelAll() {
    // The map is emptied before the loop, so a change to it during End cannot disturb the
    // iteration.
    for (const auto& [finger, touch] : std::exchange(touches, {})) End(touch, false);
}

void Touches::End(const Touch& touch, bool isTap) {
    if (touch.scrolled) touch.scrolled->EndDrag();
    if (touch.control) touch.control->Guard([&] { touch.control->Release(isTap); });
}

void Touches::Hover(Vec2 point) {
    if (hovered) hovered->isHovered = false;
    hovered = ui.WidgetAt(point).As<Control>();
    if (hovered) hovered->isHovered = true;
}

void Touches::Wheel(Vec2 point, float notches) {
    const Ref<Widget> widget = ui.WidgetAt(point);
    if (!widget) return;
    // Up and down goes first; a row scrolls only if no vertical view around the widget can.
    for (const int axis : {1, 0})
        if (const Ref<ScrollView> view = ViewAround(*widget, axis)) return view->Wheel(notches);
}

// The nearest view that has somewhere to go on the axis.
Ref<ScrollView> Touches::ViewAround(const Widget& widget, int axis) {
    // A view whose content fits has a range of 0 and is passed over for one further out.
    for (Ref<Node> node = widget.node; node; node = node->Parent())
        if (const Ref<ScrollView> view = node->Get<ScrollView>(); view && view->Scrolls(axis) && view->range > 0)
            return view;
    return {};
}
