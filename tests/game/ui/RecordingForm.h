#pragma once

#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <vector>

#include "game/ui/BoardGeometry.h"
#include "game/ui/TformMain.h"
#include "tests/game/core/BoardFixture.h"

namespace klunker::test {

// A sound device that is always there and plays nothing; it keeps the files asked for.
struct SilentOutput : SoundOutput {
    std::vector<std::string>* started = nullptr;
    bool Open() override { return true; }
    bool Start(int, const std::string& file) override
    {
        if (started) started->push_back(file);
        return true;
    }
    void Release(int) override {}
};

// The main window with a recording frame clock: each wait records what the
// play area shows at that moment (and may check the screen) instead of sleeping.
// Its sounds go nowhere; the language question is answered with German.
// Made before the window, so the window's hall of fame can live in it.
struct RecordingFolder {
    QTemporaryDir folder;
};

class RecordingForm : private RecordingFolder, public TformMain {
public:
    RecordingForm(const Edition& edition, std::uint64_t seed) : TformMain(edition, seed, Services(this)) {}
    using RecordingFolder::folder;

    std::vector<std::string> sounds;  // the files of the sounds played
    int languageQuestions = 0;

    // The tests tick the timers themselves; the advance never starts on its own.
    void showEvent(QShowEvent* event) override
    {
        TformMain::showEvent(event);
        timers().StopAll();
        timers().SetAdvanceOff(true);
    }
    // A new game on the board the seed gives after the start screen.
    void StartPlaying() { game().StartGame(false); }

    std::vector<int> waits;
    std::vector<QImage> frames;
    std::function<void()> onWait;

    void Wait(int ms)
    {
        waits.push_back(ms);
        frames.push_back(PaintBox1()->Surface().copy());
        if (onWait) onWait();
    }

    // The language asked for answers with `language`; the greeting is only counted.
    int answerLanguage = 1;
    std::vector<std::string> steps;  // what the first showing did, in order

    static GameServices Services(RecordingForm* form)
    {
        auto output = std::make_unique<SilentOutput>();
        output->started = &form->sounds;
        return {std::move(output),
                [form](QWidget*) {
                    ++form->languageQuestions;
                    form->steps.push_back("language asked");
                    return form->answerLanguage;
                },
                [form](QWidget*) { form->steps.push_back("greeting"); },
                HighscoreFiles{form->folder.path(), form->folder.filePath(QStringLiteral("user"))},
                [form](int ms) { form->Wait(ms); }};
    }

    void ClickCell(int column, int row)
    {
        const QPoint at(CellLeft(board().edition(), column) + 15, CellTop(row) + 14);
        QTest::mouseClick(PaintBox1(), Qt::LeftButton, Qt::NoModifier, at);
    }
};

// A copy of a board's stones on a fixture board, to work out expected pictures.
inline void CopyStones(const Board& from, Board& to)
{
    for (int c = 1; c <= from.OverflowColumn(); ++c)
        for (int r = 1; r <= BoardRows; ++r) to.SetStone(c, r, from.Stone(c, r));
}

// A cell whose group has at least two stones, not gold (gold adds a score
// pop-up), and some stone above it in its column, so a removal shows stones
// falling; column 0 when there is none.
inline std::pair<int, int> FindGroupWithStonesAbove(Board& board)
{
    for (int r = BoardRows; r >= 2; --r)
        for (int c = 1; c <= board.BoardColumns(); ++c)
            if (board.Stone(c, r) > StoneGold && board.CountGroup(c, r) >= 2) {
                // Some stone above the group must stay, so something falls.
                board.FillGroup(c, r, board.Stone(c, r), [](Cell&, int, int) {});
                for (int cc = 1; cc <= board.BoardColumns(); ++cc)
                    for (int rr = 1; rr < BoardRows; ++rr)
                        if (board.Visited(cc, rr + 1) && board.Stone(cc, rr) != StoneEmpty && !board.Visited(cc, rr))
                            return {c, r};
            }
    return {0, 0};
}

}  // namespace klunker::test
