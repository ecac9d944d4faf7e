#include "shell/process_setup.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

#include <QGuiApplication>
#include <QtGlobal>

#include "drawing/fonts.h"

namespace veloran {

namespace {

void prepareStartupHeap()
{
#ifdef MADV_POPULATE_WRITE
    // About what the pages, the fonts and the first paint allocate, the
    // intro page's decoded photo included: blocks up to a megabyte come from
    // the heap rather than from fresh mappings of their own.
    constexpr std::size_t reserve = std::size_t(4) << 20;
    constexpr int largeBlock = 1 << 20;
    // The block must come from the heap proper, and stay with it once freed.
    mallopt(M_TRIM_THRESHOLD, int(2 * reserve));
    mallopt(M_MMAP_THRESHOLD, int(2 * reserve));
    void* block = std::malloc(reserve);
    mallopt(M_MMAP_THRESHOLD, largeBlock);
    if (!block)
        return;
    const auto pageSize = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto begin = (reinterpret_cast<std::uintptr_t>(block) + pageSize - 1) & ~(pageSize - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // Only a block at the top of the program's own heap: under a replaced
    // allocator (a sanitizer's) it lies elsewhere and is left alone.
    if (end > begin && end - begin <= 2 * reserve)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);  // a failure only costs the speed-up
    std::free(block);
#endif
}

void shareHeapsAmongThreads()
{
    // Photos decode on worker threads. Each would otherwise get a heap of
    // its own, and freed pixels scattered over many heaps are memory the
    // process keeps: one heap for the workers, beside the main one.
    mallopt(M_ARENA_MAX, 2);
}

void goWithoutStartingASessionBus()
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

void goWithoutAnInputMethod()
{
    // Nothing in the program takes typed text, so an input method would only
    // cost start-up: loading its plugin, and for some a D-Bus connection to
    // their daemon. Key presses still arrive as they are.
    qputenv("QT_IM_MODULE", "none");
}

void scaleByWholeSteps()
{
    // The pages are drawn for 96 pixels per inch. A desktop set to 1.5 times
    // that would make a content page 1536 x 1152 pixels, taller than most
    // screens: the pages grow by whole steps only, which also keeps them sharp.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
}

} // namespace

void returnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void prepareProcess()
{
    prepareStartupHeap();
    shareHeapsAmongThreads();
    fonts::useBundledFonts();
    goWithoutStartingASessionBus();
    goWithoutAnInputMethod();
    scaleByWholeSteps();
}

} // namespace veloran
