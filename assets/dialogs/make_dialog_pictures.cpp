// Draws the pictures of the game's dialogs and main window: six banners
// (468 x 60), the splash picture (306 x 230), the about picture (298 x 224),
// the maker's logo (100 x 61), the two notice pictures (600 x 372) and the
// application icon (256 x 256).
//
//   make_dialog_pictures OUTPUT_FOLDER

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>

#include "assets/stones/GemPainter.h"

using klunker::assets::GemColour;
using klunker::assets::PaintGem;

namespace {

// Gold is also the icon's colour. The order in Colours decides which stone ColourAt picks, so
// swapping entries changes the pictures.
const GemColour Gold{200, 190, 40}, Red{175, 40, 40}, Blue{45, 45, 175}, Grey{130, 130, 130};
const GemColour Colours[4] = {Gold, Red, Blue, Grey};

// Sized in pixels, not points, so the lettering fits the fixed pixel boxes whatever resolution the
// image reports.
QFont Font(int pixels, bool bold = true, const char* family = "DejaVu Sans")
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The painter is local and closes on return. That matters because an image takes only one active
// painter at a time, and the next step is often Stones, where PaintGem opens its own.
void Gradient(QImage& image, const QColor& top, const QColor& bottom)
{
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, image.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(image.rect(), g);
}

// A pseudo-random but fixed choice of stone colour for a cell.
const GemColour& ColourAt(int column, int row)
{
    // Column 2, row 3 gives 14 + 39 + 6 % 5 = 54, and 54 % 4 = 2, which is Blue. The product term
    // breaks up the regular diagonals that the two linear terms alone would form.
    return Colours[static_cast<unsigned>(column * 7 + row * 13 + (column * row) % 5) % 4];
}

// Stones in a grid, `size` pixels a cell, the stone filling most of it.
void Stones(QImage& image, QRect area, int size, int seed = 0)
{
    // A cell is drawn as soon as its origin lies inside the area, so the last row or column may
    // run over the edge. In an area 80 high with cells of 34, rows start at 0, 34 and 68, and the
    // third one is cut off by the image border. The seed shifts the colour pattern sideways by
    // that many columns. No painter may be active on the image during the call.
    for (int r = 0; r * size < area.height(); ++r)
        for (int c = 0; c * size < area.width(); ++c)
            PaintGem(image, QRectF(area.x() + c * size + size * 0.08, area.y() + r * size + size * 0.06, size * 0.84,
                                   size * 0.9),
                     ColourAt(c + seed, r));
}

// A text with a dark outline, so it reads on any background.
void Outlined(QPainter& p, const QRect& box, int flags, const QString& text, const QFont& font, const QColor& fill)
{
    QPainterPath path;
    const QFontMetrics metrics(font);
    // The box and flags serve only to place the text; nothing is clipped to the box or wrapped to
    // a path of its own.
    QRect bounds = metrics.boundingRect(box, flags, text);
    // addText expects the baseline, while bounds gives the top edge, hence the added ascent.
    path.addText(bounds.left(), bounds.top() + metrics.ascent(), font, text);
    p.setRenderHint(QPainter::Antialiasing);
    // Stroke first, then fill: the fill covers the inner half of the 3 pixel pen, leaving 1.5
    // pixels of outline around the letters. The other way round, the outline would eat into them.
    p.strokePath(path, QPen(QColor(0, 0, 0, 200), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(path, fill);
}

// Background and stones come first, before the painter for the frame and text is opened. The 96 x
// 48 area holds 4 x 2 stones of 24 pixels and ends at x = 102, ten pixels before the text.
QImage Banner(const QColor& top, const QColor& bottom, const QString& title, const QString& line, int seed)
{
    QImage image(468, 60, QImage::Format_RGB32);
    Gradient(image, top, bottom);
    Stones(image, QRect(6, 6, 96, 48), 24, seed);
    QPainter p(&image);
    p.setPen(QColor(255, 255, 255, 90));
    // A one pixel pen draws the right and bottom edges one pixel beyond the rectangle's size, so
    // without the -1 they would fall outside the image.
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    Outlined(p, QRect(112, 6, 350, 28), Qt::AlignLeft | Qt::AlignVCenter, title, Font(20), QColor(255, 230, 90));
    p.setPen(Qt::white);
    p.setFont(Font(12, false));
    p.drawText(QRect(112, 34, 350, 20), Qt::AlignLeft | Qt::AlignVCenter, line);
    return image;
}

QImage Splash()
{
    QImage image(306, 230, QImage::Format_RGB32);
    Gradient(image, QColor(10, 20, 70), QColor(0, 0, 0));
    Stones(image, QRect(0, 150, 306, 80), 34, 3);
    QPainter p(&image);
    // Laid over the finished stones: nearly opaque black at y = 150, thinning towards the bottom,
    // so the stones seem to rise out of the dark instead of starting at a hard edge.
    QLinearGradient fade(0, 150, 0, 230);
    fade.setColorAt(0, QColor(0, 0, 0, 230));
    fade.setColorAt(1, QColor(0, 0, 0, 40));
    p.fillRect(QRect(0, 150, 306, 80), fade);
    Outlined(p, QRect(0, 30, 306, 60), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Klunker"), Font(52),
             QColor(255, 215, 60));
    Outlined(p, QRect(0, 95, 306, 30), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Premium Edition"), Font(20),
             QColor(220, 230, 255));
    p.setPen(QColor(200, 200, 200));
    p.setFont(Font(11, false));
    p.drawText(QRect(0, 125, 306, 20), Qt::AlignHCenter, QStringLiteral("Kobold-Software"));
    return image;
}

QImage About()
{
    QImage image(298, 224, QImage::Format_RGB32);
    image.fill(Qt::black);
    Stones(image, QRect(0, 0, 298, 224), 33, 1);
    QPainter p(&image);
    // Darkens towards the rim. The corners lie about 186 pixels from the centre, so with a radius
    // of 200 they reach an alpha of about 158 of 255, while the middle stays clear.
    QRadialGradient light(QPointF(149, 112), 200);
    light.setColorAt(0, QColor(255, 255, 255, 0));
    light.setColorAt(1, QColor(0, 0, 0, 170));
    p.fillRect(image.rect(), light);
    Outlined(p, QRect(0, 80, 298, 64), Qt::AlignCenter, QStringLiteral("Klunker"), Font(44), QColor(255, 215, 60));
    return image;
}

// The maker: a green kobold's cap over the name.
QImage Logo()
{
    QImage image(100, 61, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath cap;
    // Runs from the left brim up to the tip at (52, 4), back down to the right brim, and closes
    // along the straight lower edge.
    cap.moveTo(14, 30);
    cap.cubicTo(20, 10, 34, 2, 52, 4);
    cap.cubicTo(42, 10, 38, 20, 40, 30);
    cap.closeSubpath();
    QLinearGradient green(14, 4, 40, 30);
    green.setColorAt(0, QColor(60, 170, 60));
    green.setColorAt(1, QColor(20, 100, 30));
    p.fillPath(cap, green);
    p.setPen(QPen(QColor(10, 60, 10), 1.2));
    p.drawPath(cap);
    p.setBrush(QColor(200, 40, 40));
    p.setPen(Qt::NoPen);
    // Sits on the cap's tip; with a radius of 3.5 around y = 4 it just stays inside the image.
    p.drawEllipse(QPointF(52, 4), 3.5, 3.5);
    p.setPen(QColor(20, 80, 30));
    p.setFont(Font(17));
    p.drawText(QRect(0, 28, 100, 20), Qt::AlignHCenter, QStringLiteral("Kobold"));
    p.setPen(QColor(90, 90, 90));
    p.setFont(Font(10, false));
    p.drawText(QRect(0, 46, 100, 14), Qt::AlignHCenter, QStringLiteral("Software"));
    return image;
}

// Room for four lines: they start at y = 252 and step by 28, so the last box ends at 360 of 372. A
// fifth would end at 388, outside the picture.
QImage Notice(const QString& title, const QStringList& lines)
{
    QImage image(600, 372, QImage::Format_RGB32);
    Gradient(image, QColor(25, 35, 90), QColor(5, 5, 20));
    QPainter p(&image);
    Outlined(p, QRect(0, 14, 600, 50), Qt::AlignHCenter | Qt::AlignVCenter, title, Font(34), QColor(255, 215, 60));
    // A miniature of the wide board: 32 columns of 10 rows.
    const QRect board(44, 74, 512, 160);
    p.fillRect(board.adjusted(-4, -4, 4, 4), Qt::black);
    p.setPen(QColor(255, 215, 60));
    // The black ground covers x = 40 to 559; this frame falls on 39 and 560, directly around it
    // without overlapping.
    p.drawRect(board.adjusted(-5, -5, 4, 4));
    // The painter has to be closed before Stones paints on the same image; a second one, q, takes
    // over afterwards.
    p.end();
    Stones(image, board, 16, 2);
    QPainter q(&image);
    q.setPen(Qt::white);
    q.setFont(Font(17, false));
    int y = 252;
    for (const QString& line : lines) {
        q.setBrush(QColor(255, 215, 60));
        // The bullet needs a brush and no pen, the text needs a pen, so the pen is switched twice
        // for each line.
        q.setPen(Qt::NoPen);
        q.drawEllipse(QPointF(70, y + 11), 4, 4);
        q.setPen(Qt::white);
        q.drawText(QRect(84, y, 500, 24), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += 28;
    }
    return image;
}

// The application icon: one gold stone, large, on a transparent ground.
QImage Icon()
{
    // Needs a format with an alpha channel; the RGB32 of the other pictures could not hold the
    // transparent ground.
    QImage image(256, 256, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    PaintGem(image, QRectF(16, 12, 224, 232), Gold);
    return image;
}

// The file format follows from the path's suffix, so the names in main must keep their ".png".
bool Save(const QImage& image, const QString& path)
{
    if (image.save(path)) return true;
    std::fprintf(stderr, "make_dialog_pictures: cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_dialog_pictures OUTPUT_FOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Has to exist before the array below, because its initialisers already draw text, and fonts
    // need the application object.
    QGuiApplication app(argc, argv);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // Every picture is drawn and held in memory before the first is saved. Saving then stops at
    // the first failure, and files already written stay in the folder.
    const struct {
        const char* file;
        QImage image;
    } pictures[] = {
        {"banner1.png", Banner(QColor(20, 40, 120), QColor(5, 10, 50), QStringLiteral("Klunker Premium Edition"),
                               QStringLiteral("Doppelt so breit: 32 Spalten voller Klunker!"), 0)},
        {"banner2.png", Banner(QColor(120, 20, 30), QColor(50, 5, 10), QStringLiteral("Klunker Premium Edition"),
                               QStringLiteral("Twice the board, twice the fun - 32 columns!"), 1)},
        {"banner3.png", Banner(QColor(80, 20, 110), QColor(30, 5, 50), QStringLiteral("Mehr Spiele von Kobold"),
                               QStringLiteral("Knobeln, puzzeln, sammeln - für lange Abende."), 2)},
        {"banner4.png", Banner(QColor(20, 100, 40), QColor(5, 40, 15), QStringLiteral("Kobold-Installer 3.0"),
                               QStringLiteral("Ihr eigenes Setup - geschrieben in Minuten."), 3)},
        {"banner5.png", Banner(QColor(170, 90, 10), QColor(70, 30, 0), QStringLiteral("Der Produktkatalog"),
                               QStringLiteral("Alle Kobold-Spiele auf einen Blick - gratis als PDF."), 0)},
        {"banner6.png", Banner(QColor(120, 20, 30), QColor(50, 5, 10), QStringLiteral("Klunker Premium Edition"),
                               QStringLiteral("Jetzt mit dem breiten Spielfeld - 32 Spalten!"), 1)},
        {"splash.png", Splash()},
        {"about.png", About()},
        {"logo.png", Logo()},
        {"icon.png", Icon()},
        {"tafelde.png", Notice(QStringLiteral("Klunker Premium Edition"),
                               {QStringLiteral("Doppelt so breites Spielfeld: 32 Spalten"),
                                QStringLiteral("Größere Goldblöcke, höhere Punkte"),
                                QStringLiteral("Mehr Zeit zum Planen bei jedem Vorschub"),
                                QStringLiteral("Besuchen Sie unsere Homepage!")})},
        {"tafelen.png", Notice(QStringLiteral("Klunker Premium Edition"),
                               {QStringLiteral("A board twice as wide: 32 columns"),
                                QStringLiteral("Bigger gold blocks, higher scores"),
                                QStringLiteral("More time to plan with every push"),
                                QStringLiteral("Visit our homepage!")})},
    };
    for (const auto& picture : pictures)
        if (!Save(picture.image, out.filePath(QString::fromLatin1(picture.file)))) return 1;
    return 0;
}
