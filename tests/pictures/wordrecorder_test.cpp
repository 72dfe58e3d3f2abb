// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's recording without a microphone: what is trimmed, the WAV file written,
// and its saving beside the picture, which never loses the older recording.
#include "game/picturebank.h"
#include "pictures/picturefiles.h"
#include "pictures/recordingchange.h"
#include "pictures/refusablechange.h"
#include "pictures/wordrecorder.h"

#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QUndoStack>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

std::vector<std::int16_t> quietLoudQuiet(int quiet, int loud, int after)
{
    std::vector<std::int16_t> samples(static_cast<std::size_t>(quiet), 100);
    samples.insert(samples.end(), static_cast<std::size_t>(loud), 8000);
    samples.insert(samples.end(), static_cast<std::size_t>(after), -100);
    return samples;
}

TEST(WordRecording, SilenceAtBothEndsIsTrimmedKeepingFiftyMilliseconds)
{
    const struct {
        const char* what;
        std::vector<std::int16_t> samples;
        std::size_t kept;
    } table[] = {
        {"quiet around the word", quietLoudQuiet(5000, 10000, 5000), 10000 + 2 * 1000},
        {"the word from the first sample", quietLoudQuiet(0, 10000, 5000), 10000 + 1000},
        {"less quiet than the margin", quietLoudQuiet(300, 10000, 300), 10600},
        {"only quiet", quietLoudQuiet(5000, 0, 5000), 0},
        {"nothing", {}, 0},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.what);
        const std::vector<std::int16_t> trimmed = manager::trimSilence(c.samples, 20000);
        EXPECT_EQ(trimmed.size(), c.kept);
        if (!trimmed.empty()) {
            EXPECT_EQ(std::count(trimmed.begin(), trimmed.end(), 8000), 10000) << "the word is whole";
        }
    }
}

TEST(WordRecording, IsWrittenAsA16BitMonoWavFile)
{
    const QByteArray wav = manager::wavFile({1, -2, 3}, 22050);
    ASSERT_EQ(wav.size(), 44 + 6);
    EXPECT_EQ(wav.left(4), "RIFF");
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 4), 36u + 6);
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(qFromLittleEndian<quint16>(wav.constData() + 22), 1) << "mono";
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 24), 22050u);
    EXPECT_EQ(qFromLittleEndian<quint16>(wav.constData() + 34), 16) << "bits";
    EXPECT_EQ(wav.mid(36, 4), "data");
    EXPECT_EQ(qFromLittleEndian<qint16>(wav.constData() + 46), -2);
}

// A new recording replaces the older one in one step, the older one kept in the trash;
// a recording of another kind, which the game would play first, goes too; and a
// recording that cannot be written leaves the older one as it was.
TEST(WordRecording, SavingKeepsTheOlderRecordingInTheTrash)
{
    testing_support::TemporaryProgramFolder folder;
    testing_support::DataHome home;
    folder.addPicture("ca[1]sa[2].jpg");
    folder.addFile(QStringLiteral("immagini/ca[1]sa[2].wav"), "RIFF older");
    folder.addFile(QStringLiteral("immagini/ca[1]sa[2].ogg"), "OggS older");
    const QString picture = folder.picturePath("ca[1]sa[2].jpg");
    const QByteArray wav = manager::wavFile({1000, 2000}, 22050);
    ASSERT_EQ(manager::saveRecording(picture, wav), QString());
    QFile saved(folder.picturePath("ca[1]sa[2].wav"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), wav);
    EXPECT_FALSE(QFile::exists(folder.picturePath("ca[1]sa[2].ogg")));
    QFile older(home.path() + QStringLiteral("/Trash/files/ca[1]sa[2].wav"));
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    EXPECT_EQ(older.readAll(), "RIFF older");

    // A folder in the way of the file: the new recording is refused, nothing changes.
    folder.addPicture("lu[1]na[2].jpg");
    ASSERT_TRUE(QDir().mkpath(folder.picturePath("lu[1]na[2].wav") + QStringLiteral("/held")));
    EXPECT_NE(manager::saveRecording(folder.picturePath("lu[1]na[2].jpg"), wav), QString());
    EXPECT_TRUE(QFile::exists(folder.picturePath("lu[1]na[2].wav") + QStringLiteral("/held")));
}

