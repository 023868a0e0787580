#include "apps/dev/monkey/Monkey.h"

#include "apps/dev/Script.h"
#include "base/Format.h"
#include "base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/combat/player/Player.h"
#include "game/core/hub/SDB.h"
#include "game/core/hub/Table.h"
#include "game/core/services/LanguageControl.h"
#include "game/core/ui/PopButton.h"
#include "game/core/ui/PopControl.h"
#include "game/core/ui/UIStack.h"
#include "game/data/facade/DBHelper.h"
#include "game/data/gateway/BackendManager.h"
#include "game/data/records/BDB.h"
#include "game/hub/dialog/DialogScript.h"
#include "game/run/GameManager.h"

namespace {

constexpr size_t TrailLength = 25;
constexpr int MostFaults = 5;
// After this long on one screen the monkey makes sure that it could leave.
constexpr double StuckSeconds = 45;
// Time for a screen to slide in or out after one attempt to leave.
constexpr float LeavingSeconds = 1;
// Taps on a grid of this many columns and rows reach what no control's middle does.
constexpr int GridColumns = 4, GridRows = 3;
constexpr float LongestDrag = 400;
// The question whether to quit is answered OK this seldom, so that a stuck screen is not simply quit.
constexpr int QuitOdds = 8;

const List<std::string> Purses = {"COIN", "CREDIT", "PCOIN", "ENERGY"};
const List<std::string> Texts = {"",
                                 " ",
                                 "a",
                                 "Monkey",
                                 "MONKEY2026",
                                 "-1",
                                 "99999999999999999999",
                                 "{0}",
                                 "%s%n{}",
                                 "'; --",
                                 "<color=red><b>x",
                                 "원숭이 さる 🐒",
                                 std::string(300, 'W')};

bool IsFighting() {
    return SDB::GM && SDB::GM->isPlay && !SDB::GM->HasEnded() && SDB::GM->currentPlayer &&
           SDB::GM->currentPlayer->FC->isActive && Time::Scale() > 0;
}

bool IsPopUpOpen() {
    return SDB::POP && SDB::POP->count > 0;
}

bool IsQuitQuestion() {
    const Ref<Node> desc = Playthrough::Find("PopUp/Desc");
    return IsPopUpOpen() && desc && desc->Get<Text>()->GetText() == SDB::GetLang("QUIT");
}

// The key of a text of the current language, or empty for a text that is not one as it stands.
std::string KeyOf(const std::string& text) {
    static std::map<int, std::unordered_map<std::string, std::string>> keys;
    if (text.empty() || !LanguageControl::Instance()) return {};
    const int language = LanguageControl::Instance()->GetLanguageIndex();
    auto [found, isNew] = keys.try_emplace(language);
    if (isNew)
        for (const auto& [key, value] : LanguageFile::Named(LanguageControl::DefaultFile).TextsOf(language))
            found->second.emplace(value, key);
    const auto key = found->second.find(text);
    return key == found->second.end() ? std::string() : key->second;
}

// What opens and closes as a whole: a panel of the stack, a window, a conversation, or what a canvas holds directly.
// Of the last only those that are hidden at times are screens; the others hold them.
bool IsScreen(const Node& node) {
    if (node.Get<UIStack>() || node.Get<DialogScript>()) return true;
    if (node.Get<FuncPopUp>() && node.Get<Image>()) return true;
    const Ref<Node> parent = node.Parent();
    if (!parent) return false;
    if (parent->Get<Canvas>()) return true;
    // Beside the windows, as one of them
    return std::ranges::any_of(parent->Children(),
                               [](const Node* sibling) { return sibling->Get<FuncPopUp>() && sibling->Get<Image>(); });
}

}  // namespace

template <class... Arguments>
void Monkey::Do(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Run(fmt::format(format, std::forward<Arguments>(arguments)...));
}

// Every line is logged as it stands, so that the log of a run with --verbose replays as a script.
void Monkey::Run(const std::string& line) {
    static const List<std::string> troubles = {"fail next",  "hang next",  "expire next",   "network off",
                                               "clock skip", "clock zone", "background on", "start intro"};
    for (const std::string& trouble : troubles)
        if (line.starts_with(trouble)) ++mishaps[trouble];
    Log::Debug("monkey: {}", line);
    trail.push_back(line);
    if (trail.size() > TrailLength) trail.pop_front();
    RunLine(play, line);
}

