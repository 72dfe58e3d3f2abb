// SPDX-License-Identifier: GPL-3.0-or-later
// The speech engine: espeak-ng with the voices it lists.
#include "speech/synthesizer.h"
#include "speech/voicesettings.h"
#include "support/fixtures.h"
#include "toolkit/settingsfile.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cstdlib>

namespace {

using Texts = std::vector<std::string>;

TEST(Synthesizer, SaysCasaWithTheItalianVoice)
{
    speech::Synthesizer engine("it", 120);
    ASSERT_EQ(engine.error(), "");
    const QByteArray samples = engine.synthesize({"casa"}, std::chrono::milliseconds(0));
    const auto* pcm = reinterpret_cast<const std::int16_t*>(samples.constData());
    const std::size_t count = static_cast<std::size_t>(samples.size()) / 2;
    EXPECT_GE(static_cast<double>(count) / engine.sampleRate(), 0.2);
    const std::size_t loud = static_cast<std::size_t>(
        std::count_if(pcm, pcm + count, [](std::int16_t s) { return std::abs(s) > 1000; }));
    EXPECT_GE(static_cast<double>(loud) / engine.sampleRate(), 0.05) << "mostly silence";

    // Two syllables with a pause are longer than the word, and a cancelled one is cut.
    const QByteArray syllables = engine.synthesize({"ca", "sa"}, std::chrono::milliseconds(350));
    EXPECT_GT(syllables.size(), samples.size());
    EXPECT_TRUE(
        engine.synthesize({"ca", "sa"}, std::chrono::milliseconds(350), [] { return true; }).isEmpty());
}

TEST(Synthesizer, OnlyAVoiceTheEngineListsIsTaken)
{
    // espeak-ng reads any path as a voice file, and one that is no voice crashes its
    // synthesis: such a name is refused before the engine sees it.
    const struct {
        const char* voice;
        bool speaks;
    } cases[] = {
        {"it", true},
        {"IT", true},
        {"Italian", true},
        {"en", true},
        {"es", true},
        {"no-such-voice", false},
        {"../../../../../../etc/passwd", false},
        {"/etc/passwd", false},
        {"roa/../../../../../etc/passwd", false},
        {"", false},
    };
    for (const auto& c : cases) {
        speech::Synthesizer engine(QString::fromUtf8(c.voice), 120);
        if (!c.speaks) {
            EXPECT_EQ(engine.error(), QStringLiteral("espeak-ng has no voice \"%1\"").arg(c.voice))
                << c.voice;
            EXPECT_TRUE(engine.synthesize({"casa"}, std::chrono::milliseconds(0)).isEmpty()) << c.voice;
            continue;
        }
        ASSERT_EQ(engine.error(), "") << c.voice;
        EXPECT_FALSE(engine.synthesize({"casa"}, std::chrono::milliseconds(0)).isEmpty()) << c.voice;
    }
}

} // namespace
