// The effects of the combat screen that fighters and skills can start.
#pragma once

// Large banners for a remarkable hit.
enum class MainFX { CRITICAL, FATAL, INSTANT, OVERKILL };
// Small banners at the side, which count their repeats.
enum class SideFX { COUNTER, CRASHBULLET, CRASHWALL, DESTRUCTION, INVINCIBLE };
// Glows that draw the eye to a button.
enum class ButtonFX { ATTACK, EVADE, SKILL, SKILLEX };
