/*
 * Binds the shared CSV reader and number check to the comma-separated, point-decimal dialect.
 */
#include "support/EnglishCsv.h"

bool ReadEnglishCsv(const std::string& path, GermanCsv& csv) {
    return ReadCsv(path, kEnglishCsvDialect, csv);
}

std::optional<double> EnglishNumber(const std::string& field) {
    return CsvNumber(field, kEnglishCsvDialect);
}
