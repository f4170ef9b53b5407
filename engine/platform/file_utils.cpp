/*
 * Keeps the writable and asset folders and does the file work on POSIX calls and streams. Both
 * folders sit in one mutex-guarded object; setters store them with a trailing slash, so that paths
 * can be built by plain joining. Failures come back as false or an empty optional, and those of
 * writing and folder creation are also logged.
 */
#include "engine/platform/file_utils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>

#include "engine/platform/log.h"

namespace engine {
namespace {

struct Folders {
    std::mutex mutex;
    std::string writable;
    std::string assets;
};

// Built on the first call, so it is ready even for code that runs during static initialisation.
Folders& folders() {
    static Folders instance;
    return instance;
}

// An empty folder stays empty instead of becoming "/", the file system's root; writablePath
// depends on this to recognise an unset folder.
std::string withTrailingSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') {
        folder.push_back('/');
    }
    return folder;
}

// write may take only part of the data, so the loop goes on from where it stopped. A call
// interrupted by a signal is simply repeated.
bool writeAll(int fd, const std::string& contents) {
    size_t written = 0;
    while (written < contents.size()) {
        ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

std::string FileUtils::writablePath() {
    std::string folder;
    {
        // The lock covers just the copy, so other threads do not wait while makeFolders works on
        // the disk.
        std::lock_guard<std::mutex> lock(folders().mutex);
        folder = folders().writable;
    }
    if (folder.empty()) {
        return "./";
    }
    makeFolders(folder);
    return folder;
}

void FileUtils::setWritablePath(const std::string& folder) {
    std::lock_guard<std::mutex> lock(folders().mutex);
    folders().writable = withTrailingSlash(folder);
}

std::string FileUtils::assetRoot() {
    std::lock_guard<std::mutex> lock(folders().mutex);
    return folders().assets;
}

void FileUtils::setAssetRoot(const std::string& folder) {
    std::lock_guard<std::mutex> lock(folders().mutex);
    folders().assets = withTrailingSlash(folder);
}

std::string FileUtils::fullPathForAsset(const std::string& relativePath) {
    if (!relativePath.empty() && relativePath.front() == '/') {
        return relativePath;
    }
    // With no asset root set, the path stays relative to the current directory.
    return assetRoot() + relativePath;
}

bool FileUtils::fileExists(const std::string& path) {
    struct stat info {};
    // A folder or a device gives false, since only regular files count.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<std::string> FileUtils::readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream contents;
    contents << in.rdbuf();
    // Only a read error fails here; an empty file gives an empty string, not nullopt.
    if (in.bad()) {
        return std::nullopt;
    }
    return contents.str();
}

bool FileUtils::writeFileAtomically(const std::string& path, const std::string& contents) {
    std::string temporary = path + ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        ENGINE_LOGE("files", "cannot write %s: %s", temporary.c_str(), std::strerror(errno));
        return false;
    }
    // The data must reach the disk before the rename below, or a crash could leave the new name on
    // incomplete contents. fsync is skipped when writing has already failed.
    bool ok = writeAll(fd, contents) && ::fsync(fd) == 0;
    int savedErrno = errno;
    // close stands first in the condition so that the descriptor is released even after a failed
    // write.
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        ENGINE_LOGE("files", "cannot write %s: %s", temporary.c_str(), std::strerror(savedErrno));
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        ENGINE_LOGE("files", "cannot replace %s: %s", path.c_str(), std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool FileUtils::makeFolders(const std::string& folder) {
    if (folder.empty()) {
        return false;
    }
    std::string partial;
    std::stringstream parts(folder);
    std::string part;
    if (folder.front() == '/') {
        partial = "/";
    }
    // Creates one level at a time: "/a//b/" makes "/a/" and then "/a/b/", the empty parts being
    // skipped.
    while (std::getline(parts, part, '/')) {
        if (part.empty()) {
            continue;
        }
        partial += part + "/";
        if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) {
            ENGINE_LOGE("files", "cannot create folder %s: %s", partial.c_str(),
                        std::strerror(errno));
            return false;
        }
    }
    // EEXIST above does not prove that a folder is there, so the full path is checked once more.
    struct stat info {};
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace engine
