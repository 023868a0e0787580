/*
 * Fills in a boss's name card and triggers its animation; a node with no fighter on or above it
 * leaves the card untouched.
 */
#include "game/run/ui/Frame_Boss.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "game/combat/actor/LivingEntity.h"
#include "game/core/hub/SDB.h"
#include "game/core/records/SO_CharacterInfo.h"

REGISTER_CLASS(Frame_Boss);

void Frame_Boss::Describe(Schema<Frame_Boss>& schema) {
    schema.Field("anim", &Frame_Boss::anim)
        .Field("tmp_BossName", &Frame_Boss::tmp_BossName)
        .Field("tmp_Class", &Frame_Boss::tmp_Class)
        .Field("tmp_ClassName", &Frame_Boss::tmp_ClassName);
}

void Frame_Boss::ShowFrameBoss(Ref<Node> go) {
    const Ref<LivingEntity> boss = go->GetInParents<LivingEntity>();
    if (!boss) return;
    node->Show();
    anim->SetTrigger("SHOW");
    // A name that is a word has a translation; agents' names and serial numbers are the same everywhere.
    const std::string& name = boss->soCharacterInfo->Name;
    const std::string translated = SDB::GetLang("BOSS_" + name);
    // An empty result is taken as no translation, and the plain name is shown. A boss named TITAN
    // would be looked up as BOSS_TITAN.
    tmp_BossName->SetText(translated.empty() ? name : translated);
    tmp_Class->SetText(SDB::GetLang("CLASS"));
    // The class is itself the key, without a prefix or a fallback.
    tmp_ClassName->SetText(SDB::GetLang(boss->soCharacterInfo->Class));
}
