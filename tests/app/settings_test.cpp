// SPDX-License-Identifier: GPL-3.0-or-later
// The game's settings as a teacher sets them in the manager's dialog and as the game
// reads them at its next start.
#include "windowfixture.h"

#include "classroom/classroomsettings.h"
#include "game/boardsettings.h"
#include "game/practice.h"
#include "manager/settingsdialog.h"
#include "speech/voicesettings.h"
#include "toolkit/filepath.h"
#include "toolkit/settingsfile.h"
#include "toolkit/text.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Read {
    speech::VoiceSettings voice;
    game::BoardSettings board;
};

Read readAsTheGame(const QString& folder)
{
    const tk::SettingsFile file =
        tk::SettingsFile::load(tk::pathInFolder(folder, QStringLiteral("tessellino.conf")));
    return {game::voiceSettingsOf(file), game::boardSettingsOf(file)};
}

class SettingsTest : public WindowTest {
protected:
    SettingsTest()
    {
        folder.addFile("lingue.txt", "italiano\r\nenglish\r\nfran\xE7"
                                     "ais\r\n");
    }
};

// Each setting the dialog writes is what the game reads.
TEST_F(SettingsTest, WhatTheDialogWritesTheGameReads)
{
    const struct {
        bool voice;
        int rate;
        const char* voiceLanguage;
        bool animations;
        bool differentWords;
        int startLanguage;    // index in the dialog's list: 0 as designed, then lingue.txt
        const char* startsIn; // Windows-1252, as the game reads it
    } table[] = {
        {true, 120, "it", true, false, 0, ""},
        {false, 80, "en", false, true, 2, "english"},
        {true, 450, "fr", true, true, 3,
         "fran\xE7"
         "ais"},
        {true, 200, "es", false, false, 1, "italiano"},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.rate);
        manager::SettingsDialog dialog(folder.path(), true);
        dialog.voiceBox()->setChecked(c.voice);
        dialog.rateBox()->setValue(c.rate);
        dialog.voiceLanguageBox()->setCurrentIndex(
            dialog.voiceLanguageBox()->findData(QString::fromLatin1(c.voiceLanguage)));
        dialog.animationsBox()->setChecked(c.animations);
        dialog.differentWordsBox()->setChecked(c.differentWords);
        dialog.startLanguageBox()->setCurrentIndex(c.startLanguage);
        ASSERT_EQ(dialog.save(), QString());

        const Read read = readAsTheGame(folder.path());
        EXPECT_EQ(read.voice.enabled, c.voice);
        EXPECT_EQ(read.voice.rate, c.rate);
        EXPECT_EQ(read.voice.language, QString::fromLatin1(c.voiceLanguage));
        EXPECT_EQ(read.board.animations, c.animations);
        EXPECT_EQ(read.board.differentWords, c.differentWords);
        EXPECT_EQ(read.board.language, c.startsIn);

        manager::SettingsDialog again(folder.path(), true);
        EXPECT_EQ(again.rateBox()->value(), c.rate) << "the dialog shows what it wrote";
        EXPECT_EQ(again.startLanguageBox()->currentIndex(), c.startLanguage);
        EXPECT_TRUE(again.note()->isHidden());
    }
}

