// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundmodule.h"

#include <QCoreApplication>
#include <QFuture>
#include <QFutureWatcher>
#include <QJsonObject>
#include <QPluginLoader>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <cstdio>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESSELLINO_LEAK_CHECK 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TESSELLINO_LEAK_CHECK 1
#endif
#ifdef TESSELLINO_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace speech {

namespace {

SoundModule* linkedIn = nullptr;

// The reason is printed on a terminal: control characters (a file name may hold any)
// are shown escaped, so the reason stays one line.
LoadedSoundModule refused(const QString& why)
{
    QString line;
    for (const QChar c : why) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            line += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            line += c;
    }
    return {nullptr, line};
}

} // namespace

LoadedSoundModule loadSoundModule(const QString& fileName)
{
    QPluginLoader loader(fileName);
    // Every symbol bound when the file is opened: a module that lacks one is refused
    // then, not stopped at its first call. Never unloaded: what it made may live until
    // the program ends.
    loader.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
    // The metadata is read from the file without opening it as a library; Qt refuses
    // here a file that is no plugin and a plugin of another Qt.
    const QJsonObject metaData = loader.metaData();
    if (metaData.isEmpty())
        return refused(
            QStringLiteral("cannot use the sound module %1: %2").arg(fileName, loader.errorString()));
    const QString iid = metaData.value(QLatin1String("IID")).toString();
    if (iid != QLatin1String(TESSELLINO_SOUND_MODULE_IID))
        return refused(
            QStringLiteral("%1 is not this version's sound module: it is a plugin of \"%2\", not of \"%3\"")
                .arg(loader.fileName(), iid, QLatin1String(TESSELLINO_SOUND_MODULE_IID)));
    if (!loader.load())
        return refused(QStringLiteral("cannot load the sound module %1: %2")
                           .arg(loader.fileName(), loader.errorString()));
    QObject* plugin = loader.instance();
    auto* module = qobject_cast<SoundModule*>(plugin);
    if (!module)
        return refused(QStringLiteral("%1 does not provide the sound module").arg(loader.fileName()));
    // Made on the thread that loaded it, often one of the pool's; it belongs to the
    // program's main thread, which outlives it.
    if (QCoreApplication::instance() && plugin->thread() == QThread::currentThread())
        plugin->moveToThread(QCoreApplication::instance()->thread());
    return {module, {}};
}

const LoadedSoundModule& soundModule()
{
    static const LoadedSoundModule loaded =
        linkedIn ? LoadedSoundModule{linkedIn, {}}
                 : loadSoundModule(QCoreApplication::applicationDirPath() +
                                   QStringLiteral("/modules/tessellino-sound"));
    return loaded;
}

void loadSoundModuleInBackground(QObject* context, std::function<void(const LoadedSoundModule&)> done)
{
    // A watcher `context` owns, not QFuture::then(context, ...): Qt 6.4 asserts there
    // that the context still lives when the module is loaded, and a window may be
    // closed first.
    auto* watcher = new QFutureWatcher<void>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        done(soundModule());
    });
    watcher->setFuture(QtConcurrent::run([] { soundModule(); }));
}

void useSoundModule(SoundModule* module)
{
    linkedIn = module;
}

void endProgram(int status)
{
    std::fflush(nullptr);
#ifdef TESSELLINO_LEAK_CHECK
    __lsan_do_leak_check();
#endif
    ::_exit(status);
}

} // namespace speech
