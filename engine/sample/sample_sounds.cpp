/*
 * Builds two short sounds from formulas and stores them as WAV files. Each waveform is a function
 * of time, sampled into a complete file image in memory, which is then written only if no file of
 * that name exists yet. The images are rebuilt on each call, even when both files are already
 * there.
 */
#include "engine/sample/sample_sounds.h"

#include <cmath>
#include <cstdint>
#include <functional>

#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"

namespace engine::sample {
namespace {

constexpr int kRate = 22050;
constexpr float kTwoPi = 6.2831853f;

// Appends the low `bytes` bytes of the value, lowest first, the order WAV needs on any host: 22050
// (0x5622) in 4 bytes becomes 22 56 00 00.
void put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

// A mono 16-bit WAV of `seconds`, each sample from `wave(t)` in -1..1.
std::string makeWave(float seconds, const std::function<float(float)>& wave) {
    auto samples = static_cast<std::uint32_t>(seconds * kRate);
    std::string out = "RIFF";
    // The size counts all that follows it. Two seconds make 44100 samples, so 88200 data bytes and
    // 88236 here.
    put(out, 36 + samples * 2, 4);
    out += "WAVEfmt ";
    put(out, 16, 4);
    put(out, 1, 2);  // plain samples
    put(out, 1, 2);  // one channel
    put(out, kRate, 4);
    put(out, kRate * 2, 4);
    put(out, 2, 2);
    put(out, 16, 2);
    out += "data";
    put(out, samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        float t = static_cast<float>(i) / kRate;
        // Scaling by 30000, not 32767, leaves headroom for a wave that slightly overshoots 1.
        auto value = static_cast<std::int16_t>(std::lround(wave(t) * 30000.0f));
        put(out, static_cast<std::uint16_t>(value), 2);
    }
    return out;
}

std::string install(const std::string& folder, const char* name, const std::string& contents) {
    std::string path = folder + name;
    if (!FileUtils::fileExists(path) && !FileUtils::writeFileAtomically(path, contents)) {
        ENGINE_LOGW("sample", "cannot write the sample sound %s", path.c_str());
    }
    return path;
}

}  // namespace

SampleSounds installSampleSounds() {
    std::string folder = FileUtils::writablePath() + "sample/";
    FileUtils::makeFolders(folder);
    // A falling blip that dies away in 60 ms.
    std::string click = makeWave(0.06f, [](float t) {
        // The pitch falls from 1400 Hz to 680 Hz at 60 ms, the slope of the phase being 1400 -
        // 12000t.
        return 0.6f * std::exp(-t * 70.0f) * std::sin(kTwoPi * (1400.0f - 6000.0f * t) * t);
    });
    // A chord (A, C sharp, E) that swells once per second; whole cycles, so it loops cleanly.
    std::string loop = makeWave(2.0f, [](float t) {
        float swell = 0.55f + 0.45f * std::sin(kTwoPi * t);
        return 0.12f * swell *
               (std::sin(kTwoPi * 220.0f * t) + std::sin(kTwoPi * 277.0f * t) +
                std::sin(kTwoPi * 330.0f * t));
    });
    return SampleSounds{install(folder, "sample_click.wav", click),
                        install(folder, "sample_loop.wav", loop)};
}

}  // namespace engine::sample
