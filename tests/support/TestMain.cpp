#include "platform/core/ClassWideField.h"

#include <gtest/gtest.h>

namespace {

// Each case starts from the class-wide values of a fresh process, however many
// cases ran before it in this one.
class FreshClassWideState : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { perico::ClassWideField::resetAll(); }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshClassWideState);
    return RUN_ALL_TESTS();
}
