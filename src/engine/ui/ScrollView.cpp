/*
 * Scrolls content by a distance from 0 to `range`, the length that is hidden. SettleScroll takes
 * in the range, and Position and SetPosition lay the canvas out before they use it. Drags move the
 * distance directly, while OnFrame turns what was dragged during a frame into a speed, with which
 * the content glides on after the drag.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/paint/Painter.h"

REGISTER_CLASS(ScrollView);

namespace {

constexpr float SpeedLeftAfterASecond = 0.03f;
constexpr float RestingSpeed = 10;
constexpr float SpeedSmoothingSeconds = 0.05f;
constexpr float WheelNotchLength = 80;
constexpr float BarWidth = 3, ShortestBar = 32;

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Extends<Image>()
        .Field("glides", &ScrollView::glides)
        .Field("bar-color", &ScrollView::barColor)
        .Field("on-drag-start", &ScrollView::onDragStart)
        .Field("on-drag-end", &ScrollView::onDragEnd);
}

ScrollView::ScrollView() {
    isSolid = true;
    clips = true;
    flow = Flow::Column;
}

float ScrollView::Position() {
    LayOutCanvas();
    return range > 0 ? scrolled / range : 0;
}

void ScrollView::SetPosition(float position) {
    LayOutCanvas();
    JumpTo(std::isnan(position) ? 0 : position * range);
}

void ScrollView::Reveal(Widget& widget) {
    const Rect inner = widget.Bounds(), view = Bounds().Shrunk(padding);
    // Negative when the widget starts before the view, which wins if both ends stick out. A widget
    // from 280 to 340 in a view from 100 to 300 scrolls 40 further.
    const float before = std::min((inner.corner - view.corner)[ScrollAxis()], 0.0f);
    const float beyond = std::max((inner.End() - view.End())[ScrollAxis()], 0.0f);
    JumpTo(scrolled + (before < 0 ? before : beyond));
}

void ScrollView::JumpTo(float distance) {
    scrolled = std::clamp(distance, 0.0f, range);
    speed = 0;
}

float ScrollView::SettleScroll(float hiddenLength) {
    range = hiddenLength;
    return scrolled = std::min(scrolled, range);
}

void ScrollView::BeginDrag() {
    isDragged = true;
    speed = 0;
    onDragStart.Fire();
}

void ScrollView::DragBy(Vec2 movement) {
    draggedThisFrame -= movement[ScrollAxis()];
    scrolled = std::clamp(scrolled - movement[ScrollAxis()], 0.0f, range);
}

void ScrollView::EndDrag() {
    if (!std::exchange(isDragged, false)) return;
    if (!glides) speed = 0;
    onDragEnd.Fire();
}

void ScrollView::Wheel(float notches) {
    BeginDrag();
    // JumpTo zeroes the speed, so a notch starts no glide, though both drag events fire.
    JumpTo(scrolled - notches * WheelNotchLength);
    EndDrag();
}

void ScrollView::OnFrame() {
    const float seconds = Time::RealDelta();
    const float dragged = std::exchange(draggedThisFrame, 0.0f);
    if (isDragged && seconds > 0) {
        // A frame of 0.01 s moves the speed a fifth of the way to that frame's own, so one uneven
        // frame does not decide the glide.
        speed = Lerp(speed, dragged / seconds, seconds / SpeedSmoothingSeconds);
    } else if (std::abs(speed) > RestingSpeed) {
        scrolled = std::clamp(scrolled + speed * seconds, 0.0f, range);
        // The power makes the decay independent of the frame rate.
        speed *= std::pow(SpeedLeftAfterASecond, seconds);
    }
}

void ScrollView::OnHide() {
    isDragged = false;
    speed = 0;
}

void ScrollView::PaintOver(Painter& painter) {
    if (range < 1) return;
    const int along = ScrollAxis(), across = 1 - along;
    const float length = Box().size[along];
    Rect bar;
    // 200 visible and 600 hidden give a bar of 200 * 200 / 800 = 50.
    bar.size[along] = std::max(length * length / (length + range), ShortestBar);
    bar.size[across] = BarWidth;
    bar.corner[along] = Box().corner[along] + (length - bar.size[along]) * scrolled / range;
    bar.corner[across] = Box().End()[across] - BarWidth;
    painter.PaintPlate({.background = barColor}, bar, {});
}
