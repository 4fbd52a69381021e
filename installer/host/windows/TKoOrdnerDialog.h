#pragma once

#include <QObject>
#include <QString>

class QDialog;
class QLabel;

namespace kobold::host {

class FolderList;

// The folder chooser: the mounted volumes, the folders, the folder chosen
// spelled out, a button for a new folder, Okay and Abbruch. Its window is
// built anew for every showing.
class TKoOrdnerDialog : public QObject {
    Q_OBJECT
public:
    QString InitialDir;
    QString Directory;  // the folder chosen at the last confirmed showing, with a trailing "/"
    QString Title;
    bool AllowNewDir = true;

    // Shows the dialog and waits; true when the user confirmed.
    bool Execute();

    // Seen from tests while the dialog shows.
    QDialog* window() const { return window_; }

private:
    void UpdateCurrentFolder();
    void CreateNewFolder();

    QDialog* window_ = nullptr;
    FolderList* folders_ = nullptr;
    QLabel* current_ = nullptr;
};

}  // namespace kobold::host
