#include "engine/audio/quiet_alsa.h"

#include <dlfcn.h>

namespace engine {
namespace {

// The name SDL loads the library by, so that this is the same copy as SDL's.
constexpr const char* kAlsaLibrary = "libasound.so.2";

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

QuietAlsaErrors::QuietAlsaErrors() {
    library_ = dlopen(kAlsaLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library_) {
        return;  // no ALSA on this machine: nothing that could print
    }
    setHandler_ = reinterpret_cast<SetHandler>(dlsym(library_, "snd_lib_error_set_handler"));
    if (setHandler_) {
        setHandler_(&ignoreAlsaError);
    }
}

QuietAlsaErrors::~QuietAlsaErrors() {
    if (setHandler_) {
        setHandler_(nullptr);  // the library's own reporting again
    }
    if (library_) {
        dlclose(library_);
    }
}

}  // namespace engine
