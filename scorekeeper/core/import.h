// Importing students' score files: reading one in the four modes, recording it (or a folder,
// or every score file of a drive) into the collection, and the faked-scores message.
#pragma once
#include <string>

namespace qb {

enum ReadMode { kListMode = 0, kRecordMode = 1, kOneStudentMode = 2, kReportMode = 3 };
// Read a score file; returns the 212 per-code maxima (index 1..212, '0'..'9').
std::string ReadScoreFile(const std::string& path, int mode);
// Record one score file into the collection (the Record command for a folder, 304 for each
// file of a drive search). Returns false when the file is missing.
bool RecordScoreFile(const std::string& scoreFile);
// Record a folder or a whole drive (StudentSource); InfoLine gets the outcome.
void RecordSourceFiles();
// The faked-scores message for FakedLines (empty when there are none).
std::string FakedScoresMessage();
// A student score file rather than a collection (the name ends in ".QB", any case).
bool IsScoreFilePath(const std::string& path);

}  // namespace qb
