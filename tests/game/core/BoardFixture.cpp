#include "tests/game/core/BoardFixture.h"

#include <map>
#include <stdexcept>

namespace klunker::test {

namespace {
int StoneFromChar(char ch)
{
    switch (ch) {
    case '.': return StoneEmpty;
    case 'g': return StoneGold;
    case 'r': return StoneRed;
    case 'b': return StoneBlue;
    case 'x': return StoneGrey;
    default:
        if (ch >= '0' && ch <= '9') return ch - '0';
        if (ch >= 'A' && ch <= 'C') return 10 + ch - 'A';
        throw std::invalid_argument(std::string("unknown stone character ") + ch);
    }
}

}  // namespace

std::vector<std::string> RowsOf(const BoardGrid& board)
{
    std::vector<std::string> rows;
    for (int r = 1; r <= BoardRows; ++r) {
        std::string row;
        for (int c = 1; c <= board.OverflowColumn(); ++c) row += StoneChar(board.Stone(c, r));
        rows.push_back(row);
    }
    return rows;
}

char StoneChar(int stone)
{
    switch (stone) {
    case StoneEmpty: return '.';
    case StoneGold: return 'g';
    case StoneRed: return 'r';
    case StoneBlue: return 'b';
    case StoneGrey: return 'x';
    default: return stone < 10 ? static_cast<char>('0' + stone) : static_cast<char>('A' + stone - 10);
    }
}

namespace {
std::string Cell(const char* name, int column, int row)
{
    return std::string(name) + " " + std::to_string(column) + "," + std::to_string(row);
}

struct StepTexts {
    std::string operator()(const step::Frame&) const { return "Frame"; }
    std::string operator()(const step::Stage&) const { return "ShowBoard"; }
    std::string operator()(const step::Wait& w) const { return "Wait " + std::to_string(w.ms); }
    std::string operator()(const step::Settled&) const { return "BoardSettled"; }
    std::string operator()(const step::Rebuild&) const { return "RebuildBoardImage"; }
    std::string operator()(const step::Paint&) const { return "PaintBox1Paint"; }
    std::string operator()(const step::PushSlide& s) const { return "PushSlide " + std::to_string(s.firstEmpty); }
    std::string operator()(const step::PushDropIn&) const { return "PushDropIn"; }
    std::string operator()(const step::Fall& f) const { return Cell("Fall", f.column, f.row) + " colour " + std::to_string(f.colour); }
    std::string operator()(const step::Bounce& b) const { return Cell("Bounce", b.column, b.row); }
    std::string operator()(const step::LabelGroup& l) const { return "LabelGroup " + std::to_string(l.size); }
    std::string operator()(const step::Sound& s) const { return "Sound " + std::to_string(s.number); }
};
}  // namespace

std::string StepText(const BoardStep& shown) { return std::visit(StepTexts{}, shown); }

void FakeHost::Play(const StepList& steps)
{
    ++played;
    for (const BoardStep& shown : steps) {
        calls.push_back(StepText(shown));
        if (const auto* wait = std::get_if<step::Wait>(&shown)) waits.push_back(wait->ms);
        if (const auto* stage = std::get_if<step::Stage>(&shown)) shownBoards.push_back(RowsOf(stage->board));
        if (const auto* label = std::get_if<step::LabelGroup>(&shown)) {
            labelledCells = label->cells;
            labelledSize = label->size;
        }
    }
}

void FakeHost::ProcessPendingMessages()
{
    calls.push_back("ProcessPendingMessages");
    if (!pending) return;
    auto run = std::move(pending);
    pending = nullptr;
    run();
}

// The texts the game core asks for, in German; a number the tests do not
// know comes back as "text N".
std::string FakeHost::LangText(int n)
{
    static const std::map<int, std::string> texts = {
        {27, "Stufe"},
        {29, "Gr\xC3\xB6\xC3\x9F" "ter Block: %u (%s Punkte)"},
        {31, "Freie Spalten: %u"},
        {32, "Aufr\xC3\xA4umen!"},
        {34, "Aufpassen!"},
        {35, "AUFPASSEN!"},
        {36, "Spiel beendet!"},
        {37, "Mausklick oder Leertaste,"},
        {38, "um zur n\xC3\xA4" "chsten Stufe zu gelangen..."},
        {39, "Auf Leben und Tod"},
        {40, "Zeitbonus: %4.0f Punkte"},
    };
    const auto found = texts.find(n);
    return found != texts.end() ? found->second : "text " + std::to_string(n);
}

bool FakeHost::AskQuestion(int text)
{
    calls.push_back("Question " + std::to_string(text));
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.erase(answers.begin());
    return answer;
}

BoardFixture::BoardFixture(const Edition& edition, std::uint64_t seed) : random(seed), board(edition, random)
{
    board.RecordInto(&recording);
    board.ClearBoard();
}

void BoardFixture::RemoveGroup(int column, int row)
{
    StepList steps;
    board.RemoveGroup(column, row, steps);
    host.Play(steps);
}

void BoardFixture::PushColumn()
{
    StepList steps;
    board.PushColumn(steps);
    host.Play(steps);
}

std::optional<std::pair<int, int>> BoardFixture::DropStone(int column, int colour)
{
    StepList steps;
    const auto landed = board.DropStone(column, colour, steps);
    host.Play(steps);
    return landed;
}

std::optional<std::pair<int, int>> BoardFixture::RandomDrop()
{
    StepList steps;
    const auto landed = board.RandomDrop(steps);
    if (!steps.empty()) host.Play(steps);
    return landed;
}

void BoardFixture::Load(const std::vector<std::string>& rows)
{
    board.ClearBoard();
    const int firstRow = BoardRows - static_cast<int>(rows.size()) + 1;
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t c = 0; c < rows[i].size(); ++c)
            board.SetStone(static_cast<int>(c) + 1, firstRow + static_cast<int>(i), StoneFromChar(rows[i][c]));
}

std::vector<std::string> BoardFixture::Rows() const { return RowsOf(board); }

}  // namespace klunker::test
