// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the content a teacher brings: the scan of a large picture folder and the
// parsing of a large language file, each with every kind of line end.

#include "game/picturebank.h"
#include "lang/inifile.h"
#include "support/fixtures.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_ScanPictureFolder(benchmark::State& state)
{
    // The library may call this function several times while it settles the iteration count; being
    // static, the 10,000 files are created on the first call only, and before the timed loop.
    static const auto folder = [] {
        auto made = std::make_unique<testing_support::TemporaryProgramFolder>();
        // The number keeps the names distinct: 42 gives "pa[1]ro[2]la42[3].jpg".
        for (int i = 0; i < 10'000; ++i)
            made->addFile(QStringLiteral("immagini/pa[1]ro[2]la%1[3].jpg").arg(i), "");
        return made;
    }();
    for (auto _ : state) {
        const std::vector<std::string> names = game::ScanPictureFolder(folder->path());
        benchmark::DoNotOptimize(names.data());
    }
    state.SetLabel("10,000 names");
}

void BM_ParseLanguageFile(benchmark::State& state)
{
    const auto keys = static_cast<int>(state.range(0));
    const char* const ends[] = {"\n", "\r\n", "\r"};
    // The second argument indexes `ends`, so it must stay within 0 to 2 and in step with the label
    // below.
    const char* end = ends[state.range(1)];
    std::string text = std::string("[Translations]") + end;
    for (int i = 0; i < keys; ++i)
        text += "Principale.Panel" + std::to_string(i) + ".Caption=PAROLA " + std::to_string(i) + end;
    // The text is built beforehand, so an iteration times the parse and the destruction of its
    // result.
    for (auto _ : state) {
        const lang::IniFile ini = lang::IniFile::parse(text);
        benchmark::DoNotOptimize(&ini);
    }
    state.SetLabel(std::to_string(keys) + " keys, " +
                   (state.range(1) == 0   ? "LF"
                    : state.range(1) == 1 ? "CR LF"
                                          : "CR"));
}

BENCHMARK(BM_ScanPictureFolder)->Unit(benchmark::kMillisecond);
// Every key count meets every line end, six runs in all; {100'000, 1} is labelled "100000 keys, CR
// LF".
BENCHMARK(BM_ParseLanguageFile)->ArgsProduct({{100'000, 200'000}, {0, 1, 2}})->Unit(benchmark::kMillisecond);

} // namespace
