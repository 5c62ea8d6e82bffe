// Running the replay tool on a script, for end-to-end tests.
#pragma once

#include <string>

struct ReplayResult {
    int exitCode = -1;
    std::string stderrText;
};

// Writes `script` to OUTPUT_DIR/<name>.replay and runs the replay tool on it
// with OUTPUT_DIR as the working directory (snapshots land there), with
// `options` (such as "--lang=en") before the script's path.
ReplayResult RunReplay(const std::string& name, const std::string& script,
                       const std::string& options = "");

// Full path of a file in the test output directory.
std::string OutputPath(const std::string& file);
