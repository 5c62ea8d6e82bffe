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

// The setting is judged once: a directory that was there when the program
// first asked and has been removed since stays the place to write, so that
// saving into it fails and says so, instead of writing into the current
// directory behind the user's back.
std::string OutputDirectory() {
    PlatformState::OutputFolder& folder = gPlatform.outputFolder;
    const char* setting = std::getenv("RESONANZ_PRINTER");
    const std::string value = setting == nullptr ? "" : setting;
    if (folder.judged && value == folder.setting) return folder.directory;
    struct stat info {};
    const bool directory = !value.empty() && ::stat(value.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    folder.judged = true;
    folder.setting = value;
    folder.directory = directory ? value : "";
    return folder.directory;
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

void AnnounceFile(const std::string& lead, const std::string& path, const std::string& tail) {
    const std::string text = lead + path + tail;
    std::fprintf(stderr, "%s\n", text.c_str());
    const size_t slash = path.find_last_of('/');
    const std::string name =
        slash == std::string::npos || slash + 1 == path.size() ? path : path.substr(slash + 1);
    PlatformDevice().Notify(text, lead + name + tail);
    Describe(text);
}
