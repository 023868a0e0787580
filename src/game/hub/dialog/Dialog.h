#pragma once

#include "engine/assets/Read.h"

// Those who speak beside the agents, who go by their own index.
namespace Speaker {
inline constexpr int Ai = 8, LUX = 11, JIN = 12, Unknown = 999, MEGA = 10000;
}  // namespace Speaker

// Who speaks a line. Data writes a name: "^TED" speaks in the top box, and "TED." with a still portrait.
struct SentenceData {
    bool isPlayable = true;  // the portrait is animated
    int index = 0;           // negative for the top box
};

// One conversation, written as the speakers of its lines.
struct Dialog {
    List<SentenceData> sentenceData;
};

void Read(const Data& data, SentenceData& sentence);
inline void Read(const Data& data, Dialog& dialog) {
    Read(data, dialog.sentenceData);
}

// The text key of a line.
std::string DialogLineKey(int group, int list, int line);
