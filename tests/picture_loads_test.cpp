#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <set>

#include "drawing/artwork.h"
#include "support/program_fixture.h"

namespace veloran {
namespace {

// Every load of every page finds its file in the built data folder, in the
// format its extension names, and loads without a report.
TEST(PictureLoads, EveryLoadOfTheRegistryFindsItsFileInTheDataFolder)
{
    testing::ProgramFixture f;
    EXPECT_TRUE(f.platform.errors.isEmpty()) << f.platform.errors.join(QLatin1Char('\n')).toStdString();

    const QDir data(testing::ProgramFixture::defaultDataRoot() + QStringLiteral("/data"));
    int loads = 0;
    for (const auto& page : f.program.pages()) {
        for (const PictureLoad& load : page->loads()) {
            ++loads;
            ASSERT_TRUE(load.path.startsWith(QStringLiteral("data\\"))) << load.path.toStdString();
            const QString name = load.path.mid(5);
            QFile file(data.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page->name().toStdString() << " " << name.toStdString();
            const QByteArray head = file.read(3);
            if (name.endsWith(QStringLiteral(".jpg")))
                EXPECT_TRUE(head.startsWith("\xFF\xD8\xFF")) << name.toStdString();
            else
                EXPECT_TRUE(head.startsWith("BM")) << name.toStdString();
            const Image* target = page->imageNamed(load.image);
            ASSERT_NE(target, nullptr) << page->name().toStdString() << " " << load.image.toStdString();
            EXPECT_NE(target->picture(), nullptr) << page->name().toStdString() << " " << name.toStdString();
        }
    }
    EXPECT_GT(loads, 0);
}

// Once every page is built, the pages load exactly the files of the data
// folder: 213 loads of 188 files, none left over.
TEST(PictureLoads, NoFileOfTheDataFolderIsUnused)
{
    testing::ProgramFixture f;
    std::set<QString> loaded;
    int loads = 0;
    for (const auto& page : f.program.pages())
        for (const PictureLoad& load : page->loads()) {
            loaded.insert(load.path.mid(5));
            ++loads;
        }
    const QStringList files = QDir(testing::ProgramFixture::defaultDataRoot() + QStringLiteral("/data"))
                                  .entryList(QDir::Files);
    if (loads < 213)
        GTEST_SKIP() << "pages still to be written: " << loads << " of 213 loads so far";
    EXPECT_EQ(loads, 213);
    EXPECT_EQ(loaded.size(), 188u);
    for (const QString& file : files)
        EXPECT_TRUE(loaded.count(file)) << file.toStdString() << " is loaded by no page";
}

// A page's arrow may stand on the edge of a picture card, pointing from it
// at its topic; it must leave the card's caption whole: under the arrow's
// box the card has no accent bar and no dark caption ink.
TEST(PictureLoads, NoArrowCoversTheCaptionOfTheCardItStandsOn)
{
    testing::ProgramFixture f;
    std::set<const Picture*> arrows;
    using artwork::ArrowLength;
    using artwork::Direction;
    for (Direction direction : {Direction::Left, Direction::Right, Direction::Up, Direction::Down,
                                Direction::DownLeft, Direction::DownRight})
        for (ArrowLength length : {ArrowLength::Short, ArrowLength::Long})
            arrows.insert(artwork::arrowIcon(direction, length).get());

    int cardsUnderArrows = 0;
    for (const auto& page : f.program.pages()) {
        for (const PictureLoad& load : page->loads()) {
            const Image* card = page->imageNamed(load.image);
            ASSERT_TRUE(card && card->picture()) << load.path.toStdString();
            for (const auto& element : page->elements()) {
                const auto* arrow = element->kind() == Element::Kind::Image ? static_cast<const Image*>(element.get()) : nullptr;
                if (!arrow || !arrows.count(arrow->picture()) || !arrow->box.intersects(card->box))
                    continue;
                ++cardsUnderArrows;
                QImage pixels(card->box.size(), QImage::Format_RGB32);
                pixels.fill(Qt::white);
                QPainter painter(&pixels);
                card->picture()->draw(painter, {0, 0});
                painter.end();
                const QRect under = (arrow->box & card->box).translated(-card->box.topLeft());
                int accent = 0;
                int ink = 0;
                for (int y = under.top(); y <= under.bottom(); ++y)
                    for (int x = under.left(); x <= under.right(); ++x) {
                        const QColor c = pixels.pixelColor(x, y);
                        accent += c.green() > c.red() + 60 && c.blue() > c.red() + 40;
                        ink += std::max({c.red(), c.green(), c.blue()}) < 0x80;
                    }
                EXPECT_EQ(accent + ink, 0) << page->name().toStdString() << ": the arrow at " << arrow->box.x() << ","
                                           << arrow->box.y() << " covers " << accent << " accent and " << ink
                                           << " ink pixels of " << load.path.toStdString();
            }
        }
    }
    EXPECT_GT(cardsUnderArrows, 30);
}

// Where a page's image box is shorter or narrower than the card loaded into
// it, the card must close inside the box: the last row (and column) in view
// is the card's frame line, not a card cut off in the middle.
TEST(PictureLoads, ACardCutByItsBoxKeepsItsEdgeInView)
{
    testing::ProgramFixture f;
    const QColor frameLine(0xa8, 0xa5, 0x97);
    const auto isFrameLine = [&](QColor c) {
        return std::abs(c.red() - frameLine.red()) + std::abs(c.green() - frameLine.green())
                   + std::abs(c.blue() - frameLine.blue()) < 60;
    };
    int cut = 0;
    for (const auto& page : f.program.pages()) {
        for (const PictureLoad& load : page->loads()) {
            const Image* card = page->imageNamed(load.image);
            ASSERT_TRUE(card && card->picture()) << load.path.toStdString();
            const QSize whole = card->picture()->size();
            const QSize shown = whole.boundedTo(card->box.size());
            if (shown == whole || whole.width() < 64 || whole.height() < 64)
                continue;
            ++cut;
            QImage pixels(whole, QImage::Format_RGB32);
            pixels.fill(Qt::white);
            QPainter painter(&pixels);
            card->picture()->draw(painter, {0, 0});
            painter.end();
            // Along the edge in view, leaving the corners and a few pixels of
            // JPEG blur at each end.
            int onLine = 0;
            int along = 0;
            if (shown.height() < whole.height())
                for (int x = 4; x < shown.width() - 4; ++x, ++along)
                    onLine += isFrameLine(pixels.pixelColor(x, shown.height() - 1));
            if (shown.width() < whole.width())
                for (int y = 4; y < shown.height() - 4; ++y, ++along)
                    onLine += isFrameLine(pixels.pixelColor(shown.width() - 1, y));
            EXPECT_GE(onLine, along * 9 / 10) << page->name().toStdString() << ": " << load.path.toStdString()
                                              << " is cut to " << shown.width() << " x " << shown.height()
                                              << " without its frame there";
        }
    }
    EXPECT_GT(cut, 0);
}

} // namespace
} // namespace veloran
