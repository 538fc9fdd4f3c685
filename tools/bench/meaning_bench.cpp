// Judging a typed answer by meaning: the time one comparison takes for the hard cases of the
// translation sets (a student's answer is judged while they wait; the engine's budget is 50 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "tutor/engine/alphabet.h"
#include "tutor/engine/meaning.h"

namespace {

struct Pair {
  qb::Logic Logic;
  const char* Key;
  const char* Answer;
};

// Equivalent pairs: every model within the bound must be searched.
const Pair kPairs[] = {
    {qb::Logic::Propositional, "((E|L)&~(E&L))", "(E#~L)"},
    {qb::Logic::Quantificational, "(x)(Wx>Mx)", "(x)(~Mx>~Wx)"},
    {qb::Logic::Quantificational, "(!x)(Kx&(y)(Ky>y=x))", "((!x)Kx&(x)(y)((Kx&Ky)>x=y))"},
    {qb::Logic::Quantificational, "(x)(Fx>(!y)(Gy&Lxy))", "~(!x)(Fx&(y)(Gy>~Lxy))"},
    {qb::Logic::Modal, "~<(F|M)", "(~<F&~<M)"},
    {qb::Logic::Deontic, "O(A_>B_)", "~R(A_&~B_)"},
    {qb::Logic::Belief, "O(u_:A>u_:B)", "~R(u_:A&~u_:B)"},
};

void BM_CompareMeaning(benchmark::State& state) {
  const Pair& p = kPairs[state.range(0)];
  const std::string key = qb::TypedToSymbols(p.Key), answer = qb::TypedToSymbols(p.Answer);
  for (auto _ : state) {
    qb::MeaningResult r = qb::CompareMeaning(key, answer, p.Logic, {}, 1000);
    benchmark::DoNotOptimize(r.Verdict);
  }
  state.SetLabel(std::string(p.Key) + " vs " + p.Answer);
}

}  // namespace

BENCHMARK(BM_CompareMeaning)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);
