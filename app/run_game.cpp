#include "app/run_game.h"

#include "app/jvm_host.h"

#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"

namespace vorlenk {

int runGame(const LauncherOptions& options) {
    engine::FileUtils::setWritablePath(options.dataDir);
    engine::FileUtils::setAssetRoot(options.assetsDir);
    if (!engine::FileUtils::makeFolders(options.dataDir)) {
        ENGINE_LOGE("launcher", "cannot use the data folder %s", options.dataDir.c_str());
        return 1;
    }
    ENGINE_LOGI("launcher", "data folder %s", engine::FileUtils::writablePath().c_str());
    startJavaPart(options);
    return 0;
}

}  // namespace vorlenk
