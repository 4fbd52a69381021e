/*
 * Turns boards and game steps into text, so that a test can compare whole boards and whole event
 * logs as strings. A fixture operation runs the real board with an empty step list and hands the
 * filled list to the fake host, which replays it: display state is kept in fields, other steps
 * become lines of one ordered log. Messages are filled from a small built-in text table. The log,
 * the lists and the kept fields live as long as the host, so a test that acts twice sees both runs
 * unless it clears them.
 */
#include "tests/game/core/BoardFixture.h"

#include <map>
#include <stdexcept>

namespace klunker::test {

namespace {
// Reverses StoneChar for the codes 0 to 12: '6' gives 6, and 'B' gives 10 + 1 = 11. Any other
// character throws, so a typing error in a test's board fails at once instead of loading a wrong
// stone.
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

// Row r becomes entry r - 1 and column c becomes character c - 1. The loop runs through the
// overflow column, so a standard board gives 17 characters a row, and expected rows must be as
// wide.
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
    // Codes from 10 up go on with letters to keep one character a cell: 10 gives 'A', 12 gives
    // 'C'.
    default: return stone < 10 ? static_cast<char>('0' + stone) : static_cast<char>('A' + stone - 10);
    }
}

namespace {
std::string Cell(const char* name, int column, int row)
{
    return std::string(name) + " " + std::to_string(column) + "," + std::to_string(row);
}

std::string Number(double value) { return std::to_string(static_cast<long long>(value)); }

// One overload for each kind of step, with no catch-all, so std::visit stops compiling when a new
// kind has no text here. Tests compare these strings letter by letter; a changed word breaks their
// expectations.
struct StepTexts {
    std::string operator()(const step::Frame&) const { return "Frame"; }
    std::string operator()(const step::Effects& e) const { return "Effects " + std::to_string(e.effects.size()); }
    std::string operator()(const step::Pause& p) const { return p.paused ? "Pause on" : "Pause off"; }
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
    std::string operator()(const step::Score& s) const { return "Score " + std::to_string(s.score); }
    std::string operator()(const step::ColumnCount& c) const { return "ColumnCount " + std::to_string(c.columns); }
    std::string operator()(const step::TargetColumns& t) const { return "TargetColumns " + std::to_string(t.columns); }
    std::string operator()(const step::LevelLabel& l) const
    {
        // A death match shows its name in place of the number: "Level Auf Leben und Tod", against
        // "Level Stufe 3" for level 3.
        return "Level " + (l.deathMatch ? FakeHost::LangText(39) : FakeHost::LangText(27) + " " + std::to_string(l.level));
    }
    std::string operator()(const step::BestPick& b) const
    {
        return "BestPick " + std::to_string(b.size) + " " + std::to_string(b.points);
    }
    std::string operator()(const step::FreeColumns& f) const { return "FreeColumns " + std::to_string(f.count); }
    std::string operator()(const step::Announce& a) const
    {
        std::string said;
        for (const GameMessage& part : a.parts) said += (said.empty() ? "" : " ") + FakeHost::Words(part);
        return "Announce " + said;
    }
    std::string operator()(const step::PendingInput&) const { return "ProcessPendingMessages"; }
};
}  // namespace

std::string StepText(const BoardStep& shown) { return std::visit(StepTexts{}, shown); }

