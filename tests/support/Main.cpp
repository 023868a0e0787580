#include <gtest/gtest.h>

#include "base/Log.h"

namespace {

// A test that expects an error takes it with Log::TakeErrors; any that is left fails the test.
class FailOnLoggedErrors : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& error : Log::TakeErrors()) ADD_FAILURE() << "logged error: " << error;
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnLoggedErrors);
    return RUN_ALL_TESTS();
}
