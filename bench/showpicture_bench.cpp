// SPDX-License-Identifier: GPL-3.0-or-later
// ShowPicture against a bare libjpeg decode with the same settings, on the same
// files. The decode is the work: everything ShowPicture does around it should cost
// next to nothing, so the ratio should stay within 1.05. Each side alternates between
// two files of a size, so that ShowPicture decodes at every call.
//
// The preview: 100 pointer movements over one row showing a 12-megapixel photo read
// the file each time but decode it once, so they should cost at most 1.5 decodes.

#include "charts/daychart.h"
#include "game/showpicture.h"
#include "speech/soundmodule.h"
#include "support/fixtures.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <jpeglib.h>
#include <map>
#include <stdexcept>
#include <memory>
#include <vector>

// district_bench.cpp's results server, which lives until the benchmarks end.
void stopDistrictServer();

namespace {

struct Size {
    int width, height;
};
constexpr Size kSizes[] = {{320, 240}, {1024, 768}, {4000, 3000}};

testing_support::TemporaryProgramFolder* g_folder = nullptr;

std::string pictureName(const Size& size, int variant = 0)
{
    return std::to_string(size.width) + "x" + std::to_string(size.height) + (variant ? "b" : "") + ".jpg";
}

// libjpeg alone: the file read by its stdio source, rows into a new plain buffer (a
// picture to show is a new one each time, so both sides allocate their output).
std::vector<unsigned char> bareDecode(const QString& path)
{
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!file)
        throw std::runtime_error("cannot open " + path.toStdString());
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, file);
    jpeg_read_header(&cinfo, TRUE);
    cinfo.quantize_colors = TRUE;
    cinfo.desired_number_of_colors = 256;
    cinfo.two_pass_quantize = TRUE;
    cinfo.dither_mode = JDITHER_FS;
    cinfo.dct_method = JDCT_ISLOW;
    cinfo.do_fancy_upsampling = TRUE;
    jpeg_start_decompress(&cinfo);
    std::vector<unsigned char> pixels(std::size_t{cinfo.output_width} * cinfo.output_height);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = pixels.data() + std::size_t{cinfo.output_width} * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    std::fclose(file);
    return pixels;
}

void BM_BareDecode(benchmark::State& state)
{
    const Size size = kSizes[state.range(0)];
    const QString paths[] = {g_folder->picturePath(pictureName(size, 0)),
                             g_folder->picturePath(pictureName(size, 1))};
    int variant = 0;
    for (auto _ : state) {
        const std::vector<unsigned char> pixels = bareDecode(paths[variant]);
        benchmark::DoNotOptimize(pixels.data());
        variant = 1 - variant;
    }
    state.SetLabel(pictureName(size));
}

void BM_ShowPicture(benchmark::State& state)
{
    const Size size = kSizes[state.range(0)];
    tk::Panel frame(nullptr, nullptr, "ImmagineContenitore");
    frame.resize(445, 506);
    tk::PictureBox picture(&frame, nullptr, "Immagine");
    picture.setGeometry(1, 1, 443, 504);
    int variant = 0;
    for (auto _ : state) {
        game::ShowPicture(picture, frame, g_folder->path(), pictureName(size, variant));
        benchmark::DoNotOptimize(picture.picture().constBits());
        variant = 1 - variant;
    }
    state.SetLabel(pictureName(size));
}

// One row's preview as the pointer moves over it 100 times, after another picture.
void BM_PreviewHundredMoves(benchmark::State& state)
{
    const Size size = kSizes[2];
    tk::Panel frame(nullptr, nullptr, "ImmagineContenitore");
    frame.resize(445, 506);
    tk::PictureBox picture(&frame, nullptr, "Immagine");
    picture.setGeometry(1, 1, 443, 504);
    for (auto _ : state) {
        state.PauseTiming();
        game::ShowPicture(picture, frame, g_folder->path(), pictureName(kSizes[0]));
        state.ResumeTiming();
        for (int move = 0; move < 100; ++move)
            game::ShowPicture(picture, frame, g_folder->path(), pictureName(size));
        benchmark::DoNotOptimize(picture.picture().constBits());
    }
    state.SetLabel(pictureName(size));
}

BENCHMARK(BM_BareDecode)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ShowPicture)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PreviewHundredMoves)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Collects the times of both benchmarks to print their ratio per size.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                times_[run.report_label][run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        // A filter may have left either side out: print the ratios that can be made.
        const auto time = [](const std::map<std::string, double>& byName, const char* name) {
            const auto found = byName.find(name);
            return found == byName.end() ? 0.0 : found->second;
        };
        std::printf("\n%-16s %12s %12s %8s\n", "picture", "bare ms", "show ms", "ratio");
        for (const auto& [label, byName] : times_) {
            const double bare = time(byName, "BM_BareDecode");
            const double show = time(byName, "BM_ShowPicture");
            if (bare > 0 && show > 0)
                std::printf("%-16s %12.2f %12.2f %8.3f\n", label.c_str(), bare, show, show / bare);
            const double manager = time(byName, "BM_ManagerFirstPaint");
            const double game = time(byName, "BM_GameFirstPaint");
            if (manager > 0 && game > 0)
                std::printf("%-16s first paint: manager %.2f ms, game %.2f ms, ratio %.3f\n", label.c_str(),
                            manager, game, manager / game);
            const double moves = time(byName, "BM_PreviewHundredMoves");
            if (moves > 0 && show > 0)
                std::printf("%-16s 100 moves %.2f ms = %.3f decodes\n", label.c_str(), moves, moves / show);
        }
    }

private:
    std::map<std::string, std::map<std::string, double>> times_;
};

int runBenchmarks(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The Progress page's benchmark draws its chart with the charts linked in.
    charts::useChartModule({&charts::chartEngine(), {}});
    testing_support::TemporaryProgramFolder folder;
    g_folder = &folder;
    for (const Size& size : kSizes)
        for (int variant : {0, 1})
            testing_support::writeFile(
                folder.picturePath(pictureName(size, variant)),
                testing_support::makeJpeg(size.width, size.height, {.quality = 85 + variant}));
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The program ends by _exit (below), which runs no destructor: the district's
    // server is stopped here, not left running.
    stopDistrictServer();
    return 0;
}

} // namespace

// The speech benchmarks play: the program ends past the sound libraries' teardown.
int main(int argc, char* argv[])
{
    speech::endProgram(runBenchmarks(argc, argv));
}
