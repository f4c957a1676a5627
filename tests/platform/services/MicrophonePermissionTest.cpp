/*
 * Checks that the desktop permission follows whether the current capture source can open, and that
 * asking for the settings sends the right address, or none, to the browser. Two fakes replace the
 * hardware and the browser: one answers open() and available() from a flag, the other writes
 * addresses into a list the test owns. A single permission object is asked again after each
 * setSource(), so an answer remembered from an earlier source would fail.
 */
#include "platform/audio/CaptureSourceFactory.h"
#include "platform/core/DesktopMicrophonePermission.h"
#include "tests/support/TestPlatform.h"

#include <gtest/gtest.h>

using namespace perico;

namespace {

// A capture device that is there or not, as a desktop without a microphone has none.
class CaptureDevice : public CaptureSource {
  public:
    explicit CaptureDevice(bool present) : present_(present) {}
    bool open(int) override { return present_; }
    void close() override {}
    void read(double, std::vector<float>&) override {}
    bool available() override { return present_; }

  private:
    bool present_;
};

class Opened : public Browser {
  public:
    // Keeps a reference because the platform takes ownership of the browser while the test still
    // has to read the list afterwards.
    explicit Opened(std::vector<std::string>& addresses) : addresses_(addresses) {}
    void open(const std::string& address) override { addresses_.push_back(address); }

  private:
    std::vector<std::string>& addresses_;
};

} // namespace

TEST(MicrophonePermission, GrantedExactlyWhenACaptureCanOpen) {
    test::TestPlatform fixture;
    Platform& platform = fixture.platform();
    DesktopMicrophonePermission permission(platform, "Linux");
    EXPECT_FALSE(permission.granted()) << "no source at all";
    platform.microphone().setSource(std::make_unique<CaptureDevice>(false));
    EXPECT_FALSE(permission.granted()) << "a device that cannot open";
    platform.microphone().setSource(std::make_unique<CaptureDevice>(true));
    EXPECT_TRUE(permission.granted());
    platform.microphone().setSource(CaptureSourceFactory::fromFlag("tone:440"));
    EXPECT_TRUE(permission.granted()) << "the headless microphone of --mic";
    EXPECT_TRUE(platform.microphonePermission().granted())
        << "the platform's own service reads the same microphone";
}

TEST(MicrophonePermission, SettingsOpenTheSystemsOwnPageOrSayThereIsNone) {
    struct Case {
        const char* system;
        const char* address; // none: no known page
    };
    const Case cases[] = {
        {"Windows", "ms-settings:privacy-microphone"},
        {"Mac OS X", "x-apple.systempreferences:com.apple.preference.security?Privacy_Microphone"},
        {"Linux", nullptr},
        {"Unknown", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        test::TestPlatform fixture;
        std::vector<std::string> opened;
        fixture.platform().setBrowser(std::make_unique<Opened>(opened));
        DesktopMicrophonePermission permission(fixture.platform(), c.system);
        EXPECT_EQ(permission.openSettings(), c.address != nullptr);
        // Compares the whole list, so a second address, or one sent where no page is known, fails
        // too: "Linux" must return false and leave the list empty.
        EXPECT_EQ(opened, c.address ? std::vector<std::string>{c.address} : std::vector<std::string>{});
    }
}
