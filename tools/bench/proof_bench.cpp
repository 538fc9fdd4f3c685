// Proof engine benchmarks: one step request on the longest proofs (a page nearly full), and
// proving a corpus of arguments end to end with the driver.
#include <benchmark/benchmark.h>

#include <fstream>
#include <random>
#include <sstream>

#include "tests/support/proof_oracle.h"
#include "tutor/engine/alphabet.h"
#include "tutor/engine/cycle.h"
#include "tutor/engine/page.h"
#include "tutor/engine/script.h"
#include "tutor/proof/proof.h"

namespace {

// The function-local static reads the driver on the first call only, and later calls return that
// text.
std::string Driver() {
  static std::string text = qb::ProofDriverText(std::string(QB_SOURCE_DIR) + "/resources/sets");
  return text;
}

// Proves the argument and takes the page back to the request before the last one: the
// verdict, the closing line or REFUTE and everything right of the proof are removed.
struct Snapshot {
  std::string Lines[qb::kPageLines + 1];
  int Last = 0;
};

// Every line is cut at its first '\xAE' byte and at 46 bytes, then padded to full width. The "This
// proof shows" line and the line above it are blanked. The first REFUTE or END line and every line
// below it are blanked too. ReadProof then takes the trimmed page, and its last line is kept.
Snapshot FullPage(const std::string& typed, char set) {
  Snapshot snap;
  qb::ProveArgument(qb::TypedToSymbols(typed), set, Driver());
  for (int l = 1; l <= qb::kPageLines; ++l) {
    std::string s = qb::Page.ScreenLines[l];
    size_t mark = s.find('\xAE');
    if (mark != std::string::npos) s.erase(mark);
    // Everything past column 46, right of the proof, is dropped.
    if (s.size() > 46) s.erase(46);
    s.resize(qb::kLineBytes, ' ');
    snap.Lines[l] = s;
  }
  for (int l = 1; l <= qb::kPageLines; ++l) {
    const std::string& s = snap.Lines[l];
    if (s.find("This proof shows") != std::string::npos) {
      snap.Lines[l].assign(qb::kLineBytes, ' ');
      snap.Lines[l - 1].assign(qb::kLineBytes, ' ');
    } else if (s.find("REFUTE") != std::string::npos || s.find("END") != std::string::npos) {
      for (int k = l; k <= qb::kPageLines; ++k) snap.Lines[k].assign(qb::kLineBytes, ' ');
      break;
    }
  }
  for (int l = 1; l <= qb::kPageLines; ++l) qb::Page.ScreenLines[l] = snap.Lines[l];
  qb::ReadProof();
  snap.Last = qb::Proof.LastLine;
  return snap;
}

// ProofStep writes on the page, so each iteration restores the snapshot first, and every step
// starts from the same page.
void StepOn(benchmark::State& state, const char* typed, char set) {
  Snapshot snap = FullPage(typed, set);
  for (auto _ : state) {
    for (int l = 1; l <= qb::kPageLines; ++l) qb::Page.ScreenLines[l] = snap.Lines[l];
    qb::ProofStep();
    benchmark::DoNotOptimize(qb::ProofResult.AcceptedList);
  }
  state.counters["page_lines"] = snap.Last;
}

void BM_StepRequest_PropositionalChain(benchmark::State& state) {
  StepOn(state, "(A>B).(B>C).(C>E).(E>F).(F>G).(G>H).(H>I).(I>J).A.J.", 'G');
}
void BM_StepRequest_Quantificational(benchmark::State& state) {
  StepOn(state, "(x)(Fx>Gx).(x)(Gx>Hx).(x)(Hx>Ix).(!x)Fx.(!x)(Jx&Kx).(!x)(Lx&Mx).(!x)Ix.", 'I');
}
void BM_StepRequest_Modal(benchmark::State& state) {
  StepOn(state, "[(A>B).[(B>C).<A.<E.<F.[(C>G).<(G&B).", 'K');
}

// The fixed seed 7 gives the same 100 random arguments every run, plus three known ones.
void BM_ProveCorpus(benchmark::State& state) {
  std::mt19937 rng(7);
  std::vector<std::string> corpus;
  for (int k = 0; k < 100; ++k) corpus.push_back(qb::RandomArgument(rng, 4, 3, 2));
  const char* known[] = {"(x)(Fx>Gx).(!x)Fx.(!x)Gx.", "[(A>B).[A.[B.", "<A.<B.<(A&B)."};
  for (const char* k : known) corpus.push_back(qb::TypedToSymbols(k));
  long steps = 0;
  for (auto _ : state) {
    for (const std::string& p : corpus) {
      // Arguments containing byte \xC8 or \xC7 go to set K, those containing 'x' go to set I, and
      // all others go to set G.
      char set = p.find('\xC8') != std::string::npos || p.find('\xC7') != std::string::npos ? 'K'
                 : p.find('x') != std::string::npos ? 'I' : 'G';
      steps += qb::ProveArgument(p, set, Driver()).Steps;
    }
  }
  state.counters["arguments"] = static_cast<double>(corpus.size());
  // The steps are summed over all iterations, so dividing by the count gives the steps of one pass
  // over the corpus.
  state.counters["steps_per_run"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(BM_StepRequest_PropositionalChain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepRequest_Quantificational)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepRequest_Modal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProveCorpus)->Unit(benchmark::kMillisecond);