// Steps that only set display state are kept in fields and skip the log through continue; the
// later value replaces the earlier one. What reaches the end of the loop is logged by StepText,
// and some of it is also kept in a form that is easier to check.
void FakeHost::Play(const StepList& steps)
{
    // Counts lists, not steps, so an empty list handed over counts too.
    ++played;
    lists.push_back(steps);
    for (const BoardStep& shown : steps) {
        if (const auto* effects = std::get_if<step::Effects>(&shown)) {
            shownEffects = effects->effects;
            continue;
        }
        if (const auto* pause = std::get_if<step::Pause>(&shown)) {
            shownPaused = pause->paused;
            continue;
        }
        if (const auto* best = std::get_if<step::BestPick>(&shown)) {
            // Filled as a message, so a test reads the words of the display bar and not the bare
            // numbers.
            bestPick = Words(GameMessage{BestPickText, {double(best->size), double(best->points)}});
            continue;
        }
        if (const auto* free = std::get_if<step::FreeColumns>(&shown)) {
            freeColumns = Words(GameMessage{FreeColumnsText, {double(free->count)}});
            freeColumnsColour = free->colour;
            continue;
        }
        if (const auto* said = std::get_if<step::Announce>(&shown)) {
            Announced(*said);
            continue;
        }
        if (std::holds_alternative<step::PendingInput>(shown)) {
            // Logs its own line, so the step must not reach the push below, or it would stand in
            // the log twice.
            ProcessPendingMessages();
            continue;
        }
        calls.push_back(StepText(shown));
        if (const auto* wait = std::get_if<step::Wait>(&shown)) waits.push_back(wait->ms);
        // Turned into text at once, giving one picture of the board for each stage in the order
        // shown.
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
    // Taken out before it runs: the callback may set a new pending one, which then waits for the
    // next call, and a nested call finds nothing to run again. A moved-from std::function has no
    // promised state, hence the explicit nullptr.
    auto run = std::move(pending);
    pending = nullptr;
    run();
}

// A hint is a line of its own; every announcement is kept in its words.
void FakeHost::Announced(const step::Announce& said)
{
    if (said.parts.empty()) {  // the board's message is gone
        announced.emplace_back();
        return;
    }
    // Only the first part decides whether a hint line is logged; the words of all parts are still
    // joined below.
    const GameMessage& first = said.parts.front();
    // Expects four values in a hint. With 5, 3, 10 and 40 the line reads "Hint 5 at 3,10 for 40".
    if (first.text == HintMessage)
        calls.push_back("Hint " + Number(first.values[0]) + " at " + Number(first.values[1]) + "," + Number(first.values[2]) +
                        " for " + Number(first.values[3]));
    if (first.text == NoHintMessage) calls.push_back("No hint");
    std::string words;
    for (const GameMessage& part : said.parts) words += (words.empty() ? "" : " ") + Words(part);
    announced.push_back(words);
}

std::string FakeHost::Words(const GameMessage& message)
{
    // The two hint messages get fixed words here and never reach the text table.
    if (message.text == NoHintMessage) return "No hint";
    if (message.text == HintMessage) return "Hint";
    // Only a positive number is looked up; otherwise the message is filled from an empty text.
    return FillMessage(message, message.text > 0 ? LangText(message.text) : std::string(), '.');
}

// The texts of the language table the game's messages name, in German; a
// number the tests do not know comes back as "text N".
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

// The question is logged even when no answer is left. Answers are used up from the front, so a
// test lists them in the order the questions come.
bool FakeHost::AskQuestion(int text)
{
    calls.push_back("Question " + std::to_string(text));
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.erase(answers.begin());
    return answer;
}

// The members are built in the order the header declares them: random before board, which needs
// it, and recording after board. That is why the recording is attached in the body, where it
// already exists.
BoardFixture::BoardFixture(const Edition& edition, std::uint64_t seed) : random(seed), board(edition, random)
{
    board.RecordInto(&recording);
    board.ClearBoard();
}

// The operation completes on the board before the host sees a step, so a callback run during Play
// meets the finished board.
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

// Gives back the column and row where the stone came to rest, or nothing when the column was full.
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
    // A drop that the dice refuse leaves no steps, and then the host is not called, so its count
    // of lists stays as it was.
    if (!steps.empty()) host.Play(steps);
    return landed;
}

// Replaces the whole board. Cells the text does not reach stay empty, and stones are set just
// where they are written, even with gaps below them.
void BoardFixture::Load(const std::vector<std::string>& rows)
{
    board.ClearBoard();
    // Two rows give 10 - 2 + 1 = 9, so they fill rows 9 and 10. More than ten rows would start
    // above row 1.
    const int firstRow = BoardRows - static_cast<int>(rows.size()) + 1;
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t c = 0; c < rows[i].size(); ++c)
            board.SetStone(static_cast<int>(c) + 1, firstRow + static_cast<int>(i), StoneFromChar(rows[i][c]));
}

std::vector<std::string> BoardFixture::Rows() const { return RowsOf(board); }

}  // namespace klunker::test
