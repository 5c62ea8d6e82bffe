// The data export and the screen picture, written as numbered files.
#include "platform/export/DataExport.h"

#include <cstdio>
#include <functional>

#include "platform/printerport/NumberedFiles.h"
#include "platform/core/PlatformInternal.h"
#include "platform/picture/PngWriter.h"
#include "texts/Texts.h"

namespace {

// Claims the next numbered file and lets `write` fill it; a file that could
// not be written completely is removed again.
std::string SaveNumbered(const std::string& stem, const std::string& extension,
                         const std::string& what, const std::function<bool(std::FILE*)>& write) {
    const std::string directory = OutputDirectory();
    std::string path;
    std::FILE* file = CreateNumberedFile(directory, stem, extension, path);
    if (file == nullptr) {
        AnnounceFile(what + TextString(TextId::NoticeNotSaved), directory.empty() ? "." : directory,
                     TextString(TextId::NoticeTakesNoFile));
        return "";
    }
    if (!WriteAndClose(file, write)) {
        std::remove(path.c_str());
        AnnounceFile(what + TextString(TextId::NoticeNotSaved), path);
        return "";
    }
    AnnounceFile(what + TextString(TextId::NoticeSaved), path);
    return path;
}

}  // namespace

std::string SaveMeasuredData() {
    return SaveNumbered(TextString(TextId::DataFileStem), "csv", TextString(TextId::SavedData),
                        [](std::FILE* file) {
                            const std::string text = MeasuredDataText();
                            return std::fwrite(text.data(), 1, text.size(), file) == text.size();
                        });
}

std::string SaveScreenPicture() {
    return SaveNumbered(TextString(TextId::ScreenFileStem), "png", TextString(TextId::SavedScreen),
                        [](std::FILE* file) { return WriteScreenPngTo(file, PlatformScreen()); });
}
