#pragma once

#include <QString>
#include <functional>

#include "game/core/GameMessage.h"

namespace klunker {

// The words of a game's message in the language of this moment.
QString WordsOf(const GameMessage& message);

using MessageWords = std::function<QString(const GameMessage& message)>;

}  // namespace klunker
