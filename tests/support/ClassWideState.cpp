/*
 * Forwards to ClassWideField::resetAll, the same reset the test runner's listener makes before
 * each case.
 */
#include "tests/support/ClassWideState.h"

#include "platform/core/ClassWideField.h"

namespace perico::test {

void resetClassWideState() {
    ClassWideField::resetAll();
}

} // namespace perico::test