int Monkey::Play(const Options& chosen, float seconds) {
    options = chosen;
    if (options.scene.empty() && options.account == Account::Rich) {
        OpenRichAccount();
        Do("coupon MONKEY2026 100");  // which any account can redeem, once
    }
    int faults = 0;
    for (bool isRunning = false; now < seconds && faults < MostFaults;) {
        try {
            if (isRunning && Engine::Get().IsQuitting()) ++mishaps["quit"];
            if (!std::exchange(isRunning, true) || Engine::Get().IsQuitting()) Restart();
            Act();
            if (options.scene.empty()) CheckBalances();
            if (HasLeftRichAccount()) {
                ++mishaps["riches again"];
                OpenRichAccount();
                Restart();
            }
        } catch (const std::exception& error) {
            Report(error.what());
            ++faults;
            isRunning = false;
        }
    }
    return faults;
}

void Monkey::OpenRichAccount() {
    Do("start veteran");
    Do("grant riches");
    if (!OneIn(3)) Do("grant agents");
    Do("grant story {} {}", OneIn(2) ? SDB::maxChapter : random.Between(1, SDB::maxChapter), Story::LastStage);
}

// Logging out, or signing in as somebody else, leaves the rich account for a new one, which the other run plays
// already. Only a rich account has cleared the first chapter from the start, and no run goes back on a clear.
bool Monkey::HasLeftRichAccount() const {
    return options.account == Account::Rich && options.scene.empty() && SDB::BM &&
           SDB::BM->CheckIntroStatus(IntroStatus::READY) && SDB::dbHelper->GetLastChapter(Story::NormalMode) < 0;
}

void Monkey::Restart() {
    choice.Forget();
    offlineUntil.reset();
    viewSince = now;
    if (options.scene.empty())
        Do("start intro");
    else
        Do("start scene {}", options.scene);
    play.SetFrameHook("monkey", [this] { now += Playthrough::FrameSeconds; });
}

void Monkey::Report(const std::string& fault) {
    fmt::print("fault after {:.0f} s, in {}: {}\n", now, Scene::CurrentName(), fault);
    for (const std::string& line : std::exchange(trail, {})) fmt::print("    {}\n", line);
    std::fflush(stdout);
    if (play.TakesPictures()) play.Screenshot(fmt::format("fault_{:.0f}", now));
    play.Close();
    Log::TakeErrors();
}

void Monkey::Act() {
    static const struct {
        int weight;
        void (Monkey::*run)();
    } acts[] = {{780, &Monkey::Tap},       {40, &Monkey::TapAnywhere}, {60, &Monkey::Drag},
                {50, &Monkey::PressBack},  {25, &Monkey::Idle},        {25, &Monkey::SpoilRequest},
                {4, &Monkey::DropNetwork}, {4, &Monkey::MoveClock},    {10, &Monkey::Interrupt},
                {2, &Monkey::Restart}};

    if (offlineUntil && now > *offlineUntil) {
        offlineUntil.reset();
        Do("network on");
    }
    if (IsFighting() && !IsPopUpOpen() && OneIn(2)) return Fight();
    LookAround();
    CheckForDeadEnd();

    int total = 0;
    for (const auto& act : acts) total += act.weight;
    int roll = random.Below(total);
    (this->*std::ranges::find_if(acts, [&](const auto& act) { return (roll -= act.weight) < 0; })->run)();
    // Hasty taps land on screens that are still opening or closing.
    if (!OneIn(5)) Do("wait {:.2f}", random.Uniform(0.05f, 0.7f));
}

void Monkey::Tap() {
    if (spots.empty()) return TapAnywhere();
    const Spot& chosen = choice.Pick(spots);
    if (chosen.path.ends_with("PopUp/OK") && IsQuitQuestion() && !OneIn(QuitOdds)) return PressBack();
    const Vec2 point = chosen.point;
    const std::string path = chosen.path;
    Touched(path);
    if (OneIn(30)) return Do("swipe {0:.0f} {1:.0f} 0 0 2  # {2}", point.x, point.y, path);
    for (int left = OneIn(10) ? 2 : 1; left > 0; --left) Do("touch {:.0f} {:.0f}  # {}", point.x, point.y, path);
    if (!Engine::Use<Ui>().focus) return;
    Do("keys \"{}\"", AnyOf(Texts));
    if (!OneIn(3)) Do("press Return");
}

void Monkey::Touched(const std::string& tapped) {
    choice.Touch(spots, shown, tapped);
}

