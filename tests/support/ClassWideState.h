#pragma once

namespace perico::test {

// Puts the app's class-wide state back as a fresh run has it, so that a test that
// runs scenes one after another in one process starts each from the same place.
void resetClassWideState();

} // namespace perico::test
