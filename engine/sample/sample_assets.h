#pragma once

namespace engine::sample {

// The engine's own sample pictures, drawn by code at start-up (no files): a sheet of frames,
// and a bitmap font. They go into the caches under these names:
//   sheet "sample/Sample.plist" with texture "sample/Sample.png" and the frames
//     "sample_plane.png", "sample_enemy.png", "sample_bullet.png", "sample_cloud.png",
//     "sample_bar.png", "sample_ring.png", "sample_star_01.png" .. "sample_star_04.png";
//   bitmap font "sample/pixel.fnt".
// Installing twice is harmless.
void installSampleAssets();

inline constexpr char kSampleTexture[] = "sample/Sample.png";
inline constexpr char kSampleFont[] = "sample/pixel.fnt";

}  // namespace engine::sample
