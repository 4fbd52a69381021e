#pragma once

#include <cstdint>

#include "game/core/Board.h"
#include "game/core/EffectList.h"
#include "game/core/GameHost.h"
#include "game/core/GameRandom.h"
#include "game/core/GameState.h"

namespace klunker {

// Sounds of the game, by number.
enum GameSoundNumber : int {
    SoundPush = 1,
    SoundMove = 2,
    SoundPoints = 3,
    SoundLevelComplete = 5,
    SoundGameOver = 6,
    SoundMissed = 7,
    SoundCaution = 9,
    SoundAlarm = 10,
    SoundCleanUp = 11,
};

// What the parts of a game share: its numbers and flags, the generator, the
// board, the effects, the steps not yet shown and the ports to the window.
struct GameContext {
    GameContext(const Edition& edition, GamePorts ports, std::uint64_t seed);
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    // Adds the effect; a frame shows it.
    void AddEffect(Effect effect);
    // The effects as they are now, for the frames that follow.
    void EffectsChanged();
    // Told to a screen reader, the parts one after the other.
    void Announce(std::vector<GameMessage> parts) { steps.push_back(step::Announce{std::move(parts)}); }
    // A centred message of `kind` with the text of the language table.
    void AddMessage(int kind, int text, int offset);
    // Adds `delta` (never below 0); the display shows the score at its step.
    void ChangeScore(int delta);
    // "Hit the mouse button / to enter the next level...".
    void ShowClickPrompt();
    void PlaySound(int number) { steps.push_back(step::Sound{number}); }
    void Show(BoardStep shown) { steps.push_back(std::move(shown)); }
    // The board's picture rebuilt from the board as it is now.
    void RebuildPicture() { steps.push_back(step::Rebuild{board.grid()}); }
    // Hands the steps so far to the window, which shows them before this
    // returns: at the end of every handler, and before anything that lets
    // time pass (a question, the pending messages) or changes the effects
    // other than by adding one.
    void Flush();
    void ClearEffects();
    bool HasBoardMessage() const;
    void RemoveStaticMessages();

    GameVariables vars;
    GameRandom random;
    GamePorts ports;
    Board board;
    StepList steps;  // what the window has not been shown yet
    ReplayRecording recording;  // of the game since its start
    EffectList effects;
    bool Paused = false;
    bool PushBusy = false;  // an advance is running; clicks are ignored
    bool BossMode = false;
};

}  // namespace klunker
