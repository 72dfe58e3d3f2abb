// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/boardsettings.h"
#include "game/programsettings.h"

#include "support/fixtures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The folder's tessellino.conf over the administrator's defaults: a key of the
// folder counts, one it lacks comes from the administrator, and an administrator's
// file that cannot be read (missing, a FIFO) gives nothing and never blocks.
TEST(ProgramSettings, TheFoldersFileCountsOverTheAdministratorsDefaults)
{
    const struct {
        const char* what;
        const char* folderFile;        // nullptr: none
        const char* administratorFile; // nullptr: none; "FIFO": a FIFO
        bool animations;
        bool differentWords;
        int rate;
    } cases[] = {
        {"neither file", nullptr, nullptr, true, false, 120},
        {"the administrator's alone", nullptr, "[board]\nanimations=false\n[voice]\nrate=200\n", false, false,
         200},
        {"the folder's over it", "[board]\nanimations=true\n",
         "; for every pupil\n[board]\nanimations=false\n[game]\ndifferent_words=true\n", true, true, 120},
        {"a folder's wrong value is no fall-through", "[voice]\nrate=fast\n", "[voice]\nrate=200\n", true,
         false, 120},
        {"the administrator's file a FIFO", "[game]\ndifferent_words=true\n", "FIFO", true, true, 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        QTemporaryDir etc;
        const QString administratorFile = etc.path() + QStringLiteral("/tessellino.conf");
        if (c.folderFile)
            testing_support::writeFile(game::settingsFilePath(folder.path()), c.folderFile);
        if (c.administratorFile && std::string_view(c.administratorFile) == "FIFO")
            testing_support::makeFifo(administratorFile);
        else if (c.administratorFile)
            testing_support::writeFile(administratorFile, c.administratorFile);
        const tk::SettingsFile settings = game::readProgramSettings(folder.path(), administratorFile);
        const game::BoardSettings board = game::boardSettingsOf(settings);
        EXPECT_EQ(board.animations, c.animations);
        EXPECT_EQ(board.differentWords, c.differentWords);
        EXPECT_EQ(game::voiceSettingsOf(settings).rate, c.rate);
        EXPECT_EQ(settings.text(), c.folderFile ? std::string(c.folderFile) : std::string())
            << "only the folder's own bytes are ever written back";
    }
}

} // namespace
