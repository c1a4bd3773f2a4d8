// Makes the manual "Pomoc.pdf": the chapters written in Markdown (docs/pomoc/*.md, in
// the order of their names), pictures of the window made now through its own code, and
// the table of messages made from the program's one list of messages. A4 pages: a title
// page, the table of contents, numbered chapters and sections, page numbers.
//
// Usage: generuj_pomoc KATALOG_ROZDZIAŁÓW WYJŚCIE.pdf KATALOG_PROGRAMU [KATALOG_OBRAZÓW]
// KATALOG_PROGRAMU holds "tabelka.txt"; the pictures are also written to
// KATALOG_OBRAZÓW when it is given.

#include "app/pomoc/ObrazyOkna.h"
#include "podstawa/Komunikaty.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <cstdio>

using namespace wg;

namespace {

// The paragraph of a chapter file that the table of messages takes the place of.
const char* const ZnacznikKomunikatow = "<!-- komunikaty -->";
constexpr int Rozdzielczosc = 300;
constexpr double Mm = Rozdzielczosc / 25.4; // device pixels per millimetre

// Characters that Markdown would read as markup, escaped to stand as written.
QString Doslownie(const QString& s) {
    QString w;
    for (QChar c : s) {
        if (QStringLiteral("\\`*_[]<>#|").contains(c)) w += '\\';
        w += c;
    }
    return w;
}

QString TabelaKomunikatow() {
    QString md;
    for (const TOpisKomunikatu& o : WszystkieKomunikaty)
        md += "**" + Doslownie(QString::fromUtf8(o.Tekst)) + "**\n\n" + Doslownie(QString::fromUtf8(o.CoZrobic)) +
              "\n\n";
    return md;
}

struct TNaglowek {
    int Poziom;
    QString Tekst; // with its number
};

// Numbers the chapters ("# 3. …") and sections ("## 3.2. …") and lists them in order.
QString Ponumeruj(const QString& md, std::vector<TNaglowek>& naglowki) {
    QStringList wiersze = md.split('\n');
    int rozdzial = 0, sekcja = 0;
    bool kod = false;
    for (QString& w : wiersze) {
        if (w.startsWith("```")) kod = !kod;
        if (kod) continue;
        if (w.startsWith("# ")) {
            ++rozdzial;
            sekcja = 0;
            w = QString("# %1. %2").arg(rozdzial).arg(w.mid(2).trimmed());
            naglowki.push_back({1, w.mid(2)});
        } else if (w.startsWith("## ")) {
            ++sekcja;
            w = QString("## %1.%2. %3").arg(rozdzial).arg(sekcja).arg(w.mid(3).trimmed());
            naglowki.push_back({2, w.mid(3)});
        }
    }
    return wiersze.join('\n');
}

QTextCharFormat Pismo(double punkty, bool gruby = false) {
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("Liberation Sans")});
    f.setFontPointSize(punkty);
    f.setFontWeight(gruby ? QFont::Bold : QFont::Normal);
    return f;
}

void Akapit(QTextCursor& c, const QString& tekst, const QTextCharFormat& pismo, Qt::Alignment wyrownanie,
            double odstepPrzed, bool nowaStrona = false) {
    QTextBlockFormat b;
    b.setAlignment(wyrownanie);
    b.setTopMargin(odstepPrzed);
    if (nowaStrona) b.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    c.insertBlock(b, pismo);
    c.insertText(tekst, pismo);
}

