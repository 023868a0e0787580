// What kind of run a stage is.
#pragma once

// Where a run is started from, and so what it costs and which missions it counts for.
enum class StageGroup { STORY, SC, TRAINING, EVENT, TEAM };

// The rule by which a run is cleared.
enum class StageType { SC, CRUSHBOX, ON100, EVADE, BF, ON1, MEGA, WAVE, WIPEOUT, LEGEND, CW, CT, TRIAL };

enum class ClearType { ALLKILL, KILL, TIMEATTACK, DESTRUCTIBLE, WIPEOUT, LEGEND };

// The goals of a story stage.
enum class SubMissionType { TIME, COMBO, HIT, DESTRUCTIBLE, SCORE, NIX, EVADE, SKILL0, SKILL1, CLEAR };
