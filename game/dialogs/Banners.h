#pragma once

#include <QLabel>
#include <QPoint>
#include <array>
#include <random>

namespace klunker {

// The six banner pictures under the board, one shown at a time; a click on
// any of them opens the maker's web site.
class Banners {
public:
    // Banners 1 to 5 at `at`, banner 6 at `sixthAt`.
    Banners(QWidget* parent, QPoint at, QPoint sixthAt);

    // Banner 1 to 5 at random; English players always see banner 2. German
    // players see banner 2 as Image6, English ones as Image2.
    void ChooseBanner();
    int BannerNumber() const { return bannerNumber_; }
    QLabel* Image(int n) const { return images_[static_cast<std::size_t>(n - 1)]; }

private:
    std::array<QLabel*, 6> images_{};
    int bannerNumber_ = 0;
    std::mt19937 random_{std::random_device{}()};  // not the game's generator: a seed fixes the board, not the banner
};

}  // namespace klunker
