/*
 * Stores the on-board effects and derives from an effect's age both its text size and its end. The
 * game's effects tick calls Sweep, shows a frame and then calls AgeAll, so an effect is still
 * drawn at its last age before it goes. Sweep's result starts the cash-in.
 */
#include "game/core/EffectList.h"

#include <algorithm>
#include <climits>

namespace klunker {

namespace {
bool CarriesTheGame(int kind) { return kind == ekLevelComplete || kind == ekStaticMessage; }
constexpr int LevelCompleteMaxSize = 26;
constexpr int StaticMaxSize = 18;
constexpr int FadingSize = 15;
constexpr int FadingShrinkAfter = 40;
}  // namespace

int EffectLifetime(int kind)
{
    switch (kind) {
    case ekScorePopup: return 14;
    case ekLandingFrame: return 19;
    case ekLevelComplete: return 79;
    case ekFadingMessage: return 54;
    case ekHintFrame: return 100;  // three seconds
    default: return INT_MAX;  // static messages stay until removed
    }
}

int EffectFontSize(const Effect& e)
{
    switch (e.kind) {
    case ekScorePopup: return 3 * e.age + 6;
    case ekLevelComplete: return std::min(e.age, LevelCompleteMaxSize);
    case ekStaticMessage: return std::min(e.age, StaticMaxSize);
    case ekFadingMessage:
        // Grows to 15 by age 15, holds until 40, then shrinks: age 41 gives 14, age 54 gives 1.
        // The lifetime of 54 ends it before the size reaches 0.
        if (e.age <= FadingSize) return e.age;
        return e.age > FadingShrinkAfter ? 55 - e.age : FadingSize;
    default: return 0;
    }
}

void EffectList::Add(Effect effect)
{
    effect.age = 1;
    if (size() >= Capacity) {
        const auto shortLived =
            std::find_if(effects_.begin(), effects_.end(), [](const Effect& e) { return !CarriesTheGame(e.kind); });
        // Erasing in place keeps the other effects in drawing order.
        if (shortLived != effects_.end())
            effects_.erase(shortLived);
        else if (!CarriesTheGame(effect.kind))
            return;
        else
            effects_.erase(effects_.begin());  // only game messages: the oldest gives way
    }
    effects_.push_back(std::move(effect));
}

void EffectList::RemoveStaticMessages()
{
    std::erase_if(effects_, [](const Effect& e) { return e.kind == ekStaticMessage; });
}

bool EffectList::Sweep()
{
    bool levelCompleteEnded = false;
    std::erase_if(effects_, [&](const Effect& e) {
        // A pop-up with lifetime 14 is kept at age 14 and goes at 15.
        const bool expired = e.age > EffectLifetime(e.kind);
        if (expired && e.kind == ekLevelComplete) levelCompleteEnded = true;
        return expired;
    });
    return levelCompleteEnded;
}

void EffectList::AgeAll()
{
    for (Effect& e : effects_) ++e.age;
}

}  // namespace klunker
