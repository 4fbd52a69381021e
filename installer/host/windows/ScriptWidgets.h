#pragma once

#include <functional>

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QWidget>

#include "installer/script/ControlTable.h"

namespace kobold::host {

// What a script made; host functions that work on one kind test it first.
enum class ControlKind {
    Form, ProgressBar, ListBox, Button, HyperLink, CheckBox, RadioButton, Panel, Image, Label, TextField, TextEdit
};

// A window a script builds: fixed size, close and minimise buttons only. It
// says when it goes out of sight, so a modal showing knows when to return.
class ScriptForm : public QWidget {
    Q_OBJECT
public:
    ScriptForm();
    bool centred = false;  // placed in the middle of the screen whenever it is shown
    // Asked before the user closes the window; false keeps it open.
    std::function<bool()> mayClose;

signals:
    void Hidden();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

// A panel with a raised bevel and its caption in the middle.
class ScriptPanel : public QFrame {
    Q_OBJECT
public:
    explicit ScriptPanel(QWidget* parent);
    // Painted in the middle, and what a screen reader calls the panel.
    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

// A picture box: the picture at its natural size from the top left, clipped.
class ScriptImage : public QLabel {
    Q_OBJECT
public:
    explicit ScriptImage(QWidget* parent);

signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// A docked control follows its parent's size: 1 top, 2 right, 3 left, 4 all, 5 bottom.
void Dock(QWidget* control, int align);

// The table's handle of a script's control. The widget may be gone already
// (its window was freed): then the handle finds nothing. Releasing the handle
// destroys the widget, later when an event of it may still be running.
class QtScriptControl : public script::ScriptControl {
public:
    QtScriptControl(QWidget* widget, ControlKind kind) : widget_(widget), kind_(kind) {}
    ~QtScriptControl() override;
    const void* Object() const override { return widget_.data(); }

    QWidget* widget() const { return widget_.data(); }
    ControlKind kind() const { return kind_; }

private:
    QPointer<QWidget> widget_;
    ControlKind kind_;
};

}  // namespace kobold::host
