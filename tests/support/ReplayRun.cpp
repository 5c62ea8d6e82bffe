/*
 * Runs the replay tool as a child process through the shell and collects its result. RunReplay
 * writes the script to a file, waits for the command to end and reads the error stream back from a
 * second file. Both files carry the run's name, so a later run under the same name overwrites
 * them.
 */
#include "support/ReplayRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

std::string OutputPath(const std::string& file) {
    return std::string(RESONANZ_TEST_OUTPUT_DIR) + "/" + file;
}

std::string ProcessOwnName(const std::string& prefix, const std::string& name) {
    static const std::string process = std::to_string(getpid());
    return prefix + "_" + process + "_" + name;
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

ReplayResult RunReplay(const std::string& name, const std::string& script) {
    return RunReplay(name, script, {});
}

ReplayResult RunReplay(const std::string& name, const std::string& script,
                       const std::vector<std::string>& settings) {
    const std::string scriptPath = OutputPath(name + ".replay");
    const std::string errPath = OutputPath(name + ".stderr");
    {
        // The inner block closes the stream, so the whole script is written out before the tool
        // opens it.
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
    const int status = std::system(command.c_str());
    // Unless the shell itself exits normally, exitCode keeps its default -1; a tool the shell
    // cannot find gives 127.
    if (status != -1 && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    result.stderrText = ReadText(errPath);
    return result;
}