// Saving a recording, and removing one, is a step of undo: undone, the older
// recording comes back from the trash and the new one goes there; redone, the new one
// is back.
TEST(WordRecording, SavingAndRemovingAreUndone)
{
    testing_support::TemporaryProgramFolder folder;
    testing_support::DataHome home;
    folder.addPicture("ca[1]sa[2].jpg");
    folder.addFile(QStringLiteral("immagini/ca[1]sa[2].wav"), "RIFF older");
    const QString picture = folder.picturePath("ca[1]sa[2].jpg");
    const QString recording = folder.picturePath("ca[1]sa[2].wav");
    const auto contents = [&] {
        QFile file(recording);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray wav = manager::wavFile({1000, 2000}, 22050);
    std::optional<manager::TrashEntry> older;
    ASSERT_EQ(manager::saveRecording(picture, wav, &older), QString());
    ASSERT_TRUE(older.has_value());
    const QString pictures = game::pictureFolderOf(folder.path());
    auto saved = manager::recordingSavedChange(QStringLiteral("Record"), pictures,
                                               QStringLiteral("ca[1]sa[2].jpg"), recording, older);
    EXPECT_EQ(saved->tryUndo(), QString());
    EXPECT_EQ(contents(), "RIFF older");
    EXPECT_EQ(saved->tryRedo(), QString());
    EXPECT_EQ(contents(), wav);

    // A first recording, undone, leaves no recording.
    folder.addPicture("lu[1]na[2].jpg");
    const QString first = folder.picturePath("lu[1]na[2].wav");
    ASSERT_EQ(manager::saveRecording(folder.picturePath("lu[1]na[2].jpg"), wav, &older), QString());
    EXPECT_FALSE(older.has_value());
    auto made = manager::recordingSavedChange(QStringLiteral("Record"), pictures,
                                              QStringLiteral("lu[1]na[2].jpg"), first, older);
    EXPECT_EQ(made->tryUndo(), QString());
    EXPECT_FALSE(QFile::exists(first));
    EXPECT_EQ(made->tryRedo(), QString());
    EXPECT_TRUE(QFile::exists(first));

    // Removed, then undone: it is back.
    const manager::Trashing removed = manager::moveToTrash(recording);
    ASSERT_TRUE(removed.ok());
    auto gone = manager::recordingRemovedChange(QStringLiteral("Remove"), pictures,
                                                QStringLiteral("ca[1]sa[2].jpg"), recording, removed.entry);
    EXPECT_EQ(gone->tryUndo(), QString());
    EXPECT_EQ(contents(), wav);
    EXPECT_EQ(gone->tryRedo(), QString());
    EXPECT_FALSE(QFile::exists(recording));
}

// Saving and removing as the window does them: the command's first redo() writes the
// recording or moves it to the trash, undo and redo swap; a save the folder refuses
// (a folder where the recording goes) leaves the undo stack as it was.
TEST(WordRecording, SavingAndRemovingAreMadeByTheirCommands)
{
    testing_support::TemporaryProgramFolder folder;
    testing_support::DataHome home;
    folder.addPicture("ca[1]sa[2].jpg");
    folder.addFile(QStringLiteral("immagini/ca[1]sa[2].wav"), "RIFF older");
    const QString recording = folder.picturePath("ca[1]sa[2].wav");
    const auto contents = [&] {
        QFile file(recording);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QString pictures = game::pictureFolderOf(folder.path());
    const QString picture = QStringLiteral("ca[1]sa[2].jpg");
    const QByteArray wav = manager::wavFile({1000, 2000}, 22050);
    QUndoStack stack;
    manager::UndoHistory history(stack);

    ASSERT_EQ(history.push(manager::recordingSaveChange(QStringLiteral("Record"), pictures, picture, wav)),
              QString());
    EXPECT_EQ(contents(), wav);
    ASSERT_EQ(history.undo(), QString());
    EXPECT_EQ(contents(), "RIFF older");
    ASSERT_EQ(history.redo(), QString());
    EXPECT_EQ(contents(), wav);

    ASSERT_EQ(
        history.push(manager::recordingRemoveChange(QStringLiteral("Remove"), pictures, picture, recording)),
        QString());
    EXPECT_FALSE(QFile::exists(recording));
    ASSERT_EQ(history.undo(), QString());
    EXPECT_EQ(contents(), wav);

    // A first recording: undone, it goes to the trash; redone, it is back.
    folder.addPicture("ma[1]re[2].jpg");
    const QString first = folder.picturePath("ma[1]re[2].wav");
    ASSERT_EQ(history.push(manager::recordingSaveChange(QStringLiteral("Record"), pictures,
                                                        QStringLiteral("ma[1]re[2].jpg"), wav)),
              QString());
    EXPECT_TRUE(QFile::exists(first));
    ASSERT_EQ(history.undo(), QString());
    EXPECT_FALSE(QFile::exists(first)) << "the undone recording is in the trash";
    ASSERT_EQ(history.redo(), QString());
    EXPECT_TRUE(QFile::exists(first));

    folder.addPicture("lu[1]na[2].jpg");
    ASSERT_TRUE(QDir().mkpath(folder.picturePath("lu[1]na[2].wav") + QStringLiteral("/held")));
    const int index = stack.index();
    const int count = stack.count();
    EXPECT_NE(history.push(manager::recordingSaveChange(QStringLiteral("Record"), pictures,
                                                        QStringLiteral("lu[1]na[2].jpg"), wav)),
              QString());
    EXPECT_EQ(stack.index(), index);
    EXPECT_EQ(stack.count(), count) << "the step that could be redone stays";
    EXPECT_TRUE(QFile::exists(folder.picturePath("lu[1]na[2].wav") + QStringLiteral("/held")));
}

// Without a microphone (no sound server here unless a test starts one) there is
// nothing to record from, and the reason is given.
TEST(WordRecording, WithoutAMicrophoneTheReasonIsGiven)
{
    if (manager::WordRecorder::available())
        GTEST_SKIP() << "this machine has a microphone";
    manager::WordRecorder recorder;
    QString reason;
    QObject::connect(&recorder, &manager::WordRecorder::failed, [&](const QString& why) { reason = why; });
    recorder.start();
    EXPECT_EQ(reason, "There is no microphone to record from.");
    EXPECT_FALSE(recorder.recording());
}

} // namespace
