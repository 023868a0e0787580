/*
 * Measures how long an agent's model takes to build and how long a frame takes with 100 animated
 * figures, first without skinning their poses and then with it. The figures share one local
 * Engine, and the frame times are averages over 300 frames.
 */
#include "apps/dev/Registry.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/model/Model.h"

namespace {

constexpr int Figures = 100;
constexpr int Frames = 300;

void MeasureFigures() {
    const Data& agent = Assets::Catalog("models").Get("NIX");
    Model::FromData(agent);  // reads the catalogs
    Report("model.build.agent", MillisecondsOf([&] { Model::FromData(agent); }), "ms");

    Engine engine;
    const Template runner = Template::FromXml(R"(<node><Pose skeleton="humanoid"/><Animator machine="NIX"/>
        <ModelRenderer model="NIX"/></node>)");
    List<Ref<Pose>> poses;
    for (int count = 0; count < Figures; ++count) {
        const Ref<Node> figure = runner.Create();
        figure->Get<Animator>()->SetFloat("MoveY", 1);
        poses.push_back(figure->Get<Pose>());
    }
    // Skins just the given poses after each frame, so an empty list leaves the cost of the
    // engine's frame alone. Both measurements step the same engine, and the second carries on
    // where the first stopped.
    const auto frameTime = [&](const List<Ref<Pose>>& drawn) {
        const double total = MillisecondsOf([&] {
            for (int frame = 0; frame < Frames; ++frame) {
                engine.RunFrame(1.0f / 60);
                for (const Ref<Pose>& pose : drawn) pose->Skin();
            }
        });
        return total / Frames;
    };
    Report("animation.100.unseen", frameTime({}), "ms");
    Report("animation.100.posed", frameTime(poses), "ms");
}

const Benchmark figures("figures", "Building an agent's model, and a frame of 100 running agents.", MeasureFigures);

}  // namespace
