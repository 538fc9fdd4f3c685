// Exercise code tables of Tallybet.
#include "scorekeeper/core/codes.h"

#include <string_view>
#include <unordered_map>

namespace qb {

// Positions 1..109: codes of the earlier edition; 110..212: current codes the earlier list lacks.
const char* const KnownCodes[kKnownCodeCount + 1] = {
    "",
    "AEM", "AET", "AHM", "AHT", "BH", "BS", "BE", "BD", "BF", "BI", "C", "DEM",
    "DET", "DHM", "DHT", "ETE", "ETM", "ETH", "EUE", "EUM", "EUH", "EFE", "EFM", "EFH",
    "EAE", "EAM", "EAH", "FS", "FE", "FF", "FI", "GSE", "GSH", "GIE", "GIH", "GCE",
    "GCH", "GTE", "GTH", "HEV", "HEI", "HEC", "HHV", "HHI", "HHC", "HMV", "HMI", "HMC",
    "IEM", "IET", "IHM", "IHT", "JEV", "JEI", "JEC", "JHV", "JHI", "JHC", "JMV", "JMI",
    "JMC", "KIM", "KIT", "KRM", "KRT", "LI", "LR", "LM", "MEM", "MET", "MHM", "MHT",
    "NV", "NI", "NC", "OG", "ON", "OS", "PIM", "PIT", "PDM", "PDT", "PGM", "PGT",
    "QI", "QD", "QM", "RBM", "RBT", "RWM", "RWT", "RRM", "RRT", "SB", "SW", "SR",
    "SM", "T", "UP", "UO", "UC", "UE", "UD", "UM", "VI", "VM", "VC", "W",
    "X", "BC", "CEM", "CET", "CHM", "CHT", "DTE", "DTM", "DTH", "DUE", "DUM", "DUH",
    "DFE", "DFM", "DFH", "DAE", "DAM", "DAH", "ES", "EE", "EF", "EI", "FSE", "FSH",
    "FIE", "FIH", "FCE", "FCH", "FTE", "FTH", "GEV", "GEI", "GEC", "GHV", "GHI", "GHC",
    "GMV", "GMI", "GMC", "HEM", "HET", "HHM", "HHT", "HIM", "HIT", "HRM", "HRT", "IEV",
    "IEI", "IEC", "IHV", "IHI", "IHC", "IMV", "IMI", "IMC", "IDV", "IDI", "IDC", "IRV",
    "IRI", "IRC", "IBV", "IBI", "IBC", "JBM", "JBT", "JQM", "JQT", "KV", "KI", "KC",
    "KG", "KQ", "LIM", "LIT", "LDM", "LDT", "LGM", "LGT", "MI", "MD", "MM", "NBM",
    "NBT", "NWM", "NWT", "NRM", "NRT", "OB", "OW", "OR", "OM", "PP", "PO", "PC",
    "PG", "PD", "PV", "PI", "PM", "PB", "Q", "R",
};

// Entries are in code order and pair each code with the title Tallybet shows for it. The table
// stands apart from KnownCodes: some known codes, such as "C" (number 11) or "DEM" (number 12),
// have no entry here. For those, ExerciseTitle gives an empty title while CodeNumber still numbers
// them, so a code can be accepted in score files and still be listed without a title.
const CatalogueEntry KeeperCatalogue[kKeeperCatalogueSize] = {
    {"AEM", "Syllogistic Translations (Easier, Multiple choice)"},
    {"AET", "Syllogistic Translations (Easier, Type the answer)"},
    {"AHM", "Syllogistic Translations (Harder, Multiple choice)"},
    {"AHT", "Syllogistic Translations (Harder, Type the answer)"},
    {"BC", "Syllogistic Arguments (Circles)"},
    {"BD", "Syllogistic Arguments (Derive)"},
    {"BE", "Syllogistic Arguments (English)"},
    {"BF", "Syllogistic Arguments (Find conclusion)"},
    {"BH", "Syllogistic Arguments (How to star)"},
    {"BI", "Syllogistic Arguments (Idiomatic)"},
    {"BS", "Syllogistic Arguments (Symbolic)"},
    {"CEM", "Propositional Translations (Easier, Multiple choice)"},
    {"CET", "Propositional Translations (Easier, Type the answer)"},
    {"CHM", "Propositional Translations (Harder, Multiple choice)"},
    {"CHT", "Propositional Translations (Harder, Type the answer)"},
    {"DAE", "Propositional Truth Tables (Argument tables, Easier)"},
    {"DAH", "Propositional Truth Tables (Argument tables, Harder)"},
    {"DAM", "Propositional Truth Tables (Argument tables, Middle)"},
    {"DFE", "Propositional Truth Tables (Formula tables, Easier)"},
    {"DFH", "Propositional Truth Tables (Formula tables, Harder)"},
    {"DFM", "Propositional Truth Tables (Formula tables, Middle)"},
    {"DTE", "Propositional Truth Tables (Truth evaluations, Easier)"},
    {"DTH", "Propositional Truth Tables (Truth evaluations, Harder)"},
    {"DTM", "Propositional Truth Tables (Truth evaluations, Middle)"},
    {"DUE", "Propositional Truth Tables (Unknown evaluations, Easier)"},
    {"DUH", "Propositional Truth Tables (Unknown evaluations, Harder)"},
    {"DUM", "Propositional Truth Tables (Unknown evaluations, Middle)"},
    {"EE", "Propositional Arguments (English)"},
    {"EF", "Propositional Arguments (Find conclusion)"},
    {"EI", "Propositional Arguments (Idiomatic)"},
    {"ES", "Propositional Arguments (Symbolic)"},
    {"FCE", "Inference Rules (Combined s-i, Easier)"},
    {"FCH", "Inference Rules (Combined s-i, Harder)"},
    {"FIE", "Inference Rules (I-rules, Easier)"},
    {"FIH", "Inference Rules (I-rules, Harder)"},
    {"FSE", "Inference Rules (S-rules, Easier)"},
    {"FSH", "Inference Rules (S-rules, Harder)"},
    {"FTE", "Inference Rules (Threebar && s-i, Easier)"},
    {"FTH", "Inference Rules (Threebar && s-i, Harder)"},
    {"GEC", "Propositional Proofs (Easier, Combined v-i)"},
    {"GEI", "Propositional Proofs (Easier, Invalid)"},
    {"GEV", "Propositional Proofs (Easier, Valid)"},
    {"GHC", "Propositional Proofs (Harder, Combined v-i)"},
    {"GHI", "Propositional Proofs (Harder, Invalid)"},
    {"GHV", "Propositional Proofs (Harder, Valid)"},
    {"GMC", "Propositional Proofs (Mixed e-h, Combined v-i)"},
    {"GMI", "Propositional Proofs (Mixed e-h, Invalid)"},
    {"GMV", "Propositional Proofs (Mixed e-h, Valid)"},
    {"HEM", "Quantificational Translations (Easier, Multiple choice)"},
    {"HET", "Quantificational Translations (Easier, Type the answer)"},
    {"HHM", "Quantificational Translations (Harder, Multiple choice)"},
    {"HHT", "Quantificational Translations (Harder, Type the answer)"},
    {"HIM", "Quantificational Translations (Identity, Multiple choice)"},
    {"HIT", "Quantificational Translations (Identity, Type the answer)"},
    {"HRM", "Quantificational Translations (Relations, Multiple choice)"},
    {"HRT", "Quantificational Translations (Relations, Type the answer)"},
    {"IBC", "Quantificational Proofs (Both id-r, Combined v-i)"},
    {"IBI", "Quantificational Proofs (Both id-r, Invalid)"},
    {"IBV", "Quantificational Proofs (Both id-r, Valid)"},
    {"IDC", "Quantificational Proofs (Identity, Combined v-i)"},
    {"IDI", "Quantificational Proofs (Identity, Invalid)"},
    {"IDV", "Quantificational Proofs (Identity, Valid)"},
    {"IEC", "Quantificational Proofs (Easier, Combined v-i)"},
    {"IEI", "Quantificational Proofs (Easier, Invalid)"},
    {"IEV", "Quantificational Proofs (Easier, Valid)"},
    {"IHC", "Quantificational Proofs (Harder, Combined v-i)"},
    {"IHI", "Quantificational Proofs (Harder, Invalid)"},
    {"IHV", "Quantificational Proofs (Harder, Valid)"},
    {"IMC", "Quantificational Proofs (Mixed e-h, Combined v-i)"},
    {"IMI", "Quantificational Proofs (Mixed e-h, Invalid)"},
    {"IMV", "Quantificational Proofs (Mixed e-h, Valid)"},
    {"IRC", "Quantificational Proofs (Relations, Combined v-i)"},
    {"IRI", "Quantificational Proofs (Relations, Invalid)"},
    {"IRV", "Quantificational Proofs (Relations, Valid)"},
    {"JBM", "Modal Translations (Basic, Multiple choice)"},
    {"JBT", "Modal Translations (Basic, Type the answer)"},
    {"JQM", "Modal Translations (Quantified, Multiple choice)"},
    {"JQT", "Modal Translations (Quantified, Type the answer)"},
    {"KC", "Modal Proofs (Combined v-i)"},
    {"KG", "Modal Proofs (Galactic travel)"},
    {"KI", "Modal Proofs (Invalid)"},
    {"KQ", "Modal Proofs (Quantified)"},
    {"KV", "Modal Proofs (Valid)"},
    {"LDM", "Deontic Translations (Deontic, Multiple choice)"},
    {"LDT", "Deontic Translations (Deontic, Type the answer)"},
    {"LIM", "Deontic Translations (Imperative, Multiple choice)"},
    {"LIT", "Deontic Translations (Imperative, Type the answer)"},
    {"MD", "Deontic Proofs (Deontic)"},
    {"MI", "Deontic Proofs (Imperative)"},
    {"MM", "Deontic Proofs (Mixed)"},
    {"NBM", "Belief Translations (Believing, Multiple choice)"},
    {"NBT", "Belief Translations (Believing, Type the answer)"},
    {"NRM", "Belief Translations (Rationality, Multiple choice)"},
    {"NRT", "Belief Translations (Rationality, Type the answer)"},
    {"NWM", "Belief Translations (Willing, Multiple choice)"},
    {"NWT", "Belief Translations (Willing, Type the answer)"},
    {"OB", "Belief Proofs (Believing)"},
    {"OM", "Belief Proofs (Mixed)"},
    {"OR", "Belief Proofs (Rationality)"},
    {"OW", "Belief Proofs (Willing)"},
    {"PB", "Probability (Both i-m)"},
    {"PC", "Probability (Complex)"},
    {"PD", "Probability (Decide)"},
    {"PG", "Probability (Gamble)"},
    {"PI", "Probability (Induction)"},
    {"PM", "Probability (Mill)"},
    {"PO", "Probability (Odds)"},
    {"PP", "Probability (Percent)"},
    {"PV", "Probability (Varied p-d)"},
    {"Q", "Definitions"},
    {"R", "Informal Fallacies"},
};

// Looks the code up in a hash index built on the first call. The static local's initialiser runs
// once, and C++ makes that initialisation thread-safe. It maps each of KnownCodes[1..212] to its
// position. Matching is exact and case-sensitive: "AEM" gives 1, "X" 109 and "BC" 110, while "aem"
// or "AEM " give 0.
int CodeNumber(const std::string& code) {
  // The keys are string_views into the table's string literals, which live for the whole program,
  // so no key ever points at freed text.
  static const std::unordered_map<std::string_view, int> index = [] {
    std::unordered_map<std::string_view, int> m;
    // emplace leaves an existing key alone, so if a code were listed twice the lower number would
    // win. Position 0 is skipped, as it holds no code.
    for (int k = 1; k <= kKnownCodeCount; ++k) m.emplace(KnownCodes[k], k);
    // The lambda is called at once by the trailing "()", so index holds the map it returns rather
    // than the lambda.
    return m;
  }();
  // find takes a string_view, so the std::string converts to a view that serves only this lookup;
  // the code's characters are not copied.
  auto it = index.find(code);
  // 0 can mean "unknown" because code numbers start at 1. Callers test for zero before indexing
  // arrays of kKnownCodeCount + 1 entries, such as ReadScoreFile's maxima.
  return it == index.end() ? 0 : it->second;
}

// Scans all catalogue entries in order, comparing the code with each entry's C string through
// std::string's operator==, and the first match wins. The title comes back exactly as stored,
// doubled "&" included: "FTE" gives "Inference Rules (Threebar && s-i, Easier)".
std::string ExerciseTitle(const std::string& code) {
  // The comparison is case-sensitive like CodeNumber, so "fte" finds no entry.
  for (const auto& entry : KeeperCatalogue)
    if (code == entry.Code) return entry.Title;
  // Codes that no entry holds end here with an empty title, including known codes such as "C". An
  // empty result therefore does not mean that CodeNumber rejects the code.
  return "";
}

}  // namespace qb
