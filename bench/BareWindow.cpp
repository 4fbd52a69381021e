// The floor of start-up: a bare Qt widgets program that shows a main window
// of a given client size under a menu bar of three menus, and nothing else.
// bench/startup_bench.sh holds the game's first window against it.
//
//   bare_window WIDTH HEIGHT
#include <QApplication>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int width = args.size() > 2 ? args[1].toInt() : 594;
    const int height = args.size() > 2 ? args[2].toInt() : 400;
    QWidget window;
    auto* bar = new QMenuBar(&window);
    for (const char* title : {"&Datei", "&Ansicht", "&Hilfe"}) bar->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("x"));
    auto* client = new QWidget(&window);
    client->setFixedSize(width, height);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(bar);
    layout->addWidget(client);
    window.show();
    return app.exec();
}
