/*
 * Keeps a list of shown animators without duplicates and updates each active one, behind its
 * Guard, in the Animation phase.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/Animator.h"

void Animation::Add(Animator& animator) {
    if (!animators.Contains(&animator)) animators.emplace_back(&animator);
}

void Animation::Run(Phase phase) {
    if (phase != Phase::Animation) return;
    // By index, since an event may show another animator.
    for (int index = 0; index < animators.Count(); ++index)
        if (const Ref<Animator> animator = animators[index]; animator && animator->IsActive())
            animator->Guard([&] { animator->Update(); });
    // Erasing waits until the loop is over, so that indices do not shift under it; a hidden
    // animator comes back through Add when shown.
    std::erase_if(animators, [](const Ref<Animator>& animator) { return !animator || !animator->IsActive(); });
}
