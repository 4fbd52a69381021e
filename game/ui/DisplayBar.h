#pragma once

#include <QLabel>
#include <QWidget>
#include <string>

#include "game/core/Edition.h"
#include "game/core/BoardStep.h"
#include "widgets/TKoSiebenSeg2.h"

namespace klunker {

// The bar under the play area: columns so far "of" the target with the level
// under it, the best pick and the free columns, and the score. The game's
// display steps show here.
class DisplayBar {
public:
    DisplayBar(QWidget* parent, const Edition& edition);

    void ShowScore(int score) { KoSiebenSeg21->setWert(score); }
    void ShowColumnCount(int columns) { KoSiebenSeg22->setWert(columns); }
    void ShowTargetColumns(int columns) { KoSiebenSeg23->setWert(columns); }
    void ShowLevel(const QString& text);
    void ShowBestPick(const QString& text);
    void ShowFreeColumns(const QString& text, step::Alert colour);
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
