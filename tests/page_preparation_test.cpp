// What the program does ahead of time, and what it lets go of, changes no
// pixel: pages readied in idle time, or shown in the middle of it; pictures
// whose decoded pixels made room and were decoded again; a hidden page's
// window serving another page; a window painted before it is exposed.
#include <QBackingStore>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QThread>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "drawing/page_preparation.h"
#include "drawing/text_picture.h"
#include "pages/catalogue.h"
#include "pictures/jpeg_picture.h"
#include "app/element.h"
#include "shell/page_window.h"
#include "shell/qt_platform.h"
#include "support/picture_fixtures.h"
#include "support/program_fixture.h"

namespace veloran {
namespace {

TEST(PagePreparation, PagesPaintTheSameWhetherReadiedAheadOrInTheMiddleOfIt)
{
    testing::ProgramFixture untouched;
    testing::ProgramFixture readied;
    PagePreparation preparation(readied.program);
    // A click comes while the preparation is halfway through the pages:
    // the page it shows is painted as it would be without any.
    int steps = 0;
    while (preparation.step() && ++steps < 300) {
    }
    ASSERT_EQ(steps, 300) << "the preparation is done in more, shorter pieces";
    for (int number : {104, 352, 503}) {
        SCOPED_TRACE(number);
        EXPECT_EQ(renderPage(readied.program.page(number)), renderPage(untouched.program.page(number)));
    }
    while (preparation.step()) {
    }
    for (const auto& page : readied.program.pages()) {
        SCOPED_TRACE(page->name().toStdString());
        EXPECT_EQ(renderPage(*page), renderPage(untouched.program.page(page->number())));
    }
}

// The text pictures of a page, those in its scroll box included.
std::vector<const TextPicture*> textPictures(const ElementList& elements)
{
    std::vector<const TextPicture*> found;
    for (const auto& element : elements) {
        if (element->kind() == Element::Kind::ScrollBox) {
            const auto inner = textPictures(static_cast<const ScrollBox&>(*element).children);
            found.insert(found.end(), inner.begin(), inner.end());
        } else if (element->kind() == Element::Kind::Image) {
            if (const auto* text = dynamic_cast<const TextPicture*>(static_cast<const Image&>(*element).picture()))
                found.push_back(text);
        }
    }
    return found;
}

// Readied pages let their set text go again, except a text too long to set
// on the click that shows it: the list of sources.
TEST(PagePreparation, OnlyTheLongTextStaysSetOnPagesNotShown)
{
    testing::ProgramFixture readied;
    PagePreparation preparation(readied.program);
    while (preparation.step()) {
    }
    for (const auto& page : readied.program.pages()) {
        for (const TextPicture* text : textPictures(page->elements())) {
            SCOPED_TRACE(page->name().toStdString());
            EXPECT_EQ(text->isSet(), page->number() == 6);
        }
    }
    ASSERT_EQ(textPictures(readied.program.page(6).elements()).size(), 1u);
}

// A 40 x 30 picture drawn on magenta.
QImage drawn(const Picture& picture)
{
    QImage canvas(40, 30, QImage::Format_RGB32);
    canvas.fill(Qt::magenta);
    QPainter painter(&canvas);
    picture.draw(painter, {0, 0});
    return canvas;
}

TEST(PagePreparation, PicturesDecodedAgainAfterMakingRoomDrawTheSame)
{
    QImage card(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < card.height(); ++y)
        for (int x = 0; x < card.width(); ++x)
            card.setPixel(x, y, qRgb(x * 6, y * 8, (x + y) * 3));
    const auto first = JpegPicture::fromBytes(fixtures::encodeJpeg(card));
    const auto second = JpegPicture::fromBytes(fixtures::encodeJpeg(card.mirrored()));
    const qsizetype budget = DeferredPicture::setDecodedBudget(card.sizeInBytes());  // room for one of them
    const QImage firstDrawn = drawn(*first);
    EXPECT_TRUE(first->decoded());
    const QImage secondDrawn = drawn(*second);
    EXPECT_TRUE(second->decoded());
    EXPECT_FALSE(first->decoded()) << "the picture drawn longest ago made room";
    EXPECT_LE(DeferredPicture::decodedBytes(), card.sizeInBytes());
    EXPECT_EQ(drawn(*first), firstDrawn);
    EXPECT_FALSE(second->decoded());
    EXPECT_EQ(drawn(*second), secondDrawn);
    DeferredPicture::setDecodedBudget(budget);
}

// A picture decoded on a worker thread ahead of its draw draws the same as
// one decoded by the draw, takes its place within the budget, and one whose
// decoding fails stays blank.
TEST(PagePreparation, PicturesDecodedAheadDrawTheSame)
{
    const QByteArray file = fixtures::encodeJpeg(fixtures::testCard(40, 30));
    const auto onDraw = JpegPicture::fromBytes(file);
    const auto ahead = JpegPicture::fromBytes(file);
    ahead->decodeAhead();
    ahead->decodeAhead();  // already under way: nothing more
    EXPECT_FALSE(ahead->decoded());
    const qsizetype before = DeferredPicture::decodedBytes();
    const QImage aheadDrawn = drawn(*ahead);
    EXPECT_TRUE(ahead->decoded());
    EXPECT_GT(DeferredPicture::decodedBytes(), before) << "counted within the budget";
    EXPECT_EQ(aheadDrawn, drawn(*onDraw));

    const DeferredPicture failing(QSize(40, 30), [] { return HeldBytes{QByteArray("damaged")}; },
                                  [](QByteArrayView) -> QImage { throw UserError(QStringLiteral("JPEG error #1")); });
    failing.decodeAhead();
    QImage blank(40, 30, QImage::Format_RGB32);
    blank.fill(Qt::magenta);
    EXPECT_EQ(drawn(failing), blank);
    EXPECT_FALSE(failing.decoded());
}

// While every decoding thread is busy, a picture queued behind them is
// decoded by its own draw, which does not wait for the others.
TEST(PagePreparation, ADrawDecodesWhatNoThreadHasTakenUpYet)
{
    static std::atomic<int> busy{0};
    static std::atomic<bool> released{false};
    static std::thread::id decodedOn;
    const auto holdThread = [](QByteArrayView) -> QImage {
        ++busy;
        while (!released)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return QImage();
    };
    const auto noteThread = [](QByteArrayView) -> QImage {
        decodedOn = std::this_thread::get_id();
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        return image;
    };
    busy = 0;
    released = false;
    // Whatever happens below, the held threads are let go before the test ends.
    struct LetGo {
        ~LetGo() { released = true; }
    } letGo;
    const int threads = QThread::idealThreadCount();
    std::vector<std::unique_ptr<DeferredPicture>> held;
    for (int i = 0; i < threads; ++i) {
        held.push_back(std::make_unique<DeferredPicture>(QSize(4, 4), [] { return HeldBytes{}; }, holdThread));
        held.back()->decodeAhead();
    }
    for (int wait = 0; busy < threads && wait < 5000; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(busy, threads) << "every decoding thread at work";
    // Should the draw wait after all, the threads are let go in a while.
    std::thread release([] {
        for (int wait = 0; wait < 2000 && !released; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        released = true;
    });
    const DeferredPicture queued(QSize(4, 4), [] { return HeldBytes{QByteArray("bytes")}; }, noteThread);
    queued.decodeAhead();
    const QImage pixels = drawn(queued);
    EXPECT_EQ(decodedOn, std::this_thread::get_id()) << "decoded by the draw, not after the others";
    EXPECT_EQ(pixels.pixelColor(1, 1), QColor(Qt::darkGreen));
    released = true;
    release.join();
}

// While only the intro page has been up, a window waits for the largest
// pages, which the first click opens. After that, one for each size of page.
// Once a page has taken one, another is made while the user reads, and a
// hidden page's window waits too, for the next page of its size.
TEST(PagePreparation, SpareWindowIsMadeAgainOnceAPageTookIt)
{
    QtPlatform platform;
    Program program(platform, QStringLiteral("Veloran"), testing::ProgramFixture::defaultDataRoot(), pageCatalogue());
    platform.attach(program);
    program.build();
    program.start();
    const QSize content = program.page(104).clientSize();
    const QSize conceptSize = program.page(503).clientSize();
    const QSize dialog = program.page(20).clientSize();
    const auto idle = [&] {
        while (platform.idleStep()) {
        }
    };
    const auto spares = [&] {
        return std::vector<int>{platform.sparesHolding(content), platform.sparesHolding(conceptSize),
                                platform.sparesHolding(dialog)};
    };
    EXPECT_EQ(spares(), (std::vector<int>{0, 0, 0})) << "nothing is made before the intro page is painted";
    platform.windowPainted();
    idle();
    EXPECT_EQ(spares(), (std::vector<int>{1, 0, 0}));

    program.show(104);
    EXPECT_EQ(spares(), (std::vector<int>{0, 0, 0})) << "the content page took it";
    idle();
    EXPECT_EQ(spares(), (std::vector<int>{1, 1, 1}));
    program.show(50);  // the menu, whose size the new spare was made for
    idle();
    for (const int number : {104, 50})
        EXPECT_EQ(program.page(number).observer, platform.window(program.page(number))) << "a spare took its changes";
    EXPECT_EQ(platform.sparesHolding(program.page(0).clientSize()), 0) << "the main window is never hidden";

    program.show(503);
    EXPECT_EQ(platform.window(program.page(503))->size(), conceptSize);
    EXPECT_EQ(spares(), (std::vector<int>{1, 0, 1})) << "the concept page took its own";
    idle();
    EXPECT_EQ(spares(), (std::vector<int>{1, 1, 1}));
    program.close(program.page(503));
    EXPECT_EQ(spares(), (std::vector<int>{1, 2, 1})) << "the hidden page's window waits too, its buffer as made";
    program.close(program.page(104));
    EXPECT_EQ(spares(), (std::vector<int>{2, 2, 1}));
    program.show(105);
    EXPECT_EQ(platform.window(program.page(105))->size(), content);
    EXPECT_EQ(spares(), (std::vector<int>{1, 2, 1}));
}

// The window of a hidden page waits for the next page of its size and serves
// it: it paints that page, is named after it, and the hidden page's changes
// no longer reach it. A page of another size gets another window, so that no
// window changes size.
TEST(PagePreparation, HiddenPagesWindowServesTheNextPageOfItsSize)
{
    QtPlatform platform;
    Program program(platform, QStringLiteral("Veloran"), testing::ProgramFixture::defaultDataRoot(), pageCatalogue());
    platform.attach(program);
    program.build();
    program.start();
    Page& first = program.page(104);
    Page& next = program.page(105);
    Page& conceptPage = program.page(503);
    const auto shows = [&](PageWindow* window, Page& page) {
        EXPECT_EQ(window->size(), page.clientSize());
        EXPECT_EQ(window->windowRole(), page.name());
        EXPECT_EQ(page.observer, window);
        EXPECT_EQ(window->grab().toImage().convertToFormat(QImage::Format_RGB32), renderPage(page));
    };

    program.show(104);
    PageWindow* window = platform.window(first);
    ASSERT_NE(window, nullptr);
    shows(window, first);
    program.close(first);
    EXPECT_EQ(platform.window(first), nullptr);
    EXPECT_EQ(first.observer, nullptr);

    program.show(503);  // smaller: not in this window
    ASSERT_NE(platform.window(conceptPage), nullptr);
    EXPECT_NE(platform.window(conceptPage), window);
    shows(platform.window(conceptPage), conceptPage);
    program.close(conceptPage);
    program.show(105);  // the size the window was made for
    ASSERT_EQ(platform.window(next), window);
    shows(window, next);

    program.show(104);  // both shown: each its own window
    ASSERT_NE(platform.window(first), nullptr);
    EXPECT_NE(platform.window(first), window);
    EXPECT_EQ(platform.window(first)->grab().toImage().convertToFormat(QImage::Format_RGB32), renderPage(first));

    const PageWindow* other = platform.window(first);
    program.close(first);
    program.close(next);
    program.show(20);  // a dialog: a window of its own size
    EXPECT_NE(platform.window(program.page(20)), window);
    EXPECT_NE(platform.window(program.page(20)), other);
    EXPECT_EQ(platform.window(program.page(20))->size(), program.page(20).clientSize());
}

// A page shown in a window that served another page is painted into the
// window's buffer before the window is exposed, and the expose only hands
// those pixels over: what the buffer holds is the page, and after a change
// to the page the page as changed.
TEST(PagePreparation, AShownWindowsBufferHoldsItsPageAsItIsNow)
{
    QtPlatform platform;
    Program program(platform, QStringLiteral("Veloran"), testing::ProgramFixture::defaultDataRoot(), pageCatalogue());
    platform.attach(program);
    program.build();
    program.start();
    const auto settle = [](PageWindow& window) {
        for (int i = 0; i < 100 && !window.windowHandle()->isExposed(); ++i)
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    };
    const auto buffer = [](PageWindow& window) {
        return static_cast<QImage*>(window.backingStore()->paintDevice())->convertToFormat(QImage::Format_RGB32);
    };

    program.show(104);
    PageWindow* window = platform.window(program.page(104));
    ASSERT_NE(window, nullptr);
    settle(*window);
    EXPECT_EQ(buffer(*window), renderPage(program.page(104)));
    program.close(program.page(104));

    Page& next = program.page(105);
    program.show(105);
    ASSERT_EQ(platform.window(next), window) << "the window that held 104 serves 105";
    EXPECT_EQ(buffer(*window), renderPage(next)) << "painted as it was shown";
    settle(*window);
    EXPECT_EQ(buffer(*window), renderPage(next));

    Label* label = nullptr;
    for (const auto& element : next.elements())
        if (element->kind() == Element::Kind::Label && element->visible && !label)
            label = static_cast<Label*>(element.get());
    ASSERT_NE(label, nullptr);
    const QImage before = renderPage(next);
    next.setCaption(*label, label->caption() + QStringLiteral(" změna"));
    settle(*window);
    ASSERT_NE(renderPage(next), before);
    EXPECT_EQ(buffer(*window), renderPage(next));
}

} // namespace
} // namespace veloran
