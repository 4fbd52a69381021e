#pragma once

#include <QImage>
#include <QString>
#include <array>

namespace klunker {

// The twelve stone pictures (`stGold` .. `stGrau2`), indexed by stone code.
class StonePictures {
public:
    StonePictures();

    // The 40 x 40 picture of a code 1..12 (drawn at `scale` times its pixels,
    // with that device pixel ratio); a null image for any other code.
    const QImage& Picture(int code) const;
    static QString Name(int code);
    // False when a picture could not be loaded (the build did not embed it).
    bool Complete() const { return complete_; }
    // Each colour's symbol on its stones (for players who cannot tell the
    // colours apart), or the plain pictures.
    void setSymbols(bool on);
    bool symbols() const { return symbols_; }
    // Pictures for a board shown `scale` times as large.
    void setScale(double scale);
    double scale() const { return scale_; }

private:
    std::array<QImage, 13> plain_;
    std::array<QImage, 13> pictures_;
    bool symbols_ = false;
    double scale_ = 1.0;
    std::array<QImage, 13> designed_;  // the embedded pictures, for scale 1
    QImage none_;
    bool complete_ = true;
};

}  // namespace klunker
