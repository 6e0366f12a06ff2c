/*
 * Measures the cost of one director frame on a fixed, crowded scene. The scene is built once,
 * outside the timed loop, from loop indices rather than random numbers, so that runs can be
 * compared. Its actions repeat forever and its callbacks stay scheduled, which keeps the load from
 * draining away as iterations go on.
 */
#include <benchmark/benchmark.h>

#include "engine/ActionManager.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/EngineScope.h"

using namespace engine;

namespace {

// One frame over a busy screen: 2,000 nodes (40 groups of 49 leaves and a group node), 500 running
// actions of mixed kinds and 200 scheduled callbacks (per-frame updates and interval timers).
void buildScene(Scene* scene, int* counter) {
    Node* groups[40];
    for (int g = 0; g < 40; ++g) {
        groups[g] = Node::create();
        scene->addChild(groups[g], g % 3);
    }
    int actions = 0;
    int callbacks = 0;
    // 1,959 leaves, which with the 40 groups and the scene itself make 2,000. Dealt out in turn,
    // they give 49 to each group but the last, which gets 48.
    for (int i = 0; i < 2000 - 40 - 1; ++i) {
        Node* leaf = Node::create();
        leaf->setContentSize(Size(20, 20));
        leaf->setTag(i);
        groups[i % 40]->addChild(leaf, i % 5);
        // Every third leaf gets an action until there are 500, the last at index 1497. The switch
        // deals them out evenly, 125 of each kind.
        if (actions < 500 && i % 3 == 0) {
            ++actions;
            switch (actions % 4) {
                case 0:
                    leaf->runAction(RepeatForever::create(RotateBy::create(1.0f, 360)));
                    break;
                case 1:
                    leaf->runAction(RepeatForever::create(
                        Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)), MoveBy::create(0.5f, Vec2(-10, 0)))));
                    break;
                case 2:
                    leaf->runAction(RepeatForever::create(
                        Ease::sineInOut(Sequence::create(FadeTo::create(0.4f, 80), FadeTo::create(0.4f, 255)))));
                    break;
                default:
                    leaf->runAction(RepeatForever::create(
                        Spawn::create(ScaleTo::create(0.3f, 1.2f), TintTo::create(0.3f, 200, 100, 50))));
                    break;
            }
        }
        // Every seventh leaf, up to index 1393, so some leaves carry both an action and a
        // callback. Half run on each frame; the other half at 0.1 s, about every sixth frame.
        if (callbacks < 200 && i % 7 == 0) {
            ++callbacks;
            if (callbacks % 2 == 0) {
                leaf->schedule([counter](float) { ++*counter; }, "tick");
            } else {
                leaf->schedule([counter](float) { ++*counter; }, 0.1f, "timer");
            }
        }
    }
}

void BM_Frame(benchmark::State& state) {
    EngineScope scope;
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    int counter = 0;
    buildScene(scene, &counter);
    // One frame ahead of the timing, so that work done only on the first frame isn't measured.
    director->mainLoop(1.0f / 60.0f);
    for (auto _ : state) {
        director->mainLoop(1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(counter);
    // Reported beside the time, so a result shows how many actions were really running.
    state.counters["actions"] = static_cast<double>(director->getActionManager()->getNumberOfRunningActions());
}

}  // namespace

BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