// The board's additions: off, the dialog adds no line of theirs to a file; on, the
// game reads them on, and they show on again; a value by hand not taken is named.
TEST_F(SettingsTest, TheBoardsAdditionsAreWrittenOnlyOnceSet)
{
    {
        manager::SettingsDialog dialog(folder.path(), true);
        EXPECT_FALSE(dialog.accentedCapitalsBox()->isChecked());
        EXPECT_FALSE(dialog.wrongDropSignBox()->isChecked());
        ASSERT_EQ(dialog.save(), QString());
    }
    QFile written(folder.path() + QStringLiteral("tessellino.conf"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray off = written.readAll();
    written.close();
    EXPECT_FALSE(off.contains("accented_capitals")) << off.toStdString();
    EXPECT_FALSE(off.contains("wrong_drop_sign")) << off.toStdString();
    EXPECT_FALSE(readAsTheGame(folder.path()).board.accentedCapitals);
    EXPECT_FALSE(readAsTheGame(folder.path()).board.wrongDropSign);
    for (const auto& [accented, sign] :
         {std::pair{true, false}, std::pair{false, true}, std::pair{true, true}, std::pair{false, false}}) {
        SCOPED_TRACE(testing::Message() << accented << sign);
        manager::SettingsDialog dialog(folder.path(), true);
        dialog.accentedCapitalsBox()->setChecked(accented);
        dialog.wrongDropSignBox()->setChecked(sign);
        ASSERT_EQ(dialog.save(), QString());
        EXPECT_EQ(readAsTheGame(folder.path()).board.accentedCapitals, accented);
        EXPECT_EQ(readAsTheGame(folder.path()).board.wrongDropSign, sign);
        manager::SettingsDialog again(folder.path(), true);
        EXPECT_EQ(again.accentedCapitalsBox()->isChecked(), accented);
        EXPECT_EQ(again.wrongDropSignBox()->isChecked(), sign);
    }
    folder.addFile("tessellino.conf", "[board]\naccented_capitals=oui\nwrong_drop_sign=true\n");
    manager::SettingsDialog dialog(folder.path(), true);
    EXPECT_FALSE(dialog.accentedCapitalsBox()->isChecked());
    EXPECT_TRUE(dialog.wrongDropSignBox()->isChecked());
    EXPECT_EQ(dialog.note()->text(),
              "Not understood, so the game uses the default shown: board/accented_capitals = oui.");
}

// Values written by hand that the game does not take: the dialog shows the defaults
// the game uses in their place, and says so.
TEST_F(SettingsTest, WrongValuesWrittenByHandShowAsTheDefaultsWithANote)
{
    folder.addFile("tessellino.conf", "[voice]\nenabled=perhaps\nrate=9000\n[board]\nanimations=yes\n"
                                      "[game]\ndifferent_words=true\nlanguage=klingon\n");
    manager::SettingsDialog dialog(folder.path(), true);
    EXPECT_TRUE(dialog.voiceBox()->isChecked());
    EXPECT_EQ(dialog.rateBox()->value(), speech::VoiceSettings{}.rate);
    EXPECT_TRUE(dialog.animationsBox()->isChecked());
    EXPECT_TRUE(dialog.differentWordsBox()->isChecked()) << "a value that is taken stays";
    EXPECT_EQ(dialog.startLanguageBox()->currentIndex(), 0);
    EXPECT_EQ(dialog.note()->text(),
              "Not understood, so the game uses the default shown: voice/enabled = "
              "perhaps; voice/rate = 9000; board/animations = yes; game/language = klingon.");
    EXPECT_TRUE(dialog.voiceBox()->isEnabled());
    const Read read = readAsTheGame(folder.path());
    EXPECT_EQ(read.voice.rate, dialog.rateBox()->value());
    EXPECT_EQ(read.board.animations, dialog.animationsBox()->isChecked());
}

// A folder that cannot be written, or a settings file that is no file: shown, not
// changed, with the reason.
TEST_F(SettingsTest, ASettingsFileThatCannotBeWrittenIsShownReadOnly)
{
    {
        manager::SettingsDialog dialog(folder.path(), false);
        EXPECT_FALSE(dialog.rateBox()->isEnabled());
        EXPECT_EQ(dialog.note()->text(), "The settings cannot be changed: you may not write in this folder.");
        EXPECT_FALSE(dialog.save().isEmpty());
    }
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("tessellino.conf")));
    manager::SettingsDialog dialog(folder.path(), true);
    EXPECT_FALSE(dialog.voiceBox()->isEnabled());
    EXPECT_TRUE(dialog.note()->text().endsWith("tessellino.conf is no settings file the game reads, so the "
                                               "settings cannot be saved here."))
        << dialog.note()->text().toStdString();
    EXPECT_FALSE(dialog.save().isEmpty());
    EXPECT_TRUE(QFileInfo(folder.path() + QStringLiteral("tessellino.conf")).isDir());
}

// Saving keeps the teacher's own lines; a tessellino.conf that is a link to a file
// elsewhere is not saved through, and that file stays as it was.
TEST_F(SettingsTest, SavingKeepsCommentsAndNeverWritesThroughALink)
{
    folder.addFile("tessellino.conf", "; for the Rossi school\n[voice]\nrate=120\nfuture=1\n");
    {
        manager::SettingsDialog dialog(folder.path(), true);
        dialog.rateBox()->setValue(200);
        ASSERT_EQ(dialog.save(), QString());
    }
    EXPECT_EQ(testing_support::readNativeFile(folder.path() + QStringLiteral("tessellino.conf")),
              "; for the Rossi school\n[voice]\nrate=200\nfuture=1\nenabled=true\nlanguage=it\n\n"
              "[board]\nanimations=true\n\n[game]\ndifferent_words=false\n");

    QTemporaryDir outside;
    const QString target = outside.path() + QStringLiteral("/notes.conf");
    testing_support::writeFile(target, "; not the game's\n");
    QFile::remove(folder.path() + QStringLiteral("tessellino.conf"));
    ASSERT_TRUE(QFile::link(target, folder.path() + QStringLiteral("tessellino.conf")));
    manager::SettingsDialog dialog(folder.path(), true);
    EXPECT_FALSE(dialog.rateBox()->isEnabled());
    EXPECT_TRUE(dialog.note()->text().contains(QStringLiteral("is a link to another file")))
        << dialog.note()->text().toStdString();
    EXPECT_FALSE(dialog.save().isEmpty());
    EXPECT_EQ(testing_support::readNativeFile(target), "; not the game's\n");
}