Vec2 Monkey::AnyPoint() {
    return Engine::Use<Ui>().CanvasSize() * Vec2{random.Fraction(), random.Fraction()};
}

void Monkey::TapAnywhere() {
    const Vec2 point = AnyPoint();
    Touched();
    Do("touch {:.0f} {:.0f}", point.x, point.y);
}

void Monkey::Drag() {
    const Vec2 start = spots.empty() || OneIn(3) ? AnyPoint() : spots[random.Below(spots.Count())].point;
    const Vec2 way = random.InCircle() * LongestDrag;
    Touched();
    Do("swipe {:.0f} {:.0f} {:.0f} {:.0f}", start.x, start.y, way.x, way.y);
}

void Monkey::PressBack() {
    Touched();
    Do("back");
}

void Monkey::Idle() {
    Do("wait {}", random.Between(1, 5));
}

// The bot wins runs, so that their rewards are reached too; flailing loses them.
void Monkey::Fight() {
    if (OneIn(2)) {
        Do("bot on");
        Do("wait {}", random.Between(2, 12));
        return Do("bot off");
    }
    for (const char* stick : {"move", "aim"}) {
        const Vec2 tilt = OneIn(3) ? Vec2(0) : random.InCircle();
        Do("stick {} {:.2f} {:.2f}", stick, tilt.x, tilt.y);
    }
    for (int left = random.Between(1, 5); left > 0; --left) {
        const std::string button = AnyOf({"ATTACK", "ATTACK_SP", "EVADE", "SKILL0", "SKILL1"});
        Do("press {} {:.2f}", button, random.Fraction());
    }
}

void Monkey::SpoilRequest() {
    const std::string request = AnyOf({"request", "save", "save", "load", "time", "chart", "draw"});
    if (OneIn(12)) return Do("expire next {}", request);
    if (OneIn(2)) return Do("fail next {}", request);
    Do("hang next {} {}", request, random.Between(1, 8));
}

void Monkey::DropNetwork() {
    offlineUntil = now + random.Between(1, 15);
    Do("network off");
}

void Monkey::MoveClock() {
    if (OneIn(5)) return Do("clock zone {}", random.Between(-12, 14));
    Do("clock skip {}", AnyOf({"0.1", "1", "5", "24", "24", "170", "800", "-3"}));
}

void Monkey::Interrupt() {
    if (OneIn(4)) return Do("post Gift {} 3", AnyOf({"10000", "10001", "20001", "1000000"}));
    if (OneIn(3)) return Do("adverts {}", OneIn(3) ? "off" : "on");
    Do("background on");
    Idle();
    Do("background off");
}

void Monkey::LookAround() {
    NoteScreens();
    spots.clear();
    const Ui& ui = Engine::Use<Ui>();
    const Rect screen{Vec2(0), ui.CanvasSize()};
    for (const Ref<Control>& control : Scene::Root().GetAllInChildren<Control>()) {
        if (!control->IsInteractable()) continue;
        const Vec2 point = control->Bounds().Center();
        if (!screen.Contains(point)) continue;
        const Ref<Widget> hit = ui.WidgetAt(point);
        if (hit && hit->node->GetInParents<Control>() == control)
            spots.push_back({control->node->Path(), point, ScreenOf(*control->node), Context(*control->node)});
    }
}

// Walks the whole scene, hidden parts too, since a screen is known before it is first opened.
void Monkey::NoteScreens() {
    shown.clear();
    const auto note = [this](const Node& node, auto& noteBelow) -> void {
        if (IsScreen(node)) {
            if (!node.IsShown()) screens.insert(node.Name());
            if (node.IsActive()) ++reached[node.Name()], shown.insert(node.Name());
        }
        for (const Node* child : node.Children()) noteBelow(*child, noteBelow);
    };
    for (const Node* top : Scene::Root().Children()) note(*top, note);
    choice.Look(shown);
    ++reached["scene " + Scene::CurrentName()];
    if (IsPopUpOpen()) ++reached[PopUpName()];
}

// The words beside a control, such as the name of what a button would use, say what it is about at the moment.
// Figures are left out: a clock that ticks or a count that changes does not make it about something else.
std::string Monkey::Context(const Node& node) {
    std::string context;
    const Node& around = node.Parent() ? *node.Parent() : node;
    for (const Ref<Text>& text : around.GetAllInChildren<Text>()) context += text->GetText() + "\n";
    std::erase_if(context, [](char letter) { return letter >= '0' && letter <= '9'; });
    return context;
}

