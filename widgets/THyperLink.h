#pragma once

#include <QLabel>
#include <functional>

namespace kobold::widgets {

// A label that opens a web address when clicked: blue, bold, underlined,
// italic while the mouse is over it, with its own hand cursor.
class THyperLink : public QLabel {
    Q_OBJECT
public:
    explicit THyperLink(QWidget* parent = nullptr);

    QString URL() const { return url_; }
    void setURL(const QString& url) { url_ = url; }

    // How an address is opened; the platform's "open" unless a test says otherwise.
    std::function<bool(const QString&)> opener;

    // The message of an address that no browser could open; every way to the
    // web (links, menus, buttons) shows this one, in the texts a program set
    // for its language ("Fehler!", "Konnte keinen Internet-Browser finden!"
    // until then).
    static void ReportNoBrowser(QWidget* owner);
    static void SetNoBrowserTexts(const QString& caption, const QString& text);

signals:
    // Runs for a click when no URL is set.
    void OnClick();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Opens the address, or runs OnClick when there is none.
    void Follow();
    void SetItalic(bool italic);

    QString url_;
};

}  // namespace kobold::widgets
