// The entry point of the sound module (see SoundModule.h).
#include "game/basics/QtSoundOutput.h"
#include "game/basics/SoundModule.h"

extern "C" __attribute__((visibility("default"))) klunker::SoundOutput* klunker_create_sound_output()
{
    return new klunker::QtSoundOutput;
}
