#pragma once

#include "engine/scene/Component.h"

// Developer commands that fill an account. No control is bound to them; a script calls `TestAccount.GetAll`. All but
// GetAll change only the rows in memory.
class TestAccount : public Component {
public:
    static void Describe(Schema<TestAccount>& schema);

    // Does all of the others and adds riches, saves, and loads the hub again.
    Task<> GetAll();
    void UnlockAllCats();
    void LevelUpAllCats();
    void LevelDownAllCats();
    void RankUpAllCats();
    void SkillMaxAllCats();
    void EquipMaxAllCats();
    void ClearGuide();
};
