// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the picture manager's start-up: a bare QMainWindow with a menu, a
// toolbar and a QTableView over a QStandardItemModel that lists the file names of a
// folder's pictures, titled as the manager.
//   baretable FOLDER
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QMenuBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolBar>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tessellino pictures"));
    auto* quit = new QAction(QStringLiteral("&Quit"), &window);
    window.menuBar()->addMenu(QStringLiteral("&Pictures"))->addAction(quit);
    window.addToolBar(QStringLiteral("Pictures"))->addAction(quit);
    auto* model = new QStandardItemModel(&window);
    const QStringList arguments = QCoreApplication::arguments();
    const QStringList names = arguments.size() > 1
                                  ? QDir(arguments[1] + QStringLiteral("/immagini")).entryList(QDir::Files)
                                  : QStringList();
    for (const QString& name : names)
        model->appendRow(new QStandardItem(name));
    auto* view = new QTableView(&window);
    view->setModel(model);
    window.setCentralWidget(view);
    window.resize(1100, 700);
    window.show();
    return QApplication::exec();
}