// The whole manual; strony: the page of each heading (empty: not known yet).
void Zbuduj(QTextDocument& d, const QString& rozdzialy, const std::vector<TObrazOkna>& obrazy,
            const std::vector<TNaglowek>& naglowki, const std::vector<int>& strony, double szerokosc) {
    d.setMarkdown(rozdzialy);
    // Setting the text drops the document's resources: the pictures go in after it.
    for (const TObrazOkna& o : obrazy) d.addResource(QTextDocument::ImageResource, QUrl(o.Nazwa), o.Obraz);
    // The title page and the contents go before the first chapter, in a block split off it.
    QTextCursor c(&d);
    c.insertBlock();
    c.movePosition(QTextCursor::Start);
    c.setBlockFormat([] {
        QTextBlockFormat b;
        b.setAlignment(Qt::AlignHCenter);
        b.setTopMargin(70 * Mm);
        return b;
    }());
    c.insertText(QStringLiteral("WIERTOGRAF 2.1"), Pismo(36, true));
    Akapit(c, QStringLiteral("Program wspomagający kreślenie profili przewiertów horyzontalnych"), Pismo(14),
           Qt::AlignHCenter, 10 * Mm);
    Akapit(c, QStringLiteral("Podręcznik użytkownika"), Pismo(20, true), Qt::AlignHCenter, 40 * Mm);
    Akapit(c, QStringLiteral("Wersja programu " WG_WERSJA), Pismo(12), Qt::AlignHCenter, 8 * Mm);

    // The table of contents: a borderless table, the page numbers in the right column.
    Akapit(c, QStringLiteral("Spis treści"), Pismo(18, true), Qt::AlignLeft, 0, true);
    QTextTableFormat t;
    t.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    t.setCellPadding(0.6 * Mm);
    t.setCellSpacing(0);
    t.setTopMargin(4 * Mm);
    t.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    t.setColumnWidthConstraints(
        {QTextLength(QTextLength::PercentageLength, 92), QTextLength(QTextLength::PercentageLength, 8)});
    QTextTable* spis = c.insertTable(static_cast<int>(naglowki.size()), 2, t);
    for (std::size_t i = 0; i < naglowki.size(); ++i) {
        const int w = static_cast<int>(i);
        const bool rozdzial = naglowki[i].Poziom == 1;
        QTextCursor k = spis->cellAt(w, 0).firstCursorPosition();
        QTextBlockFormat b;
        b.setLeftMargin(rozdzial ? 0 : 8 * Mm);
        b.setTopMargin(rozdzial && i > 0 ? 2 * Mm : 0);
        k.setBlockFormat(b);
        k.insertText(naglowki[i].Tekst, Pismo(11, rozdzial));
        k = spis->cellAt(w, 1).firstCursorPosition();
        b.setLeftMargin(0);
        b.setAlignment(Qt::AlignRight);
        k.setBlockFormat(b);
        k.insertText(i < strony.size() ? QString::number(strony[i]) : QStringLiteral("0"), Pismo(11, rozdzial));
    }

    // Chapters start on a new page; pictures as wide as the text.
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        QTextCursor k(b);
        const int poziom = b.blockFormat().headingLevel();
        if (poziom > 0) {
            QTextBlockFormat f = b.blockFormat();
            if (poziom == 1) f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            f.setTopMargin(poziom == 1 ? 0 : 5 * Mm);
            f.setBottomMargin(2 * Mm);
            k.setBlockFormat(f);
            k.select(QTextCursor::BlockUnderCursor);
            k.mergeCharFormat(Pismo(poziom == 1 ? 20 : 14, true));
        }
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            if (!fr.charFormat().isImageFormat()) continue;
            QTextImageFormat obraz = fr.charFormat().toImageFormat();
            const QImage o = d.resource(QTextDocument::ImageResource, QUrl(obraz.name())).value<QImage>();
            if (o.isNull()) continue;
            // The layout scales picture sizes from the screen's 96 dpi to the device's.
            const double w = szerokosc * 96.0 / Rozdzielczosc;
            obraz.setWidth(w);
            obraz.setHeight(w * o.height() / o.width());
            QTextCursor z(&d);
            z.setPosition(fr.position());
            z.setPosition(fr.position() + fr.length(), QTextCursor::KeepAnchor);
            z.setCharFormat(obraz);
        }
    }
}

