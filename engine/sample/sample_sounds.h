#pragma once

#include <string>

namespace engine::sample {

// The engine's own sample sounds, made by code and written once into the writable folder's
// "sample/" folder: a short click and a soft two-second loop. Returns their full paths.
struct SampleSounds {
    std::string click;
    std::string loop;
};
SampleSounds installSampleSounds();

}  // namespace engine::sample