std::string Monkey::ScreenOf(const Node& node) const {
    for (Ref<Node> above = &const_cast<Node&>(node); above; above = above->Parent())
        if (above->Name() == "PopUp" || IsScreen(*above)) return above->Name();
    return Scene::CurrentName();
}

// A pop-up by the key of its text, or of its title where the text is made up.
std::string Monkey::PopUpName() const {
    const auto textOf = [](const char* path) {
        const Ref<Node> node = Playthrough::Find(path);
        return node && node->Get<Text>() ? node->Get<Text>()->GetText() : std::string();
    };
    std::string key = KeyOf(textOf("PopUp/Desc"));
    if (key.empty()) key = KeyOf(textOf("PopUp/Title")) + "...";
    return "PopUp " + key;
}

// A pop-up that is closing lets touches through, even while a paused game holds it on the screen.
bool Monkey::IsPopUpInTheWay() const {
    return std::ranges::any_of(spots, [](const Spot& spot) { return spot.screen == "PopUp"; });
}

std::string Monkey::View() const {
    std::string seen = Scene::CurrentName();
    for (const Spot& spot : spots) seen += " " + spot.path;
    return seen;
}

// Only the monkey's own inputs count as ways out: a change that comes by itself, such as the network's return, does
// not prove that a player could leave.
void Monkey::CheckForDeadEnd() {
    const std::string seen = View();
    if (offlineUntil || (!IsPopUpInTheWay() && std::exchange(view, seen) != seen)) viewSince = now;
    if (now - viewSince > StuckSeconds) SeekWayOut();
}

// Every way that a player has is tried in turn: the back key, each control within reach, and a tap on each part of
// the screen. Only when none of them changes what can be touched is the screen a dead end. A pop-up that opens on the
// way is answered, but does not count: the question whether to quit comes on any screen, however stuck.
void Monkey::SeekWayOut() {
    const std::string stuck = view;
    List<std::string> ways = {"back"};
    for (const Spot& spot : spots)
        if (spot.screen != "PopUp")
            ways.push_back(fmt::format("touch {:.0f} {:.0f}  # {}", spot.point.x, spot.point.y, spot.path));
    const Vec2 size = Engine::Use<Ui>().CanvasSize();
    for (int column = 0; column < GridColumns; ++column)
        for (int row = 0; row < GridRows; ++row)
            ways.push_back(fmt::format("touch {:.0f} {:.0f}", size.x * (column + 0.5f) / GridColumns,
                                       size.y * (row + 0.5f) / GridRows));
    ways.push_back(fmt::format("swipe {:.0f} {:.0f} {:.0f} 0", size.x * 0.75f, size.y * 0.5f, -size.x * 0.5f));
    ways.push_back(fmt::format("swipe {:.0f} {:.0f} 0 {:.0f}", size.x * 0.5f, size.y * 0.25f, size.y * 0.5f));

    Run(fmt::format("# {:.0f} s on one screen: trying {} ways out", now - viewSince, ways.Count()));
    for (const std::string& way : ways) {
        Run(way);
        if (HasLeft(stuck)) {
            viewSince = now;
            return;
        }
    }
    throw std::runtime_error("no input leaves this screen: " + stuck);
}

bool Monkey::HasLeft(const std::string& stuck) {
    // Pop-ups can come one after another, but not forever.
    for (int answered = 0; answered < 4; ++answered) {
        Do("wait {}", LeavingSeconds);
        Do("settle");
        if (Engine::Get().IsQuitting()) return true;
        LookAround();
        if (!IsPopUpInTheWay()) return View() != stuck;
        if (IsQuitQuestion()) {
            Do("back");
            continue;
        }
        const auto button = std::ranges::find_if(spots, [](const Spot& spot) { return spot.screen == "PopUp"; });
        if (button == spots.end()) return false;
        Do("touch {:.0f} {:.0f}  # {}", button->point.x, button->point.y, button->path);
    }
    return false;
}

void Monkey::CheckBalances() {
    for (const std::string& table : {Table::MONEY, Table::USER, Table::INVEN})
        for (const auto& [column, value] : BDB::GetBDBClass(table)->Columns()) {
            const bool isBalance = Purses.Contains(column) || (table == Table::INVEN && column.starts_with('R'));
            if (isBalance && TryNumber(value).value_or(0) < 0)
                throw std::runtime_error(fmt::format("{}.{} is {}", table, column, value));
        }
}