// The page of each heading of the chapters, in order.
std::vector<int> StronyNaglowkow(QTextDocument& d, double wysokoscStrony) {
    std::vector<int> strony;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        if (b.blockFormat().headingLevel() == 0) continue;
        // The first line, not the block: a page break before it lies inside the block's box.
        const QTextLayout* l = b.layout();
        const double y = d.documentLayout()->blockBoundingRect(b).top() +
                         (l && l->lineCount() > 0 ? l->lineAt(0).y() : 0.0);
        // The layout rounds the page height to its fixed point: a line at a page's top may
        // lie a hair above the exact multiple.
        strony.push_back(static_cast<int>((y + 1.0) / wysokoscStrony) + 1);
    }
    return strony;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    if (argc < 4) {
        std::fputs("Użycie: generuj_pomoc KATALOG_ROZDZIAŁÓW WYJŚCIE.pdf KATALOG_PROGRAMU [KATALOG_OBRAZÓW]\n", stderr);
        return 2;
    }
    const QDir zrodla(QString::fromLocal8Bit(argv[1]));
    const QString wyjscie = QString::fromLocal8Bit(argv[2]);

    QStringList bledy;
    const std::vector<TObrazOkna> obrazy = ZrobObrazyOkna(QString::fromLocal8Bit(argv[3]), bledy);
    if (!bledy.isEmpty()) {
        std::fprintf(stderr, "generuj_pomoc: okno pokazało komunikat: %s\n", qPrintable(bledy.join("; ")));
        return 1;
    }
    if (argc > 4) {
        QDir().mkpath(QString::fromLocal8Bit(argv[4]));
        for (const TObrazOkna& o : obrazy) o.Obraz.save(QDir(QString::fromLocal8Bit(argv[4])).filePath(o.Nazwa));
    }

    QString rozdzialy;
    for (const QString& nazwa : zrodla.entryList({"*.md"}, QDir::Files, QDir::Name)) {
        QFile f(zrodla.filePath(nazwa));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "generuj_pomoc: nie można odczytać %s\n", qPrintable(f.fileName()));
            return 1;
        }
        rozdzialy += QString::fromUtf8(f.readAll()) + "\n\n";
    }
    rozdzialy.replace(ZnacznikKomunikatow, TabelaKomunikatow());
    std::vector<TNaglowek> naglowki;
    rozdzialy = Ponumeruj(rozdzialy, naglowki);

    QPdfWriter pdf(wyjscie);
    pdf.setResolution(Rozdzielczosc);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter);
    pdf.setTitle(QStringLiteral("WIERTOGRAF 2.1 — Podręcznik użytkownika"));
    pdf.setCreator(QStringLiteral("WIERTOGRAF"));
    const QRect obszar = pdf.pageLayout().paintRectPixels(Rozdzielczosc);
    const double stopka = 10 * Mm;
    const QSizeF strona(obszar.width(), obszar.height() - stopka);

    QTextDocument d;
    d.documentLayout()->setPaintDevice(&pdf);
    d.setDocumentMargin(0);
    d.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 10));
    d.setPageSize(strona);
    for (const TObrazOkna& o : obrazy)
        if (!rozdzialy.contains(o.Nazwa))
            std::fprintf(stderr, "generuj_pomoc: obraz %s nie jest użyty\n", qPrintable(o.Nazwa));

    // The contents take the same lines whatever the numbers, so two passes agree.
    std::vector<int> strony;
    for (int przebieg = 0; przebieg < 3; ++przebieg) {
        Zbuduj(d, rozdzialy, obrazy, naglowki, strony, strona.width());
        const std::vector<int> nowe = StronyNaglowkow(d, strona.height());
        if (nowe == strony) break;
        strony = nowe;
    }
    if (strony.size() != naglowki.size()) {
        std::fprintf(stderr, "generuj_pomoc: %zu nagłówków w tekście, %zu w spisie treści\n", strony.size(),
                     naglowki.size());
        return 1;
    }

    QPainter p(&pdf);
    const int stron = d.pageCount();
    for (int i = 0; i < stron; ++i) {
        if (i > 0) pdf.newPage();
        p.save();
        p.translate(0, -i * strona.height());
        d.drawContents(&p, QRectF(0, i * strona.height(), strona.width(), strona.height()));
        p.restore();
        if (i > 0) { // no number on the title page
            p.setFont(QFont(QStringLiteral("Liberation Sans"), 9));
            p.drawText(QRectF(0, strona.height(), strona.width(), stopka), Qt::AlignHCenter | Qt::AlignBottom,
                       QString::number(i + 1));
        }
    }
    if (!p.end()) {
        std::fprintf(stderr, "generuj_pomoc: nie można zapisać %s\n", qPrintable(wyjscie));
        return 1;
    }
    return 0;
}
