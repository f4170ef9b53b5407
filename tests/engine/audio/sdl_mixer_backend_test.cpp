/*
 * Drives the SDL mixer backend with small sound files made on the spot and checks its playing
 * state, volume levels and log lines. The fixture writes two tones and an unreadable file to a
 * folder of its own, catches the audio log lines and opens the backend, then undoes this in the
 * opposite order. Normal playback must log nothing, and a file that can't be decoded must be
 * logged once for each use. The last test opens a backend without the fixture, under a changed
 * environment, and reads what the process prints meanwhile.
 */
#include "engine/audio/sdl_mixer_backend.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "support/temp_folder.h"

// Runs the real mixer on SDL's dummy audio driver (the test environment sets it), which consumes
// sound at the normal rate without a sound card.
namespace engine {
namespace {

namespace fs = std::filesystem;

// Writes the bytes in the machine's own order. WAV fields are little-endian, so this fits a
// little-endian host.
void put16(std::ofstream& out, std::uint16_t v) {
    out.write(reinterpret_cast<char*>(&v), 2);
}
void put32(std::ofstream& out, std::uint32_t v) {
    out.write(reinterpret_cast<char*>(&v), 4);
}

// A mono 16-bit tone as a WAV file.
void writeTone(const fs::path& path, double seconds) {
    const std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(rate * seconds);
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The size counts what follows this field: 36 header bytes and two bytes a sample. Five
    // seconds are 110250 samples, so 36 + 220500 = 220536.
    put32(out, 36 + samples * 2);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    // Format 1 is plain PCM, and the next field is the one channel.
    put16(out, 1);
    put16(out, 1);
    put32(out, rate);
    // Bytes per second, then bytes per sample and bits per sample. They must agree with the rate
    // and the 16-bit mono data.
    put32(out, rate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) {
        // Goes through the signed type first, as converting a negative double straight to an
        // unsigned type is undefined. The second cast keeps the bits.
        put16(out, static_cast<std::uint16_t>(
                       static_cast<std::int16_t>(8000 * std::sin(i * 440.0 * 6.2832 / rate))));
    }
}

class SdlMixerBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's files.
        folder_ = fs::temp_directory_path() / ("sdl_mixer_test_" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        writeTone(folder_ / "a.wav", 5.0);
        writeTone(folder_ / "b.wav", 5.0);
        std::ofstream(folder_ / "broken.ogg") << "this is not a sound";
        setLogSink([this](LogLevel, const std::string& tag, const std::string& text) {
            if (tag == "audio") {
                lines_.push_back(text);
            }
        });
        std::string why;
        backend_ = SdlMixerBackend::open(&why);
        ASSERT_NE(backend_, nullptr) << why;
        // Drops whatever opening the device logged, so the tests count just their own lines.
        lines_.clear();
    }
    // This also runs when opening failed in the set-up, hence the null check. The sink holds a
    // pointer to the fixture and must be gone before the fixture is.
    void TearDown() override {
        if (backend_) {
            backend_->end();
        }
        setLogSink({});
        fs::remove_all(folder_);
    }

    // Pairs the name that shows up in log lines and in currentMusic with the real path. The file
    // need not exist.
    SoundFile file(const std::string& name) {
        return SoundFile{"sounds/" + name, (folder_ / name).string()};
    }

