/*
 * Every backend call goes through note() into one list, which count() searches. Arguments that an
 * operation lacks keep their defaults, so whole records can be compared with ==.
 */
#include "engine/audio/recording_backend.h"

namespace engine {

void RecordingAudioBackend::note(AudioOp op, const std::string& file, bool loop, float volume) {
    calls_.push_back(AudioCall{op, file, loop, volume});
}

int RecordingAudioBackend::count(AudioOp op, const std::string& file) const {
    int n = 0;
    for (const AudioCall& call : calls_) {
        // An empty name matches every file. After playing "a" twice and "b" once, the PlayEffect
        // count is 3, and 2 for "a".
        if (call.op == op && (file.empty() || call.file == file)) {
            ++n;
        }
    }
    return n;
}

void RecordingAudioBackend::preloadMusic(const SoundFile& file) {
    // Notes the game's name and not the full path, so a record does not depend on where the assets
    // lie.
    note(AudioOp::PreloadMusic, file.name);
}

void RecordingAudioBackend::playMusic(const SoundFile& file, bool loop, float volume) {
    note(AudioOp::PlayMusic, file.name, loop, volume);
}

void RecordingAudioBackend::pauseMusic() {
    note(AudioOp::PauseMusic);
}

void RecordingAudioBackend::resumeMusic() {
    note(AudioOp::ResumeMusic);
}

void RecordingAudioBackend::setMusicVolume(float volume) {
    note(AudioOp::SetMusicVolume, {}, false, volume);
}

void RecordingAudioBackend::preloadEffect(const SoundFile& file) {
    note(AudioOp::PreloadEffect, file.name);
}

void RecordingAudioBackend::playEffect(const SoundFile& file, float volume) {
    note(AudioOp::PlayEffect, file.name, false, volume);
}

void RecordingAudioBackend::stopAllEffects() {
    note(AudioOp::StopAllEffects);
}

void RecordingAudioBackend::setEffectsVolume(float volume) {
    note(AudioOp::SetEffectsVolume, {}, false, volume);
}

void RecordingAudioBackend::end() {
    // Only adds a record; the earlier ones stay readable after the teardown.
    note(AudioOp::End);
}

}  // namespace engine
