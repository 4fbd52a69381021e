#pragma once

#include <QLabel>
#include <QWidget>
#include <string>

#include "game/core/Edition.h"
#include "game/core/GameHost.h"
#include "widgets/TKoSiebenSeg2.h"

namespace klunker {

// The bar under the play area: columns so far "of" the target with the level
// under it, the best pick and the free columns, and the score. The game shows
// its numbers here directly.
class DisplayBar : public GameDisplays {
public:
    DisplayBar(QWidget* parent, const Edition& edition);

    void ShowScore(int score) override { KoSiebenSeg21->setWert(score); }
    void ShowColumnCount(int columns) override { KoSiebenSeg22->setWert(columns); }
    void ShowTargetColumns(int columns) override { KoSiebenSeg23->setWert(columns); }
    void ShowLevelLabel(const std::string& text) override { ShowLevel(QString::fromStdString(text)); }
    void ShowBestPick(const std::string& text) override { ShowBestPick(QString::fromStdString(text)); }
    void ShowFreeColumns(const std::string& text, Alert colour) override
    {
        ShowFreeColumns(QString::fromStdString(text), colour);
    }
    void ShowLevel(const QString& text);
    void ShowBestPick(const QString& text);
    void ShowFreeColumns(const QString& text, Alert colour);
    // "von" and "Punktestand" in the current language.
    void ApplyTexts(const QString& of, const QString& score);

    QWidget* Shape1;
    kobold::widgets::TKoSiebenSeg2* KoSiebenSeg21;  // score
    kobold::widgets::TKoSiebenSeg2* KoSiebenSeg22;  // columns so far
    kobold::widgets::TKoSiebenSeg2* KoSiebenSeg23;  // target
    QLabel* Label1;       // "von"
    QLabel* levellabel;   // under the target
    QLabel* Label3;       // best pick
    QLabel* Label4;       // free columns
    QLabel* Label6;       // "Punktestand", under the score

private:
    static void CentreUnder(QLabel* label, const QWidget* display);
};

}  // namespace klunker
