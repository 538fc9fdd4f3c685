// Export of the listed scores for a grade book.
#pragma once
#include <string>

namespace qb {

// CSV of the listed students (rows) and exercises (columns): the level or empty.
std::string BuildCsv();

}  // namespace qb
