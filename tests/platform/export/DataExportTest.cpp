// Numbered files beside the printer's pages, and the data and screen files
// the window's keys write there.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/export/DataExport.h"
#include "platform/printerport/NumberedFiles.h"
#include "platform/Platform.h"
#include "platform/picture/PngWriter.h"
#include "support/HeadlessPlatform.h"
#include "texts/Language.h"

namespace {

namespace fs = std::filesystem;

// Exercises the export functions against a fresh temporary directory for each test, selected
// through the RESONANZ_PRINTER environment variable, and judges them by the path they return, the
// bytes on disk and the text on stderr. Measured data comes from a callback the test registers,
// the picture from the screen attached to the headless device. Environment, current directory and
// running device are shared by the whole process, so a test that changes one puts it back. Files
// are read and written in binary, which keeps CR LF comparable byte for byte.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary that closes at the end of the statement, so the text is on disk when
// the function returns. An existing file is replaced.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class DataExport : public HeadlessPlatform {
protected:
    void SetUp() override {
        HeadlessPlatform::SetUp();
        // mkdtemp writes the chosen name over the X characters, so the pattern has to be a
        // writable array and not a pointer to a literal.
        char pattern[] = "/tmp/resonanz-export-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        // The environment outlives the test, so the setting is removed here or the next test would
        // inherit it.
        unsetenv("RESONANZ_PRINTER");
        std::error_code ignored;
        // The error_code overload reports through its argument, so a failed removal does not throw
        // out of TearDown.
        fs::remove_all(dir, ignored);
        HeadlessPlatform::TearDown();
    }
    fs::path dir;
};

TEST_F(DataExport, OutputDirectoryFollowsThePrinterSetting) {
    WriteFile(dir / "printer.bin", "");
    const struct {
        const char* setting;  // nullptr: unset
        std::string directory;
    } kCases[] = {
        {nullptr, ""},
        {"", ""},
        {dir.c_str(), dir.string()},                       // the virtual printer's directory
        {(dir / "printer.bin").c_str(), ""},               // raw bytes into a file
        {"/dev/null", ""},                                 // a printer device
        {(dir / "missing").c_str(), ""},                   // a file yet to be made
    };
    for (const auto& c : kCases) {
        if (c.setting == nullptr) {
            // setenv needs a string, so the unset case goes through unsetenv; that keeps it
            // distinct from the empty setting in the next row.
            unsetenv("RESONANZ_PRINTER");
        } else {
            setenv("RESONANZ_PRINTER", c.setting, 1);
        }
        EXPECT_EQ(OutputDirectory(), c.directory) << (c.setting ? c.setting : "(unset)");
    }
}

TEST_F(DataExport, FirstFreeNumberAndNoFileOverwritten) {
    WriteFile(dir / "messdaten-001.csv", "old one");
    WriteFile(dir / "messdaten-003.csv", "old three");
    // The same number under another stem does not count as taken: messdaten-002 is still handed
    // out first.
    WriteFile(dir / "bildschirm-002.png", "other stem");
    // With 001 and 003 present, the first call fills the gap at 002, the second steps over 003 to
    // 004, and the third takes 005 because 002 and 004 now exist too.
    const char* expected[] = {"messdaten-002.csv", "messdaten-004.csv", "messdaten-005.csv"};
    for (const char* name : expected) {
        std::string path;
        std::FILE* file = CreateNumberedFile(dir.string(), "messdaten", "csv", path);
        ASSERT_NE(file, nullptr) << name;
        std::fclose(file);
        EXPECT_EQ(path, (dir / name).string());
    }
    EXPECT_EQ(ReadAll(dir / "messdaten-001.csv"), "old one");
    EXPECT_EQ(ReadAll(dir / "messdaten-003.csv"), "old three");

    // A marker value shows that a failed call leaves the path argument alone.
    std::string path = "unchanged";
    EXPECT_EQ(CreateNumberedFile((dir / "no-such-dir").string(), "messdaten", "csv", path),
              nullptr);
    EXPECT_EQ(path, "unchanged");
}

TEST_F(DataExport, SavesTheTextTheProgramHandedDown) {
    setenv("RESONANZ_PRINTER", dir.c_str(), 1);
    EXPECT_EQ(MeasuredDataText(), "") << "nothing handed down yet";
    int built = 0;
    // The counter makes each text different, so the 1 and 2 found in the files prove that every
    // save asks the source once and afresh.
    SetMeasuredDataSource([&] { return "t;x\r\n" + std::to_string(++built) + "\r\n"; });
    EXPECT_EQ(SaveMeasuredData(), (dir / "messdaten-001.csv").string());
    EXPECT_EQ(SaveMeasuredData(), (dir / "messdaten-002.csv").string());
    EXPECT_EQ(ReadAll(dir / "messdaten-001.csv"), "t;x\r\n1\r\n") << "built at the key press";
    EXPECT_EQ(ReadAll(dir / "messdaten-002.csv"), "t;x\r\n2\r\n");

    // A directory that takes no file: nothing written, nothing left behind.
    setenv("RESONANZ_PRINTER", (dir / "gone").c_str(), 1);
    fs::create_directory(dir / "gone");
    // Read and enter but not write: creating a file fails, while is_empty can still list the
    // directory.
    chmod((dir / "gone").c_str(), 0500);
    if (access((dir / "gone").c_str(), W_OK) != 0) {  // root may write anyway
        EXPECT_EQ(SaveMeasuredData(), "");
        EXPECT_TRUE(fs::is_empty(dir / "gone"));
    }
    // Write permission comes back so that TearDown can delete whatever a failed check may have
    // left inside.
    chmod((dir / "gone").c_str(), 0700);
}

