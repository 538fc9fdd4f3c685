// Exercise codes Tallybet knows: KnownCodes (the 212 codes accepted in score files, in the order
// that collection files store positions in) and Tallybet's copy of the exercise catalogue.
#pragma once
#include <string>

namespace qb {

constexpr int kKnownCodeCount = 212;
constexpr int kOldEditionCodes = 109;
// KnownCodes[0] is unused; code number k (1..212) is KnownCodes[k].
extern const char* const KnownCodes[kKnownCodeCount + 1];

// Code number of an exercise code (exact match), 0 when unknown.
int CodeNumber(const std::string& code);

// Tallybet's catalogue: 111 codes with titles ("&" doubled for list controls).
constexpr int kKeeperCatalogueSize = 111;
struct CatalogueEntry { const char* Code; const char* Title; };
extern const CatalogueEntry KeeperCatalogue[kKeeperCatalogueSize];

// Title of a catalogue code, empty when the code is not in the catalogue.
std::string ExerciseTitle(const std::string& code);

}  // namespace qb
