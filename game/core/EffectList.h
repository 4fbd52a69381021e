#pragma once

#include <vector>

#include "game/core/GameMessage.h"

namespace klunker {

enum EffectKind : int {
    ekScorePopup = 1,     // a growing number at a pixel
    ekLandingFrame = 2,   // white frames around a stone that just landed
    ekLevelComplete = 3,  // "level complete"; when it ends the cash-in begins
    ekStaticMessage = 4,  // a centred message that stays until removed
    ekFadingMessage = 5,  // a centred message that grows, holds and shrinks
    ekHintFrame = 6,      // an outline around a cell of the hinted group (x column, y row)
};

// Where a score pop-up stands: at a pixel of the play area (where a click
// hit), or over a board column on the cash-in's line, which the window places.
enum class PopupPlace { Pixel, CashInLine };

struct Effect {
    int kind = ekScorePopup;
    int x = 0;       // kind 1: centre pixel, or the column on the cash-in line; kind 2: board column
    int y = 0;       // kind 1: centre pixel; kind 2: board row; kinds 4, 5: offset from the middle
    int points = 0;  // kind 1: the number shown
    GameMessage message;  // kinds 4, 5: the message
    int age = 1;
    PopupPlace place = PopupPlace::Pixel;  // kind 1
};

// The last age at which an effect of `kind` is drawn.
int EffectLifetime(int kind);
// The size of an effect's text in points as it is drawn now.
int EffectFontSize(const Effect& effect);

// The on-board effects, oldest first; later ones are drawn over earlier ones.
class EffectList {
public:
    static constexpr int Capacity = 100;

    // Appends with age 1. A full list makes room by dropping its oldest short
    // effect (a pop-up, frame or fading message); the level-complete message
    // and the static messages carry the game and are never dropped: when only
    // they fill the list, a new short effect is not kept.
    void Add(Effect effect);
    void RemoveStaticMessages();
    void Clear() { effects_.clear(); }

    // Removes every expired effect; true when a level-complete message was among them.
    bool Sweep();
    void AgeAll();

    const std::vector<Effect>& effects() const { return effects_; }
    int size() const { return static_cast<int>(effects_.size()); }

private:
    std::vector<Effect> effects_;
};

}  // namespace klunker
