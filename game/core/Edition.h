#pragma once

// Everything that differs between the two editions of the game, in one table.
// Both programs are built from the same sources; each picks its edition at
// start, and no other file asks which edition it is.

namespace klunker {

// What the player sees first after the main window appears.
enum class StartDialog { Splash, Notice };

// The window's look: plain numbers and texts, so the rules stay free of the UI.
struct EditionLook {
    const char* Caption;
    const char* Description;  // the one line of --help
    int ClientWidth;
    int ClientHeight;
    int PaintBoxWidth;  // the play area right of the caption bar
    int PaintBoxHeight;
    StartDialog FirstDialog;
    const char* AboutVersion;  // the version line of the about dialog
    bool FreewareNote;         // the about dialog says the game is freeware
    int DisplayBarWidth;       // the rounded bar under the play area
    int ScoreDisplayLeft;      // the score display: 5 pixels in from the bar's right end when widened
    int BannerLeft;            // banners 1 to 5; banner 6 keeps the designed place
    int BannerNoteLeft;
    const char* DesktopId;  // the name of its desktop entry, which also groups its windows in the task bar
};

struct Edition {
    const char* ProgramName;
    int BoardColumns;  // playable columns
    int BoardShiftX;   // pixels the cell grid is shifted left in the play area
    int StartColumns;  // columns filled at the start of a game or level
    int FirstTarget;   // columns to reach in the first level
    EditionLook Look;

    constexpr int OverflowColumn() const { return BoardColumns + 1; }
    // Random drops never land in column 1 or in the last two columns.
    constexpr int LastDropColumn() const { return BoardColumns - 2; }
};

inline constexpr int BoardRows = 10;
inline constexpr int MaxBoardColumns = 32;

// The premium window is 1024 x 479 with its frame, caption and menu. In both
// editions the play area spans the client width less the caption bar (25) and
// a margin of 14.
inline constexpr Edition PremiumEdition{
    "klunker-premium", 32, 20, 20, 34,
    {"Klunker 1.22    ||| Premium Edition |||", "Klunker, premium edition: a tile game.",
     1018, 431, 979, 361,  // client, play area
     StartDialog::Splash, "Klunker 1.22 ---Premium Edition---", false,
     979, 878,  // display bar, score display
     265, 265,  // banners and their note (below the client area: not seen)
     "de.kobold_software.klunker_premium"}};
inline constexpr Edition StandardEdition{
    "klunker", 16, 0, 2, 18,
    {"Klunker 1.22", "Klunker: a tile game.",
     562, 518, 523, 361,  // client, play area
     StartDialog::Notice, "Klunker 1.22", true,
     525, 424,  // display bar, score display
     55, 74,    // banners and their note
     "de.kobold_software.klunker"}};

}  // namespace klunker
