// The application icons of both games: one cut stone, drawn at every size a
// desktop asks for, and once as a scalable picture.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <cstdio>

#include "assets/stones/GemPainter.h"

using klunker::assets::GemColour;

namespace {

constexpr int Sizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

struct AppIcon {
    const char* id;
    GemColour colour;
};

// Drawn large and scaled down, so the small sizes keep the facets' light.
QImage Png(const GemColour& colour, int size)
{
    QImage large(256, 256, QImage::Format_ARGB32);
    large.fill(Qt::transparent);
    klunker::assets::PaintGem(large, QRectF(16, 12, 224, 232), colour);
    return size == 256 ? large : large.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QString Hex(double r, double g, double b)
{
    const auto c = [](double v) { return qBound(0, int(v), 255); };
    return QStringLiteral("#%1%2%3").arg(c(r), 2, 16, QLatin1Char('0')).arg(c(g), 2, 16, QLatin1Char('0')).arg(c(b), 2, 16, QLatin1Char('0'));
}

QString Shade(const GemColour& c, double factor) { return Hex(c.r * factor, c.g * factor, c.b * factor); }

// The same stone as a vector picture: outline, four bevels lit from the top
// left, the table and a sparkle.
QString Svg(const GemColour& c)
{
    return QStringLiteral(R"svg(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <path d="M56 12 H200 L240 52 V204 L200 244 H56 L16 204 V52 Z" fill="%3"/>
  <path d="M56 12 H200 L176 68 H80 Z" fill="%4"/>
  <path d="M16 52 L56 12 L80 68 V188 L16 204 Z" fill="%5"/>
  <path d="M240 52 V204 L176 188 V68 L200 12 Z" fill="%6"/>
  <path d="M16 204 L80 188 H176 L240 204 L200 244 H56 Z" fill="%7"/>
  <rect x="80" y="68" width="96" height="120" fill="%2"/>
  <path d="M80 68 H176 L80 164 Z" fill="%1" fill-opacity="0.6"/>
  <path d="M100 84 L106 98 L120 104 L106 110 L100 124 L94 110 L80 104 L94 98 Z" fill="#ffffff" fill-opacity="0.85"/>
</svg>
)svg")
        .arg(Shade(c, 1.35), Shade(c, 0.95), Shade(c, 0.6), Shade(c, 1.5), Shade(c, 1.2), Shade(c, 0.75),
             Shade(c, 0.5));
}

// The picture on the left of the game's own setup: a night-blue band with a
// gold stone, as a BMP, the form install packages carry pictures in.
QImage SetupPicture()
{
    QImage image(120, 340, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient band(0, 0, 0, 340);
    band.setColorAt(0, QColor(30, 60, 160));
    band.setColorAt(1, QColor(5, 10, 40));
    p.fillRect(image.rect(), band);
    p.end();
    QImage stone(256, 256, QImage::Format_ARGB32);
    stone.fill(Qt::transparent);
    klunker::assets::PaintGem(stone, QRectF(16, 12, 224, 232), {200, 190, 40});
    QPainter q(&image);
    q.setRenderHint(QPainter::SmoothPixmapTransform);
    q.drawImage(QRect(20, 40, 80, 80), stone);
    q.end();
    return image;
}

bool Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) return true;
    std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons OUTPUT_FOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString out = QString::fromLocal8Bit(argv[1]);
    const AppIcon icons[] = {{"de.kobold_software.klunker", {175, 40, 40}},
                             {"de.kobold_software.klunker_premium", {200, 190, 40}}};
    for (const AppIcon& icon : icons) {
        const QString name = QString::fromLatin1(icon.id);
        for (const int size : Sizes) {
            const QString path = QStringLiteral("%1/hicolor/%2x%2/apps/%3.png").arg(out).arg(size).arg(name);
            QDir().mkpath(QFileInfo(path).path());
            if (!Png(icon.colour, size).save(path)) {
                std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
        if (!Write(QStringLiteral("%1/hicolor/scalable/apps/%2.svg").arg(out, name), Svg(icon.colour).toUtf8()))
            return 1;
    }
    if (!SetupPicture().save(out + QStringLiteral("/setup-logo.bmp"), "BMP")) {
        std::fprintf(stderr, "make_icons: cannot write the setup picture\n");
        return 1;
    }
    return 0;
}
