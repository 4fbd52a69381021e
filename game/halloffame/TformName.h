#pragma once

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>

#include "game/dialogs/KoboldDialog.h"

namespace klunker {

// The dialog that asks a player with a new highscore for a name.
class TformName : public KoboldDialog {
    Q_OBJECT
public:
    explicit TformName(QWidget* parent = nullptr);

    // Texts of the current language; then modal. The name typed, however the
    // dialog was closed; it stays in the field for the next time. An empty
    // name is the proposal ("Spieler", "Player").
    QString AskName();
    void ApplyTexts();

    QLineEdit* Edit1() const { return edit1_; }
    // What is said beside the field when a typed character cannot be stored.
    QLabel* Notice() const { return notice_; }
    kobold::widgets::TKoButton* KoButton1() const { return koButton1_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool MeantForTheBoard(const QKeyEvent& key) const;

private:
    void LeftOut(const QString& characters);
    bool heldBeforeShow_ = false;  // no key was pressed since the dialog showed (a swallowed one does not count)
    QElapsedTimer shownFor_;  // a confirming key this soon after the box appeared was meant for the board
    QLabel* label1_;
    QLabel* label2_;
    QLabel* label3_;
    QLabel* label4_;
    QLineEdit* edit1_;
    QLabel* notice_;
    kobold::widgets::TKoButton* koButton1_;
};

}  // namespace klunker
