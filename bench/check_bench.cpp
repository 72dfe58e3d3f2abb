// SPDX-License-Identifier: GPL-3.0-or-later
// tessellino --check on 10,000 small pictures beside its yardstick: a bare libjpeg
// decode of the same files, one after another in one process (goal: the check within
// 1.5 times the bare decode's time). The manager's table examines its pictures by the
// same path. Run alone to read the peak memory (--benchmark_filter=BM_CheckBeside).
#include "game/picturebank.h"
#include "pictures/consolecheck.h"
#include "support/fixtures.h"
#include "toolkit/filereader.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <jpeglib.h>
#include <memory>
#include <sys/resource.h>
#include <vector>

namespace {

// A different word for each number: its digits in base 26, as letters.
QString letters(int number)
{
    QString word;
    do {
        word.prepend(QChar(u'a' + number % 26));
        number /= 26;
    } while (number > 0);
    return word;
}

const testing_support::TemporaryProgramFolder& smallPictures(int count)
{
    static std::unique_ptr<testing_support::TemporaryProgramFolder> folder;
    static int made = 0;
    if (!folder || made != count) {
        folder = std::make_unique<testing_support::TemporaryProgramFolder>();
        const std::string picture = testing_support::makeJpeg(200, 150);
        for (int i = 0; i < count; ++i)
            folder->addFile(QStringLiteral("immagini/pa[1]ro[2]la%1[3].jpg").arg(letters(i)), picture);
        made = count;
    }
    return *folder;
}

// Each file read and decoded by libjpeg with its defaults, nothing else.
void bareDecode(const std::vector<QString>& paths)
{
    std::vector<unsigned char> row;
    for (const QString& path : paths) {
        const tk::WholeFile file = tk::readRegularFile(path, tk::kMaxPictureFileBytes);
        jpeg_decompress_struct cinfo{};
        jpeg_error_mgr errors{};
        cinfo.err = jpeg_std_error(&errors);
        jpeg_create_decompress(&cinfo);
        jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(file.bytes.data()),
                     static_cast<unsigned long>(file.bytes.size()));
        jpeg_read_header(&cinfo, TRUE);
        jpeg_start_decompress(&cinfo);
        row.resize(std::size_t{cinfo.output_width} * static_cast<std::size_t>(cinfo.output_components));
        while (cinfo.output_scanline < cinfo.output_height) {
            JSAMPROW rows[] = {row.data()};
            jpeg_read_scanlines(&cinfo, rows, 1);
        }
        jpeg_finish_decompress(&cinfo);
        jpeg_destroy_decompress(&cinfo);
    }
}

double peakMemoryMiB()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_CheckBesideBareDecode(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    const QString folder = smallPictures(count).path();
    std::vector<QString> paths;
    for (const game::PictureFile& file : game::ScanPictureFiles(folder))
        paths.push_back(game::pictureFolderOf(folder) + file.fileName);
    double bare = 0;
    double checked = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        bareDecode(paths);
        bare += static_cast<double>(timer.nsecsElapsed()) / 1e9;
        timer.restart();
        QString out;
        QString errors;
        QTextStream outStream(&out);
        QTextStream errorStream(&errors);
        if (manager::checkFolder(folder, outStream, errorStream) != manager::AllReady)
            state.SkipWithError("the pictures are not all ready");
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        checked += seconds;
        state.SetIterationTime(seconds);
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["bare_decode_s"] = bare / iterations;
    state.counters["check_s"] = checked / iterations;
    state.counters["check_to_bare"] = checked / bare;
    state.counters["peak_MiB"] = peakMemoryMiB();
    state.SetLabel("pictures of 200 x 150, --check timed");
}

} // namespace

BENCHMARK(BM_CheckBesideBareDecode)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
