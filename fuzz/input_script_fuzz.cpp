// A scripted-input file for the launcher, as anyone may write one.
#include "engine/input/input_script.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::InputScript script;
    if (!script.parse(fuzz::text(data, size))) {
        if (script.errorLine() < 1 || !script.events().empty()) {
            __builtin_trap();
        }
        return 0;
    }
    std::int64_t previous = 0;
    for (const engine::ScriptEvent& event : script.events()) {
        if (event.frame < previous || event.frame > engine::InputScript::kMaxFrame) {
            __builtin_trap();
        }
        previous = event.frame;
    }
    // What the launcher runs to when no --frames is given.
    const std::int64_t frames = script.lastFrame() + 1;
    return frames < 0 ? 1 : 0;
}
