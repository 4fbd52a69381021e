// An exception that escapes an event handler reaches the program's report,
// and the event loop goes on; without the guard it would abort the program.
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/GuardedApplication.h"

namespace {

std::vector<std::string> reported;

TEST(GuardedApplication, AnExceptionFromATimerIsReportedAndTheLoopGoesOn)
{
    reported.clear();
    int ticks = 0;
    QTimer::singleShot(0, [] { throw std::runtime_error("from a timer"); });
    QTimer::singleShot(10, [&] {
        ++ticks;
        QCoreApplication::exit(7);
    });
    EXPECT_EQ(QCoreApplication::exec(), 7);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(reported, std::vector<std::string>{"from a timer"});
}

}  // namespace

int main(int argc, char** argv)
{
    kobold::platform::GuardedApplication app(argc, argv, [](const char* what) { reported.emplace_back(what); });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
