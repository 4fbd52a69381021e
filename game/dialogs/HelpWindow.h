#pragma once

#include <QTextBrowser>
#include <QWidget>

class QToolButton;

namespace klunker {

// The game's help: HTML pages in a window of their own, with links, back and
// forward. One window serves every request and stays open beside the game.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    static HelpWindow& Instance();
    // The game's window closed: its help goes with it (when there is one).
    static void CloseIfOpen();

    void ShowPage(const QString& file);
    QTextBrowser* browser() const { return browser_; }

private:
    HelpWindow();

    QTextBrowser* browser_;
    QToolButton* back_;
    QToolButton* forward_;
};

}  // namespace klunker
