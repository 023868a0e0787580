// Script commands that touch, type and steer as a player does, and probes that read widgets.
#include "apps/dev/Playthrough.h"
#include "apps/dev/Registry.h"
#include "base/Format.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"

namespace {

// Plays the part of a player's hand, and reads what the widgets show. Touches on a widget go
// through Reach, which waits until nothing is in the way and gives its middle; touches on a bare
// point skip that check. Presses, moves and releases are handed to Input with a frame played after
// each, so the game sees them one by one. The probes find their widget through PartAt, or by its
// node, and play no frames. A single finger serves for every touch, so each gesture has to lift it
// before the next begins.
constexpr int Finger = 0;
// A player waits for a screen to slide in, so a widget has this long to come within reach.
constexpr float ReachSeconds = 2;
// A drag is cut into this many steps, one a frame, so the game sees a movement and not a jump: 120
// units to the right go 10 at a time.
constexpr int DragFrames = 12;

// Looks among the shown parts first and among the hidden ones only if there are none, so a hidden
// part never answers in place of a visible one. The kind serves only to word the error.
template <class T>
T& PartAt(const std::string& path, const char* kind) {
    Node& node = Playthrough::Require(path);
    Ref<T> part = node.GetInChildren<T>();
    if (!part) part = node.GetInChildren<T>(Hidden::Include);
    if (!part) throw std::runtime_error(fmt::format("{} holds no {}", node.Path(), kind));
    return *part;
}

// Why a finger on the widget's middle would not reach it; empty when it would.
std::string Obstacle(const std::string& path) {
    // The checks go from the plainest cause to the least plain, and each relies on those before
    // it: the node exists, then it is active and holds a widget, then its middle is on the canvas.
    const Ref<Node> node = Playthrough::Find(path);
    if (!node) return "there is no node at " + path;
    const Ref<Widget> widget = node->GetInChildren<Widget>();
    if (!node->IsActive() || !widget) return node->Path() + " is hidden";
    // Scrolls every view around the widget, from the innermost out, as a player would to find it.
    // Asking about an obstacle can therefore move the screen.
    for (Ref<Node> above = node->Parent(); above; above = above->Parent())
        if (const Ref<ScrollView> view = above->Get<ScrollView>()) view->Reveal(*widget);

    // Measured only now, because the scrolling above may have moved the widget.
    const Vec2 middle = widget->Bounds().Center();
    const Ui& ui = Engine::Use<Ui>();
    if (!Rect{Vec2(0), ui.CanvasSize()}.Contains(middle)) return node->Path() + " is off the screen";
    const Ref<Widget> hit = ui.WidgetAt(middle);
    if (!hit) return node->Path() + " catches no touches";
    // A hit on something inside the node counts as reaching it, such as the label of a button.
    return hit->node->IsWithin(*node) ? "" : node->Path() + " is covered by " + hit->node->Path();
}

// Gives a point that a finger can use at once. When the time runs out it asks for the obstacle
// once more, to name it in the error.
Vec2 Reach(Playthrough& play, const std::string& path) {
    if (!play.RunUntil([&] { return Obstacle(path).empty(); }, ReachSeconds)) throw std::runtime_error(Obstacle(path));
    return PartAt<Widget>(path, "widget").Bounds().Center();
}

// The frame lets the game see the press before the release; both within one frame could pass
// unnoticed.
void TouchDown(Playthrough& play, Vec2 point) {
    Engine::Use<Input>().TouchDown(Finger, point);
    play.RunFrame();
}

void TouchUp(Playthrough& play, Vec2 point) {
    Engine::Use<Input>().TouchUp(Finger, point);
    play.RunFrame();
}

// The finger stays on a widget that moves.
void Hold(Playthrough& play, const std::string& path, float seconds) {
    const Vec2 point = Reach(play, path);
    // A Ref, because the press may remove the widget, and this has to be noticed below.
    const Ref<Widget> widget = &PartAt<Widget>(path, "widget");
    TouchDown(play, point);
    play.RunSeconds(seconds);
    // A widget that has moved is let go at its new middle. If it is gone or hidden, the finger
    // lifts where it went down.
    TouchUp(play, widget && widget->IsActive() ? widget->Bounds().Center() : point);
}

// The way is RIGHT DOWN [SECONDS].
void Drag(Playthrough& play, Vec2 start, const Arguments& way) {
    // Down is positive, so {0, -50} drags 50 units upwards.
    const Vec2 end = start + Vec2(ToFloat(way[0]), ToFloat(way[1]));
    TouchDown(play, start);
    for (int frame = 1; frame <= DragFrames; ++frame) {
        // Counting from 1 to DragFrames makes the last step land exactly on the end.
        Engine::Use<Input>().TouchMove(Finger, Lerp(start, end, float(frame) / DragFrames));
        play.RunFrame();
    }
    // The finger rests at the end while still down, so the view can come to a stop before the
    // release.
    if (way.HasIndex(2)) play.RunSeconds(ToFloat(way[2]));
    TouchUp(play, end);
}

// Even with 0 seconds the key is down for one whole frame, and its release gets a frame too.
void Press(Playthrough& play, const std::string& key, float seconds = 0) {
    Engine::Use<Input>().SetKey(key, true);
    play.RunFrame();
    play.RunSeconds(seconds);
    Engine::Use<Input>().SetKey(key, false);
    play.RunFrame();
}

std::string TruthOf(bool value) {
    return value ? "true" : "false";
}

const Command tap("tap PATH", "Taps the middle of a widget. One that is hidden or covered is an error.",
                  [](Playthrough& play, const Arguments& arguments) { Hold(play, arguments[0], 0); });

const Command doubleTap("double tap PATH", "Taps a widget, and at once taps whatever is in its place then.",
                        [](Playthrough& play, const Arguments& arguments) {
                            // The point is found only once. The second tap goes to the same place
                            // without a new check, even if the first has opened something there.
                            const Vec2 point = Reach(play, arguments[0]);
                            for (int count = 0; count < 2; ++count) {
                                TouchDown(play, point);
                                TouchUp(play, point);
                            }
                        });

const Command hold("hold PATH SECONDS", "Keeps a finger on a widget.",
                   [](Playthrough& play, const Arguments& arguments) {
                       Hold(play, arguments[0], ToFloat(arguments[1]));
                   });

const Command touch("touch X Y", "Taps a point of the canvas.", [](Playthrough& play, const Arguments& arguments) {
    // Nothing is checked here: the tap lands on whatever lies at the point, or on nothing.
    const Vec2 point(ToFloat(arguments[0]), ToFloat(arguments[1]));
    TouchDown(play, point);
    TouchUp(play, point);
});

const Command window("window WIDTH HEIGHT",
                     "Lays the screens out for a window of that many pixels; pictures keep theirs.",
                     [](Playthrough& play, const Arguments& arguments) {
                         Engine::Use<Ui>().SetWindowSize({ToFloat(arguments[0]), ToFloat(arguments[1])});
                         play.RunFrame();
                     });

const Command drag("drag PATH RIGHT DOWN [SECONDS]", "Drags from a widget's middle, rests there, and lets go.",
                   [](Playthrough& play, const Arguments& arguments) {
                       // The first word is the path; the rest is the way, with its optional
                       // seconds.
                       Drag(play, Reach(play, arguments[0]), {arguments.begin() + 1, arguments.end()});
                   });

const Command swipe("swipe X Y RIGHT DOWN [SECONDS]", "Drags from a point of the canvas, rests, and lets go.",
                    [](Playthrough& play, const Arguments& arguments) {
                        // The start is taken as given, so a swipe may begin on empty canvas.
                        Drag(play, {ToFloat(arguments[0]), ToFloat(arguments[1])},
                             {arguments.begin() + 2, arguments.end()});
                    });

const Command wheel("wheel PATH NOTCHES", "Turns the wheel over a widget; positive scrolls towards the start.",
                    [](Playthrough& play, const Arguments& arguments) {
                        // Goes through Reach like a tap, so a covered widget is an error here too.
                        Engine::Use<Input>().Wheel(Reach(play, arguments[0]), ToFloat(arguments[1]));
                        play.RunFrame();
                    });

const Command type("type PATH TEXT", "Taps a field and replaces its text. `press Return` ends the edit.",
                   [](Playthrough& play, const Arguments& arguments) {
                       // The tap gives the field the keyboard, without which the keys below would
                       // go elsewhere.
                       Hold(play, arguments[0], 0);
                       const InputField& field = PartAt<InputField>(arguments[0], "field");
                       if (!field.IsOn()) throw std::runtime_error(field.node->Path() + " takes no input");
                       // One Backspace for each character, not each byte, so an accented letter
                       // takes one press. The count is taken once, before the first press.
                       for (int left = CharacterCount(field.GetText()); left > 0; --left)
                           Engine::Use<Input>().SetKey("Backspace", true);
                       Engine::Use<Input>().Type(arguments[1]);
                       play.RunFrame();
                   });

const Command keys("keys TEXT", "Types into whichever field has the keyboard.",
                   [](Playthrough& play, const Arguments& arguments) {
                       // No field is checked for; the text goes to Input as it is.
                       Engine::Use<Input>().Type(arguments[0]);
                       play.RunFrame();
                   });

// The tilt lasts beyond this line, so `stick move 0 0` is needed to let go.
const Command stick("stick NAME X Y", "Tilts the stick `move` or `aim`, and leaves it there.",
                    [](Playthrough& play, const Arguments& arguments) {
                        Engine::Use<Input>().SetStick(arguments[0], {ToFloat(arguments[1]), ToFloat(arguments[2])});
                        play.RunFrame();
                    });

const Command press("press KEY [SECONDS]", "Presses a key (W, Return) or a button (ATTACK), and lets go.",
                    [](Playthrough& play, const Arguments& arguments) {
                        Press(play, arguments[0], arguments.HasIndex(1) ? ToFloat(arguments[1]) : 0);
                    });

const Command back("back", "Presses the back key.", [](Playthrough& play, const Arguments&) { Press(play, "Escape"); });

const Probe text("text PATH", "The first text on or below a node.", [](Playthrough&, const Arguments& arguments) {
    // An input field on the node itself answers with what was typed, before any Text below it is
    // considered.
    const Ref<InputField> field = Playthrough::Require(arguments[0]).Get<InputField>();
    return field ? field->GetText() : PartAt<Text>(arguments[0], "text").GetText();
});

const Probe says("says PATH KEY", "Whether the first text on or below a node is that of a key, in any language.",
                 [](Playthrough&, const Arguments& arguments) {
                     // The whole text has to match the translation, so one with a number or a name
                     // filled in does not.
                     return TruthOf(PartAt<Text>(arguments[0], "text").GetText() ==
                                    Engine::Use<Ui>().Translate(arguments[1]));
                 });

const Probe picture("picture PATH", "The picture of the first image on or below a node.",
                    [](Playthrough&, const Arguments& arguments) -> std::string {
                        return PartAt<Image>(arguments[0], "image").GetPicture();
                    });

const Probe on("on PATH", "Whether a toggle is on.", [](Playthrough&, const Arguments& arguments) {
    return TruthOf(PartAt<Toggle>(arguments[0], "toggle").IsOn());
});

const Probe interactable("interactable PATH", "Whether a control answers to touch.",
                         [](Playthrough&, const Arguments& arguments) {
                             return TruthOf(PartAt<Control>(arguments[0], "control").IsInteractable());
                         });

// Asks once, without the wait that a tap allows, but scrolls the views around the widget just as a
// tap does.
const Probe reachable("reachable PATH", "Whether a tap would land on a widget.",
                      [](Playthrough&, const Arguments& arguments) { return TruthOf(Obstacle(arguments[0]).empty()); });

const Probe opacity("opacity PATH", "A widget's own opacity.", [](Playthrough&, const Arguments& arguments) {
    return ToText(PartAt<Widget>(arguments[0], "widget").Opacity());
});

const Probe overlap("overlap PATH PATH", "How much of the first widget's box lies under the second's, from 0 to 1.",
                    [](Playthrough&, const Arguments& arguments) {
                        const Rect first = PartAt<Widget>(arguments[0], "widget").Bounds();
                        const Rect both = first.Overlap(PartAt<Widget>(arguments[1], "widget").Bounds());
                        // Measured against the first box, so the order of the paths matters: if 50
                        // by 50 of a box of 100 by 50 is covered, this is 0.5. An empty first box
                        // gives 0, which avoids dividing by zero.
                        return ToText(first.IsEmpty() ? 0 : both.size.x * both.size.y / (first.size.x * first.size.y));
                    });

const Probe fill("fill PATH", "A slider's value, or how far an image is filled.",
                 [](Playthrough&, const Arguments& arguments) {
                     // A slider counts only on the node itself, while the image may lie below it.
                     const Ref<Slider> slider = Playthrough::Require(arguments[0]).Get<Slider>();
                     return ToText(slider ? slider->Value() : PartAt<Image>(arguments[0], "image").Fill());
                 });

const Probe scrolled("scrolled PATH", "A scroll view's position, from 0 to 1.",
                     [](Playthrough&, const Arguments& arguments) {
                         return ToText(PartAt<ScrollView>(arguments[0], "scroll view").Position());
                     });

}  // namespace
