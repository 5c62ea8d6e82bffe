// Running the replay tool on a script, for end-to-end tests.
#pragma once

#include <string>
#include <vector>

struct ReplayResult {
    int exitCode = -1;
    std::string stderrText;
};

// Writes `script` to OUTPUT_DIR/<name>.replay and runs the replay tool on it
// with OUTPUT_DIR as the working directory (snapshots land there).
ReplayResult RunReplay(const std::string& name, const std::string& script);
// The same with settings on the command line before the script (each word
// single-quoted for the shell; none may hold a quote).
ReplayResult RunReplay(const std::string& name, const std::string& script,
                       const std::vector<std::string>& settings);

// Full path of a file in the test output directory.
std::string OutputPath(const std::string& file);

// `prefix`_<this process's id>_`name`. ctest runs every test of a suite as a
// process of its own, several at once: tests that share files between their
// runs (a suite's set-up, a table of cases) keep them under names of their own.
std::string ProcessOwnName(const std::string& prefix, const std::string& name);

// The whole file, byte for byte; empty when there is none.
std::string ReadText(const std::string& path);
