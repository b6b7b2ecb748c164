/*
 * Replaces a file by way of a temporary one in the same folder. Each step leaves its reason in
 * errno, which fail turns into the error text, so clean-up calls have to save and restore it.
 */
#include "platform/services/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Creates the path one level at a time: for "/a/b" it tries "/a", then "/a/b".
bool MakeFolders(const fs::path& dir) {
    fs::path built;
    for (const auto& part : dir) {
        built /= part;
        if (part.empty() || part == "/") continue;
        if (::mkdir(built.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    struct stat st {};
    // mkdir also reports EEXIST for a plain file, so the finished path is checked to be a folder.
    if (::stat(dir.c_str(), &st) != 0) return false;
    if (!S_ISDIR(st.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}

// write may take fewer bytes than asked: if 4 of 10 go out, the next round sends the other 6.
bool WriteAll(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool WriteFileDurably(const std::string& path, const std::string& data, std::string& error) {
    const fs::path target(path);
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string tmp = path + ".tmp";
    auto fail = [&](const char* what, const std::string& file) {
        error = "could not " + std::string(what) + " " + file + ": " + std::strerror(errno);
        return false;
    };
    if (!MakeFolders(dir)) return fail("create the folder", dir.string());
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return fail("create", tmp);
    // close and unlink must not replace the reason.
    auto drop = [&](const char* what) {
        const int err = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        errno = err;
        return fail(what, tmp);
    };
    if (!WriteAll(fd, data)) return drop("write");
    // The data must be on the disk before the rename, or a power cut could leave the new name on
    // incomplete content.
    if (::fsync(fd) != 0) return drop("fsync");
    ::close(fd);
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        errno = err;
        return fail("rename", tmp);
    }
    // This makes the rename itself durable. A failure here is not reported, since the new file is
    // already in place.
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}