    fs::path folder_;
    std::vector<std::string> lines_;
    std::unique_ptr<SdlMixerBackend> backend_;
};

TEST_F(SdlMixerBackendTest, MusicPlaysPausesAndResumes) {
    backend_->playMusic(file("a.wav"), true, 0.5f);
    EXPECT_TRUE(backend_->musicPlaying());
    EXPECT_EQ(backend_->currentMusic(), "sounds/a.wav");
    // Levels run from 0 to 128, so a volume of 0.5 gives 64.
    EXPECT_EQ(backend_->musicVolumeLevel(), 64);

    backend_->pauseMusic();
    EXPECT_TRUE(backend_->musicPaused());
    backend_->resumeMusic();
    EXPECT_FALSE(backend_->musicPaused());
    EXPECT_TRUE(backend_->musicPlaying());

    backend_->setMusicVolume(0.0f);
    EXPECT_EQ(backend_->musicVolumeLevel(), 0);
    EXPECT_TRUE(backend_->musicPlaying());  // muted, not stopped

    backend_->playMusic(file("b.wav"), true, 1.0f);
    EXPECT_EQ(backend_->currentMusic(), "sounds/b.wav");
    EXPECT_EQ(backend_->musicVolumeLevel(), 128);
    EXPECT_TRUE(lines_.empty());
}

TEST_F(SdlMixerBackendTest, ATrackAskedForAgainWhilePausedPlaysAgain) {
    backend_->playMusic(file("a.wav"), true, 1.0f);
    backend_->playMusic(file("a.wav"), true, 1.0f);
    EXPECT_TRUE(backend_->musicPlaying());
    backend_->pauseMusic();
    // The same track is already loaded but paused. Asking for it must make it sound again, not be
    // skipped as a repeat.
    backend_->playMusic(file("a.wav"), true, 1.0f);
    EXPECT_TRUE(backend_->musicPlaying());
    EXPECT_FALSE(backend_->musicPaused());
}

TEST_F(SdlMixerBackendTest, EffectsOverlapAndStopTogether) {
    backend_->setEffectsVolume(0.5f);
    backend_->preloadEffect(file("a.wav"));
    for (int i = 0; i < 5; ++i) {
        backend_->playEffect(file("a.wav"), 0.5f);
    }
    // The tones last five seconds, so all five are still sounding. The 0.5 given with each effect
    // doesn't change the overall level of 64.
    EXPECT_EQ(backend_->effectsPlaying(), 5);
    EXPECT_EQ(backend_->effectsVolumeLevel(), 64);
    backend_->stopAllEffects();
    EXPECT_EQ(backend_->effectsPlaying(), 0);
}

TEST_F(SdlMixerBackendTest, UnreadableFilesAreReportedOnceAndPlayNothing) {
    // Something has to be playing first, to show that a failed track still ends the one before it.
    backend_->playMusic(file("a.wav"), true, 1.0f);
    for (int i = 0; i < 3; ++i) {
        backend_->playEffect(file("broken.ogg"), 1.0f);
        backend_->playMusic(file("broken.ogg"), true, 1.0f);
        backend_->playEffect(file("absent.ogg"), 1.0f);
    }
    EXPECT_EQ(backend_->effectsPlaying(), 0);
    EXPECT_FALSE(backend_->musicPlaying());  // the failed track replaced the old one
    // Three passes give one line for the broken effect and one for the broken music, in that
    // order; the absent file adds none.
    ASSERT_EQ(lines_.size(), 2u);
    EXPECT_NE(lines_[0].find("cannot load effect sounds/broken.ogg"), std::string::npos);
    EXPECT_NE(lines_[1].find("cannot load music sounds/broken.ogg"), std::string::npos);
}

// The game's sounds are OGG Vorbis; encode one with the encoder the setup installs.
TEST_F(SdlMixerBackendTest, OggVorbisFilesPlayAsMusicAndAsEffects) {
    // The quotes keep the shell from splitting a path that has spaces in it. The tool oggenc must
    // be installed.
    std::string command = "oggenc -Q -o '" + (folder_ / "tone.ogg").string() + "' '" +
                          (folder_ / "a.wav").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    backend_->playMusic(file("tone.ogg"), true, 1.0f);
    backend_->playEffect(file("tone.ogg"), 1.0f);
    EXPECT_TRUE(backend_->musicPlaying());
    EXPECT_EQ(backend_->effectsPlaying(), 1);
    EXPECT_TRUE(lines_.empty());
}

TEST_F(SdlMixerBackendTest, EndReleasesEverythingAndLaterCallsAreHarmless) {
    backend_->playMusic(file("a.wav"), true, 1.0f);
    backend_->playEffect(file("b.wav"), 1.0f);
    backend_->end();
    EXPECT_FALSE(backend_->musicPlaying());
    // After the end these calls must do nothing, and a second end must be accepted; the tear-down
    // adds a third.
    backend_->playMusic(file("a.wav"), true, 1.0f);
    backend_->playEffect(file("b.wav"), 1.0f);
    backend_->pauseMusic();
    backend_->end();
    EXPECT_FALSE(backend_->musicPlaying());
    EXPECT_EQ(backend_->effectsPlaying(), 0);
}

// What the process writes to its standard error while `body` runs.
template <typename Body>
std::string standardErrorOf(const fs::path& file, Body body) {
    // Text still buffered belongs to the time before the body, so it is flushed to the old target
    // first.
    std::fflush(stderr);
    // Swapping the descriptor itself also catches what C libraries print, which a change of C++
    // streams would miss. The copy is needed to put it back.
    const int saved = ::dup(STDERR_FILENO);
    const int capture = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(capture, STDERR_FILENO);
    ::close(capture);
    body();
    // Flushed before the swap back, or the body's last text would miss the file.
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// SDL's ALSA driver with an ALSA set-up that names no device, as on a machine without a sound
// card: the device cannot open, and the library prints none of its own lines about it.
TEST(SdlMixerBackendOpen, AFailedAlsaDeviceLeavesOnlyTheReason) {
    const ::TempFolder folder;
    const std::string config = folder.file("asound.conf");
    std::ofstream(config) << "# no devices\n";
    // Copied into a string because the setenv below may invalidate the pointer that getenv
    // returned.
    const std::string previousDriver =
        std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
    ::setenv("SDL_AUDIODRIVER", "alsa", 1);
    ::setenv("ALSA_CONFIG_PATH", config.c_str(), 1);

    std::string why;
    std::unique_ptr<SdlMixerBackend> backend;
    // The backend is opened inside the capture, while both variables are set; they are put back
    // afterwards so that other tests keep their driver.
    const std::string printed =
        standardErrorOf(folder.file("stderr.txt"), [&] { backend = SdlMixerBackend::open(&why); });

    ::unsetenv("ALSA_CONFIG_PATH");
    ::setenv("SDL_AUDIODRIVER", previousDriver.c_str(), 1);
    EXPECT_EQ(backend, nullptr);
    EXPECT_NE(why, "");
    EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
}

}  // namespace
}  // namespace engine