// The language the game starts in is applied as a choice in the chooser would be: the
// chooser's field names it, so the chooser opens on it and a screen reader hears it;
// one that is not in the list leaves the captions and the field as the game is made.
TEST_F(SettingsTest, TheGameStartsInTheLanguageSet)
{
    folder.addFile("english.lng", "[Translations]\r\nPrincipale.Esci.Caption=EXIT\r\n"
                                  "Principale.LanguageText=Language\r\n");
    folder.addFile(QString::fromUtf8("fran\xC3\xA7"
                                     "ais.lng"),
                   "[Translations]\r\nPrincipale.Esci.Caption=FIN\r\nPrincipale.LanguageText=Langue\r\n");
    const struct {
        const char* language; // Windows-1252, as the settings name it
        const char* exit;
        const char* field;
        const char* heard;
    } table[] = {
        {"klingon", "ESCI", "italiano", "Lingua: italiano"},
        {"", "ESCI", "italiano", "Lingua: italiano"},
        {"english", "EXIT", "english", "Language: english"},
        {"fran\xE7"
         "ais",
         "FIN",
         "fran\xE7"
         "ais",
         "Langue: fran\xE7"
         "ais"},
    };
    for (const auto& c : table) {
        open();
        window().setBoardSettings({.language = c.language});
        auto& chooser = control<tk::DropDown>("SceltaLingua");
        EXPECT_EQ(control<tk::Panel>("Esci").caption(), c.exit) << c.language;
        EXPECT_EQ(chooser.fieldText(), c.field) << c.language;
        EXPECT_EQ(tk::toWindows1252(chooser.accessibleName()), c.heard) << c.language;
        EXPECT_FALSE(chooser.isVisible()) << c.language;
        control<tk::Shape>("RichiamaLingua2").onMouseUp();
        ASSERT_TRUE(chooser.view()->isVisible()) << c.language;
        EXPECT_EQ(tk::toWindows1252(chooser.view()->currentIndex().data().toString()), c.field) << c.language;
        EXPECT_EQ(chooser.fieldText(), c.field) << c.language;
        chooser.hidePopup();
    }
    EXPECT_TRUE(reports.texts.empty());
}

// The classroom's settings: the server (never with a password), the results kept, the
// lock; written and read back as the game reads them.
TEST_F(SettingsTest, TheClassroomSettingsAreWrittenAsTheGameReadsThem)
{
    manager::SettingsDialog dialog(folder.path(), true);
    EXPECT_EQ(dialog.serverField()->text(), QString());
    EXPECT_FALSE(dialog.kioskBox()->isChecked());
    EXPECT_EQ(dialog.keepDaysBox()->value(), 365);
    dialog.serverField()->setText(QStringLiteral("postgresql://tess:secret@school/tessellino"));
    EXPECT_TRUE(dialog.save().contains(QStringLiteral("password")));
    EXPECT_FALSE(QFileInfo::exists(tk::pathInFolder(folder.path(), QStringLiteral("tessellino.conf"))))
        << "nothing written with a password in it";
    dialog.serverField()->setText(QStringLiteral("postgresql://tess@%2Fvar%2Frun%2Fpostgresql/tessellino"));
    dialog.kioskBox()->setChecked(true);
    dialog.keepDaysBox()->setValue(200);
    ASSERT_EQ(dialog.save(), QString());
    const classroom::ClassroomSettings read = classroom::classroomSettingsOf(
        tk::SettingsFile::load(tk::pathInFolder(folder.path(), QStringLiteral("tessellino.conf"))));
    EXPECT_EQ(read.server, QStringLiteral("postgresql://tess@%2Fvar%2Frun%2Fpostgresql/tessellino"));
    EXPECT_TRUE(read.kiosk);
    EXPECT_EQ(read.keepDays, 200);
    manager::SettingsDialog again(folder.path(), true);
    EXPECT_EQ(again.serverField()->text(), read.server);
    EXPECT_TRUE(again.kioskBox()->isChecked());
}

