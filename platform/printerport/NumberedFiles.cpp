// Numbered files beside the printer's pages. A file is claimed with
// O_EXCL, so two programs writing into the same directory never share a
// number and an existing file is never overwritten.
#include "platform/printerport/NumberedFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/core/PlatformInternal.h"

namespace {
constexpr int kMaxNumber = 99999;
}  // namespace

std::string OutputDirectory() {
    const char* setting = std::getenv("RESONANZ_PRINTER");
    if (setting == nullptr || *setting == '\0') return "";
    struct stat info {};
    if (::stat(setting, &info) == 0 && S_ISDIR(info.st_mode)) return setting;
    return "";
}

std::FILE* CreateNumberedFile(const std::string& directory, const std::string& stem,
                              const std::string& extension, std::string& path) {
    for (int number = 1; number <= kMaxNumber; ++number) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%03d", number);
        const std::string name = stem + "-" + digits + "." + extension;
        std::string candidate = directory.empty() ? name : directory + "/" + name;
        const int fd =
            ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0644);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return nullptr;
        }
        std::FILE* file = ::fdopen(fd, "wb");
        if (file == nullptr) {
            ::close(fd);
            ::unlink(candidate.c_str());
            return nullptr;
        }
        path = std::move(candidate);
        return file;
    }
    return nullptr;
}

void AnnounceFile(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    PlatformDevice().Notify(text);
}
