/*
 * Fills a speaker's box with a name and portrait, and animates the portrait with two endless
 * routines. SetDialogUI stores the speaker and whether the portrait is animated, and
 * GetTargetProfile reads both to choose each picture. The blink routine asks it again at every
 * frame, so a change of speaker shows without a restart.
 */
#include "game/hub/dialog/DialogUI.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/hub/Ids.h"
#include "game/core/hub/SDB.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/dialog/Dialog.h"
#include "game/run/GameManager.h"

REGISTER_CLASS(DialogUI);

namespace {

constexpr float ListeningOpacity = 0.3f;
constexpr int LastChapterWithoutSelinsName = 4;
// Speakers from 100 up, here Unknown (999) and MEGA (10000), glow instead of blinking.
constexpr int FirstMachineSpeaker = 100;
constexpr float BobHeight = 2, BobSpeed = 2;

struct Frame {
    int index;
    float seconds;
};
// A blink runs through pictures 1, 2 and 1 in 0.09 seconds, then holds picture 0 for 3 seconds.
constexpr Frame Blink[] = {{1, 0.03f}, {2, 0.03f}, {1, 0.03f}, {0, 3}};
constexpr Frame MachineGlow[] = {{1, 0.3f}, {2, 1}, {1, 0.3f}, {0, 2}};

// Unknown needs its empty entry: a speaker who is not found would leave the former name in the
// box.
const OrderedMap<int, std::string> OtherNames{{Speaker::Ai, "Ai"},
                                              {Speaker::LUX, "LUX"},
                                              {Speaker::JIN, "JIN"},
                                              {Speaker::Unknown, ""},
                                              {Speaker::MEGA, "R2MEGA0"}};

// Pointers to members, so the pictures are read from the current GameManager at each use. JIN and
// Unknown have a single picture and are handled in GetTargetProfile.
const OrderedMap<int, List<Picture> GameManager::*> AnimatedProfiles{
    {Agent::NIX, &GameManager::Profile_NIX},    {Agent::TED, &GameManager::Profile_TED},
    {Agent::ARI, &GameManager::Profile_ARI},    {Agent::XIS, &GameManager::Profile_XIS},
    {Agent::RINA, &GameManager::Profile_RINA},  {Agent::SELIN, &GameManager::Profile_SELIN},
    {Agent::EVAN, &GameManager::Profile_EVAN},  {Agent::EDWIN, &GameManager::Profile_EDWIN},
    {Speaker::Ai, &GameManager::Profile_Ai},    {Speaker::LUX, &GameManager::Profile_LUX},
    {Speaker::MEGA, &GameManager::Profile_MEGA}};

}  // namespace

void DialogUI::Describe(Schema<DialogUI>& schema) {
    schema.Field("img_Profile", &DialogUI::img_Profile)
        .Field("text_Name", &DialogUI::text_Name)
        .Field("text_Script", &DialogUI::text_Script);
}

void DialogUI::OnStart() {
    if (isBlink) StartRoutine(R_BlinkProfile());
    StartRoutine(R_AnimProfile());
}

void DialogUI::SetDialogUI(bool isAnimated, int speaker) {
    isBlink = isAnimated;
    currentIndex = speaker;
    if (speaker < Agent::Count) {
        so_Info = SDB::dbHelper->dicPlayableInfo.At(speaker);
        const bool isNameless =
            speaker == Agent::SELIN && SDB::dbHelper->GetLastChapter(Story::NormalMode) <= LastChapterWithoutSelinsName;
        text_Name->SetText(isNameless ? "CODE:BLACK" : so_Info->Name);
    } else if (const std::string* name = OtherNames.Find(speaker)) {
        text_Name->SetText(*name);
    }
    // Set at once, or the former speaker's face would stay until the blink routine's next frame.
    img_Profile->SetPicture(GetTargetProfile(0));
}

void DialogUI::SetSpeaking(bool isSpeaking) {
    Get<Widget>()->SetOpacity(isSpeaking ? 1 : ListeningOpacity);
    if (isSpeaking) Get<Animator>()->SetBool("Dialog", true);
}

Picture DialogUI::GetTargetProfile(int frame) const {
    // A still portrait ignores the frame, so a blink routine that is already running just sets the
    // same icon again.
    if (!isBlink) return so_Info ? so_Info->characterOriginalData.icon_Profile : Picture();
    if (currentIndex == Speaker::JIN) return SDB::GM->Profile_X;
    if (currentIndex == Speaker::Unknown) return SDB::GM->Profile999;
    const auto frames = AnimatedProfiles.Find(currentIndex);
    // The first star opens the found entry, and the other applies the member pointer to GM. The
    // tables ask for frames 0 to 2, so each list needs at least three pictures.
    return frames ? (*SDB::GM.**frames)[frame] : Picture();
}

Routine DialogUI::R_BlinkProfile() {
    for (co_await Seconds(1);; co_await Seconds(1)) {
        // The table is chosen once a round, so a new speaker's timing starts with the next round.
        // Both tables must keep the same length, since the conditional needs one array type to
        // loop over. With the second's wait between rounds, a blinking face rests on picture 0 for
        // 4 seconds.
        for (const auto [index, seconds] : currentIndex < FirstMachineSpeaker ? Blink : MachineGlow) {
            img_Profile->SetPicture(GetTargetProfile(index));
            co_await Seconds(seconds);
        }
    }
}

Routine DialogUI::R_AnimProfile() {
    for (float height = BobHeight, direction = -1;; co_await NextStep()) {
        img_Profile->SetOffset({0, -height});
        height += direction * BobSpeed * Time::Step();
        // The direction is set by the bound that was passed, not flipped, so a long step beyond a
        // bound cannot turn it back outwards. At 2 units a second over a height of 2, each way
        // takes about a second.
        if (height < 0 || height >= BobHeight) direction = height < 0 ? 1 : -1;
    }
}
