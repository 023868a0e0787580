/*
 * Turns the speaker names written in dialog data into indexes with flags, and builds the text key
 * of a line.
 */
#include "game/hub/dialog/Dialog.h"

#include "game/core/hub/Ids.h"

void Read(const Data& data, SentenceData& sentence) {
    static const OrderedMap<std::string, int> speakers{
        {"NIX", Agent::NIX},    {"TED", Agent::TED},     {"ARI", Agent::ARI},   {"XIS", Agent::XIS},
        {"RINA", Agent::RINA},  {"SELIN", Agent::SELIN}, {"EVAN", Agent::EVAN}, {"EDWIN", Agent::EDWIN},
        {"Ai", Speaker::Ai},    {"LUX", Speaker::LUX},   {"JIN", Speaker::JIN}, {"Unknown", Speaker::Unknown},
        {"MEGA", Speaker::MEGA}};
    std::string name = data.AsText();
    const bool isOnTop = name.starts_with('^');
    // Both marks must be read before the next step erases them from the name.
    sentence.isPlayable = !name.ends_with('.');
    std::erase_if(name, [](char letter) { return letter == '^' || letter == '.'; });
    const int* index = speakers.Find(name);
    if (!index) data.Expected("the name of a speaker");
    if (isOnTop && *index == Agent::NIX) data.Fail("NIX always speaks in the bottom box");
    // The sign carries the box and the size the speaker: "^LUX." gives -11 with isPlayable false,
    // and "LUX" gives 11.
    sentence.index = isOnTop ? -*index : *index;
}

std::string DialogLineKey(int group, int list, int line) {
    return fmt::format("DS{}_{}_{}", group, list, line);
}
