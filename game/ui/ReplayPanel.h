#pragma once

class QWidget;

namespace klunker {

class Game;

// The replay controls, a hidden aid of the developers: made invisible in
// `client`, shown when a replay asks for them.
QWidget* MakeReplayPanel(QWidget* client, Game& game);

}  // namespace klunker
