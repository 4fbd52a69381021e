// Writes the maker's product catalogue "kobold-produkte.pdf" (German, A4)
// with the pictures drawn by make_dialog_pictures.
//
//   make_catalogue PICTURES_FOLDER OUTPUT_FILE

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>

namespace {

// One row of the catalogue: a file name inside PICTURES_FOLDER, and UTF-8 texts, which is why the
// umlauts survive QString::fromUtf8 below.
struct Product {
    const char* picture;
    const char* name;
    const char* text;
};

// Rows start at y = 280 and take 330 units each, so these three end at 1270. No page break is
// made: a fifth row would start at 1600 and its text could run past the 1754 units of an A4 sheet.
const Product Products[] = {
    {"about.png", "Klunker 1.22",
     "Das Legespiel mit funkelnden Steinen: Klicken Sie Gruppen gleicher Farbe weg, sammeln Sie Gold und halten Sie "
     "Spalten frei, bevor die nächste Spalte hereinschiebt. Mit Bestenliste, Zeitbonus und dem Spiel \"Auf Leben "
     "und Tod\". Freeware."},
    {"splash.png", "Klunker Premium Edition",
     "Das doppelt so breite Spielfeld: 32 Spalten, größere Goldblöcke und mehr Zeit zum Planen. Für alle, denen "
     "16 Spalten nicht genug sind."},
    {"banner4.png", "Kobold-Installer 3.0",
     "Setups, die wie Ihr Programm aussehen: Fenster, Seiten und Schritte beschreiben Sie in einer kleinen Sprache, "
     "die mit Ihren Dateien in einem einzigen Paket reist."},
};

QFont Font(int points, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_catalogue PICTURES_FOLDER OUTPUT_FILE\n");
        return 2;
    }
    // Must be set before QGuiApplication is built, which picks its platform plugin then; offscreen
    // lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir pictures(QString::fromLocal8Bit(argv[1]));
    QPdfWriter pdf(QString::fromLocal8Bit(argv[2]));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    // All coordinates below are in 1/150 inch, so the 300 units of the logo's width print as two
    // inches.
    pdf.setResolution(150);
    pdf.setTitle(QStringLiteral("Kobold-Software: Produktkatalog"));
    pdf.setCreator(QStringLiteral("Kobold-Software"));
    QPainter p(&pdf);
    // The painter opens the output file when it begins, so an unwritable path shows up here.
    if (!p.isActive()) {
        std::fprintf(stderr, "make_catalogue: cannot write %s\n", argv[2]);
        return 1;
    }
    const int width = pdf.width();
    p.drawImage(QRect(width - 320, 0, 300, 183), QImage(pictures.filePath(QStringLiteral("logo.png"))));
    p.setFont(Font(28, true));
    p.drawText(QRect(0, 40, width - 340, 120), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Produktkatalog"));
    p.setFont(Font(12, false));
    p.drawText(QRect(0, 160, width, 60), Qt::AlignLeft, QStringLiteral("Spiele und Werkzeuge von Kobold-Software"));
    int y = 280;
    for (const Product& product : Products) {
        const QImage picture(pictures.filePath(QString::fromLatin1(product.picture)));
        // Fits the picture into 360 x 270 without distortion: a 468 x 60 banner becomes 360 x 46.
        // The text column at 400 thus stays clear of pictures of any shape.
        const QSize shown = picture.size().scaled(360, 270, Qt::KeepAspectRatio);
        p.drawImage(QRect(QPoint(0, y), shown), picture);
        p.setFont(Font(16, true));
        p.drawText(QRect(400, y, width - 400, 60), Qt::AlignLeft | Qt::AlignTop, QString::fromUtf8(product.name));
        p.setFont(Font(11, false));
        // Ends at y + 290, which leaves 40 units before the next row.
        p.drawText(QRect(400, y + 70, width - 400, 220), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   QString::fromUtf8(product.text));
        y += 330;
    }
    return p.end() ? 0 : 1;
}
