// SPDX-License-Identifier: GPL-3.0-or-later
// Records the teacher's voice from the default microphone for a while, as the
// manager's Record and Stop do, and saves it beside a picture; prints the seconds
// kept after trimming.
//   recordonce PICTURE SECONDS
#include "manager/wordrecorder.h"
#include "speech/soundengine.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: recordonce PICTURE SECONDS\n");
        return 2;
    }
    speech::useSoundModule(&speech::soundEngine());
    manager::WordRecorder recorder;
    int status = 1;
    QObject::connect(&recorder, &manager::WordRecorder::failed, &application, [&](const QString& reason) {
        std::fprintf(stderr, "%s\n", qPrintable(reason));
        application.exit(1);
    });
    QObject::connect(&recorder, &manager::WordRecorder::stopped, &application, [&] {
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
    QTimer::singleShot(static_cast<int>(arguments[2].toDouble() * 1000), &recorder,
                       &manager::WordRecorder::stop);
    application.exec();
    return status;
}
