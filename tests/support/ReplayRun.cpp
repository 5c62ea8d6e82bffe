/*
 * Runs the replay tool through the shell as a child process and collects its exit code and error
 * output. Script and error text go through files named after the run, so a second run with the
 * same name overwrites the first one's.
 */
#include "support/ReplayRun.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

std::string OutputPath(const std::string& file) {
    return std::string(RESONANZ_TEST_OUTPUT_DIR) + "/" + file;
}

ReplayResult RunReplay(const std::string& name, const std::string& script) {
    return RunReplay(name, script, {});
}

ReplayResult RunReplay(const std::string& name, const std::string& script,
                       const std::vector<std::string>& settings) {
    const std::string scriptPath = OutputPath(name + ".replay");
    const std::string errPath = OutputPath(name + ".stderr");
    {
        // The block closes the stream, so the script is fully on disk before the tool opens it.
        std::ofstream out(scriptPath);
        out << script;
    }
    std::string words;
    for (const std::string& setting : settings) words += "'" + setting + "' ";
    // The paths are the test's own, built from fixed names.
    const std::string command = "cd '" + std::string(RESONANZ_TEST_OUTPUT_DIR) + "' && '" +
                                RESONANZ_REPLAY_TOOL + "' " + words + "'" + scriptPath + "' 2>'" +
                                errPath + "'";
    ReplayResult result;
    // Waits for the command to finish, so the error file is complete when it is read below.
    const int status = std::system(command.c_str());
    // If no shell could be started or it did not exit normally, the exit code stays -1.
    if (status != -1 && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    std::ifstream err(errPath);
    std::stringstream text;
    text << err.rdbuf();
    result.stderrText = text.str();
    return result;
}
