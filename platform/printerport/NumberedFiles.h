// Files the program writes beside the virtual printer's pages: in the
// directory RESONANZ_PRINTER names if it names one, in the current directory
// otherwise, each under the first free number (hardcopy-001.png, ...).
#pragma once

#include <cstdio>
#include <string>

// The directory RESONANZ_PRINTER names, or "" (the current directory) when it
// is unset or names a printer device or a file. Judged when first asked for
// a setting: a directory removed later is still the answer (and a save into
// it fails), never the current directory.
std::string OutputDirectory();

// Creates <directory>/<stem>-NNN.<extension> with the first number from 001
// on whose file does not exist yet; an existing file is never opened. Returns
// the open file and its path, or nullptr when no file could be created.
std::FILE* CreateNumberedFile(const std::string& directory, const std::string& stem,
                              const std::string& extension, std::string& path);

// Says what was saved or could not be saved, `lead` + `path` + `tail`: on
// stderr, and for a few seconds in the window's title; over the full-screen
// picture with the file's name for its path.
void AnnounceFile(const std::string& lead, const std::string& path, const std::string& tail = "");
