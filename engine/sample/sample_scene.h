#pragma once

namespace engine {
class Scene;
}

namespace engine::sample {

// The engine's test scene, built from its own code-drawn sample pictures (installed on first
// use): a night sky with drifting clouds, a plane with its shadow, turning enemies, a batch of
// bullets, a pulsing star animation, bitmap-font, atlas and TrueType labels and two progress
// timers. Everything moves by frame, so frame N always looks the same.
Scene* createSampleScene();

}  // namespace engine::sample