// The practice block: off at first, written as the game reads it, and the note when
// the limit leaves fewer than ten words of the folder.
TEST_F(SettingsTest, ThePracticeSettingsAreWrittenAsTheGameReadsThemAndTheLimitIsChecked)
{
    for (const char* word : {"re.jpg", "ca[1]sa[2].jpg", "so[1]le[2].jpg", "pa[1]ti[2]ne[3].jpg"})
        folder.addPicture(word);
    const QString conf = tk::pathInFolder(folder.path(), QStringLiteral("tessellino.conf"));
    manager::SettingsDialog dialog(folder.path(), true);
    EXPECT_FALSE(dialog.hardWordsBox()->isChecked());
    EXPECT_EQ(dialog.mostSyllablesBox()->value(), 0);
    EXPECT_TRUE(dialog.syllablesNote()->isHidden());
    const struct {
        int most;
        const char* note; // empty: none
    } limits[] = {
        {2,
         "Only 3 words of the folder have at most 2 syllables: the game deals them, some twice in a game."},
        {3,
         "Only 4 words of the folder have at most 3 syllables: the game deals them, some twice in a game."},
        {0, ""},
    };
    for (const auto& limit : limits) {
        dialog.mostSyllablesBox()->setValue(limit.most);
        EXPECT_EQ(dialog.syllablesNote()->isHidden(), *limit.note == 0) << limit.most;
        if (*limit.note) {
            EXPECT_EQ(dialog.syllablesNote()->text(), QString::fromUtf8(limit.note));
        }
    }
    // "re.jpg" has no syllable marker: no syllable at all, within every limit.
    dialog.hardWordsBox()->setChecked(true);
    dialog.mostSyllablesBox()->setValue(2);
    ASSERT_EQ(dialog.save(), QString());
    const game::PracticeSettings read = game::practiceSettingsOf(tk::SettingsFile::load(conf));
    EXPECT_EQ(read, (game::PracticeSettings{.hardWords = true, .mostSyllables = 2}));
    manager::SettingsDialog again(folder.path(), true);
    EXPECT_TRUE(again.hardWordsBox()->isChecked());
    EXPECT_EQ(again.mostSyllablesBox()->value(), 2);
    EXPECT_FALSE(again.syllablesNote()->isHidden());
}

} // namespace

namespace {

// The Access group: off by default and unwritten until set; what it writes the game
// reads; a pace out of its range counts as the default, with the note.
TEST_F(SettingsTest, TheAccessSettingsAreWrittenAsTheGameReadsThem)
{
    {
        manager::SettingsDialog dialog(folder.path(), true);
        EXPECT_FALSE(dialog.scanningBox()->isChecked());
        EXPECT_FALSE(dialog.scanPaceBox()->isEnabled()) << "no pace without scanning";
        EXPECT_DOUBLE_EQ(dialog.scanPaceBox()->value(), 1.5);
        EXPECT_DOUBLE_EQ(dialog.scanPaceBox()->minimum(), 0.8);
        EXPECT_DOUBLE_EQ(dialog.scanPaceBox()->maximum(), 5.0);
        EXPECT_FALSE(dialog.highContrastBox()->isChecked());
        EXPECT_FALSE(dialog.readingFontBox()->isChecked());
        ASSERT_EQ(dialog.save(), QString());
    }
    QFile written(folder.path() + QStringLiteral("tessellino.conf"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    for (const char* key : {"switch_scanning", "scan_pace_ms", "high_contrast", "reading_font"})
        EXPECT_FALSE(text.contains(key)) << key << " written while off: " << text.toStdString();
    written.close();

    const struct {
        bool scanning;
        double pace;
        int paceMs;
        bool contrast;
        bool font;
    } table[] = {
        {true, 0.8, 800, false, true}, {true, 5.0, 5000, true, false}, {false, 2.3, 2300, true, true}};
    for (const auto& c : table) {
        SCOPED_TRACE(c.paceMs);
        manager::SettingsDialog dialog(folder.path(), true);
        dialog.scanningBox()->setChecked(c.scanning);
        EXPECT_EQ(dialog.scanPaceBox()->isEnabled(), c.scanning);
        dialog.scanPaceBox()->setValue(c.pace);
        dialog.highContrastBox()->setChecked(c.contrast);
        dialog.readingFontBox()->setChecked(c.font);
        ASSERT_EQ(dialog.save(), QString());
        const Read read = readAsTheGame(folder.path());
        EXPECT_EQ(read.board.switchScanning, c.scanning);
        EXPECT_EQ(read.board.scanPaceMs, c.paceMs);
        EXPECT_EQ(read.board.highContrast, c.contrast);
        EXPECT_EQ(read.board.readingFont, c.font);
        EXPECT_TRUE(read.board.animations) << "the others stay as they were";
    }

    folder.addFile("tessellino.conf", "[board]\nswitch_scanning=true\nscan_pace_ms=200\n");
    manager::SettingsDialog dialog(folder.path(), true);
    EXPECT_DOUBLE_EQ(dialog.scanPaceBox()->value(), 1.5);
    EXPECT_EQ(readAsTheGame(folder.path()).board.scanPaceMs, 1500);
    EXPECT_EQ(dialog.note()->text(),
              "Not understood, so the game uses the default shown: board/scan_pace_ms = 200.");
}

} // namespace
