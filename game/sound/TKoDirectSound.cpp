/*
 * Plays WAV files through a fixed set of output slots and turns the game's sound numbers into file
 * names. A request goes from number to file to the first free slot, and is dropped when no slot is
 * free. When the output reports a stop, the slot is only marked; releasing it waits for the next
 * file to be played. The device must be opened before anything sounds, and a sound request does
 * that itself when no attempt was made yet.
 */
#include "game/sound/TKoDirectSound.h"

#include "game/settings/LanguageTable.h"
#include "platform/MessageBox.h"

namespace klunker {

namespace platform = kobold::platform;

TKoDirectSound::TKoDirectSound(std::unique_ptr<SoundOutput> output) : output_(std::move(output))
{
    free_.fill(true);
    // The callback keeps `this`, so the player must stay alive and in place for as long as the
    // output can call it.
    output_->stopped = [this](int slot) { SlotStopped(slot); };
}

bool TKoDirectSound::OpenDevice()
{
    free_.fill(true);
    finished_.fill(false);
    opened_ = output_->Open();
    return opened_;
}

void TKoDirectSound::ReleaseFinished()
{
    for (int slot = 1; slot <= SlotCount; ++slot) {
        if (!finished_[Index(slot)]) continue;
        output_->Release(slot);
        finished_[Index(slot)] = false;
        free_[Index(slot)] = true;
    }
}

int TKoDirectSound::FirstFreeSlot() const
{
    for (int slot = 1; slot <= SlotCount; ++slot)
        if (free_[Index(slot)]) return slot;
    return 0;
}

void TKoDirectSound::PlayFile(const std::string& fileName)
{
    if (!opened_) return;
    ReleaseFinished();
    const int slot = FirstFreeSlot();
    if (slot == 0) return;  // 16 sounds are playing: this one is dropped
    // Taken before Start, because SlotStopped ignores free slots: a stop reported while Start is
    // still running would otherwise be lost.
    free_[Index(slot)] = false;
    if (!output_->Start(slot, fileName)) {
        output_->Release(slot);
        free_[Index(slot)] = true;  // nothing plays; the slot is free again at once
    }
}

void TKoDirectSound::SlotStopped(int slot)
{
    if (slot < 1 || slot > SlotCount || free_[Index(slot)]) return;
    finished_[Index(slot)] = true;
}

GameSound::GameSound(TKoDirectSound& player, std::string programFolder)
    : player_(player), programFolder_(std::move(programFolder))
{
    if (!programFolder_.empty() && programFolder_.back() != '/') programFolder_ += '/';
}

bool GameSound::Open()
{
    tried_ = true;
    SoundFailed = !player_.OpenDevice();
    return !SoundFailed;
}

void GameSound::OpenAndReport(QWidget* owner)
{
    if (!tried_ && !Open()) Report(owner);
}

void GameSound::Report(QWidget* owner)
{
    platform::ShowMessage(owner, QString::fromUtf8(LangText(2)), QString::fromUtf8(LangText(45)),
                          platform::MessageIcon::Error);
}

const char* GameSound::FileOf(int number)
{
    static const char* const files[] = {
        "big_explosion.wav", "hihatcl.wav",  "kasseklingelt.wav", "stein.wav", "nextlevel.wav",      "ende.wav",
        "lachen.wav",        "highscore.wav", "warnung1.wav",     "warnung2.wav", "schlusssignal.wav",
    };
    return number >= 1 && number <= 11 ? files[number - 1] : nullptr;
}

void GameSound::PlayGameSound(int number)
{
    const char* file = FileOf(number);
    if (!soundOn || SoundFailed || !file) return;
    // A failed Open sets SoundFailed, so the check above turns later requests away and the failure
    // is reported here only once.
    if (!tried_ && !Open()) {
        if (reportFailure) reportFailure();
        return;
    }
    player_.PlayFile(programFolder_ + "sounds/" + file);
}

}  // namespace klunker
