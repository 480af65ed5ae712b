// Protocol breaks found by the stand-in fail the running test.
#include <gtest/gtest.h>

#include "standin.h"

void standin::fail(const std::string& what)
{
    ADD_FAILURE() << what;
}
