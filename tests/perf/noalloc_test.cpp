// After start-up the program allocates nothing: not for a frame of any
// form, not for a key, not for a resize. Counted with the sanitizer's
// allocation hooks, which see malloc and operator new alike.
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>

#include <GL/glut.h>

#include "app/keys.h"
#include "app/redraw.h"
#include "frame/view.h"
#include "app/window.h"
#include "harness.h"
#include "app/display.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's hooks; GCC ships no header for them.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));
#define HAVE_ALLOC_HOOKS 1
#endif

namespace {

#ifdef HAVE_ALLOC_HOOKS
std::atomic<bool> counting;
std::atomic<long> allocations;

void on_malloc(const volatile void*, std::size_t)
{
    if (counting)
        ++allocations;
}

void on_free(const volatile void*) {}
#endif

TEST(NoAllocation, FramesKeysAndResizesAfterStartUp)
{
#ifndef HAVE_ALLOC_HOOKS
    GTEST_SKIP() << "needs the AddressSanitizer build's allocation hooks";
#else
    start_program();
    standin::reset();
    standin::record(false);
    __sanitizer_install_malloc_and_free_hooks(on_malloc, on_free);

    counting = true;
    resize(800, 600);
    display();
    // Every mode and view change, each followed by its frame.
    const unsigned char keys[] = {'p', 't', 'w', 'a', '1', 'p', 't', 's', '0', 'A', 'x', ' '};
    for (unsigned char k : keys) {
        keyboard(k, 0, 0);
        idle();
        display();
    }
    for (int k : {GLUT_KEY_LEFT, GLUT_KEY_RIGHT, GLUT_KEY_UP, GLUT_KEY_DOWN, GLUT_KEY_F1}) {
        specialkey(k, 0, 0);
        display();
    }
    resize(1000, 800);
    display();
    counting = false;

    __sanitizer_install_malloc_and_free_hooks(nullptr, nullptr);
    standin::record(true);
    EXPECT_EQ(allocations, 0);
    default_view();
#endif
}

}  // namespace
