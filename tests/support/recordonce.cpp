// SPDX-License-Identifier: GPL-3.0-or-later
// Records the teacher's voice from the default microphone for a while, as the
// manager's Record and Stop do, and saves it beside a picture; prints the seconds
// kept after trimming. With SAVE_AFTER, waits that many seconds between Stop and the
// saving (a test stops the sound server meanwhile). A microphone that goes away ends
// the recording: what was recorded before is saved, and the reason printed.
//   recordonce PICTURE SECONDS [SAVE_AFTER]
#include "pictures/wordrecorder.h"
#include "speech/soundengine.h"
#include "speech/soundmodule.h"

#include <QCoreApplication>
#include <QTime>
#include <QTimer>

#include <cstdio>

namespace {

int recordOnce(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3 && arguments.size() != 4) {
        std::fprintf(stderr, "usage: recordonce PICTURE SECONDS [SAVE_AFTER]\n");
        return 2;
    }
    speech::useSoundModule(&speech::soundEngine());
    manager::WordRecorder recorder;
    int status = 1;
    QObject::connect(&recorder, &manager::WordRecorder::failed, &application, [&](const QString& reason) {
        std::fprintf(stderr, "%s\n", qPrintable(reason));
        application.exit(1);
    });
    const int saveAfter = arguments.size() == 4 ? static_cast<int>(arguments[3].toDouble() * 1000) : 0;
    QObject::connect(&recorder, &manager::WordRecorder::stopped, &application, [&] {
        if (saveAfter > 0) {
            const QTime until = QTime::currentTime().addMSecs(saveAfter);
            while (QTime::currentTime() < until)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        const QString error = manager::saveRecording(arguments[1], recorder.wav());
        if (!error.isEmpty() || recorder.wav().isEmpty()) {
            std::fprintf(stderr, "%s\n", error.isEmpty() ? "only silence" : qPrintable(error));
        } else {
            std::printf("%.3f\n", recorder.seconds());
            status = 0;
        }
        application.quit();
    });
    recorder.start();
    if (!recorder.recording())
        return 1; // failed() said why, before the event loop could end
    QTimer::singleShot(static_cast<int>(arguments[2].toDouble() * 1000), &recorder,
                       &manager::WordRecorder::stop);
    application.exec();
    return status;
}

} // namespace

// Every object of the sound gone, the program ends past the libraries' teardown.
int main(int argc, char* argv[])
{
    speech::endProgram(recordOnce(argc, argv));
}