// The printer's directory removed while the program runs: the keys fail and
// say so, they do not save into the current directory instead.
TEST_F(DataExport, ARemovedDirectoryIsAFailureNotTheCurrentDirectory) {
    const fs::path printer = dir / "printer";
    fs::create_directory(printer);
    fs::create_directory(dir / "cwd");
    setenv("RESONANZ_PRINTER", printer.c_str(), 1);
    // Has to run before the removal, since a path that does not exist yet counts as a file to be
    // made and gives no directory.
    EXPECT_EQ(OutputDirectory(), printer.string()) << "judged at start-up";
    SetMeasuredDataSource([] { return std::string("t;x\r\n"); });
    fs::remove(printer);

    // The empty cwd directory would reveal a stray file. The old current directory is restored
    // before the checks and before TearDown deletes the temporary tree.
    const fs::path before = fs::current_path();
    fs::current_path(dir / "cwd");
    testing::internal::CaptureStderr();
    const std::string data = SaveMeasuredData();
    const std::string screen = SaveScreenPicture();
    const std::string notices = testing::internal::GetCapturedStderr();
    fs::current_path(before);

    EXPECT_EQ(data, "");
    EXPECT_EQ(screen, "");
    EXPECT_TRUE(fs::is_empty(dir / "cwd"));
    EXPECT_FALSE(fs::exists(printer));
    EXPECT_EQ(notices, "Messdaten nicht gespeichert: " + printer.string() + " nimmt keine Datei an\n"
                       "Bildschirm nicht gespeichert: " + printer.string() + " nimmt keine Datei an\n");
}

// The title and stderr name the file by its path; the full-screen notice,
// where room is short, by its name.
TEST_F(DataExport, TheBriefNoticeNamesTheFileNotItsPath) {
    struct Recorder : HeadlessDevice {
        void Notify(const std::string& text, const std::string& brief) override {
            texts.push_back(text);
            briefs.push_back(brief);
        }
        std::vector<std::string> texts, briefs;
    } recorder;
    // The fixture has already started the platform on its own device, so that one is stopped
    // before the recorder takes its place.
    StopPlatform();
    StartPlatform(recorder);
    SetVideoMode(kModeVga);
    setenv("RESONANZ_PRINTER", dir.c_str(), 1);
    SetMeasuredDataSource([] { return std::string("t;x\r\n"); });
    testing::internal::CaptureStderr();
    const std::string saved = SaveMeasuredData();
    const std::string shown = testing::internal::GetCapturedStderr();
    // The recorder is a local object, so the platform returns to the fixture's device before it
    // goes out of scope, and ahead of the ASSERT, which could leave the test early.
    StopPlatform();
    StartPlatform(device);
    ASSERT_EQ(saved, (dir / "messdaten-001.csv").string());
    EXPECT_EQ(shown, "Messdaten gespeichert: " + saved + "\n");
    // Comparing whole vectors also checks that Notify was called exactly once.
    EXPECT_EQ(recorder.texts, std::vector<std::string>{"Messdaten gespeichert: " + saved});
    EXPECT_EQ(recorder.briefs, std::vector<std::string>{"Messdaten gespeichert: messdaten-001.csv"});
}

TEST_F(DataExport, ScreenPictureIsTheSnapshot) {
    setenv("RESONANZ_PRINTER", dir.c_str(), 1);
    SetColours(14, 1);
    FillBox(10, 10, 200, 100);
    DrawText(20, 60, "Resonanz");
    const std::string saved = SaveScreenPicture();
    EXPECT_EQ(saved, (dir / "bildschirm-001.png").string());
    ASSERT_NE(device.AttachedScreen(), nullptr);
    // Writes a reference picture from the same screen, under a name outside the numbered series,
    // to compare byte for byte.
    ASSERT_TRUE(WriteScreenPng((dir / "snapshot.png").string(), *device.AttachedScreen()));
    EXPECT_EQ(ReadAll(saved), ReadAll(dir / "snapshot.png"));
    // ReadAll gives an empty string for a file it cannot open, so two unreadable files would
    // compare equal; the size check rules that out.
    EXPECT_GT(ReadAll(saved).size(), 100u);
}

// The files are named in the language of the screens; each language counts
// its own names from 001.
TEST_F(DataExport, FileNamesFollowTheLanguage) {
    setenv("RESONANZ_PRINTER", dir.c_str(), 1);
    SetMeasuredDataSource([] { return std::string("t,x\r\n"); });
    EXPECT_EQ(SaveMeasuredData(), (dir / "messdaten-001.csv").string());
    SetLanguage(Language::English);
    EXPECT_EQ(SaveMeasuredData(), (dir / "data-001.csv").string());
    EXPECT_EQ(SaveScreenPicture(), (dir / "screen-001.png").string());
    EXPECT_EQ(SaveScreenPicture(), (dir / "screen-002.png").string());
    SetLanguage(Language::German);
    // Two English pictures exist by now, yet the German name still starts at 001.
    EXPECT_EQ(SaveScreenPicture(), (dir / "bildschirm-001.png").string());
}

}  // namespace
