#pragma once

#include <thread>

namespace kobold::platform {

// Qt reads the system's fonts when a text is first measured: fontconfig's
// configuration and caches, then Qt's own list of every font - a good part of
// what a first window waits for. These start that work on a helper thread
// while the main thread makes the application and the window, and each
// library keeps what it read for the whole program. Qt fills its list under
// its lock, so a main thread that comes early waits for the helper instead of
// reading again; fontconfig keeps the first configuration made, so one that
// comes before the helper is done reads its own and one of the two is dropped
// (time lost, nothing wrong).

// Fontconfig's configuration and caches; wants no application yet.
std::jthread ReadFontConfigurationAhead();

// Qt's list of fonts. Only once the application exists, and the thread has to
// end before the application does: keep it in a variable made after it.
std::jthread ListFontsAhead();

}  // namespace kobold::platform
