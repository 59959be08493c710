#include "eval/expression.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// The longest text a box takes.
constexpr std::size_t kMaxLength = 32767;

void Evaluate(benchmark::State& state, const std::string& input) {
    for (auto _ : state) {
        std::string text = input;
        double value = 0.0;
        std::string error;
        benchmark::DoNotOptimize(qv::EvaluateExpression(text, value, error));
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
}

// head, then unit repeated while it fits, then tail.
std::string Repeat(const std::string& head, const std::string& unit, const std::string& tail) {
    std::string text = head;
    while (text.size() + unit.size() + tail.size() <= kMaxLength) {
        text += unit;
    }
    return text + tail;
}

std::string Nested(std::size_t depth, const std::string& core) {
    return std::string(depth, '(') + core + std::string(depth, ')');
}

void BM_Typical(benchmark::State& state, const char* input) {
    Evaluate(state, input);
}

BENCHMARK_CAPTURE(BM_Typical, Number, "6");
BENCHMARK_CAPTURE(BM_Typical, Sum, "1234+12345");
BENCHMARK_CAPTURE(BM_Typical, CubeRoot, "27^(1/3)");
BENCHMARK_CAPTURE(BM_Typical, Mixed, "3s30+2*(3-1)^2");

void BM_LongSum(benchmark::State& state) {
    Evaluate(state, Repeat("1", "+1", ""));
}
void BM_DeepBrackets(benchmark::State& state) {
    Evaluate(state, Nested((kMaxLength - 1) / 2, "1"));
}
// Every step re-reads and re-writes a 300-digit intermediate result.
void BM_HugeIntermediates(benchmark::State& state) {
    Evaluate(state, Repeat("99^150", "*1", ""));
}
// Brackets, signs, letters and every pass at once.
void BM_MixedBrackets(benchmark::State& state) {
    Evaluate(state, Repeat("", "(s-30*2)^2+7\\2%3-", "1"));
}
// Each letter gets a "*" inserted before it, then one long product.
void BM_TrigChain(benchmark::State& state) {
    Evaluate(state, Repeat("", "c1", ""));
}
// Balanced counts, but the first "(" has no ")" after it: rejected after every other bracket.
void BM_LateBracketError(benchmark::State& state) {
    Evaluate(state, Repeat("1)+(", "(1)+", "1"));
}

BENCHMARK(BM_LongSum)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeepBrackets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HugeIntermediates)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MixedBrackets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrigChain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LateBracketError)->Unit(benchmark::kMillisecond);

} // namespace
