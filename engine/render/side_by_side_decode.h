#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

// Decodes picture files side by side on worker threads (the calling thread decodes too, and
// alone if no thread can start) and hands each picture over on the calling thread as soon as
// it is decoded: `handOver(index, texture, error)`, with a null texture and the reason (empty
// when already logged) for a file that cannot be read. Every file is handed over once before
// this returns.
//
// `inWaves`, for pictures that the hand-over passes to a renderer (which keeps a copy of its
// own): the largest first, in waves of at most the largest (see DecodeSchedule), so that the
// decoded pixels and the renderer's copies overlap by at most one large picture.
using HandOver =
    std::function<void(size_t index, std::unique_ptr<Texture> texture, const std::string& error)>;
void decodeSideBySide(const std::vector<std::string>& fullPaths, bool inWaves,
                      const HandOver& handOver);

}  // namespace engine
