// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Record, Stop, Play and Remove for the teacher's voice saying a word, with a live level
// meter. With a picture's path the recording is saved beside it; without one (a word
// not saved yet) it is kept for the word dialog to save with its picture.

#include "pictures/wordrecorder.h"

#include "speech/utterance.h"

#include <QDialog>

#include <memory>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTemporaryFile;

namespace manager {

class RecordDialog : public QDialog {
    Q_OBJECT
public:
    // `picturePath`: the picture whose recording this is, or empty; `existing`: its
    // recording now, or empty.
    RecordDialog(const QString& word, const QString& picturePath, const QString& existing,
                 QWidget* parent = nullptr);
    ~RecordDialog() override;

    WordRecorder& recorder() { return recorder_; }
    QPushButton* recordButton() const { return record_; }
    QPushButton* stopButton() const { return stop_; }
    QPushButton* playButton() const { return play_; }
    QPushButton* removeButton() const { return remove_; }
    QProgressBar* meter() const { return meter_; }
    // The recording made here, as a WAV file; empty when none was made.
    const QByteArray& recorded() const { return recorder_.wav(); }
    // Whether the existing recording was removed.
    bool removed() const { return removed_; }
    // After Save with a picture's path: the recording written (else empty), the one it
    // replaced or removed, kept in the trash, for the step of undo.
    const QString& savedPath() const { return savedPath_; }
    const std::optional<TrashEntry>& inTrash() const { return inTrash_; }

    void accept() override;

private:
    void updateButtons();
    void play();
    void removeRecording();

    QString picturePath_;
    QString existing_;
    bool removed_ = false;
    QString savedPath_;
    std::optional<TrashEntry> inTrash_;
    WordRecorder recorder_;
    QLabel* status_;
    QProgressBar* meter_;
    QPushButton* record_;
    QPushButton* stop_;
    QPushButton* play_;
    QPushButton* remove_;
    QPushButton* save_;
    std::unique_ptr<speech::Speaker> player_;
    std::unique_ptr<QTemporaryFile> listening_;
};

} // namespace manager
